/*
 * Applies a pass's blur or glow by covering whole surfaces with one triangle per step. The caller
 * draws the pass into what `Begin` returns and then calls `Apply` with a destination of the same
 * size. `Apply` shrinks that picture into `m_soft`, softens it by way of `m_halfway`, and combines
 * the sharp and soft pictures in the destination.
 */
#include "platform/graphics/screen_effects.h"

#include "platform/screen.h"

namespace skewer {
namespace {

constexpr int kShrink = 4;
constexpr float kGlowPixelsPerScattering = 5;

// Needs no vertex data: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a triangle
// that contains the whole screen.
constexpr const char* kCoveringTriangle = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The thresholds are (lowest, highest, luma scale); a negative lowest keeps the whole picture.
constexpr const char* kShrinkShader = R"(
uniform sampler2D picture;
uniform vec3 thresholds;
in vec2 uv;
out vec4 color;
void main() {
  vec2 d = 1.0 / vec2(textureSize(picture, 0));
  vec3 c = (texture(picture, uv + d) + texture(picture, uv - d) + texture(picture, uv + vec2(d.x, -d.y)) +
            texture(picture, uv - vec2(d.x, -d.y))).rgb / 4.0;
  float brightness = mix(max(c.r, max(c.g, c.b)), dot(c, vec3(0.3, 0.59, 0.11)), thresholds.z);
  float excess = clamp(brightness, thresholds.x, thresholds.y) - thresholds.x;
  color = vec4(thresholds.x < 0.0 ? c : c * excess, 1.0);
})";

// Nine samples in a line, weighted 1 at the centre down to 0.14 at `radius`. The source's alpha is
// 1 everywhere, so `sum.a` is the total weight and dividing by it keeps the brightness.
constexpr const char* kBlurShader = R"(
uniform sampler2D picture;
uniform vec2 radius;
in vec2 uv;
out vec4 color;
void main() {
  vec4 sum = vec4(0.0);
  for (int i = -4; i <= 4; ++i) sum += texture(picture, uv + radius * float(i) / 4.0) * exp(float(-i * i) / 8.0);
  color = sum / sum.a;
})";

// The weights are (of the sharp picture, of the soft one, of the soft one over bright parts).
constexpr const char* kCombineShader = R"(
uniform sampler2D picture;
uniform sampler2D soft;
uniform vec3 weights;
in vec2 uv;
out vec4 color;
void main() {
  vec3 sharp = texture(picture, uv).rgb * weights.x;
  color = vec4(sharp + texture(soft, uv).rgb * weights.y * mix(1.0 - sharp, vec3(1.0), weights.z), 1.0);
})";

// Expects the program in use and texture unit 0 active. `source` must not be the surface drawn
// into, as OpenGL leaves that undefined.
void Cover(const Surface& surface, const gl::Target& source) {
  gl::DrawInto(surface);
  source.Sample();
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

ScreenEffects::ScreenEffects()
    : m_shrink(kCoveringTriangle, kShrinkShader),
      m_blur(kCoveringTriangle, kBlurShader),
      m_combine(kCoveringTriangle, kCombineShader) {}

Surface ScreenEffects::Begin(const Surface& destination) {
  return m_picture.Resized(destination.width, destination.height);
}

void ScreenEffects::Apply(const FramePlan::Pass& pass, const Surface& destination) {
  const int width = std::max(1, destination.width / kShrink);
  const int height = std::max(1, destination.height / kShrink);
  // A glow cannot be seen through a blur.
  const bool blurred = pass.blurRadius > 0;
  const CameraGlow::Settings glow = pass.glow.value_or(CameraGlow::Settings());
  glDisable(GL_BLEND);

  m_shrink.Use();
  // With thresholds of 0.5 and 1, a brightness of 0.8 keeps 0.3 of its colour and one of 0.4 keeps
  // none.
  glUniform3f(m_shrink.Uniform("thresholds"), blurred ? -1 : glow.thresholdMin, glow.thresholdMax, glow.lumaScale);
  Cover(m_soft.Resized(width, height), m_picture);

  const Vec2 glowRadius = Vec2(1 + glow.anamorphic, 1) * glow.scattering * kGlowPixelsPerScattering;
  // From layout pixels to fractions of the viewport, so the softness looks alike at every
  // resolution: 16 pixels across a full width of 1280 are 0.0125.
  Soften((blurred ? Vec2(pass.blurRadius) : glowRadius) / (Screen::Size() * pass.viewport.Size()), width, height);

  m_combine.Use();
  glUniform1i(m_combine.Uniform("soft"), 1);
  // For a blur the sharp picture weighs 0, which leaves just the soft one, whatever `blooming` is.
  glUniform3f(m_combine.Uniform("weights"), blurred ? 0 : 1, blurred ? 1 : glow.intensity, glow.blooming);
  glActiveTexture(GL_TEXTURE1);
  m_soft.Sample();
  // `Cover` and the painter's sprites sample unit 0.
  glActiveTexture(GL_TEXTURE0);
  Cover(destination, m_picture);
}

// Across and then down takes 9 + 9 samples for each pixel instead of 81.
void ScreenEffects::Soften(Vec2 radius, int width, int height) {
  m_blur.Use();
  glUniform2f(m_blur.Uniform("radius"), radius.x, 0);
  Cover(m_halfway.Resized(width, height), m_soft);
  glUniform2f(m_blur.Uniform("radius"), 0, radius.y);
  Cover(m_soft.Resized(width, height), m_halfway);
}

}  // namespace skewer
