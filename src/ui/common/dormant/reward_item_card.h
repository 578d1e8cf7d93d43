#pragma once

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

class Animator;
struct ItemDataBase;
namespace ui {
class Image;
class Label;
}  // namespace ui

// A reward card that can play a start effect and then slide into a slot. Its filling steps are empty: they are hooks
// for a screen that shows rewards on such cards.
class UIRewardItemCard : public Component {
 public:
  virtual void Init() {}
  virtual void Setup(int /*itemID*/, int /*value*/) {}
  virtual void StartEffectAnim() { m_startEffectFunc(); }
  // A hook: only the sliding cards move.
  virtual void StartMove() {}

  // The slot, where it is in this frame, and the card's speed in world units a second.
  Ref<Node> m_parentTR;
  Vec2 m_movePos{0};
  float m_moveSpeed = 0;
  Completion<> m_startEffectFunc;

  Ref<ui::Image> m_iconImage;
  Ref<ui::Image> m_cardImage;
  Ref<Animator> m_animator;

 protected:
  void OnCreate() override { Init(); }

  virtual void SetupEmojiData(const ItemDataBase& /*data*/, int /*value*/) {}
  virtual void SetupIconData(const ItemDataBase& /*data*/, int /*value*/) {}
  virtual void SetupGoodsData(const ItemDataBase& /*data*/, int /*value*/) {}
};

// Shrinks on its way to the slot, and settles there at its full size.
class SlidingRewardCard : public UIRewardItemCard {
 public:
  void StartMove() override;

 protected:
  void OnFrame() override;

 private:
  bool m_isMove = false;
};

class UIRewardItemCard_Custom final : public SlidingRewardCard {
 public:
  Ref<ui::Image> m_frameImage;
  Ref<Node> m_starTR;
  Ref<ui::Label> m_titleText;
  Ref<ui::Label> m_countText;
};

class UIRewardItemCard_Emoji : public SlidingRewardCard {
 public:
  using SlidingRewardCard::Setup;
  // With a random emoji.
  void Setup();

  Ref<ui::Label> m_nameText;
  Ref<ui::Label> m_countText;
};

class UIRewardItemCard_Goods final : public SlidingRewardCard {
 public:
  using SlidingRewardCard::Setup;
  // A hook for picking a currency, as the emoji card picks an emoji.
  void Setup() {}

  Ref<ui::Label> m_nameText;
  Ref<ui::Label> m_countText;
};

class UIRewardItemCard_Icon final : public UIRewardItemCard {
 public:
  Ref<ui::Label> m_nameText;
  Ref<ui::Label> m_countText;
};

}  // namespace skewer
