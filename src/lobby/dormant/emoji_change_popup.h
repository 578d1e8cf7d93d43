#pragma once

#include "platform/ui.h"

namespace skewer {

// The shell of a popup, which can only be closed.
class EmojiChangePopup final : public Component {
 public:
  void Init();
  // A hook for filling it; it has no content.
  void Setup() {}

 protected:
  void OnCreate() override { Init(); }

 private:
  Ref<ui::Button> m_CloseBtn;
};

}  // namespace skewer
