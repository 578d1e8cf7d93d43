#pragma once

#include "data/game_types.h"
#include "lobby/inventory/card_list.h"

namespace skewer {

struct ItemDataBase;
class UICustomCardItem;

// The inventory's list of items. One set of cards serves every kind.
class UIItemView final : public CardList {
 public:
  // Takes over the cards that the content holds already.
  void Init();

  // Lists the items of a kind, with none selected. `bUpgrade` says that an upgrade led here; the list is the same.
  void SubBtnPopup(int index, bool bUpgrade);
  void SetupStickList(bool /*bUpgrade*/) { SetupList(IT_STICK); }
  void SetupAccessoriesList(bool /*bUpgrade*/) { SetupList(IT_ACC); }
  void SetupGasList(bool /*bUpgrade*/) { SetupList(IT_GAS); }
  void SetupFoodList(bool /*bUpgrade*/) { SetupList(IT_FOOD); }
  void CreateSlot(int request);

  // Makes that card the selected one.
  void OnClickButtonRect(Node& rect);
  void EquipSelectItem();

  const ItemDataBase* m_UICardItemData = nullptr;
  Ref<UICustomCardItem> m_SelectCardItem;
  EITEM_TYPE m_CurSelectMenuType = IT_STICK;

 protected:
  void OnStart() override { Init(); }

 private:
  void Adopt(Node& card);
  void SetupList(EITEM_TYPE kind);

  std::vector<Ref<UICustomCardItem>> m_cards;
  bool m_bInitalized = false;
};

}  // namespace skewer
