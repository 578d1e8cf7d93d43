#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"

namespace skewer::ui {

// Anchors: points of a rectangle, as fractions from its bottom left.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// Where a node lies in its parent. These all leave its pivot in its middle, so that it pops and turns in place.
struct Place {
  Frame frame;
  Vec2 position{0};

  // The same rectangle, with its pivot elsewhere.
  Place Pivot(Vec2 pivot) const;
};

// Its own `anchor` point lies at the parent's, moved by `offset` (y is up): At(kTopRight, {80, 80}, {-20, -20}).
Place At(Vec2 anchor, Vec2 size, Vec2 offset = Vec2(0));
// In the middle; also for a child of a row or column, which places it.
inline Place Sized(float width, float height) { return At(kCentre, {width, height}); }
// All of the parent but the insets {left, top, right, bottom}.
Place Fill(Insets insets = {});
inline Place Fill(float inset) { return Fill(Insets::All(inset)); }
// A band of that thickness along one side (kTop, kBottom, kLeft or kRight), within the insets.
Place Band(Vec2 side, float thickness, Insets insets = {});
// For a child of a column: as wide as it, and that high. And the same for a row.
inline Place Height(float height) { return Band(kTop, height); }
inline Place Width(float width) { return Band(kLeft, width); }

// A handle on a node for layout code. Each call that takes a name makes a child and returns its Builder, which can
// be assigned to a Ref to the node or to its first component of any type:
//   auto panel = parent.Image("Panel", "panel_cream", ui::Sized(400, 300));
//   screen.m_title = panel.Label("Title", "", theme::kTitle, ui::Band(ui::kTop, 60));
class Builder {
 public:
  Builder(Node& node) : m_node(&node) {}

  Node& GetNode() const { return *m_node; }

  Builder Canvas(std::string name, int sortingOrder = 0) const;
  Builder Child(std::string name, const Place& place = Fill()) const;
  // The sprite's name may be empty, for a picture that the screen sets later.
  Builder Image(std::string name, std::string_view sprite, const Place& place = Fill(),
                Color color = Color::White()) const;
  // The text is shown as it is; widgets::Text takes a key instead.
  Builder Label(std::string name, std::string text, const TextStyle& style, const Place& place = Fill()) const;
  Builder Row(std::string name, const StackOptions& options = {}, const Place& place = Fill()) const;
  Builder Column(std::string name, const StackOptions& options = {}, const Place& place = Fill()) const;
  Builder Grid(std::string name, const GridOptions& options, const Place& place = Fill()) const;

  // These change the node itself.
  Builder Put(const Place& place) const;
  Builder Hidden() const;
  Builder Rotated(float degrees) const;
  template <typename T, typename... Args>
  Builder With(Args&&... args) const {
    Add<T>(std::forward<Args>(args)...);
    return *this;
  }

  template <typename T, typename... Args>
  T& Add(Args&&... args) const {
    return m_node->Add<T>(std::forward<Args>(args)...);
  }

  // The node, or the first T on or below it. Throws where there is none.
  template <typename T>
  T& Get() const {
    if constexpr (std::same_as<T, Node>) {
      return *m_node;
    } else {
      return *m_node->FindBelow<T>(Search::All);
    }
  }
  template <typename T>
  operator Ref<T>() const {
    return Get<T>();
  }
  // A node that was built below it, by its path.
  Builder operator[](std::string_view path) const { return m_node->Child(path); }

 private:
  Node* m_node;
};

}  // namespace skewer::ui
