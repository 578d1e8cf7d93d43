#pragma once

#include "platform/scene/component.h"

namespace skewer {

class UIMatchResultPanel;
class UIReslutPanel;

inline constexpr char kResultSceneName[] = "ResultScene";

// The root of the result scene. A match shows its winner first; every game ends in the personal result.
class UIResultCanvas final : public Component {
 public:
  void OnCloseMatchPanel();
  // Records the game and pays its gold now, because the application is about to quit or restart.
  void SettleEarly();

  Ref<UIReslutPanel> m_UIReslutPanel;
  Ref<UIMatchResultPanel> m_UIMatchResultPanel;

 protected:
  void OnStart() override { ShowFirstPanel(); }
  void OnQuit() override { SettleEarly(); }

 private:
  void ShowFirstPanel();
};

}  // namespace skewer
