/*
 * Replays each stored corpus file through a fuzz target as a plain test and fails, naming the
 * file, if anything is thrown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "support/game_fuzz_targets.h"

namespace skewer::test {
namespace {

template <typename Target>
void PlayCorpus(const std::string& name, Target target) {
  // A folder that does not exist throws here and fails the test, but an empty one passes.
  for (const auto& file : std::filesystem::directory_iterator(SKEWER_FUZZ_CORPUS "/" + name)) {
    EXPECT_NO_THROW(target(ReadFile(file.path()).value())) << file.path();
  }
}

TEST(FuzzCorpus, Peer) {
  FuzzedGame game;
  PlayCorpus("peer", [&](std::string_view input) { game.Peer(input); });
}

TEST(FuzzCorpus, Answers) {
  FuzzedGame game;
  PlayCorpus("answers", [&](std::string_view input) { game.Answer(input); });
}

TEST(FuzzCorpus, Saves) { PlayCorpus("saves", FuzzSaves); }

}  // namespace
}  // namespace skewer::test
