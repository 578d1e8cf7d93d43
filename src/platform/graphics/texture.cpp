#include "platform/graphics/texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "platform/resources.h"

namespace skewer {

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

void Texture::Create() {
  const auto& [width, height, layers, files, halfSize] = m_description;
  glGenTextures(1, &m_name);
  glBindTexture(GL_TEXTURE_2D_ARRAY, m_name);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, halfSize ? 2 : 1, GL_RGBA8, width, height, layers);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, halfSize ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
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
    Upload({layer++, 0, 0, std::move(*picture)});
  }
}

void Texture::Upload(const Patch& patch) const {
  const auto send = [&](int level, const Bitmap& pixels) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, patch.x >> level, patch.y >> level, patch.layer, pixels.width,
                    pixels.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
  };
  send(0, patch.pixels);
  if (m_description.halfSize) send(1, patch.pixels.Halved());
}

}  // namespace skewer
