#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Button;
}

class StoreRandomBox;
class UIStoreItemBox_Bill;
class UIStoreItemBox_Gold;
class UIStoreItemBox_Grume;

// The store's tabs: button i glides to section i.
class UIStoreMenuList final : public Component {
 public:
  void Init();
  void OnClickMenuButtons(int menuIdx);
  // Marks the tab of the section in view.
  void SetupMenuButtons(int menuIdx);

 protected:
  void OnCreate() override { Init(); }

 private:
  std::vector<Ref<ui::Button>> m_menuButtons;
  int m_markedIdx = -1;
};

// The boxes that are sold for bills and for grume points.
class UIStoreSpecialBox final : public Component {
 public:
  void Setup();

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<StoreRandomBox>> m_storeRandomBox;
  std::vector<Ref<UIStoreItemBox_Grume>> m_storeGrumItem;
};

class UIStoreGoldAndBill final : public Component {
 public:
  void Setup();

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<UIStoreItemBox_Bill>> m_uIStoreItemBox_Bills;
  std::vector<Ref<UIStoreItemBox_Gold>> m_uiStoreGolds;
};

}  // namespace skewer
