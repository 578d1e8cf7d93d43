#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace skewer {

class UIAnimationCurveScale;
struct FoodItemData;
struct PlayerInGameData;
namespace ui {
class Image;
class Label;
}  // namespace ui

// One target food of the skill match, which lights up for good once it has been caught.
class MatchPrograssSlot final : public Component {
 public:
  void InitSlot();
  void SetItem(const FoodItemData* food);
  void CatchTarget();

  const FoodItemData* m_TargetItem = nullptr;
  Color m_NonClearColor = Color::Black();
  Color m_ClearColor = Color::White();

 private:
  Ref<ui::Image> m_TargetImage;
  bool m_bInitalized = false;
};

// One side of a match: its icon, its score or count, and in the skill match its target foods.
class UIInGamePlayerPanel final : public Component {
 public:
  void InitPanel();
  void Setup(const PlayerInGameData* player);
  void SetScore(std::string score);
  void CatchFood(int foodId);

 protected:
  void OnStart() override;

 private:
  Ref<Node> m_sikillTR;
  std::vector<Ref<MatchPrograssSlot>> m_MatchPrograssSlots;
  Ref<ui::Label> m_ScoreText;
  Ref<ui::Label> m_ScoreTitle;
  Ref<ui::Image> m_IconImage;
  Ref<UIAnimationCurveScale> m_UIAnimationCurveScale;
  bool m_bInitalized = false;
};

}  // namespace skewer
