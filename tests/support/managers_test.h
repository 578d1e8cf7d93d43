#pragma once

#include "framework/game_manager.h"
#include "platform/ui.h"
#include "scenes/title_scene.h"
#include "support/engine_test.h"

namespace skewer {

// The GameManager and its managers, with local records and no screen: for trying a component in a scene of its own.
class ManagersTest : public EngineTest {
 protected:
  ManagersTest() {
    AddTestScene(
        driver, [](Node& root) { BuildGameManager(root).Get<GameManager>().m_bIsUseBackendData = false; }, "Managers");
  }

  void BuildScreen(const std::function<void(ui::Builder canvas)>& build) {
    Build([&](Node& root) { build(ui::Builder(root).Canvas("Canvas")); });
  }

  // For the callbacks of a test.
  Scope scope;
};

}  // namespace skewer
