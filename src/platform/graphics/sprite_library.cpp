/*
 * Builds the table of sprites from the baked index and decides which textures to load ahead.
 * Packed pictures share the layers of one page texture, while pictures with a file of their own
 * get their own textures. Looking up one of the latter also puts its textures in `m_wanted`, which
 * the painter empties through `TakeWanted` and binds. Clearing the scenes unloads those textures
 * but leaves the sprites in place, so pointers to them stay valid.
 */
#include "platform/graphics/sprite_library.h"

#include "base/json_mapping.h"
#include "platform/graphics/page_layout.h"
#include "platform/resources.h"

namespace skewer {
namespace {

constexpr const char* kIndexPath = "Atlas/atlas.json";
// Opaque pictures are backgrounds, drawn as large as the screen and in the game's fields 5% larger, so that a shake
// shows no edge. They need no more texels than that, and the bake makes more for screens of a higher resolution.
constexpr float kLargestShown = 1.05f;
// Pictures of their own with at most this many texels are decoded and sent in 2-3 ms on a software renderer; a
// background takes some 50 ms.
constexpr int kSmallPicture = 250'000;

// With an empty `file` the picture lies on `page`, at x and y in texels from the top left. `w` and
// `h` are its texels, `width` and `height` its size in the layout.
struct BakedSprite {
  std::string name, atlas, file;
  int page = 0, x = 0, y = 0, w = 0, h = 0;
  float width = 0, height = 0;
  std::array<float, 4> slice{};
  std::array<float, 2> pivot{0.5f, 0.5f};
  bool opaque = false;
  std::optional<std::array<float, 4>> solid;
  SKEWER_RECORD(BakedSprite, (), name, atlas, file, page, x, y, w, h, width, height, slice, pivot, opaque, solid);
};

struct BakedIndex {
  int pageWidth = 0, pageHeight = 0;
  std::vector<std::string> pages;
  std::vector<BakedSprite> sprites;
  SKEWER_RECORD(BakedIndex, (), pageWidth, pageHeight, pages, sprites);
};

// The page size is checked because texture coordinates are divided by it. Bad JSON and a missing
// size end in the same error about a damaged resource.
BakedIndex ReadIndex() {
  try {
    auto index = FromJson<BakedIndex>(Json::Parse(Resources::Read(kIndexPath)));
    if (index.pageWidth <= 0 || index.pageHeight <= 0) throw JsonError("it has no page size");
    return index;
  } catch (const JsonError& error) {
    throw Resources::Damaged(kIndexPath, error.what());
  }
}

SpriteLibrary& Library() { return Engine::Current().Service<SpriteLibrary>(); }

}  // namespace

SpriteLibrary::SpriteLibrary() {
  BakedIndex index = ReadIndex();
  for (std::string& page : index.pages) page.insert(0, "Atlas/");
  const int pages = static_cast<int>(index.pages.size());
  int lowestOnLastPage = 0;
  for (const BakedSprite& baked : index.sprites) {
    // Pictures with a file of their own take no room on a page, so they do not count.
    if (baked.file.empty() && baked.page == pages - 1) lowestOnLastPage = std::max(lowestOnLastPage, baked.y + baked.h);
  }
  const pages::Layout layout = pages::LayoutOf(pages, index.pageHeight, lowestOnLastPage);
  // The band is a layer, its first row and the row after its last. With pages 2048 high and a
  // lowest picture ending at 1000, the glyphs get rows 1002 to 2048. With 5 pages and no room,
  // they get layer 7, after the 2 layers of half-size copies.
  m_glyphBand = layout.glyphsOnLastPage ? Band{pages - 1, index.pageHeight - layout.glyphRows, index.pageHeight}
                                        : Band{pages + layout.halfLayers, 0, index.pageHeight};
  m_pages = std::make_unique<Texture>(
      Texture::Description{index.pageWidth, index.pageHeight, layout.layers, index.pages, /*halfCopies=*/true});

  for (const BakedSprite& baked : index.sprites) {
    Sprite& sprite = m_sprites[baked.name] = {.name = baked.name,
                                              .atlas = baked.atlas,
                                              .size = {baked.width, baked.height},
                                              .slice = {baked.slice[0], baked.slice[1], baked.slice[2], baked.slice[3]},
                                              .pivot = {baked.pivot[0], baked.pivot[1]},
                                              .texels = {baked.w, baked.h},
                                              .opaque = baked.opaque,
                                              .plain = baked.name == "white"};
    if (baked.solid) {
      // Filtering lets the texels beside it show through its rim.
      const auto [left, top, right, bottom] = *baked.solid;
      // `solid` holds insets in texels, and the result is in fractions from the bottom left. For
      // 100 x 100 texels, insets of 10, 20, 10 and 0 give (0.12, 0.02) to (0.88, 0.78).
      sprite.solid = {Vec2(left + 2, bottom + 2) / sprite.texels, Vec2(1) - Vec2(right + 2, top + 2) / sprite.texels};
    }
    if (baked.file.empty()) {
      const Vec2 pageSize(index.pageWidth, index.pageHeight);
      sprite.texture = m_pages.get();
      sprite.layer = baked.page;
      // Rows count downwards, so the bottom edge has the larger coordinate and `min.y` exceeds
      // `max.y`.
      sprite.uv = {Vec2(baked.x, baked.y + baked.h) / pageSize, Vec2(baked.x + baked.w, baked.y) / pageSize};
      const auto [halfLayer, corner] = m_pages->HalfCopyOf(baked.page);
      sprite.halfLayer = halfLayer;
      // The copy of a page is half as wide and high and starts at `corner`: 0.4 on the page is 0.7
      // in a copy that starts at 0.5.
      sprite.halfUv = {corner + sprite.uv.min * 0.5f, corner + sprite.uv.max * 0.5f};
    } else {
      const Texture::Description own{.width = baked.w,
                                     .height = baked.h,
                                     .files = {"Atlas/" + baked.file},
                                     .largestShown = baked.opaque ? sprite.size * kLargestShown : Vec2(0)};
      // The texture is allocated separately, so this pointer survives the growth of the list.
      sprite.texture = m_largePictures.emplace_back(std::make_unique<Texture>(own)).get();
      // Backgrounds are never drawn much smaller than the screen.
      if (!baked.opaque) {
        const Texture::Description half{
            .width = baked.w / 2, .height = baked.h / 2, .files = own.files, .halved = true};
        sprite.halfTexture = m_largePictures.emplace_back(std::make_unique<Texture>(half)).get();
        // This copy is a whole texture rather than a part of a page, so the same fractions apply.
        sprite.halfUv = sprite.uv;
      }
    }
  }
}

// More than a lookup: it also marks the sprite's own textures as wanted. Repeated lookups add
// nothing, as `m_wanted` is a set.
const Sprite* SpriteLibrary::Find(std::string_view name) {
  const auto found = m_sprites.find(name);
  if (found == m_sprites.end()) return nullptr;
  const auto want = [this](Texture* texture) {
    const Texture::Description& picture = texture->Describe();
    // Each texture is judged by its own size. When small ones may wait, a picture of 800 x 600 is
    // still wanted now, while its half of 400 x 300 is left until it is drawn.
    if (!m_smallWhenDrawn || picture.width * picture.height > kSmallPicture) m_wanted.insert(texture);
  };
  if (found->second.texture != m_pages.get()) want(found->second.texture);
  if (found->second.halfTexture) want(found->second.halfTexture);
  return &found->second;
}

std::set<Texture*> SpriteLibrary::TakeWanted() { return std::exchange(m_wanted, {}); }

// Drops requests of the scenes that are gone, so that they load nothing for the next one. The
// shared pages stay loaded.
void SpriteLibrary::OnScenesCleared() {
  m_wanted.clear();
  m_smallWhenDrawn = false;
  for (const auto& picture : m_largePictures) picture->Unload();
}

const Sprite* Sprites::Find(std::string_view name) { return Library().Find(name); }

// Affects only later lookups, since `Find` reads the setting at the time of the call; call it
// before looking up the scene's sprites.
void Sprites::MakeSmallPicturesWhenDrawn() { Library().MakeSmallPicturesWhenDrawn(); }

const Sprite* Sprites::Get(std::string_view name) {
  const Sprite* sprite = Find(name);
  if (!sprite && !name.empty()) ReportFault("There is no sprite \"" + std::string(name) + "\"");
  return sprite;
}

// "Atlas/IconAtlas" gives "IconAtlas". Without a separator `find_last_of` returns npos, which plus
// 1 wraps to 0 and keeps the whole path.
SpriteAtlas::SpriteAtlas(std::string_view path) : m_name(path.substr(path.find_last_of("/\\") + 1)) {}

// A sprite of another atlas gives null, but the lookup has already marked its textures as wanted.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
  const Sprite* sprite = Sprites::Find(name);
  return sprite && sprite->atlas == m_name ? sprite : nullptr;
}

std::vector<const Sprite*> SpriteAtlas::All() const {
  std::vector<const Sprite*> sprites;
  // `sprite` must remain a reference: the pointers returned are into the library's own table.
  for (const auto& [name, sprite] : Library().All()) {
    if (sprite.atlas == m_name) sprites.push_back(&sprite);
  }
  return sprites;
}

}  // namespace skewer
