#pragma once

#include "platform/scene.h"

namespace skewer {

// Keeps two background pictures turning against each other, in degrees a second.
class GlowEffect : public Component {
 public:
  Ref<Node> BG1TR;
  Ref<Node> BG2TR;
  float BG1RotationSpeed = 0;
  float BG2RotationSpeed = 0;

 protected:
  void OnFrame() override {
    BG1TR->Rotate(BG1RotationSpeed * Time::Delta());
    BG2TR->Rotate(-BG2RotationSpeed * Time::Delta());
  }
};

// Destroys its node that many seconds after it starts, shown or not by then; 0 means never.
class SelfDestruct : public Component {
 public:
  float selfdestruct_in = 4;

 protected:
  void OnStart() override;
};

// Hooks for a shaking widget and for a widget with a colour gradient.
class UIShakeCtrl : public Component {};
class Gradient_UI : public Component {};

}  // namespace skewer
