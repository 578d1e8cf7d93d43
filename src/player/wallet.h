#pragma once

#include <initializer_list>

#include "data/game_types.h"

// Paying and earning. Every change is saved at once; refreshing the counters on screen is up to the caller.
namespace skewer::wallet {

struct Amount {
  EGOODS_TPYE type;
  double value;
};

double Balance(EGOODS_TPYE type);

bool CanAfford(EGOODS_TPYE type, double price);
bool CanAfford(std::initializer_list<Amount> price);

// Takes the whole price, or answers false and takes nothing.
[[nodiscard]] bool Charge(EGOODS_TPYE type, double price);
[[nodiscard]] bool Charge(std::initializer_list<Amount> price);

// A negative amount is a penalty, which stops at a balance of 0.
void Add(EGOODS_TPYE type, double amount);
void Add(std::initializer_list<Amount> amounts);
// For rewards that name their currency by goods id. False, with nothing added, when the goods table lacks that id.
bool AddById(int goodsId, double amount);

}  // namespace skewer::wallet
