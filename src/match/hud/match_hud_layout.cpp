/*
 * Builds the node tree of the match HUD on one canvas and stores the parts that change during play
 * in UIInGameMatchCanvas. BuildMatchHud calls one builder for each area, and both player panels
 * come from the same builder, mirrored around the clock. Node names are part of the contract:
 * UIInGamePlayerPanel looks up its children by name, and the animation tracks address the letters
 * of the cheer in the same way. Texts and icons that depend on the game start empty and are filled
 * in by the components.
 */
#include "match/hud/match_hud_layout.h"

#include "gameplay/field/field_layout.h"
#include "gameplay/game_state.h"
#include "gameplay/hud/dangerous_effect_ui.h"
#include "match/hud/match_canvas.h"
#include "match/hud/match_multiple_panel.h"
#include "match/hud/player_panel.h"
#include "match/skills/skill_hud_layout.h"
#include "match/skills/skill_panel.h"
#include "platform/animator.h"
#include "ui/common/punch.h"
#include "ui/common/scale_animations.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// The two panels flank the clock like a scoreboard, with the opponent's beside their field.
const Vec2 kPanelSize{228, 88};
// Measured from the middle of the screen to the middle of a panel. A panel 228 wide then reaches
// from 62 to 290, which leaves a gap of 4 beside the clock, whose half width is 58.
constexpr float kPanelX = 176;
constexpr float kTopMargin = 12;
constexpr float kPortraitSize = 68;
constexpr float kTargetSize = 38;

// The row and its clips both count to this, so that each track finds a letter of its name.
constexpr int kCheerLetters = 7;

void BuildLevel(ui::Builder hud, UIInGameMatchCanvas& canvas) {
  auto level = hud.Child("Level", ui::At(ui::kTopLeft, {112, 112}, {theme::kGap, -theme::kSmallGap}));
  // The glow is a node of its own because the canvas turns it every frame, while the value beside
  // it stays upright.
  canvas.m_LevelGlowTR = level.Image("Glow", "level_mark", ui::Sized(104, 104));
  // SetMatchLevel plays the Punch of this very node, so the two have to stay together.
  canvas.m_LevelText = level.Label("Value", "", theme::kBanner.OneLine(), ui::Sized(80, 70)).With<Punch>(1.6f);
  widgets::Text(level, "Title", "name_matching_speed", theme::kSmallLabel.OneLine(),
                ui::At(ui::kBottom, {124, 28}, {0, -14}));
}

void BuildClock(ui::Builder hud, UIInGameMatchCanvas& canvas) {
  // The clock sits 6 higher than the panels: its offset is -12 + 6 = -6, and theirs is -12.
  auto clock = hud.Image("Clock", "panel_cream", ui::At(ui::kTop, {116, 100}, {0, -kTopMargin + 6}));
  canvas.m_TimeText =
      clock.Label("Time", "", theme::kBanner.Colored(theme::kGold).OneLine(), ui::Fill({12, 8, 12, 16}));
  // Under the clock, which stands still while the rival is silent.
  canvas.m_WaitingSign = widgets::Text(hud, "WaitingForRival", "ui_match_waiting_for_rival",
                                       theme::Outlined(24).OneLine(), ui::At(ui::kTop, {420, 36}, {0, -112}))
                             .Hidden();
}

void BuildTargetFoods(ui::Builder panel) {
  // The row hangs below the panel: its lower edge is 50 under the panel's and, being 48 high, it
  // leaves a gap of 2.
  auto row = panel.Image("SkillMatch", "well_dark", ui::At(ui::kBottom, {kPanelSize.x, 48}, {0, -50}));
  auto foods = row.Row("Foods", {.spacing = 4});
  for (int i = 0; i < kVolleySize; ++i) {
    auto slot = foods.Child("Target", ui::Sized(kTargetSize, kTargetSize));
    slot.Image("Icon", "");
    // Set while building, because InitSlot paints the icon with this colour later, and only once.
    slot.Add<MatchPrograssSlot>().m_NonClearColor = theme::kDusk.WithAlpha(0.55f);
  }
}

// `outside` is the end of the panel that lies away from the clock.
UIInGamePlayerPanel& BuildPlayerPanel(ui::Builder hud, std::string name, Vec2 outside, const theme::ButtonStyle& face) {
  const bool isLeft = outside == ui::kLeft;
  // Points from the clock towards the panel, so its negative leads back to the clock. Every
  // horizontal offset below is multiplied by it, which mirrors the two panels.
  const float direction = isLeft ? -1 : 1;
  auto panel =
      hud.Image(std::move(name), face.sprite, ui::At(ui::kTop, kPanelSize, {direction * kPanelX, -kTopMargin}));

  auto portrait = panel.Child("Icon", ui::At(outside, Vec2(kPortraitSize), {-direction * 10, 3}));
  portrait.Image("MaskFrame", "circle", ui::Fill(), theme::kCream).Image("IconImage", "", ui::Fill(5));

  // Moves the texts off the portrait. On the left panel this is 34 + 2 = 36, so a text 136 wide
  // spans -32 to 104 around the panel's middle; the portrait ends at -36 and the panel at 114.
  const float textX = -direction * kPortraitSize / 2 - direction * 2;
  panel.Label("Title", "", theme::kTinyLabel.OneLine(), ui::At(ui::kTop, {136, 24}, {textX, -7}));
  auto score = panel.Label("Score", "", theme::kTitle.Sized(38).OneLine(), ui::At(ui::kBottom, {136, 50}, {textX, 10}));
  // SetScore starts this animation at each new score, and finds it on the node of the label.
  score.Add<UIAnimationCurveScale>().m_animTimeLength = 0.25f;

  BuildTargetFoods(panel);
  return panel.Add<UIInGamePlayerPanel>();
}

// Four bars around the opponent's field, which a camera draws beneath the HUD.
void BuildInsetFrame(ui::Builder hud) {
  auto frame = hud.Child("OpponentFrame", ui::At(ui::kCentre, kOpponentInset.Size(), kOpponentInset.Centre()));
  const auto border = [&](float outset, float thickness, Color color) {
    for (const Vec2 side : {ui::kTop, ui::kBottom, ui::kLeft, ui::kRight}) {
      // A bar has to fill its whole band, so the picture may not keep its proportions.
      frame.Image("Bar", "white", ui::Band(side, thickness, Insets::All(-outset)), color).Get<ui::Image>().keepAspect =
          false;
    }
  };
  // The order matters, as the red lies on the ink. The ink runs from 7 outside the field to 3
  // inside and the red from 4 outside to its edge, so 3 of ink remain on both sides of the red.
  border(7, 10, theme::kInk);
  border(4, 4, theme::kRed);
}

// The letters spring up one after another, and the whole word then fades.
AnimationClip CheerClip(float secondsPerLetter) {
  AnimationClip clip;
  for (int i = 0; i < kCheerLetters; ++i) {
    // At 0.06 seconds a letter the last one starts at 0.37 and settles at 0.57. A pace above about
    // 0.13 would have it still moving when the fade begins at 1 second.
    const float start = 0.01f + secondsPerLetter * static_cast<float>(i);
    clip.tracks.push_back(
        animate::Scale("Letter" + std::to_string(i), {{start, 0}, {start + 0.1f, 1.35f}, {start + 0.2f, 1}}));
  }
  clip.tracks.push_back(animate::Opacity("", {{0, 1}, {1, 1}, {1.25f, 0}}));
  return clip;
}

Animator& BuildFullStickCheer(ui::Builder parent, const UIInGameMatchMutiplePanel& panel) {
  auto word = parent.Row("MultipleCenter", {}, ui::At(ui::kCentre, {600, 90}, {0, -190}));
  for (int i = 0; i < kCheerLetters; ++i) {
    const bool isLast = i + 1 == kCheerLetters;
    // The last letter counts from the end of the text, so it holds the closing mark however long
    // the cheer is. The width starts at 0 and is left to FitText, as letters differ in width.
    word.Label("Letter" + std::to_string(i), "", theme::kGiant.Sized(68).Colored(theme::kGold).OneLine(),
               ui::Sized(0, 90))
        .With<ui::FitText>(ui::FitText::kWidth)
        .With<CheerLetter>(isLast ? -1 : i);
  }
  auto& animator = word.Add<Animator>();
  // The states take their names from the panel because ShowMultipleAnim plays the one that
  // SetLanguage chose from these same two fields.
  animator.AddState(panel.m_KorAniName, CheerClip(0.06f));
  animator.AddState(panel.m_EngAniName, CheerClip(0.045f));
  return animator;
}

Animator& BuildMissionClear(ui::Builder parent) {
  auto banner = parent.Image("MissionClear", "ribbon", ui::At(ui::kCentre, {500, 74}, {0, -278}));
  widgets::Text(banner, "Label", "ui_match_mission_clear", theme::kLabel.OneLine(), ui::Fill({48, 2, 48, 20}));
  auto& animator = banner.Add<Animator>();
  // ShowMissionClearAnim only activates the node and names no state, so the banner relies on the
  // animator starting with this one.
  animator.AddState("MissionClear", {.tracks = {animate::Scale("", {{0, 0}, {0.15f, 1.12f}, {0.25f, 1}}),
                                                animate::Opacity("", {{0, 1}, {2.2f, 1}, {2.5f, 0}})}});
  return animator;
}

UIInGameMatchMutiplePanel& BuildCelebrations(ui::Builder hud) {
  auto root = hud.Child("MutiplePanel");
  // The panel comes before the cheer, whose builder reads the animation names from it.
  auto& panel = root.Add<UIInGameMatchMutiplePanel>();
  panel.m_AniMultipleCenter = BuildFullStickCheer(root, panel);
  panel.m_AniMissionClear = BuildMissionClear(root);
  return panel;
}

}  // namespace

UIInGameMatchCanvas& BuildMatchHud(ui::Builder uiManager) {
  auto hud = uiManager.Canvas("MatchCanvas");
  auto& canvas = hud.Add<UIInGameMatchCanvas>();
  canvas.m_DangerousEffectUI = BuildDangerOverlay(hud);
  BuildLevel(hud, canvas);
  canvas.m_UIInGamePlayerPanel = BuildPlayerPanel(hud, "PlayerPanel", ui::kLeft, theme::kInfo);
  canvas.m_UIInGameEnermyPanel = BuildPlayerPanel(hud, "EnermyPanel", ui::kRight, theme::kDanger);
  BuildClock(hud, canvas);
  BuildInsetFrame(hud);
  canvas.m_UIInGameMatchMutiplePanel = BuildCelebrations(hud);
  // The skill HUD gets the same offset as the panels, so moving them carries over to it.
  canvas.m_UIInGameSkillPanel = BuildSkillHud(hud, kPanelX);
  return canvas;
}

}  // namespace skewer
