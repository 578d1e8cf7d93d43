#pragma once

#include <vector>

#include "services/backend/back_end_service.h"

namespace skewer {

// What a coupon grants: goods, by their id in the goods table.
struct CouponData {
  std::string UUID;
  int ItemID = 0;
  int ItemCount = 0;
};

struct CouponListData {
  std::string UUID;
  std::string Title;
  std::string Type;
  std::string Old;
};

// Redeems the operator's coupons. Granting `curCouponData` is up to the caller.
class BackEndCoupon final : public BackEndService {
 public:
  // The code is sent exactly as it is.
  void UseCoupon(const std::string& code, Completion<> successFunc, Completion<> failedFunc);
  void UseCoupon() { UseCoupon(CouponCode, {}, {}); }
  void GetCouponList(Completion<> successFunc, Completion<> failedFunc);
  // A hook for a button that lists the coupons.
  void GetCouponList() {}

  SuccessEvent OnUseCouponSuccess;
  FailureEvent OnUseCouponFailed;
  SuccessEvent OnGetCouponListSuccess;
  FailureEvent OnGetCouponListFailed;

  // Of the last successful redemption.
  CouponData curCouponData;
  std::vector<CouponListData> CouponListDatas;
  std::string CouponCode;
};

}  // namespace skewer
