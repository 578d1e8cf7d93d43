#pragma once

#include "platform/scene.h"

namespace skewer {

class UIAnimationCurveScale;
class UIInGameSkillPanel;
struct SkillItemData;
namespace ui {
class Image;
}

// A pooled icon that announces a skill: it pops up in the middle and flies to a position in one side's row, where it
// either stays or pops once more and is gone.
class UIInGameSkillStatusSlot final : public Component {
 public:
  void InitSlot();
  void SetSkillStatus(Node& start, Node& target, const SkillItemData* skill, bool once);
  void ReleaseSlot();
  void OnComplateAnim();
  bool CanUse() const { return m_bCanUse; }

  const SkillItemData* m_CurSkillItemData = nullptr;
  float m_fMoveTimeLength = 1.5f;
  // It is this much larger at its start than in its row.
  float m_fStartScale = 2.2f;

 protected:
  void OnFrame() override;

 private:
  void ShowAt(float progress);

  Ref<UIInGameSkillPanel> m_Panel;
  Ref<ui::Image> m_Icon;
  Ref<UIAnimationCurveScale> m_AnimScaleCurve;
  Ref<Node> m_ParentTR;
  Ref<Node> m_StartTR;
  Ref<Node> m_TargetTR;
  bool m_bCanUse = true;
  bool m_bOnceShow = false;
  bool m_bArriveTarget = false;
  bool m_bIsMove = false;
  float m_fCurMoveTime = 0;
  bool m_bInitalized = false;
};

}  // namespace skewer
