/*
 * Finds files of the source and build folders, and loads a test's scene beside the others.
 */
#include "support/engine_test.h"

namespace skewer {

std::string SourcePath(std::string_view path) { return SKEWER_SOURCE_DIR "/" + std::string(path); }

std::string BuildPath(std::string_view path) { return SKEWER_BUILD_DIR "/" + std::string(path); }

Node& AddTestScene(Driver& driver, const std::function<void(Node&)>& build, const std::string& name) {
  Ref<Node> built;
  Scenes::Register(name, [&](Node& root) {
    built = root;
    build(root);
  });
  Scenes::Load(name, LoadSceneMode::Additive);
  // The builder has run by the end of this, so `built` is set.
  driver.RunFrames();
  return *built;
}

}  // namespace skewer
