/*
 * Turns the running engine's frame plan into OpenGL draws, with black bars around the 16:9
 * picture. The public paint methods all go through `Render`, which makes the new plan, compares it
 * with the last one and draws either everything or only the parts that changed. What it draws goes
 * into a kept texture that is then copied to the window, or straight into the window when keeping
 * is not worthwhile. All state lives in `Device`; the kept picture may be reused only while
 * `keptSize` has a value.
 */
#include "platform/graphics/painter.h"

#include <cstddef>

#include "platform/graphics/changed_parts.h"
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

// For batches without a texture. It shares the vertex shader, whose `uv` and `layer` then go
// unread.
constexpr const char* kPlainFragmentShader = R"(
flat in vec4 color;
out vec4 result;
void main() { result = color; })";

// The scissor is needed because glClear ignores the viewport and would wipe the whole framebuffer.
// It is left off afterwards, so `DrawBatches` sets its own after any clear.
void Clear(const Surface& surface, Color color) {
  gl::DrawInto(surface);
  glEnable(GL_SCISSOR_TEST);
  glScissor(surface.x, surface.y, surface.width, surface.height);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

// A surface of 1600 x 1200 has a scale of min(1.25, 1.67), so the picture is 1600 x 900 and starts
// 150 pixels up.
Surface Surface::Picture() const {
  const float scale = std::min(float(width) / Screen::kWidth, float(height) / Screen::kHeight);
  return Part(Rect::Around(Vec2(0.5f), Screen::Size() * scale / Vec2(width, height)));
}

// Rounds both edges rather than an edge and a length, so that neighbouring parts meet without a
// gap or an overlap: halves of 101 pixels become 51 and 50. A part that rounds to nothing still
// gets one pixel.
Surface Surface::Part(const Rect& fractions) const {
  const auto pixel = [](float fraction, int length) { return static_cast<int>(std::lround(fraction * float(length))); };
  const int left = pixel(fractions.min.x, width);
  const int bottom = pixel(fractions.min.y, height);
  return {framebuffer, x + left, y + bottom, std::max(1, pixel(fractions.max.x, width) - left),
          std::max(1, pixel(fractions.max.y, height) - bottom)};
}

struct Painter::Device {
  gl::Program sprites{kSpriteVertexShader, kSpriteFragmentShader};
  gl::Program plainColor{kSpriteVertexShader, kPlainFragmentShader};
  GLuint vertexBuffer = 0;
  // Made by the first pass that glows or blurs; until then its shaders and targets do not exist.
  std::optional<ScreenEffects> effects;
  // What was painted last, and from which plan.
  gl::Target kept;
  FramePlan last;
  // Has a value only while `kept` holds the finished picture of the last paint.
  std::optional<Vec2> keptSize;
  bool hasPainted = false;
  FramePlan plan;
  // Real pixels for each line of the layout's 720.
  float sharpness = 1;
  // A batch that touches two changed parts is drawn, and counted, twice.
  int drawCalls = 0;

  // Only within `part`, where it is given.
  void DrawBatches(const FramePlan::Pass& pass, const Surface& surface, const Surface* part) {
    gl::DrawInto(surface);
    // Device coordinates run from -1 to 1, hence the 2. A view from 0 to 1280 gets the scale
    // 2/1280 and the offset -1, so 0 lands on -1 and 1280 on 1.
    const Vec2 scale = Vec2(2) / pass.view.Size();
    const Vec2 offset = -pass.view.Centre() * scale;
    // Uniforms belong to a program and batches switch between the two, so both need the view.
    for (const gl::Program* program : {&sprites, &plainColor}) {
      program->Use();
      glUniform4f(program->Uniform("view"), scale.x, scale.y, offset.x, offset.y);
    }
    if (part) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(part->x, part->y, part->width, part->height);
    }
    for (std::size_t i = pass.firstBatch; i < pass.endBatch; ++i) {
      const DrawList::Batch& batch = plan.list.Batches()[i];
      // The scissor would discard these pixels anyway; skipping the batch saves its draw call.
      if (part) {
        const Surface touched = Overlap(*part, PixelsOf(batch.bounds, pass, surface));
        if (touched.width == 0 || touched.height == 0) continue;
      }
      (batch.texture ? sprites : plainColor).Use();
      if (batch.texture) batch.texture->Bind(sharpness);
      // Set for each batch, since neighbours may differ and `ScreenEffects::Apply` leaves blending
      // off.
      batch.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
      glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
      ++drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
  }

  // `part` limits only a pass without glow or blur. The other kind is drawn whole into a target of
  // its own, and its result replaces all of the viewport, including what earlier passes drew
  // there.
  void DrawPass(const FramePlan::Pass& pass, const Surface& picture, const Surface* part) {
    const Surface viewport = picture.Part(pass.viewport);
    if (!pass.glow && pass.blurRadius <= 0) {
      if (pass.clearColor) Clear(part ? Overlap(viewport, *part) : viewport, *pass.clearColor);
      DrawBatches(pass, viewport, part);
      return;
    }
    if (!effects) effects.emplace();
    const Surface plain = effects->Begin(viewport);
    Clear(plain, pass.clearColor.value_or(Color::Black()));
    DrawBatches(pass, plain, nullptr);
    effects->Apply(pass, viewport);
  }

  // A texture that changes may change pixels that no shape moved over.
  bool TexturesAreSettled() const {
    return std::ranges::all_of(plan.list.Batches(), [](const DrawList::Batch& batch) {
      return !batch.texture || batch.texture->IsUpToDate();
    });
  }
};

// The attribute setup is done once and stays in the context. `Render` relies on this buffer
// remaining bound to GL_ARRAY_BUFFER when it uploads vertices.
Painter::Painter() : m_device(std::make_unique<Device>()) {
  using Vertex = DrawList::Vertex;
  glGenBuffers(1, &m_device->vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_device->vertexBuffer);
  const auto describe = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalized, so colour bytes of 0 to 255 reach the shader as 0 to
    // 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
  describe(1, 3, GL_FLOAT, offsetof(Vertex, uv));
  describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  // Expects colours already multiplied by their alpha. A colour with an alpha of 0 is therefore
  // purely added to what is behind it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Painter::~Painter() { glDeleteBuffers(1, &m_device->vertexBuffer); }

void Painter::Render(int width, int height, const Surface* window) {
  Device& device = *m_device;
  const bool kept = device.keptSize == Vec2(width, height);
  // Stays empty until the kept picture is complete, so a paint that ends early or bypasses it
  // makes the next one start from nothing.
  device.keptSize.reset();
  std::swap(device.plan, device.last);
  const Surface picture = Surface{.width = width, .height = height}.Picture();
  device.sharpness = float(picture.height) / Screen::kHeight;
  device.plan.Make(device.sharpness);
  // A window's first picture, and one that glows or blurs, are painted straight into it: keeping a copy would add
  // work to the first frame, and a glow or a blur, which spreads pixels beyond their shapes, is painted whole anyway.
  const bool keep = !window || (device.hasPainted && std::ranges::none_of(device.plan.passes, [](const auto& pass) {
                                  return pass.glow || pass.blurRadius > 0;
                                }));
  device.hasPainted = true;
  std::optional<std::vector<Surface>> parts;
  // No value means that everything must be painted; an empty list means that nothing changed and
  // the kept picture is merely copied. Parts exist only if the size is unchanged, since resizing
  // the target loses its contents.
  if (keep && kept && device.TexturesAreSettled()) parts = ChangedParts(device.last, device.plan, picture);
  // Binds pictures that were looked up but perhaps not drawn yet, so that they are loaded ahead of
  // their first use.
  for (Texture* wanted : Engine::Current().Service<SpriteLibrary>().TakeWanted()) wanted->Bind(device.sharpness);

  const auto& vertices = device.plan.list.Vertices();
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(DrawList::Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  device.drawCalls = 0;
  const Surface whole = keep ? device.kept.Resized(width, height) : *window;
  const Surface target = {whole.framebuffer, whole.x + picture.x, whole.y + picture.y, picture.width, picture.height};
  if (!parts) {
    Clear(whole, Color::Black());
    for (const FramePlan::Pass& pass : device.plan.passes) device.DrawPass(pass, target, nullptr);
  }
  for (const Surface& part : parts.value_or(std::vector<Surface>())) {
    const Surface inKept = {whole.framebuffer, part.x, part.y, part.width, part.height};
    // Without this, translucent shapes would blend over their own pixels from the last paint.
    Clear(inKept, Color::Black());
    for (const FramePlan::Pass& pass : device.plan.passes) device.DrawPass(pass, target, &inKept);
  }
  if (!keep) return;
  device.keptSize = Vec2(width, height);
  // Left bound for reading, which is where `Capture` gets its pixels.
  if (!window) return glBindFramebuffer(GL_READ_FRAMEBUFFER, whole.framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, whole.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window->framebuffer);
  // The sizes are equal, so this copies pixel for pixel. A scissor would clip it, which is why the
  // drawing above must leave the test off.
  glBlitFramebuffer(0, 0, width, height, window->x, window->y, window->x + width, window->y + height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Painter::Paint(const Surface& surface) { Render(surface.width, surface.height, &surface); }

void Painter::PaintOffscreen(int width, int height) {
  Render(width, height, nullptr);
  glFinish();
}

Bitmap Painter::Capture(int width, int height) {
  Render(width, height, nullptr);
  Bitmap picture = Bitmap::Transparent(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL gives the bottom row first. Of 5 rows, 0 and 4 and then 1 and 3 change places, and the
  // middle one stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, height - 1 - y));
  }
  return picture;
}

void Painter::Forget() { m_device->keptSize.reset(); }

int Painter::DrawCalls() const { return m_device->drawCalls; }

}  // namespace skewer
