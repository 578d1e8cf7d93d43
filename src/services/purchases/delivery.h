#pragma once

#include <string>
#include <vector>

#include "store/box/random_box.h"

namespace skewer {

struct InAppPackageData;

// What a paid product turned out to hold, for the screen that shows it.
struct Delivery {
  struct Box {
    const StoreItemData* offer;
    BoxPrize prize;
  };

  std::string productId;
  // Null unless it was a package.
  const InAppPackageData* package = nullptr;
  std::vector<Box> boxes;
};

// Grants and saves all that a paid product holds, without touching any screen: there may be none. A product that the
// tables lack holds nothing.
Delivery DeliverProduct(const std::string& productId);

// Grants the cards of a package that was restored. Its goods and boxes were for the purchase alone.
void GrantRestoredPackage(const InAppPackageData& package);

}  // namespace skewer
