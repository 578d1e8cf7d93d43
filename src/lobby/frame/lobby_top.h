#pragma once

#include "platform/scene/component.h"

namespace skewer {

class UIGoods;
class UserInfoPanel;

// The lobby's top bar: the profile badge and the goods counters.
class UILobbyTop final : public Component {
 public:
  Ref<UIGoods> m_UIGoods;
  Ref<UserInfoPanel> m_UserInfoPanel;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace skewer
