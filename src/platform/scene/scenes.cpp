/*
 * Queues scene loads and unloads, carries them out in one pass, and searches the resulting trees.
 * The functions in Scenes append requests to a shared SceneLoader, whose OnChangeScenes later
 * takes them in order and builds scenes with the functions registered under their names. A caller
 * can hold a background load back through the SceneLoad it shares with the request.
 */
#include "platform/scene/scenes.h"

#include <malloc.h>

#include <deque>
#include <map>
#include <stdexcept>

#include "base/log.h"
#include "platform/engine.h"
#include "platform/scene/world.h"

namespace skewer {
namespace {

class SceneLoader : public EngineService {
 public:
  struct Request {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoad> load;  // Null for an unload.
  };

  std::map<std::string, std::function<void(Node&)>> builders;
  std::vector<Request> requests;
  std::string activeName;
  Event<const std::string&, LoadSceneMode> onLoaded;

  void OnChangeScenes() override {
    std::vector<Request> held;
    // Taken out first, because building a scene may ask for more loads; those wait for the next
    // pass.
    for (Request& request : std::exchange(requests, {})) {
      if (!request.load) {
        World::Current().RemoveScene(request.name);
      } else if (request.load->allowActivation) {
        Activate(request);
      } else if (request.load.use_count() > 1) {
        // Somebody else still shares this load and can allow it later. Once the request is the
        // only holder nobody can, so it is dropped.
        request.load->progress = SceneLoad::kReady;
        held.push_back(std::move(request));
      }
    }
    // Held loads go back ahead of the requests made during this pass, which keeps the order of
    // asking.
    requests.insert(requests.begin(), held.begin(), held.end());
  }

 private:
  void Activate(const Request& request) {
    World& world = World::Current();
    if (request.mode == LoadSceneMode::Single) {
      world.RemoveLoadedScenes();
      Engine::Current().ForEachService(&EngineService::OnScenesCleared);
      // Set before the build, so that OnCreate steps already see the new name.
      activeName = request.name;
    }
    log::Info("Building the scene {}", request.name);
    Guard(request.name, [&] { world.Build([&] { builders.at(request.name)(world.AddScene(request.name)); }); });
    // What the old scenes held goes back to the system, and not only what lay at the top of the heap.
    if (request.mode == LoadSceneMode::Single) malloc_trim(0);
    request.load->progress = 1;
    request.load->isDone = true;
    Guard(request.name, [&] { onLoaded.Raise(request.name, request.mode); });
  }
};

SceneLoader& Loader() { return Engine::Current().Service<SceneLoader>(); }

// Matches names from the end upwards. For "Panel/Steps", a node "Steps" leaves "Panel/", the slash
// is cut, and its parent must match "Panel". A node "eps" fails, because the "Panel/St" it leaves
// does not end in a slash. A scene's root has no parent and never matches, so its name is no part
// of a path.
bool PathEndsWith(const Node& node, std::string_view path) {
  if (!node.Parent() || !path.ends_with(node.Name())) return false;
  path.remove_suffix(node.Name().size());
  return path.empty() || (path.back() == '/' && PathEndsWith(*node.Parent(), path.substr(0, path.size() - 1)));
}

std::vector<Node*> NodesWhere(Search search, const std::function<bool(const Node&)>& matches) {
  std::vector<Node*> found;
  const auto visit = [&](const auto& self, Node& node) -> void {
    // Skips the whole subtree, so the node's own flag is enough: whatever is reached has only
    // active nodes above it.
    if (search == Search::ActiveOnly && !node.IsActive()) return;
    if (matches(node)) found.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) self(self, node.Child(i));
  };
  for (Node* root : Scenes::Roots()) visit(visit, *root);
  return found;
}

Ref<Node> FirstOf(const std::vector<Node*>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

namespace Scenes {

void Register(std::string name, std::function<void(Node&)> build) {
  Loader().builders[std::move(name)] = std::move(build);
}

void Load(std::string name, LoadSceneMode mode) { LoadInBackground(std::move(name), mode); }

std::shared_ptr<SceneLoad> LoadInBackground(std::string name, LoadSceneMode mode) {
  // Checked here, so a wrong name fails at the caller and Activate can count on finding the
  // builder.
  if (!Loader().builders.contains(name)) throw std::invalid_argument("There is no scene \"" + name + "\"");
  Loader().requests.push_back({std::move(name), mode, std::make_shared<SceneLoad>()});
  return Loader().requests.back().load;
}

void Unload(std::string name) { Loader().requests.push_back({.name = std::move(name)}); }

bool IsLoaded(std::string_view name) {
  return std::ranges::any_of(World::Current().LoadedScenes(), [&](const Scene& scene) { return scene.name == name; });
}

std::string ActiveName() { return Loader().activeName; }

Event<const std::string&, LoadSceneMode>& OnLoaded() { return Loader().onLoaded; }

std::vector<Node*> Roots() {
  std::vector<Node*> roots = {&World::Current().KeptRoot()};
  for (const Scene& scene : World::Current().LoadedScenes()) roots.push_back(scene.root.get());
  return roots;
}

std::vector<Node*> FindNodes(std::string_view path, Search search) {
  return NodesWhere(search, [&](const Node& node) { return PathEndsWith(node, path); });
}

Ref<Node> FindNode(std::string_view path) { return FirstOf(FindNodes(path)); }

Ref<Node> FindNodeWithTag(std::string_view tag) {
  return FirstOf(NodesWhere(Search::ActiveOnly, [&](const Node& node) { return node.Tag() == tag; }));
}

}  // namespace Scenes
}  // namespace skewer
