#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "platform/scene/node.h"

namespace skewer {

enum class LoadSceneMode { Single, Additive };

// A named tree of nodes.
struct Scene {
  std::string name;
  std::unique_ptr<Node> root;
};

// A load in the background. While activation is held back its progress stops at exactly kReady.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

// Loads and unloads take effect at the start of the next frame, in the order they were asked for, so they are safe
// from anywhere. A single load first destroys every loaded scene.
namespace Scenes {

// Says how to build the scene of that name below its root.
void Register(std::string name, std::function<void(Node& root)> build);

void Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneLoad> LoadInBackground(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
// A scene that is not loaded by then is ignored.
void Unload(std::string name);

bool IsLoaded(std::string_view name);
// The scene of the last single load.
std::string ActiveName();
// Raised after the new scene's OnCreate steps and before its OnStart steps.
Event<const std::string&, LoadSceneMode>& OnLoaded();

// The root of the nodes kept across loads, then those of the loaded scenes, oldest first.
std::vector<Node*> Roots();

// The first active node, at any depth of any scene, whose path is or ends with the given one.
Ref<Node> FindNode(std::string_view path);
std::vector<Node*> FindNodes(std::string_view path, Search search = Search::ActiveOnly);
Ref<Node> FindNodeWithTag(std::string_view tag);

template <typename T>
Ref<T> Find(Search search = Search::ActiveOnly) {
  for (const Node* root : Roots()) {
    if (Ref<T> found = root->FindBelow<T>(search)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
  std::vector<Ref<T>> all;
  for (const Node* root : Roots()) {
    for (Ref<T>& found : root->FindAllBelow<T>(search)) all.push_back(std::move(found));
  }
  return all;
}

// Searches only while `kept` is empty, and keeps what it finds there.
template <typename T>
Ref<T> FindOnce(Ref<T>& kept) {
  if (!kept) kept = Find<T>();
  return kept;
}

}  // namespace Scenes
}  // namespace skewer
