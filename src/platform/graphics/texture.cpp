#include "platform/graphics/texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "platform/resources.h"

namespace skewer {
namespace {

int g_madeOnDevice = 0;

}  // namespace

std::pair<int, Vec2> Texture::HalfCopyOf(int file) const {
  return {static_cast<int>(m_description.files.size()) + file / 4, Vec2(file % 2, file / 2 % 2) * 0.5f};
}

void Texture::Write(int layer, int x, int y, Bitmap pixels) { m_patches.push_back({layer, x, y, std::move(pixels)}); }

void Texture::Unload() {
  if (m_name != 0) glDeleteTextures(1, &m_name);
  m_name = 0;
}

void Texture::Bind() {
  if (m_name == 0) Create();
  glBindTexture(GL_TEXTURE_2D_ARRAY, m_name);
  for (const Patch& patch : std::exchange(m_patches, {})) Upload(patch);
}

int Texture::MadeOnDevice() { return g_madeOnDevice; }

void Texture::Create() {
  ++g_madeOnDevice;
  const auto& [width, height, layers, files, halfCopies] = m_description;
  glGenTextures(1, &m_name);
  glBindTexture(GL_TEXTURE_2D_ARRAY, m_name);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, width, height, layers);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  int layer = 0;
  for (const std::string& file : files) {
    auto picture = Bitmap::Decode(Resources::Read(file));
    if (!picture || picture->width > width || picture->height > height) {
      throw Resources::Damaged(file, "it is not the picture that was baked");
    }
    picture->PremultiplyAlpha();
    if (halfCopies) {
      const auto [halfLayer, corner] = HalfCopyOf(layer);
      Upload({halfLayer, int(corner.x * float(width)), int(corner.y * float(height)), picture->Halved()});
    }
    Upload({layer++, 0, 0, std::move(*picture)});
  }
}

void Texture::Upload(const Patch& patch) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, patch.x, patch.y, patch.layer, patch.pixels.width, patch.pixels.height, 1,
                  GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.pixels.data());
}

}  // namespace skewer
