#pragma once

#include "server/backend/context.h"

// Goods that an account can claim once: posts, rank rewards and coupons.
namespace skewer::server {

enum class PostKind { Admin, User, RankReward };

Json Handle(Context& context, const calls::GetPostList& call);
Json Handle(Context& context, const calls::ReceiveAdminPostItem& call);
Json Handle(Context& context, const calls::ReceiveUserPostItem& call);
Json Handle(Context& context, const calls::GetRankRewardList& call);
Json Handle(Context& context, const calls::ReceiveRankReward& call);
Json Handle(Context& context, const calls::UseCoupon& call);
Json Handle(Context& context, const calls::GetCouponList& call);

}  // namespace skewer::server
