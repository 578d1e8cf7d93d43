/*
 * Packs boxes onto pages of equal size, greedily and without moving a box once it is placed. Pack
 * goes through the boxes from large to small and offers each to the pages in turn, opening a new
 * page when none has room. Page::Place chooses the spot, and Take then cuts it out of that page's
 * free rectangles.
 */
#include "packer.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace skewer::bake {
namespace {

struct Area {
  int left, top, right, bottom;

  bool Holds(const Area& other) const {
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
  }
  // Areas that merely share an edge do not overlap, so boxes may touch.
  bool Overlaps(const Area& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// Keeps every largest free rectangle, overlapping ones too, so that small boxes fill the gaps between large ones.
class Page {
 public:
  Page(int width, int height) : m_free{{0, 0, width, height}} {}

  bool Place(Box& box) {
    const Area* best = nullptr;
    for (const Area& area : m_free) {
      if (area.right - area.left < box.width || area.bottom - area.top < box.height) continue;
      // The topmost corner wins, then the leftmost.
      if (!best || std::pair(area.top, area.left) < std::pair(best->top, best->left)) best = &area;
    }
    if (!best) return false;
    box.x = best->left;
    box.y = best->top;
    // `best` points into m_free, which Take changes, so the position is copied out before.
    Take({box.x, box.y, box.x + box.width, box.y + box.height});
    return true;
  }

 private:
  void Take(const Area& used) {
    std::vector<Area> remains;
    std::erase_if(m_free, [&](const Area& area) {
      if (!area.Overlaps(used)) return false;
      // Up to four strips remain, and they may overlap. Taking 30 x 20 from the corner of a 100 x
      // 100 area leaves 70 x 100 on the right and 100 x 80 below; the other two are empty and are
      // dropped further down.
      remains.push_back({area.left, area.top, used.left, area.bottom});
      remains.push_back({used.right, area.top, area.right, area.bottom});
      remains.push_back({area.left, area.top, area.right, used.top});
      remains.push_back({area.left, used.bottom, area.right, area.bottom});
      return true;
    });
    for (const Area& remain : remains) {
      if (remain.left >= remain.right || remain.top >= remain.bottom) continue;
      // No free rectangle may lie within another, so this is checked both ways.
      if (std::ranges::any_of(m_free, [&](const Area& area) { return area.Holds(remain); })) continue;
      std::erase_if(m_free, [&](const Area& area) { return remain.Holds(area); });
      m_free.push_back(remain);
    }
  }

  std::vector<Area> m_free;
};

}  // namespace

int Pack(std::vector<Box>& boxes, int pageWidth, int pageHeight) {
  std::vector<Box*> order;
  for (Box& box : boxes) order.push_back(&box);
  // Longer side first, then height. The address settles ties, so equal boxes are always placed in
  // the same order.
  std::ranges::sort(order, std::greater{},
                    [](const Box* box) { return std::tuple(std::max(box->width, box->height), box->height, box); });

  std::vector<Page> pages;
  for (Box* box : order) {
    // Without this check the loop below would open new pages forever.
    if (box->width > pageWidth || box->height > pageHeight) throw std::invalid_argument("a box is larger than a page");
    for (box->page = 0;; ++box->page) {
      if (std::cmp_equal(box->page, pages.size())) pages.emplace_back(pageWidth, pageHeight);
      if (pages[box->page].Place(*box)) break;
    }
  }
  return static_cast<int>(pages.size());
}

}  // namespace skewer::bake
