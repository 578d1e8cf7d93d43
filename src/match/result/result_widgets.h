#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

// The small parts of the personal result.
namespace skewer {

struct ItemDataBase;
class UINumberCountCtrl;
namespace ui {
class Image;
class Label;
}  // namespace ui

// A rolling "Number" with its "Best" mark, "BonusTitle" and "BonusAmount".
class UIResultNumber final : public Component {
 public:
  void InitNumber();
  void SetUp() { InitNumber(); }
  void SetNumber(std::string number);
  void SetBonus(const std::string& percent);
  void ShowNewRecord(bool shown = true);

 private:
  Ref<Node> m_NewRecordTR;
  Ref<UINumberCountCtrl> m_NumberText;
  Ref<Node> m_BonusTitle;
  Ref<ui::Label> m_BonusAmount;
  bool m_bInitalized = false;
};

// The gauge of the player's level or rank.
class UIResultLevel final : public Component {
 public:
  void SetIcon(std::string_view name);
  void SetLevel(std::string text);
  // Fills it from empty up to that fraction.
  void SetGaugeAmount(float amount);
  void SetAddGaugeAmount(float amount) { m_targetAmount = amount; }
  void SetAddAmount(float points);
  // This game has brought the next level or rank.
  void ShowPromotion(bool shown = true);

  Ref<ui::Image> m_GaugeImage;
  Ref<ui::Image> m_IconImage;
  Ref<ui::Label> m_AddtiveText;
  Ref<ui::Label> m_LevelText;
  Ref<Node> m_promotionMark;
  float m_fFillTimeLength = 1.5f;

 private:
  Routine StartGaugeAmount();

  float m_targetAmount = 0;
};

// An "Empty" slot, and over it the "Reward" with its icon and amount.
class UIResultRewardCard final : public Component {
 public:
  void InitCard();
  // Null changes nothing.
  void SetUp(const ItemDataBase* item, std::string amount);
  void SetAmount(std::string amount);
  const ItemDataBase* ItemData() const { return m_ItemData; }

 private:
  Ref<Node> m_EmptyTR;
  Ref<Node> m_RewardTR;
  Ref<ui::Image> m_RewardIcon;
  Ref<ui::Label> m_RewardAmount;
  const ItemDataBase* m_ItemData = nullptr;
  bool m_bInitalized = false;
};

// The reward cards below "SlotList".
class UIResultReward final : public Component {
 public:
  void InitReward();
  // Cards beyond the shorter list are hidden.
  void SetUp(const std::vector<const ItemDataBase*>& items, const std::vector<std::string>& amounts);
  // For the first card that shows that item.
  void SetItemAmountRefrash(const ItemDataBase* item, std::string amount);
  // What the note says while there are no rewards.
  void SetEmptyNote(std::string textKey);

  // Shown when there is no reward.
  Ref<Node> m_emptyNote;

 private:
  std::vector<Ref<UIResultRewardCard>> m_UIResultRewardCard;
  bool m_bInitalized = false;
};

}  // namespace skewer
