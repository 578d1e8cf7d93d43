// Bakes assets/pictures into the atlas that the game reads. assets/pictures/README.md describes both.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "packer.h"
#include "painter.h"
#include "platform/graphics/page_layout.h"
#include "sources.h"

namespace skewer::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr int kPageWidth = 2048;
// The pages, their half-size copies and the glyphs are layers of one texture, so each height gives the layers that
// many texels; the bake takes the height that needs the fewest. Three pages of 2048 rows leave a quarter of their
// copies' layer empty, where four of 1536 rows fill theirs.
constexpr std::array kPageHeights = {2048, 1792, 1536, 1280, 1024};
constexpr int kMargin = 2;  // around each sprite, so four texels lie between neighbours
constexpr int kMostPackedTexels = 70'000;

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t index; (index = next++) < count;) work(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

// Large pictures are each shown on one screen only, so they do not take up room in the pages that all screens need.
bool GetsOwnFile(const Source& source, const Image& image) {
  return source.atlas == "BackgroundAtlas" || image.Width() * image.Height() > kMostPackedTexels ||
         image.Width() + 2 * kMargin > kPageWidth || image.Height() + 2 * kMargin > std::ranges::min(kPageHeights);
}

// Boxes of even sides lie at even texels, so that a picture's half-size copy, whose texels are each the mean of four,
// is the same wherever the picture lies.
int Even(int texels) { return (texels + 1) / 2 * 2; }

struct Pages {
  int height = 0, count = 0;
};

// Packs the boxes on pages of the height that gives the layers the fewest texels. `pictureHeights` are those of the
// pictures in the boxes, whose lowest rows on the last page leave the glyphs the rest, as the game finds them.
Pages PackInFewestTexels(std::vector<Box>& boxes, const std::vector<int>& pictureHeights) {
  std::vector<Box> best;
  Pages bestPages;
  long bestTexels = 0;
  for (const int height : kPageHeights) {
    std::vector<Box> packed = boxes;
    const int count = Pack(packed, kPageWidth, height);
    int lowestOnLastPage = 0;
    for (size_t i = 0; i < packed.size(); ++i) {
      if (packed[i].page != count - 1) continue;
      lowestOnLastPage = std::max(lowestOnLastPage, packed[i].y + kMargin + pictureHeights[i]);
    }
    const long texels = long(pages::LayoutOf(count, height, lowestOnLastPage).layers) * kPageWidth * height;
    if (best.empty() || texels < bestTexels) {
      best = std::move(packed);
      bestPages = {height, count};
      bestTexels = texels;
    }
  }
  boxes = std::move(best);
  return bestPages;
}

ordered_json Entry(const Source& source, const Image& image) {
  return {{"name", source.name},   {"atlas", source.atlas},   {"w", image.Width()},    {"h", image.Height()},
          {"width", source.width}, {"height", source.height}, {"slice", source.slice}, {"pivot", source.pivot}};
}

void Bake(const fs::path& pictureFolder, const fs::path& iconPackage, const fs::path& assets, const fs::path& scratch) {
  const std::vector<Source> sources = ReadSources(pictureFolder, iconPackage);
  const Painter painter(assets / "Fonts", scratch);
  std::vector<Painter::Picture> pictures(sources.size());
  InParallel(sources.size(), [&](size_t i) { pictures[i] = painter.Paint(sources[i]); });

  const fs::path atlas = assets / "Atlas";
  fs::remove_all(atlas);
  fs::create_directories(atlas);

  ordered_json sprites = ordered_json::array();
  std::vector<size_t> packed;
  std::vector<Box> boxes;
  std::vector<int> pictureHeights;
  for (size_t i = 0; i < sources.size(); ++i) {
    const auto& [image, file] = pictures[i];
    sprites.push_back(Entry(sources[i], image));
    if (const auto solid = image.SolidInsets()) sprites[i]["solid"] = *solid;
    if (sources[i].name == "window_icon") fs::copy(file, assets / "icon.png", fs::copy_options::overwrite_existing);
    if (GetsOwnFile(sources[i], image)) {
      sprites[i]["file"] = sources[i].name + ".png";
      if (image.IsOpaque()) sprites[i]["opaque"] = true;
      fs::copy(file, atlas / (sources[i].name + ".png"));
    } else {
      packed.push_back(i);
      boxes.push_back({Even(image.Width() + 2 * kMargin), Even(image.Height() + 2 * kMargin)});
      pictureHeights.push_back(image.Height());
    }
  }

  const auto [pageHeight, pageCount] = PackInFewestTexels(boxes, pictureHeights);
  std::vector<Image> pages(pageCount, Image(kPageWidth, pageHeight));
  for (size_t i = 0; i < boxes.size(); ++i) {
    const int x = boxes[i].x + kMargin, y = boxes[i].y + kMargin;
    pages[boxes[i].page].Stamp(pictures[packed[i]].image, x, y, kMargin);
    sprites[packed[i]].update({{"page", boxes[i].page}, {"x", x}, {"y", y}});
  }
  std::vector<std::string> pageFiles;
  for (size_t i = 0; i < pages.size(); ++i) pageFiles.push_back(fmt::format("page{}.png", i));
  InParallel(pages.size(), [&](size_t i) { pages[i].Save(atlas / pageFiles[i]); });

  // The index comes last: the build takes it as the sign that the bake is complete.
  std::ofstream index(atlas / "atlas.json");
  index << ordered_json{{"pageWidth", kPageWidth},
                        {"pageHeight", pageHeight},
                        {"pages", pageFiles},
                        {"sprites", sprites}}
        << '\n';
  if (!index.flush()) throw std::runtime_error("cannot write the index in " + atlas.string());
}

}  // namespace
}  // namespace skewer::bake

int main(int argc, char** argv) {
  if (argc != 5) {
    fmt::print(stderr, "usage: skewer-bake PICTURES ICONS_JSON ASSETS SCRATCH\n");
    return 2;
  }
  try {
    skewer::bake::Bake(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "skewer-bake: {}\n", error.what());
    return 1;
  }
}
