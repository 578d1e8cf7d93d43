#pragma once

#include <vector>

namespace skewer::bake {

struct Box {
  int width = 0, height = 0;
  int page = 0, x = 0, y = 0;
};

// Gives each box a page and a place on it, and returns the number of pages. No box may be larger than a page.
int Pack(std::vector<Box>& boxes, int pageWidth, int pageHeight);

}  // namespace skewer::bake
