#pragma once

#include <cstdint>
#include <initializer_list>

#include "data/game_types.h"

namespace skewer {
class PlayerAction;
}

// Paying and earning, in whole amounts. Every change is saved as part of the open action (see "player/action.h"), or
// at once when there is none; refreshing the counters on screen is up to the caller.
namespace skewer::wallet {

struct Amount {
  EGOODS_TPYE type;
  std::int64_t value;
};

std::int64_t Balance(EGOODS_TPYE type);

bool CanAfford(EGOODS_TPYE type, std::int64_t price);
bool CanAfford(std::initializer_list<Amount> price);

// Takes the whole price, or answers false and takes nothing. A price is only ever paid within an action, so that what
// it buys is saved with it.
[[nodiscard]] bool Charge(const PlayerAction& action, std::initializer_list<Amount> price);

// A negative amount is a penalty, which stops at a balance of 0.
void Add(EGOODS_TPYE type, std::int64_t amount);
void Add(std::initializer_list<Amount> amounts);
// For rewards that name their currency by goods id. False, with nothing added, when the goods table lacks that id.
bool AddById(int goodsId, std::int64_t amount);

}  // namespace skewer::wallet
