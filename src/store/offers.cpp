/*
 * Chooses the rows that the store's sections show, and rolls the player's daily list.
 * CreateNewStoreItems writes the list and its expiry into the player's store data, and
 * FillDailySlots and DailyCountdown read them from there.
 */
#include "store/offers.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/text_format.h"
#include "framework/time_manager.h"
#include "framework/utils_class.h"
#include "platform/random.h"
#include "player/user_manager.h"
#include "store/slots/daily_item_slot.h"

namespace skewer {
namespace {

constexpr int kDailyItemCount = 6;

}  // namespace

std::vector<const StoreItemData*> OffersOf(ESTORE_ITEM_TYPE type) {
  return FindRows(Game().DataManager().serializableStoreItemData.StoreItemDatas, &StoreItemData::store_item_type, type);
}

std::vector<const StoreItemData*> BillBoxOffers() {
  auto boxes = OffersOf(SIT_BOX);
  std::erase_if(boxes, [](const StoreItemData* box) { return box->bill <= 0; });
  return boxes;
}

void FillDailySlots(const std::vector<Ref<UIStoreItemBox_Item>>& slots) {
  auto& entries = Game().UserManager().m_UserStoreData.itemList;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    i < entries.size() ? slots[i]->Setup(entries[i]) : slots[i]->GetNode().SetActive(false);
  }
}

std::string DailyCountdown() {
  return FormatCountdown(Game().UserManager().m_UserStoreData.storeResetTimeStamp -
                         Game().TimeManager().GetTimeStamp());
}

void UserStoreData::CreateNewStoreItems() {
  const DataManager& tables = Game().DataManager();
  // The price rows run parallel to the choices that have any weight.
  const std::vector<const StoreItemData*> prices = OffersOf(SIT_RECOMMAND);
  std::vector<const ProbabilityData*> choices;
  std::vector<float> weights;
  for (const ProbabilityData& choice : tables.serializableStoreRecommandItemProbabilityData.ProbabilityDatas) {
    // Rows without weight are passed over before pairing: weights 5, 0, 3 give two choices, which
    // take the first and second price rows. Stopping at the number of prices keeps each index into
    // choices valid for prices too.
    if (choice.probability <= 0 || choices.size() == prices.size()) continue;
    choices.push_back(&choice);
    weights.push_back(choice.probability);
  }

  itemList.clear();
  // Six picks, not six items: a pick that finds nothing to sell is not repeated, so the list can
  // be shorter. The same choice, and even the same item, can come up twice. Without price rows
  // there are no choices and the list stays empty.
  for (int picks = 0; picks < kDailyItemCount && !choices.empty(); ++picks) {
    const int index = UtilsClass::GetRandomIndex(weights);
    const ProbabilityData& choice = *choices[index];
    if (choice.item_type > IT_EMOJI) continue;
    auto candidates = tables.GetItemDatas(choice.item_type);
    // Leaves the items of the rating that the choice asks for.
    std::erase_if(candidates, [&](const ItemDataBase* item) { return item->item_rating != choice.rating_type; });
    if (candidates.empty()) continue;

    const StoreItemData& price = *prices[index];
    const int id = Random::Pick(candidates)->id;
    // An entry is priced in gold or in bills, and the other price is set to zero.
    const bool forBills = Random::Range(0, 2) == 1;
    itemList.push_back({.id = id,
                        .targetId = id,
                        .gold = forBills ? 0 : price.gold,
                        .bill = forBills ? price.bill : 0,
                        .count = Random::Range(price.count_min, price.count_max + 1)});
  }
  // Set even when the list came out short or empty.
  storeResetTimeStamp = Game().TimeManager().GetTimeStampAddDays(1);
}

}  // namespace skewer
