/*
 * Slides a reward card into its slot: StartMove sets it going, and OnFrame moves and shrinks it
 * until it is close enough to be attached. The emoji card's random pick is here too.
 */
#include "ui/common/dormant/reward_item_card.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "platform/animator.h"
#include "platform/graphics/sprite.h"
#include "platform/random.h"

namespace skewer {
namespace {

constexpr float kShrinkPerSecond = 0.5f;
constexpr float kSmallestScale = 0.7f;
// One world unit, in the layout pixels that a card is placed in.
constexpr float kSettleDistance = kPixelsPerUnit;

}  // namespace

void SlidingRewardCard::StartMove() {
  // Keeps the animator from working against the position and scale that OnFrame sets.
  if (m_animator) m_animator->SetEnabled(false);
  m_isMove = true;
}

void SlidingRewardCard::OnFrame() {
  if (!m_isMove) return;
  Node& card = GetNode();
  const float seconds = Time::Delta() * Time::Scale();
  // Read anew each frame, so the card follows a slot that moves.
  m_movePos = m_parentTR->WorldPosition();
  const Vec2 way = m_movePos - card.WorldPosition();
  // Capped at the distance left, so the card cannot overshoot.
  const float step = std::min(seconds * m_moveSpeed * kPixelsPerUnit, Length(way));
  card.SetWorldPosition(card.WorldPosition() + Normalized(way) * step);

  const Vec2 shrunk = card.Scale() - seconds * kShrinkPerSecond;
  // From scale 1 the floor of 0.7 is reached after 0.3 / 0.5 = 0.6 seconds.
  card.SetScale(shrunk.x <= kSmallestScale ? Vec2(kSmallestScale) : shrunk);

  if (Length(way) - step >= kSettleDistance) return;
  card.SetParent(*m_parentTR);
  card.SetScale(1);
  card.SetLocalPosition(Vec2(0));
  m_isMove = false;
}

void UIRewardItemCard_Emoji::Setup() {
  const auto emojis = Game().DataManager().GetItemDatas(IT_EMOJI);
  const int index = Random::Range(0, static_cast<int>(emojis.size()));
  SetupEmojiData(*emojis.at(index), index);
}

}  // namespace skewer
