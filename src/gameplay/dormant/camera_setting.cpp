/*
 * Shrinks the camera's orthographic size once, at start, by how far the picture's shape lies from
 * the default one. OnStart hands the picture's size to ZoomFor, which asks GetAspectRatio for a
 * ratio and scales by it.
 */
#include "gameplay/dormant/camera_setting.h"

#include <map>

#include "base/log.h"
#include "platform/application.h"
#include "platform/graphics.h"

namespace skewer {
namespace {

constexpr float kDefaultAspect = Screen::kWidth / Screen::kHeight;
constexpr float kUnknownAspect = 1.77f;

// The keys are ratios as two-decimal text, since that is how GetAspectRatio looks them up. 1920 by
// 1080 is 1.7778 and rounds to "1.78", so 16:9 is listed under both "1.77" and "1.78".
const std::map<std::string, std::string_view> kShapes{
    {"2.37", "21:9"}, {"2.39", "21:9"}, {"2.22", "20:9"}, {"2.11", "19:9"},  {"2.00", "18:9"},
    {"1.77", "16:9"}, {"1.78", "16:9"}, {"1.67", "16:9"}, {"1.60", "16:10"}, {"1.56", "16:10"},
    {"1.50", "3:2"},  {"1.33", "4:3"},  {"1.25", "5:4"},  {"0.67", "2:3"},   {"0.56", "9:16"}};

}  // namespace

float CameraSetting::GetAspectRatio(int aScreenWidth, int aScreenHeight) {
  const float ratio = static_cast<float>(aScreenWidth) / static_cast<float>(aScreenHeight);
  const std::string text = fmt::format("{:.2f}", ratio).substr(0, 4);
  log::Debug("{}", text);
  const auto shape = kShapes.find(text);
  // A height of 0 also ends here, because the division then gives no listed number.
  if (shape == kShapes.end()) return kUnknownAspect;
  log::Debug("{}", shape->second);
  return ratio;
}

void CameraSetting::ZoomFor(int screenWidth, int screenHeight) {
  const float aspect = GetAspectRatio(screenWidth, screenHeight);
  log::Debug("targetaspect : {} deffalutAspect : {}", aspect, kDefaultAspect);
  // The smaller of the two quotients is at most 1, so wider and narrower shapes both zoom in.
  // Against 16:9, a 4:3 picture gives 1.333 / 1.778 = 0.75. The size is multiplied in place, so a
  // second call zooms again.
  GetNode().Get<Camera>().orthographicSize *= std::min(aspect / kDefaultAspect, kDefaultAspect / aspect);
}

void CameraSetting::OnStart() {
  const Vec2 size = Application::PictureSize();
  ZoomFor(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace skewer
