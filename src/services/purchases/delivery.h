#pragma once

#include <string>

namespace skewer {

struct InAppPackageData;

// What a paid product turned out to hold, for the screen that shows it.
struct Delivery {
  std::string productId;
};

// Grants and saves all that a paid product holds, without touching any screen: there may be none. A product that the
// tables lack holds nothing.
Delivery DeliverProduct(const std::string& productId);

// Grants the cards of a package that was restored. Its goods and boxes were for the purchase alone.
void GrantRestoredPackage(const InAppPackageData& package);

}  // namespace skewer
