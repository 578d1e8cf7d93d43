/*
 * Redeems a coupon code and fetches the list of coupons, turning the backend's answers into plain
 * structs. Each result is stored in a public field of `BackEndCoupon`, where the handlers of the
 * events find it.
 */
#include "services/backend/back_end_coupon.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/backend.h"

namespace skewer {
namespace {

// The id lies inside `items`, but the count beside it: `items` with an `ItemID` of 7 and an
// `itemsCount` of 3 give 3 of item 7. A number that is missing or cannot be parsed becomes 0.
CouponData ReadCoupon(const Json& body) {
  const BackendRow answer(body);
  CouponData coupon{.UUID = answer.TextOr("uuid")};
  if (const Json* items = body.Find("items")) {
    coupon.ItemID = ParseNumber<int>(BackendRow(*items).TextOr("ItemID")).value_or(0);
  }
  coupon.ItemCount = ParseNumber<int>(answer.TextOr("itemsCount")).value_or(0);
  return coupon;
}

}  // namespace

void BackEndCoupon::UseCoupon(const std::string& code, Completion<> successFunc, Completion<> failedFunc) {
  Send(calls::UseCoupon{code}, [=, this](const BackendResult& result) {
    log::Debug("UseCoupon : {}", result.ToString());
    if (!result.IsSuccess()) return OnUseCouponFailed.Raise(failedFunc, result.ErrorCode());
    // Stored before the event is raised, since the completion carries no data and its receiver
    // reads the coupon from here.
    curCouponData = ReadCoupon(result.Body());
    log::Debug("items : {} x {}", curCouponData.ItemID, curCouponData.ItemCount);
    OnUseCouponSuccess.Raise(successFunc);
  });
}

void BackEndCoupon::GetCouponList(Completion<> successFunc, Completion<> failedFunc) {
  const auto keep = [this](const BackendResult& result) {
    // Each answer replaces the list; without this the rows of an earlier one would stay and appear
    // twice.
    CouponListDatas.clear();
    for (const BackendRow& row : result.Rows()) {
      CouponListDatas.push_back({row.TextOr("uuid"), row.TextOr("title"), row.TextOr("type"), row.TextOr("old")});
    }
  };
  Request(calls::GetCouponList{}, OnGetCouponListSuccess, successFunc, OnGetCouponListFailed, failedFunc, keep);
}

}  // namespace skewer
