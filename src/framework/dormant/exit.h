#pragma once

#include "platform/application.h"
#include "platform/input.h"
#include "platform/scene/component.h"

// Two components from before the InputManager.
namespace skewer {

// Quits while the back key is held, without asking.
class Exit final : public Component {
 protected:
  void OnFrame() override {
    if (Input::KeyHeld(Key::Back)) Application::Quit();
  }
};

// Its steps are hooks for a scene that wants to handle the back key by itself.
class CallBackManager final : public Component {
 protected:
  void OnStart() override {}
  void OnFrame() override {}
};

}  // namespace skewer
