#pragma once

#include <optional>
#include <vector>
#include "base/event.h"

#include "player/records/user_item_data.h"
#include "player/wallet.h"

namespace skewer {

struct StoreBoxData;
struct StoreItemData;

// What one box turned out to hold.
struct BoxPrize {
  int gold = 0;
  int grumePoint = 0;
  // At most one entry of each kind.
  std::vector<UserItemData> items;
};

// By ERATING_TYPE.
std::vector<float> RatingWeights(const StoreBoxData& box);
// The first store row that sells that box, or null. The box-opening popup takes the box's look from it.
const StoreItemData* FindBoxOffer(int boxId);

// Only rolls the dice. A paid item comes only to a player who owns it, and a kind with nothing to give is skipped.
BoxPrize RollBox(const StoreBoxData& box, const std::vector<float>& weights);
// Adds it to the player's records and saves them. It needs no screen.
void GrantBoxPrize(const BoxPrize& prize);
// Refreshes the lobby and opens the box-opening popup on a prize that has been granted.
void ShowBoxPrize(const BoxPrize& prize, const StoreItemData& offer);

// Takes the price, then rolls, grants and shows a box once that is saved, and then calls `onSaved`. False, with nothing
// changed, for a null box or a short balance.
bool RandomBoxDraw(const StoreBoxData* box, const std::vector<float>& weights, const StoreItemData& offer,
                   std::optional<wallet::Amount> price = {}, Completion<> onSaved = {});

// What a slot or a reward that opens a box keeps of it between draws.
class RandomBoxHolder {
 protected:
  // The row may be null.
  void TakeBox(const StoreBoxData* box);
  void SetupProbabilities();

  const StoreBoxData* m_storeBoxData = nullptr;
  std::vector<float> m_probabilities;
};

}  // namespace skewer
