#pragma once

#include <optional>
#include <vector>

#include "store/box/random_box.h"

namespace skewer {

struct InAppPackageData;
struct Purchase;

// What a paid product turned out to hold, for the screen that shows it.
struct Delivery {
  struct Box {
    const StoreItemData* offer;
    BoxPrize prize;
  };

  // Null unless it was a package.
  const InAppPackageData* package = nullptr;
  std::vector<Box> boxes;
};

// Grants and saves what was paid for, without touching any screen: there may be none. Records are saved one by one, so
// a crash may leave some with their share and others without. Each therefore stores the purchase's transaction with its
// share, and delivering it again gives only what is missing. Nothing is returned when nothing was.
std::optional<Delivery> Deliver(const Purchase& purchase);

// Grants a package's cards and lists it as bought. Its goods and boxes were for the purchase alone.
void RestorePackage(const InAppPackageData& package);

}  // namespace skewer
