// Bakes assets/pictures into the atlas that the game reads. assets/pictures/README.md describes both.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "packer.h"
#include "painter.h"
#include "sources.h"

namespace skewer::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr int kPageSize = 2048;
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
         std::max(image.Width(), image.Height()) + 2 * kMargin > kPageSize;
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
      boxes.push_back({image.Width() + 2 * kMargin, image.Height() + 2 * kMargin});
    }
  }

  std::vector<Image> pages(Pack(boxes, kPageSize), Image(kPageSize, kPageSize));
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
  index << ordered_json{{"pageSize", kPageSize}, {"pages", pageFiles}, {"sprites", sprites}} << '\n';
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
