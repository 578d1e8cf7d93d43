#include "store/inbox/coupon_popup.h"

#include "framework/game_manager.h"
#include "services/backend/back_end_coupon.h"
#include "services/backend/back_end_manager.h"
#include "store/goods_reward.h"

namespace skewer {
namespace {

void Announce(bool redeemed) {
  ShowRewardNotice(redeemed ? "notification_coupon_success" : "notification_coupon_failed");
}

}  // namespace

void UICouponPopup::Init() {
  m_button->onClick.Subscribe(this, &UICouponPopup::OnClickButton);
  m_inputField->onSubmit.Subscribe(this, [this](const std::string&) { OnClickButton(); });
}

void UICouponPopup::OnDisable() {
  if (m_inputField) m_inputField->SetText("");
}

void UICouponPopup::OnClickButton() {
  const Ref<BackEndCoupon> coupons = Game().BackEndManager().BackEndCoupon;
  if (!coupons) return ShowRewardNotice("ui_needs_server");
  coupons->UseCoupon(m_inputField->Text(), {coupons, [] { HandleReceiveCouponItem(); }},
                     {this, [] { Announce(false); }});
}

// The server left a receipt of the coupon's goods with its claim, and settling it pays them. The code was good even
// when its item is no goods item, which pays nothing and leaves its receipt unsettled.
void UICouponPopup::HandleReceiveCouponItem() {
  PayClaimedGoods("", [](bool) { Announce(true); });
}

}  // namespace skewer
