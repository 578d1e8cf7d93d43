#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "platform/headless/driver.h"
#include "platform/scene.h"

namespace skewer {

// A path below the repository, and one below the folder of the built programs and their assets.
std::string SourcePath(std::string_view path);
std::string BuildPath(std::string_view path);

// Builds a scene beside those that are loaded and runs its first frame. Returns its root.
Node& AddTestScene(Driver& driver, const std::function<void(Node& root)>& build, const std::string& name = "Test");

// An engine with the game's assets and a fresh data folder, and no scene yet.
class EngineTest : public testing::Test {
 protected:
  Node& Build(const std::function<void(Node& root)>& build) { return AddTestScene(driver, build); }

  TemporaryFolder dataFolder;
  Driver driver{{.dataDir = dataFolder.Path(), .assetDir = BuildPath("assets"), .version = "1.0.0"}};
};

}  // namespace skewer
