#include <filesystem>

#include "base/text.h"
#include "support/game_test.h"

namespace skewer {
namespace {

std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SourcePath("tests/scenarios"))) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

class Scenario : public GameTest, public testing::WithParamInterface<std::string> {};

// Plays every script of this folder. One whose first line holds "--local" is played in local mode.
TEST_P(Scenario, Plays) {
  const std::string script = ReadFile(SourcePath("tests/scenarios/" + GetParam() + ".txt")).value();
  options.local = Split(script, '\n').front().find("--local") != std::string::npos;
  std::filesystem::current_path(dataFolder.Path());
  Start().RunFrames();
  Play(script);
}

INSTANTIATE_TEST_SUITE_P(, Scenario, testing::ValuesIn(ScriptNames()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace skewer
