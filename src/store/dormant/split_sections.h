#pragma once

#include <vector>

#include "platform/scene/component.h"

// Sections that group the store's slots in another way than the lobby's store does.
namespace skewer {

class StoreRandomBox;
class UIStoreItemBox_Bill;
class UIStoreItemBox_FrontAds;
class UIStoreItemBox_Gold;
class UIStoreItemBox_Item;
namespace ui {
class Label;
}

class UIStoreBill final : public Component {
 public:
  void Setup();

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<UIStoreItemBox_Bill>> m_uIStoreItemBox_Bills;
};

class UIStoreFrontAds final : public Component {
 public:
  void Setup();

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<UIStoreItemBox_FrontAds>> m_uiStoreItemBoxs;
};

class UIStoreBoxAndCoin final : public Component {
 public:
  void Setup();

  Ref<Node> m_randomBoxTR;
  Ref<Node> m_coinTR;

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<StoreRandomBox>> m_storeRandomBox;
  std::vector<Ref<UIStoreItemBox_Gold>> m_uiStoreGolds;
};

// The daily items alone. It draws a list only where there is none, and does not save it.
class UIStoreRecommandItem final : public Component {
 public:
  void Setup();

  Ref<ui::Label> resetTimeText;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  std::vector<Ref<UIStoreItemBox_Item>> m_uiStoreItems;
};

}  // namespace skewer
