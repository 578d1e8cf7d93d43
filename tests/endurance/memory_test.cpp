#include <sanitizer/allocator_interface.h>

#include <iostream>

#include "app/autoplay.h"
#include "endurance/endurance_test.h"

namespace skewer {
namespace {

#if __has_feature(address_sanitizer)

using Memory = EnduranceTest;

// The leak checker sees only what is lost. This sees what piles up in a list that is freed at the end.
TEST_F(Memory, DoesNotGrowFromOneRoundToTheNext) {
  // One of each mode, in which the caches fill. Later the lobby still differs a little with what has been won.
  constexpr int kFirstRounds = 3;
  constexpr double kLeeway = 64 << 10;

  Driver& driver = StartInLobby();
  MakeRich();
  std::vector<double> bytes;
  const int rounds = kFirstRounds + Dial("SKEWER_ROUNDS", 6);
  bytes.reserve(rounds);
  for (int round = 0; round < rounds; ++round) {
    ASSERT_TRUE(EnterGame(static_cast<GAME_MODE>(round % 3)));
    Autoplay(driver, 0.06f, 15);
    driver.Until("ResultScene", 300);
    FindWayToPlay();
    driver.Wait(3);
    bytes.push_back(static_cast<double>(__sanitizer_get_current_allocated_bytes()));
    std::cout << "Round " << round + 1 << ": " << std::size_t(bytes.back()) << " bytes\n";
  }
  const auto peakFrom = [](auto first) { return *std::max_element(first, first + kFirstRounds); };
  EXPECT_LT(peakFrom(bytes.end() - kFirstRounds) - peakFrom(bytes.begin()), kLeeway);
}

#endif

}  // namespace
}  // namespace skewer
