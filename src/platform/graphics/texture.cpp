/*
 * Keeps an OpenGL ES array texture in step with its description, the screen's sharpness and the
 * pixels written to it. Write just queues a patch. Bind settles the size, creates the texture from
 * its files if there is none, and sends the patches last, so that they land on top of the files'
 * pixels. Create and Upload work on whatever is bound to GL_TEXTURE_2D_ARRAY, so the right texture
 * must be bound before an Upload.
 */
#include "platform/graphics/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/resources.h"

namespace skewer {
namespace {

int g_madeOnDevice = 0;
// Pictures are decoded and sent this many rows at a time, so that a page needs little memory on its way. Even, so
// that each band has its own rows of the half copy.
constexpr int kBandRows = 64;

}  // namespace

// With six files, file 5 has its copy in layer 6 + 5 / 4 = 7 at corner (0.5, 0): the lowest bit
// picks the column, the next the row. The description's layer count must include these layers.
std::pair<int, Vec2> Texture::HalfCopyOf(int file) const {
  return {static_cast<int>(m_description.files.size()) + file / 4, Vec2(file % 2, file / 2 % 2) * 0.5f};
}

void Texture::Write(int layer, int x, int y, Bitmap pixels) { m_patches.push_back({layer, x, y, std::move(pixels)}); }

// Patches that were not yet sent stay queued. OpenGL never gives out the name 0, so it can mean
// "no texture", and a second call does nothing.
void Texture::Unload() {
  if (m_name != 0) glDeleteTextures(1, &m_name);
  m_name = 0;
  m_size = {};
}

void Texture::Bind(float sharpness) {
  const auto size = SizeFor(sharpness);
  // Storage made by glTexStorage3D cannot change its size, so a new size means a new texture, read
  // from the files again.
  if (m_name != 0 && size != m_size) Unload();
  if (m_name == 0) Create(size);
  glBindTexture(GL_TEXTURE_2D_ARRAY, m_name);
  for (const Patch& patch : std::exchange(m_patches, {})) Upload(patch);
}

int Texture::MadeOnDevice() { return g_madeOnDevice; }

std::pair<int, int> Texture::SizeFor(float sharpness) const {
  const auto& [width, height, layers, files, halfCopies, largestShown, halved] = m_description;
  if (largestShown.x <= 0 || largestShown.y <= 0) return {width, height};
  // Shown 100 wide at sharpness 1.5, a picture gets ceil(149.99) = 150 texels. The 0.01 keeps a
  // rounding error just above 150 from adding one more.
  const auto texels = [&](float shown, int most) {
    return std::clamp(static_cast<int>(std::ceil(shown * sharpness - 0.01f)), 1, most);
  };
  return {texels(largestShown.x, width), texels(largestShown.y, height)};
}

void Texture::Create(std::pair<int, int> size) {
  ++g_madeOnDevice;
  m_size = size;
  const auto& [width, height, layers, files, halfCopies, largestShown, halved] = m_description;
  glGenTextures(1, &m_name);
  glBindTexture(GL_TEXTURE_2D_ARRAY, m_name);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.first, size.second, layers);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  for (int layer = 0; layer < static_cast<int>(files.size()); ++layer) {
    const std::string& file = files[std::size_t(layer)];
    const std::string png = Resources::Read(file);
    const auto [halfLayer, corner] = HalfCopyOf(layer);
    const int halfX = int(corner.x * float(width)), halfY = int(corner.y * float(height));

    PngRows rows(png);
    // The half of a picture whose sides are odd leaves out its last row and column.
    const auto fits = [&](int pictureWidth, int pictureHeight) {
      return halved ? pictureWidth / 2 == width && pictureHeight / 2 == height
                    : pictureWidth <= width && pictureHeight <= height;
    };
    // A picture that fails this test is decoded whole further down, and one of the wrong size is
    // refused there.
    if (rows.Width() > 0 && fits(rows.Width(), rows.Height())) {
      const int rowCount = rows.Height();
      const int shownWidth = std::min(rows.Width(), size.first), shownHeight = std::min(rowCount, size.second);
      std::optional<Shrinker> shrinker;
      if (!halved && (shownWidth < rows.Width() || shownHeight < rowCount)) {
        shrinker.emplace(rows.Width(), rowCount, shownWidth, shownHeight);
      }
      // `read` counts the file's rows and `y` the rows written, which differ once the picture is
      // shrunk or halved.
      int read = 0, y = 0;
      while (auto band = rows.Next(kBandRows)) {
        read += band->height;
        // Alpha is multiplied in before any averaging, so that the colour of clear pixels does not
        // bleed into their neighbours.
        band->PremultiplyAlpha();
        if (shrinker) band = shrinker->Add(*band);
        if (halved) band = band->Halved();
        const int bandHeight = band->height;
        // Of 65 rows to be halved, the second band has one, which yields none.
        if (bandHeight == 0) continue;
        // The half copy goes first, because the upload after it moves the band's pixels away.
        if (halfCopies) Upload({halfLayer, halfX, halfY + y / 2, band->Halved()});
        Upload({layer, 0, y, std::move(*band)});
        y += bandHeight;
      }
      // A file that breaks off early shows itself only when the rows run out.
      if (read != rowCount) throw Resources::Damaged(file, "it is not the picture that was baked");
      continue;
    }

    // A PNG that cannot come a few rows at a time comes whole.
    auto picture = Bitmap::Decode(png);
    if (!picture || !fits(picture->width, picture->height)) {
      throw Resources::Damaged(file, "it is not the picture that was baked");
    }
    picture->PremultiplyAlpha();
    if (halved) picture = picture->Halved();
    if (picture->width > size.first || picture->height > size.second) {
      picture = picture->Shrunk(std::min(picture->width, size.first), std::min(picture->height, size.second));
    }
    if (halfCopies) Upload({halfLayer, halfX, halfY, picture->Halved()});
    Upload({layer, 0, 0, std::move(*picture)});
  }
}

void Texture::Upload(const Patch& patch) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, patch.x, patch.y, patch.layer, patch.pixels.width, patch.pixels.height, 1,
                  GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.pixels.data());
}

}  // namespace skewer
