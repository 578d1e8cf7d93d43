#include <filesystem>

#include "base/text.h"
#include "platform/headless/inspection.h"
#include "platform/scene/node.h"
#include "platform/ui/label.h"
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

class Tour : public GameTest, public testing::WithParamInterface<std::string> {};

// Plays the tour without drawing, and measures the labels wherever it would save a picture.
TEST_P(Tour, EveryLabelFits) {
  constexpr float kSmallestReadableScale = 0.55f;
  options.language = GetParam();
  Start().RunFrames();
  for (const std::string& line : Split(ReadFile(SourcePath("tests/scenarios/tour.txt")).value(), '\n')) {
    SCOPED_TRACE(line);
    if (!line.starts_with("shot ")) {
      Play(line);
      continue;
    }
    for (const ui::Label* label : inspection::VisibleLabels()) {
      SCOPED_TRACE(label->GetNode().Path() + ": " + label->ShownText());
      EXPECT_FALSE(label->Overflows());
      EXPECT_GE(label->FittedScale(), kSmallestReadableScale);
    }
    // Saving a picture takes a frame too.
    Drive().RunFrames();
  }
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::Values("en", "ko", "ja", "ru"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace skewer
