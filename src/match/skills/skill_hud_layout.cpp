/*
 * Builds the node tree of the skill display: a row of buttons at the bottom right, a status row
 * for each side above the centre line, and a pool of status icons. The panel component is added
 * last, once its children exist.
 */
#include "match/skills/skill_hud_layout.h"

#include "match/skills/skill_panel.h"
#include "match/skills/skill_slot.h"
#include "match/skills/skill_status_slot.h"
#include "player/records/user_info_data.h"
#include "ui/common/scale_animations.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kButtonSize = 104;
constexpr float kButtonPitch = 128;

constexpr float kStatusSize = 44;
constexpr int kPositionsPerRow = 5;
// Above the centre line, which the player must keep seeing.
constexpr float kStatusCentreY = 104;
constexpr float kStatusRowY = 184;

void BuildButton(ui::Builder panel, int slot) {
  // The last slot sits at the margin, and each earlier one lies 128 further left, which leaves 24
  // between buttons 104 wide.
  const float x = -theme::kMargin - kButtonPitch * static_cast<float>(UserInfoData::kSkillSlotCount - 1 - slot);
  // Names count from 1 while slots count from 0.
  auto button = panel.Child("SkillButton" + std::to_string(slot + 1),
                            ui::At(ui::kBottomRight, Vec2(kButtonSize), {x, theme::kGap}));
  widgets::Sunburst(button, "Rigel", ui::Fill(-38));
  button.Image("SkillIcon", "");
  button.Image("SkillOnFrame", "", ui::Fill(-6)).With<UILoopScaleCtrl>();
  button.Image("LockFrame", "circle", ui::Fill(2), theme::kBackdrop).Get<ui::Image>().fill =
      ui::Image::Fill::Anticlockwise;
  widgets::Tappable(button).With<UIInGameSkillSlot>();
}

void BuildStatusRow(ui::Builder centre, std::string name, float x) {
  const Vec2 size{kPositionsPerRow * (kStatusSize + 2), kStatusSize};
  // The parent already lies 104 above the centre, so the row is offset by 80 to end up at 184.
  auto row = centre.Row(std::move(name), {.spacing = 2, .align = ui::kLeft},
                        ui::At(ui::kCentre, size, {x, kStatusRowY - kStatusCentreY}));
  for (int i = 0; i < kPositionsPerRow; ++i) row.Child("Position", ui::Sized(kStatusSize, kStatusSize));
}

void BuildStatusIcon(ui::Builder pool) {
  auto status = pool.Child("SkillStatus", ui::Sized(kStatusSize, kStatusSize)).With<UIInGameSkillStatusSlot>();
  status.Image("SkillIcon", "").Add<UIAnimationCurveScale>().m_animTimeLength = 0.5f;
}

}  // namespace

UIInGameSkillPanel& BuildSkillHud(ui::Builder hud, float rowX) {
  auto panel = hud.Child("SkillPanel");
  for (int slot = 0; slot < UserInfoData::kSkillSlotCount; ++slot) BuildButton(panel, slot);

  auto centre = panel.Child("SkillStatusCenter", ui::At(ui::kCentre, Vec2(0), {0, kStatusCentreY}));
  BuildStatusRow(centre, "MyList", -rowX);
  BuildStatusRow(centre, "EnermyList", rowX);

  auto pool = panel.Child("SlotList");
  // Ten icons, enough to fill the five positions of both rows at once.
  for (int i = 0; i < 2 * kPositionsPerRow; ++i) BuildStatusIcon(pool);
  return panel.Add<UIInGameSkillPanel>();
}

}  // namespace skewer
