/*
 * Takes a pooled icon through a pop, a flight and, for a passing icon, a second pop before its
 * release. Both pops end in OnComplateAnim, and m_bArriveTarget tells them apart. ReleaseSlot
 * returns the icon and its position together.
 */
#include "match/skills/skill_status_slot.h"

#include "base/log.h"
#include "data/tables/item_tables.h"
#include "framework/resources_manager.h"
#include "match/skills/skill_panel.h"
#include "platform/ui/image.h"
#include "ui/common/scale_animations.h"

namespace skewer {

void UIInGameSkillStatusSlot::InitSlot() {
  if (std::exchange(m_bInitalized, true)) return;
  m_Panel = GetNode().FindAbove<UIInGameSkillPanel>();
  m_ParentTR = GetNode().Parent();
  m_Icon = GetNode().Child("SkillIcon").Get<ui::Image>();
  m_AnimScaleCurve = GetNode().FindBelow<UIAnimationCurveScale>(Search::All);
  m_AnimScaleCurve->OnAnimationEnd.Subscribe(this, &UIInGameSkillStatusSlot::OnComplateAnim);
  GetNode().SetActive(false);
}

void UIInGameSkillStatusSlot::SetSkillStatus(Node& start, Node& target, const SkillItemData* skill, bool once) {
  if (!skill) return;
  InitSlot();
  m_StartTR = start;
  m_TargetTR = target;
  m_CurSkillItemData = skill;
  m_bOnceShow = once;
  m_bCanUse = m_bArriveTarget = m_bIsMove = false;
  m_fCurMoveTime = 0;

  // Lasting icons line up ahead of passing ones.
  target.SetSiblingIndex(once ? target.Parent()->ChildCount() - 1 : 0);
  target.SetActive(true);
  m_Icon->sprite = IconSprite(skill->icon_name);
  // Placed before the node is shown, so it does not appear where its last flight ended.
  ShowAt(0);
  GetNode().SetActive(true);
  m_AnimScaleCurve->StartAnim();
}

void UIInGameSkillStatusSlot::OnComplateAnim() {
  log::Debug("Anim Complate");
  if (m_bArriveTarget) return ReleaseSlot();
  // An icon that was released during its pop is free again and must not start to fly.
  m_bIsMove = !m_bCanUse;
}

void UIInGameSkillStatusSlot::OnFrame() {
  if (!m_bIsMove) return;
  m_fCurMoveTime += Time::Delta();
  // The last frame can overshoot: 1.53 of 1.5 seconds gives 1.02, which is capped at 1 so that the
  // icon lands exactly on its target.
  ShowAt(std::min(m_fCurMoveTime / m_fMoveTimeLength, 1.0f));
  if (m_fCurMoveTime <= m_fMoveTimeLength) return;

  m_bIsMove = false;
  m_fCurMoveTime = 0;
  if (m_bOnceShow) {
    m_bArriveTarget = true;
    m_AnimScaleCurve->StartAnim();
  } else {
    GetNode().SetParent(*m_TargetTR);
  }
}

// Both ends are read anew on each call, so the flight follows a position that the row moves. Half
// way the scale is 1.6, between 2.2 and 1.
void UIInGameSkillStatusSlot::ShowAt(float progress) {
  GetNode().SetWorldPosition(Lerp(m_StartTR->WorldPosition(), m_TargetTR->WorldPosition(), progress));
  GetNode().SetScale(Lerp(m_fStartScale, 1.0f, progress));
}

void UIInGameSkillStatusSlot::ReleaseSlot() {
  // A second release stops here; further down it would use m_TargetTR, which the first one has set
  // to null.
  if (std::exchange(m_bCanUse, true)) return;
  m_CurSkillItemData = nullptr;
  m_bIsMove = m_bArriveTarget = false;
  GetNode().SetActive(false);
  GetNode().SetParent(*m_ParentTR);
  std::exchange(m_TargetTR, nullptr)->SetActive(false);
  m_Panel->ReleaseSlot(*this);
}

}  // namespace skewer
