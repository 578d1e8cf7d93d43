/*
 * Sends a burst of goods icons from one place to a target node. The panel launches free icons from
 * its pool, each with a longer delay than the one before; an icon waits while one curve scales it,
 * flies along another, plays a sound and frees itself. m_bCanUse links the two classes:
 * SetDestination clears it and SetStopGoodsMove sets it, which offers the icon to the next launch.
 */
#include "ui/common/goods/fly_goods_panel.h"

#include "framework/resources_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/random.h"
#include "platform/ui/image.h"

namespace skewer {
namespace {

constexpr float kWaitedAtLaunch = 0.01f;

}  // namespace

void UIGoodsMoveEffect::SetDestination(Vec2 startPos, Node& dest, float delay, std::string_view iconName) {
  m_StartPos = startPos;
  m_TargetRect = dest;
  m_fDelayLength = delay;
  // A little of the wait counts as done: a delay of 0.05 ends once 0.04 seconds more have passed.
  m_fCurDelayLength = kWaitedAtLaunch;
  m_fCurDestinationLength = 0;
  m_bStartDelay = true;
  m_bCanUse = false;

  Node& icon = GetNode();
  icon.SetWorldPosition(startPos);
  // Without a delay the waiting branch never sets a scale, so the icon starts at full size.
  icon.SetScale(delay > 0 ? m_AnimationScaleCurve.Evaluate(0) : 1);
  icon.Get<ui::Image>().sprite = IconSprite(iconName);
  icon.SetActive(true);
}

void UIGoodsMoveEffect::SetStopGoodsMove() {
  m_bStartDelay = false;
  m_bCanUse = true;
  GetNode().SetScale(1);
  GetNode().SetActive(false);
}

void UIGoodsMoveEffect::OnStart() {
  // An icon may have been launched before this runs, and hiding it then would stop its flight from
  // showing.
  if (m_bCanUse) GetNode().SetActive(false);
}

void UIGoodsMoveEffect::OnFrame() {
  // With no target left, the icon gives up and returns to the pool.
  if (!m_TargetRect) return SetStopGoodsMove();
  if (!m_bStartDelay) return Fly();
  m_fCurDelayLength += Time::Delta();
  m_bStartDelay = m_fCurDelayLength <= m_fDelayLength;
  if (m_bStartDelay) GetNode().SetScale(m_AnimationScaleCurve.Evaluate(m_fCurDelayLength / m_fDelayLength));
}

void UIGoodsMoveEffect::Fly() {
  m_fCurDestinationLength += Time::Delta();
  const float covered = m_AnimationCurve.Evaluate(m_fCurDestinationLength / m_fDestinationLength);
  // The start is fixed but the target's position is read each frame, so the icon still arrives if
  // the target moves.
  GetNode().SetWorldPosition(Lerp(m_StartPos, m_TargetRect->WorldPosition(), covered));
  if (m_fCurDestinationLength < m_fDestinationLength) return;
  PlayEffect("Coin_Collect");
  SetStopGoodsMove();
}

void UIFlyGoodsPanel::SetGoodsFly(const Node* start, Node& end, std::string_view iconName) {
  Launch((start ? *start : GetNode()).WorldPosition(), m_fRangeMultiply, end, iconName);
}

void UIFlyGoodsPanel::TestFly() { Launch(GetNode().WorldPosition(), 1, *m_TargetRect, "icon_grume"); }

void UIFlyGoodsPanel::SetGoodsFlyStop() {
  for (const auto& icon : Pool()) icon->SetStopGoodsMove();
}

void UIFlyGoodsPanel::Launch(Vec2 origin, float spread, Node& end, std::string_view iconName) {
  int launched = 0;
  for (const auto& icon : Pool()) {
    // Icons still in flight are passed over, so fewer fly when few are free.
    if (!icon->m_bCanUse) continue;
    const Vec2 start = origin + Random::Cosmetic().InsideUnitCircle() * spread;
    // The count rises before it is used: the first icon waits one m_fPerDealyTime, the third waits
    // three. Skipped icons add no delay.
    icon->SetDestination(start, end, m_fPerDealyTime * static_cast<float>(++launched), iconName);
    if (launched >= m_OnceCount) return;
  }
}

// On first use, since a screen may grant something in the very frame the panel is built.
const std::vector<Ref<UIGoodsMoveEffect>>& UIFlyGoodsPanel::Pool() {
  if (m_EffectListTR.empty()) m_EffectListTR = GetNode().FindAllBelow<UIGoodsMoveEffect>(Search::All);
  return m_EffectListTR;
}

}  // namespace skewer
