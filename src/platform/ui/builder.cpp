/*
 * Builds nodes for screens and works out where they lie. The functions that return a Place turn
 * anchors, sizes and insets into a frame and a position; Builder's calls make a child through
 * Child, which applies the Place with Put, and then add components to it. A Builder only points to
 * its node, so its const methods still change the tree.
 */
#include "platform/ui/builder.h"

#include "platform/graphics/sprite.h"
#include "platform/screen.h"
#include "platform/ui/image.h"

namespace skewer::ui {

// Shifts the position by as much as the pivot moves, so the rectangle stays put. For a size of 100
// by 40, going from the centre to the bottom left moves the position by (-50, -20).
Place Place::Pivot(Vec2 pivot) const {
  Place moved = *this;
  moved.frame.pivot = pivot;
  moved.position += (pivot - frame.pivot) * frame.size;
  return moved;
}

// The pivot starts out on the anchor, so that `offset` is measured between the two matching
// points, and is then moved to the middle. At(kTopRight, {80, 80}, {-20, -20}) ends with the
// position (-60, -60).
Place At(Vec2 anchor, Vec2 size, Vec2 offset) { return Place{{anchor, anchor, anchor, size}, offset}.Pivot(kCentre); }

Place Fill(Insets insets) {
  const Vec2 low(insets.left, insets.bottom);
  const Vec2 high(insets.right, insets.top);
  // With the anchors at opposite corners, the size is what is added to the parent's. Insets of 10
  // on the left and 30 on the right give a width of -40 and a shift of -10.
  return {{kBottomLeft, kTopRight, kCentre, -low - high}, (low - high) * 0.5f};
}

Place Band(Vec2 side, float thickness, Insets insets) {
  // The axis across the band: 1 for kTop and kBottom, whose x is in the middle, and 0 for kLeft
  // and kRight. Along the other axis the band keeps what Fill gave it.
  const int axis = side.x == kCentre.x ? 1 : 0;
  const Vec2 offset = side[axis] == 0 ? Vec2(insets.left, insets.bottom) : -Vec2(insets.right, insets.top);
  Place place = Fill(insets);
  place.frame.anchorMin[axis] = place.frame.anchorMax[axis] = side[axis];
  place.frame.size[axis] = thickness;
  // Moves the centre half the thickness inwards from the side: for kTop and 60 without insets, y
  // is -30.
  place.position[axis] = offset[axis] + (0.5f - side[axis]) * thickness;
  return place;
}

Builder Builder::Canvas(std::string name, int sortingOrder) const {
  // Sized now as well as at its creation, so that what is built below it can be measured straight away.
  const bool nested = static_cast<bool>(m_node->FindAbove<skewer::Canvas>());
  return Child(std::move(name), nested ? Fill() : Sized(Screen::kWidth, Screen::kHeight))
      .With<skewer::Canvas>(sortingOrder);
}

Builder Builder::Child(std::string name, const Place& place) const {
  return Builder(m_node->AddChild(std::move(name))).Put(place);
}

Builder Builder::Image(std::string name, std::string_view sprite, const Place& place, Color color) const {
  const Builder child = Child(std::move(name), place);
  auto& image = child.Add<ui::Image>();
  image.sprite = Sprites::Get(sprite);
  image.color = color;
  // The plain square is for blocks of colour, of any shape.
  image.keepAspect = !image.sprite || !image.sprite->plain;
  return child;
}

Builder Builder::Label(std::string name, std::string text, const TextStyle& style, const Place& place) const {
  const Builder child = Child(std::move(name), place);
  auto& label = child.Add<ui::Label>();
  label.text = std::move(text);
  label.style = style;
  return child;
}

Builder Builder::Row(std::string name, const StackOptions& options, const Place& place) const {
  return Child(std::move(name), place).With<Stack>(Stack::kRow, options);
}

Builder Builder::Column(std::string name, const StackOptions& options, const Place& place) const {
  return Child(std::move(name), place).With<Stack>(Stack::kColumn, options);
}

Builder Builder::Grid(std::string name, const GridOptions& options, const Place& place) const {
  return Child(std::move(name), place).With<ui::Grid>(options);
}

Builder Builder::Put(const Place& place) const {
  m_node->SetFrame(place.frame);
  m_node->SetPosition(place.position);
  return *this;
}

Builder Builder::Hidden() const {
  m_node->SetActive(false);
  return *this;
}

Builder Builder::Rotated(float degrees) const {
  m_node->SetRotation(degrees);
  return *this;
}

}  // namespace skewer::ui
