#pragma once

#include "platform/ui.h"

namespace skewer {

// The coupon tab: a field for the code and the button that redeems it.
class UICouponPopup final : public Component {
 public:
  void Init();
  void OnClickButton();
  // Pays the coupon that was last redeemed, and says it was.
  static void HandleReceiveCouponItem();

  Ref<ui::InputField> m_inputField;
  Ref<ui::Button> m_button;

 protected:
  void OnCreate() override { Init(); }
  void OnDisable() override;
};

}  // namespace skewer
