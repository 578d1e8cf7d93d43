#pragma once

#include "platform/scene/component.h"

namespace skewer {

class UIFlyGoodsPanel;

// The canvas over all of the lobby's popups, on which goods fly to their counters.
class UILobbyEffectCanvas final : public Component {
 public:
  static Ref<UILobbyEffectCanvas> Instance() { return s_instance; }

  skewer::UIFlyGoodsPanel& UIFlyGoodsPanel();

 protected:
  void OnStart() override;

 private:
  static inline Ref<UILobbyEffectCanvas> s_instance;

  Ref<skewer::UIFlyGoodsPanel> m_UIFlyGoodsPanel;
};

}  // namespace skewer
