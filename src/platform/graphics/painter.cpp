#include "platform/graphics/painter.h"

#include <cstddef>

#include "platform/graphics/screen_effects.h"
#include "platform/graphics/sprite_library.h"
#include "platform/screen.h"

namespace skewer {
namespace {

// The view is (scale, offset) from a pass's coordinates to the device's.
constexpr const char* kSpriteVertexShader = R"(
uniform vec4 view;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 texel;
layout(location = 2) in vec4 tint;
out vec2 uv;
flat out float layer;
flat out vec4 color;
void main() {
  uv = texel.xy;
  layer = texel.z;
  color = tint;
  gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
})";

constexpr const char* kSpriteFragmentShader = R"(
uniform mediump sampler2DArray pages;
in vec2 uv;
flat in float layer;
flat in vec4 color;
out vec4 result;
void main() { result = texture(pages, vec3(uv, layer)) * color; })";

constexpr const char* kPlainFragmentShader = R"(
flat in vec4 color;
out vec4 result;
void main() { result = color; })";

Surface PartOf(const Surface& whole, const Rect& fractions) {
  const auto pixel = [](float fraction, int length) { return static_cast<int>(std::lround(fraction * float(length))); };
  const int left = pixel(fractions.min.x, whole.width);
  const int bottom = pixel(fractions.min.y, whole.height);
  return {whole.framebuffer, whole.x + left, whole.y + bottom, std::max(1, pixel(fractions.max.x, whole.width) - left),
          std::max(1, pixel(fractions.max.y, whole.height) - bottom)};
}

void Clear(const Surface& surface, Color color) {
  gl::DrawInto(surface);
  glEnable(GL_SCISSOR_TEST);
  glScissor(surface.x, surface.y, surface.width, surface.height);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Surface Surface::Picture() const {
  const float scale = std::min(float(width) / Screen::kWidth, float(height) / Screen::kHeight);
  return PartOf(*this, Rect::Around(Vec2(0.5f), Screen::Size() * scale / Vec2(width, height)));
}

struct Painter::Device {
  gl::Program sprites{kSpriteVertexShader, kSpriteFragmentShader};
  gl::Program plainColor{kSpriteVertexShader, kPlainFragmentShader};
  GLuint vertexBuffer = 0;
  std::optional<ScreenEffects> effects;
  gl::Target offscreen;
  FramePlan plan;
  // Real pixels for each line of the layout's 720.
  float sharpness = 1;

  void DrawBatches(const FramePlan::Pass& pass, const Surface& surface) {
    gl::DrawInto(surface);
    const Vec2 scale = Vec2(2) / pass.view.Size();
    const Vec2 offset = -pass.view.Centre() * scale;
    for (const gl::Program* program : {&sprites, &plainColor}) {
      program->Use();
      glUniform4f(program->Uniform("view"), scale.x, scale.y, offset.x, offset.y);
    }
    for (std::size_t i = pass.firstBatch; i < pass.endBatch; ++i) {
      const DrawList::Batch& batch = plan.list.Batches()[i];
      (batch.texture ? sprites : plainColor).Use();
      if (batch.texture) batch.texture->Bind(sharpness);
      batch.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
      glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
  }

  void DrawPass(const FramePlan::Pass& pass, const Surface& picture) {
    const Surface viewport = PartOf(picture, pass.viewport);
    if (!pass.glow && pass.blurRadius <= 0) {
      if (pass.clearColor) Clear(viewport, *pass.clearColor);
      DrawBatches(pass, viewport);
      return;
    }
    if (!effects) effects.emplace();
    const Surface plain = effects->Begin(viewport);
    Clear(plain, pass.clearColor.value_or(Color::Black()));
    DrawBatches(pass, plain);
    effects->Apply(pass, viewport);
  }
};

Painter::Painter() : m_device(std::make_unique<Device>()) {
  using Vertex = DrawList::Vertex;
  glGenBuffers(1, &m_device->vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_device->vertexBuffer);
  const auto describe = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
  describe(1, 3, GL_FLOAT, offsetof(Vertex, uv));
  describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Painter::~Painter() { glDeleteBuffers(1, &m_device->vertexBuffer); }

void Painter::Paint(const Surface& surface) {
  const Surface picture = surface.Picture();
  m_device->sharpness = float(picture.height) / Screen::kHeight;
  m_device->plan.Make(m_device->sharpness);
  for (Texture* wanted : Engine::Current().Service<SpriteLibrary>().TakeWanted()) wanted->Bind(m_device->sharpness);

  const auto& vertices = m_device->plan.list.Vertices();
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(DrawList::Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  Clear(surface, Color::Black());
  for (const FramePlan::Pass& pass : m_device->plan.passes) m_device->DrawPass(pass, picture);
}

void Painter::PaintOffscreen(int width, int height) {
  Paint(m_device->offscreen.Resized(width, height));
  glFinish();
}

Bitmap Painter::Capture(int width, int height) {
  PaintOffscreen(width, height);
  Bitmap picture = Bitmap::Transparent(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, height - 1 - y));
  }
  return picture;
}

int Painter::DrawCalls() const { return static_cast<int>(m_device->plan.list.Batches().size()); }

}  // namespace skewer
