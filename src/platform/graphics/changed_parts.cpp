/*
 * Compares two frame plans pass by pass and collects the pixel rectangles where their shapes
 * differ. Each changed shape's bounds become pixels of the picture, and rectangles that lie close
 * together are merged as they come in. An empty result means that nothing changed, while nullopt
 * asks for the whole picture to be drawn again. That happens when the passes do not correspond,
 * when an effect is on, or when the rectangles add up to too much.
 */
#include "platform/graphics/changed_parts.h"

#include <span>

namespace skewer {
namespace {

// Rectangles closer than this are drawn as one.
constexpr int kNear = 16;
// When one more than this remains after merging, all of them collapse into a single bounding
// rectangle.
constexpr std::size_t kMostParts = 4;
// Past this share of the picture, drawing all of it once is cheaper than drawing the parts.
constexpr float kMostArea = 0.6f;

// A gap of exactly kNear still counts: a part that ends at x 10 touches one that starts at 26, but
// not one at 27.
bool Touch(const Surface& a, const Surface& b) {
  return a.x <= b.x + b.width + kNear && b.x <= a.x + a.width + kNear && a.y <= b.y + b.height + kNear &&
         b.y <= a.y + a.height + kNear;
}

// The bounding rectangle, which may include pixels that neither of the two had.
Surface Union(const Surface& a, const Surface& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {a.framebuffer, x, y, std::max(a.x + a.width, b.x + b.width) - x,
          std::max(a.y + a.height, b.y + b.height) - y};
}

class Parts {
 public:
  // Keeps the parts in the list from touching each other, which Area relies on.
  void Add(Surface part) {
    if (part.width <= 0 || part.height <= 0) return;
    for (auto other = m_parts.begin(); other != m_parts.end();) {
      if (Touch(*other, part)) {
        part = Union(*other, part);
        m_parts.erase(other);
        // The grown part may now touch ones that were passed over before, so the search starts
        // again. Each restart has removed a part, so it ends.
        other = m_parts.begin();
      } else {
        ++other;
      }
    }
    m_parts.push_back(part);
    if (m_parts.size() > kMostParts) {
      // The new part is in the list already; joining it with itself changes nothing.
      for (const Surface& other : m_parts) part = Union(part, other);
      m_parts = {part};
    }
  }

  // A plain sum is enough, since parts that do not touch share no pixels.
  long Area() const {
    long area = 0;
    for (const Surface& part : m_parts) area += long(part.width) * part.height;
    return area;
  }

  std::vector<Surface> Take() { return std::move(m_parts); }

 private:
  std::vector<Surface> m_parts;
};

bool SameRect(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }

// Effects spread what is drawn over other pixels.
bool CanChangeInParts(const FramePlan::Pass& was, const FramePlan::Pass& now) {
  // With another view, viewport or clear colour, pixels can change where no shape did, so
  // comparing shapes would not find them.
  return !was.glow && !now.glow && was.blurRadius <= 0 && now.blurRadius <= 0 && SameRect(was.view, now.view) &&
         SameRect(was.viewport, now.viewport) && was.clearColor == now.clearColor;
}

}  // namespace

Surface PixelsOf(const Rect& area, const FramePlan::Pass& pass, const Surface& viewport) {
  const Vec2 scale = Vec2(viewport.width, viewport.height) / pass.view.Size();
  // A view that is upside down makes the scale negative, which swaps the corners; low and high put
  // them back in order.
  const Vec2 one = (area.min - pass.view.min) * scale, other = (area.max - pass.view.min) * scale;
  const Vec2 low(std::min(one.x, other.x), std::min(one.y, other.y));
  const Vec2 high(std::max(one.x, other.x), std::max(one.y, other.y));
  // Clamped within the viewport before its offset is added. With a scale of 2, an area from 5.2 to
  // 10 spans pixels 10.4 to 20, which widens to 9 up to 21.
  const int left = std::max(0, int(std::floor(low.x)) - 1), bottom = std::max(0, int(std::floor(low.y)) - 1);
  const int right = std::min(viewport.width, int(std::ceil(high.x)) + 1);
  const int top = std::min(viewport.height, int(std::ceil(high.y)) + 1);
  return {viewport.framebuffer, viewport.x + left, viewport.y + bottom, std::max(0, right - left),
          std::max(0, top - bottom)};
}

Surface Overlap(const Surface& a, const Surface& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {a.framebuffer, x, y, std::max(0, std::min(a.x + a.width, b.x + b.width) - x),
          std::max(0, std::min(a.y + a.height, b.y + b.height) - y)};
}

std::optional<std::vector<Surface>> ChangedParts(const FramePlan& was, const FramePlan& now, const Surface& picture) {
  if (was.passes.size() != now.passes.size()) return std::nullopt;
  Parts parts;
  for (std::size_t i = 0; i < now.passes.size(); ++i) {
    const FramePlan::Pass& pass = now.passes[i];
    if (!CanChangeInParts(was.passes[i], pass)) return std::nullopt;
    const Surface viewport = picture.Part(pass.viewport);
    const std::span before(was.list.Shapes().begin() + std::ptrdiff_t(was.passes[i].firstShape),
                           was.list.Shapes().begin() + std::ptrdiff_t(was.passes[i].endShape));
    const std::span after(now.list.Shapes().begin() + std::ptrdiff_t(pass.firstShape),
                          now.list.Shapes().begin() + std::ptrdiff_t(pass.endShape));
    const auto same = [&](std::size_t a, std::size_t b) { return before[a].Matches(after[b], was.list, now.list); };
    // The current pass serves for old shapes too, as CanChangeInParts has found the two views and
    // viewports equal.
    const auto add = [&](const DrawList::Drawn& shape) { parts.Add(PixelsOf(shape.bounds, pass, viewport)); };

    if (before.size() == after.size()) {
      // Each pixel is coloured by the shapes over it, in order: where none of them changed, neither did it.
      for (std::size_t k = 0; k < after.size(); ++k) {
        // Both places are needed: a shape that moved uncovers pixels where it was and colours
        // others where it is now.
        if (!same(k, k)) add(before[k]), add(after[k]);
      }
      continue;
    }
    // Shapes came or went: what lies between the same first ones and the same last ones changed.
    std::size_t first = 0, last = 0;
    while (first < before.size() && first < after.size() && same(first, first)) ++first;
    // Leaving out the first ones keeps a shape from being counted at both ends. From A B C to A X
    // B C, first is 1 and last is 2, so only X is added.
    while (last < before.size() - first && last < after.size() - first &&
           same(before.size() - 1 - last, after.size() - 1 - last)) {
      ++last;
    }
    for (std::size_t k = first; k < before.size() - last; ++k) add(before[k]);
    for (std::size_t k = first; k < after.size() - last; ++k) add(after[k]);
  }
  if (float(parts.Area()) > kMostArea * float(picture.width) * float(picture.height)) return std::nullopt;
  return parts.Take();
}

}  // namespace skewer
