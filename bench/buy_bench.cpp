// Buys boxes in the store, locally and with the embedded server, and prints how long each took from the tap on Buy
// until everything it saved had arrived: on the disk, or answered by the server.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "app/launcher.h"
#include "app/road_to_lobby.h"
#include "base/files.h"
#include "framework/game_manager.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "scenes/game.h"

namespace skewer {
namespace {

constexpr int kBuys = 20;

// In milliseconds, one for each box.
std::vector<double> BuyBoxes(bool local) {
  const TemporaryFolder folder;
  const Launcher launcher({.local = local, .dataDir = folder.Path()});
  Driver driver(launcher.Settings());
  StartGame();
  PassTitle(driver);
  PassWelcome(driver);
  wallet::Add(GT_BILL, 1'000'000);

  const auto tapWhenShown = [&](const char* button) {
    driver.Until([&] { return driver.CanTap(button); });
    driver.Tap(button);
  };
  tapWhenShown("StoreMenu");
  tapWhenShown("BoxTab");
  std::vector<double> took;
  for (int buy = 0; buy < kBuys; ++buy) {
    tapWhenShown("RandomBox3/BuyButton");
    driver.Until([&] { return driver.CanTap("PurchaseButton"); });
    // The saves of any earlier step have arrived.
    std::optional<bool> arrived;
    Game().UserManager().ConfirmSaves({&Game().UserManager(), [&](bool all) { arrived = all; }});
    driver.Until([&] { return arrived.has_value(); });

    const auto tapped = std::chrono::steady_clock::now();
    driver.Tap("PurchaseButton");
    // The queue keeps its order, so this is answered once the box's own saves have been.
    arrived.reset();
    Game().UserManager().ConfirmSaves({&Game().UserManager(), [&](bool all) { arrived = all; }});
    while (!arrived) driver.RunFrames(1);
    took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tapped).count());
    if (!*arrived) throw std::runtime_error("a save has failed");

    tapWhenShown("RewardButton");
    tapWhenShown("BoxOpenPopup/OkButton");
    tapWhenShown("NoticeOkButton");
  }
  return took;
}

void Run() {
  fmt::print("| mode | boxes | min, ms | median, ms | max, ms |\n|---|---|---|---|---|\n");
  for (const bool local : {true, false}) {
    std::vector<double> took = BuyBoxes(local);
    std::ranges::sort(took);
    fmt::print("| {} | {} | {:.2f} | {:.2f} | {:.2f} |\n", local ? "local" : "default", took.size(), took.front(),
               took[took.size() / 2], took.back());
  }
}

}  // namespace
}  // namespace skewer

int main() { return skewer::ExitStatusOf(skewer::Run); }
