#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace skewer {

class UIStoreItemBox_FrontAds;
class UIStoreItemBox_Item;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The ad-funded slots and the day's recommended items. A list that expires while it is on show stays until the store
// is next opened.
class UIStoreDailyRecommand final : public Component {
 public:
  void Setup();
  void SetupFrontAd();
  // Draws and saves a new list first, if there is none for today.
  void SetupRecommandItems();
  void OnClickResetRecommand();
  void ResetRecommand();

  // Unless they are set, "Content/FrontAD" and "Content/RecomandItem".
  Ref<Node> m_frontADTR;
  Ref<Node> m_recommandItemTR;
  Ref<ui::Label> resetTimeText;
  Ref<ui::Button> resetButton;
  // In grume points.
  std::int64_t resetCost = 10;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  std::vector<Ref<UIStoreItemBox_FrontAds>> m_uiStoreFrontADs;
  std::vector<Ref<UIStoreItemBox_Item>> m_uiStoreRecommandItems;
};

}  // namespace skewer
