#pragma once

#include "platform/scene.h"

namespace skewer {

struct SkillItemData;
namespace ui {
class Button;
class Image;
}  // namespace ui

// One skill button. It stays hidden unless it is given a skill.
class UIInGameSkillSlot final : public Component {
 public:
  void InitSlot();
  void SetItemData(const SkillItemData& skill);

  // The share of the cooldown that is left.
  void SetPrograss(float fill);
  void SetLockFrame(bool locked);
  void SetOnFrame(bool ready);
  // A hook for showing a use that the opponent's block has wasted.
  void SetBlockSlot() {}
  void ShakeSlot() { RestartRoutine(Shake(), "Shake"); }

  Ref<ui::Button> m_SlotBtn;
  float m_fShakeTimeLength = 1.5f;
  float m_fShakeMulitply = 1;

 protected:
  void OnStart() override { m_LocalOrigin = GetNode().Position(); }

 private:
  Routine Shake();

  Ref<ui::Image> m_IconImage;
  Ref<Node> m_OnFrame;
  Ref<ui::Image> m_OnFrameImage;
  Ref<ui::Image> m_LockFrame;
  // Sparkles while the skill is ready.
  Ref<Node> m_RigelTR;
  Vec2 m_LocalOrigin{0};
  bool m_bInitalized = false;
};

}  // namespace skewer
