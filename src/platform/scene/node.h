#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

// Cameras and rays choose nodes by layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultLayer = 1;
// The mask of the layer with that name; a new name makes a new layer.
LayerMask Layer(std::string_view name);

enum class Search { ActiveOnly, All };

// How a node's rectangle hangs in its parent's. Only the UI needs one; other nodes are points.
struct Frame {
  // Fractions of the parent's rectangle. Where the two differ the node stretches with its parent.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  // The fraction of its own rectangle that lies at its position, and around which it turns and scales.
  Vec2 pivot{0.5f};
  // Added to the span between the anchors.
  Vec2 size{0};
};

// A place in a scene's tree, with its components. Under a canvas a unit is a layout pixel and the world's origin
// is the middle of the screen.
class Node final : public Referable {
 public:
  ~Node();

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // The names from the top of its scene, joined by slashes.
  std::string Path() const;
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  LayerMask GetLayer() const { return m_layer; }
  // Children made afterwards start on the same layer.
  void SetLayer(LayerMask layer) { m_layer = layer; }

  void SetActive(bool active);
  bool IsActive() const { return m_active; }
  // It and all above it are active.
  bool IsActiveInScene() const { return m_activeInScene; }
  // It becomes inactive for good now; at the end of the frame it gets OnDestroy and every Ref to it empties.
  void Destroy();
  // Moves it to the top of the scene that no load replaces.
  void KeepAcrossLoads();

  // ---- The tree

  Node& AddChild(std::string name);
  // Null only for a scene's own root.
  Node* Parent() const { return m_parent; }
  enum class Keep { WorldPose, LocalPose };
  void SetParent(Node& parent, Keep keep = Keep::WorldPose);
  bool IsAtOrBelow(const Node& other) const;

  int ChildCount() const { return static_cast<int>(m_children.size()); }
  std::vector<Node*> Children() const;
  // These two throw where there is no such child. A path such as "Panel/Steps" finds inactive nodes too.
  Node& Child(int index) const;
  Node& Child(std::string_view path) const;
  Ref<Node> FindChild(std::string_view path) const;

  // Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(m_parent->ChildCount() - 1); }

  // ---- Components

  // Its OnCreate does not run before the caller's own step is over, so its fields can be set first.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }

  // The first on this node. `Get` throws where there is none.
  template <typename T>
  T* Peek() const {
    return static_cast<T*>(First(&Cast<T>));
  }
  template <typename T>
  Ref<T> Find() const {
    return Peek<T>();
  }
  template <typename T>
  T& Get() const {
    return *Find<T>();
  }

  // On this node or below it, depth first.
  template <typename T>
  Ref<T> FindBelow(Search search = Search::ActiveOnly) const {
    return static_cast<T*>(FirstBelow(&Cast<T>, search));
  }
  template <typename T>
  std::vector<Ref<T>> FindAllBelow(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    for (void* each : AllBelow(&Cast<T>, search)) found.emplace_back(static_cast<T*>(each));
    return found;
  }
  // Searches below only while `kept` is empty, and keeps what it finds there. Throws where there is none.
  template <typename T>
  T& FindOnce(Ref<T>& kept) const {
    if (!kept) kept = FindBelow<T>();
    return *kept;
  }
  // On this node or the nearest above it.
  template <typename T>
  Ref<T> FindAbove() const {
    const Node* node = this;
    while (node->m_parent && !node->Peek<T>()) node = node->m_parent;
    return node->Find<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // ---- Pose. What changes in a fixed step is drawn gliding between its last two poses.

  // From its anchor, which for a node outside the UI is its parent's position.
  Vec2 Position() const { return m_pose.position; }
  void SetPosition(Vec2 position) { ChangePose().position = position; }
  // From its parent's position, wherever its anchor is.
  Vec2 LocalPosition() const { return AnchorPoint() + Position(); }
  void SetLocalPosition(Vec2 position) { SetPosition(position - AnchorPoint()); }
  float Rotation() const { return m_pose.rotation; }
  void SetRotation(float degrees) { ChangePose().rotation = degrees; }
  void Rotate(float degrees) { SetRotation(std::fmod(Rotation() + degrees, 360.0f)); }
  Vec2 Scale() const { return m_pose.scale; }
  void SetScale(Vec2 scale) { ChangePose().scale = scale; }
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  // After a jump made in a fixed step: draws it at its new pose straight away.
  void SkipGlide() { m_glideStep = -1; }

  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const { return m_pose.rotation + (m_parent ? m_parent->WorldRotation() : 0); }
  void SetWorldRotation(float degrees) { SetRotation(degrees - m_parent->WorldRotation()); }
  Vec2 Right() const { return Direction(WorldRotation()); }
  Vec2 Up() const { return Direction(WorldRotation() + 90); }

  // Multiplies the alpha of everything drawn at and below this node.
  float Opacity() const { return m_opacity; }
  void SetOpacity(float opacity) { m_opacity = opacity; }

  // ---- Rectangle

  const Frame& GetFrame() const { return m_frame; }
  void SetFrame(const Frame& frame) { m_frame = frame; }
  Vec2 Size() const;
  void SetSize(Vec2 size) { m_frame.size += size - Size(); }
  Rect LocalRect() const { return Rect::FromSize(-m_frame.pivot * Size(), Size()); }
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

  // From this node to its parent as it is to be drawn now.
  Affine DrawnTransform() const;

 private:
  friend class World;

  struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
  };

  using Caster = void* (*)(Component*);
  template <typename T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }

  Node(std::string name, Node* parent);

  void Adopt(Component* component);
  void* First(Caster cast) const;
  void* FirstBelow(Caster cast, Search search) const;
  std::vector<void*> AllBelow(Caster cast, Search search) const;
  Pose& ChangePose();
  Vec2 AnchorPoint() const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);
  void ExpireAll();

  std::string m_name;
  std::string m_tag;
  Node* m_parent;
  std::vector<std::unique_ptr<Component>> m_components;
  std::vector<std::unique_ptr<Node>> m_children;
  Pose m_pose;
  Pose m_glideFrom;
  std::int64_t m_glideStep = -1;
  Frame m_frame;
  float m_opacity = 1;
  LayerMask m_layer;
  bool m_active = true;
  bool m_activeInScene;
  bool m_destroyed = false;
};

// Builds one object below `parent` and returns its top node.
using Template = std::function<Node&(Node& parent)>;

// The new object's components have had OnCreate when this returns, if it is active.
Node& Instantiate(const Template& build, Node& parent);

}  // namespace skewer
