/*
 * Builds the node tree of the single-player HUD in code and hands each component the nodes and
 * widgets it drives. BuildInGameHud adds the managers and two canvases below one root: hit
 * feedback goes on the lower canvas and the HUD itself on the other. The smaller builders follow
 * one pattern: add a root node, add its component, fill in that component's references and return
 * it. Names, sprites and the order of children matter, because components such as InGamePause find
 * their children by index.
 */
#include "gameplay/hud/hud_layout.h"

#include "gameplay/hud/combo_number.h"
#include "gameplay/hud/dangerous_effect_ui.h"
#include "gameplay/hud/hud_parts.h"
#include "gameplay/hud/in_game_pause.h"
#include "gameplay/hud/in_game_resource_manager.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/hud/picture_names.h"
#include "gameplay/hud/text_counters.h"
#include "gameplay/hud/ui_in_game_manager.h"
#include "ui/common/per_language.h"
#include "ui/common/punch.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// The feedback belongs to the field, so it lies beneath the HUD and its pause panel.
constexpr int kFeedbackOrder = -1;

// Shared by the captions above the score and the best combo. Each derives its own variant from it,
// so a change here alters both.
const ui::TextStyle kCounterCaption = theme::kSmallLabel.Colored(theme::kPaper).OneLine();

InGameScore& BuildScore(ui::Builder hud) {
  const auto root = hud.Child("Score", ui::At(ui::kTopLeft, {380, 96}, {30, -14}));
  auto& score = root.Add<InGameScore>();
  // The caption takes the top band and the number the bottom one. The number pivots on its left
  // edge, so scaling it moves only the right end and it stays in line with the caption.
  widgets::Text(root, "Caption", "name_score", kCounterCaption.Left(), ui::Band(ui::kTop, 30));
  score.m_ScoreText =
      root.Label("Number", "", theme::kBanner.Left().OneLine(), ui::Band(ui::kBottom, 70).Pivot(ui::kLeft))
          .With<Punch>(1.14f);
  return score;
}

BestComboUI& BuildBestCombo(ui::Builder hud) {
  const auto root = hud.Child("BestCombo", ui::At(ui::kBottomRight, {190, 66}, {-theme::kGap, 4}));
  auto& best = root.Add<BestComboUI>();
  widgets::Text(root, "Caption", "hud_best_combo", kCounterCaption.Sized(17), ui::Band(ui::kTop, 26));
  best.m_ComboText = root.Label("Number", "", theme::kTitle.OneLine(), ui::Band(ui::kBottom, 44)).With<Punch>(1.25f);
  return best;
}

// The number is a row of pictures, not a label: six digit slots, enough for 999,999, with a comma
// between the thousands and the hundreds.
ComboNumber& BuildCombo(ui::Builder hud) {
  const auto root = hud.Child("Combo", ui::At(ui::kBottomRight, {190, 150}, {-40, 130})).With<Punch>(1.3f);
  auto& combo = root.Add<ComboNumber>();
  // The numbers start at 0, so the index of a sprite in this list is the digit it shows.
  combo.m_Numbersprites = NumberedSprites("digit_{}", 0, 9);
  combo.m_ComboNumberCenterRect = root.Child("Center", ui::At(ui::kCentre, Vec2(0), {0, 16}));

  const auto slots = root.Child("ComboParent", ui::Sized(0, 0));
  combo.m_ComboNumberParentRect = slots;
  const auto slot = [&](std::string name, std::string_view sprite, float x) {
    slots.Image(std::move(name), sprite, ui::At(ui::kCentre, {68, 88}, {x, 0}));
  };
  // Digits stand 50 apart, except across the comma: thousands at -170 and hundreds at -100 leave a
  // gap of 70, and the comma at -135 sits in its middle.
  slot("HundredThousands", "digit_0", -270);
  slot("TenThousands", "digit_0", -220);
  slot("Thousands", "digit_0", -170);
  slot("Separator", "digit_comma", -135);
  slot("Hundreds", "digit_0", -100);
  slot("Tens", "digit_0", -50);
  slot("Ones", "digit_0", 0);
  slot("Spare", "", 50);

  root.Label("Caption", "", theme::kLabel.OneLine(), ui::At(ui::kCentre, {190, 36}, {0, -40}))
      .With<LangaugeText>("name_combo");
  return combo;
}

InGamePause& BuildPause(ui::Builder hud) {
  const auto root = hud.Child("Pause");
  auto& pause = root.Add<InGamePause>();
  pause.m_ActiveColor = theme::kGold;

  // The panel must be added before the button: InGamePause takes its child 0 as the panel and its
  // child 1 as the button.
  const auto popup = widgets::Popup(root, "PausePanel", "pause_title", {620, 290});
  widgets::Text(popup.body, "Message", "pause_message", theme::kBody.Sized(26), ui::Fill({20, 0, 20, 84}));
  const auto buttons = popup.body.Row("Buttons", {.spacing = theme::kMargin}, ui::Band(ui::kBottom, 74));
  // InGamePause::OnCreate subscribes to both of these buttons, so they have to be set before it
  // runs.
  pause.ExitYes = widgets::Button(buttons, "LeaveButton", "pause_leave", theme::kDanger);
  pause.ExitNo = widgets::Button(buttons, "ResumeButton", "pause_resume", theme::kConfirm);

  const auto button = widgets::IconButton(root, "PauseButton", "icon_pause", theme::kPlain,
                                          ui::At(ui::kTopRight, {68, 72}, {-22, -20}));
  button["Icon"].Get<ui::Image>().color = theme::kWood;
  return pause;
}

// Sets all seven widget references of InGameUI, so its accessors find them filled in and need not
// search the tree.
InGameUI& BuildSingleHud(ui::Builder canvas) {
  const auto root = canvas.Child("InGameUI");
  auto& hud = root.Add<InGameUI>();
  hud._dangerousEffectUI = BuildDangerOverlay(root);
  hud.multiple = BuildMultipleEventOverlay(root);
  hud.gameScore = BuildScore(root);
  hud.comboNumber = BuildCombo(root);
  hud._bestComboUI = BuildBestCombo(root);
  hud.gaugeBar = BuildGauge(root);
  hud.inGamePause = BuildPause(root);
  return hud;
}

}  // namespace

Node& BuildInGameHud(Node& sceneRoot) {
  const ui::Builder root = sceneRoot.AddChild("UiManager");
  // StabEffectUI and its sprites depend on the resource manager added here: its SetLanguage
  // dereferences InGameResourceManager::Instance().
  root.Add<InGameResourceManager>();
  auto& canvases = root.Add<UIInGameManager>();
  auto& hudHolder = root.Add<InGameUIManager>();

  const auto effects = root.Canvas("EffectCanvas", kFeedbackOrder);
  canvases.m_UIInGameEffectCanvas = effects.Add<UIInGameEffectCanvas>();
  BuildStabEffects(effects);

  const auto single = root.Canvas("SingleCanvas");
  canvases.m_UIInGameSingleCanvas = single.Add<UIInGameSingleCanvas>();
  // ManagerInit looks this reference up again by type, so the HUD has to stay below the node that
  // holds the manager.
  hudHolder.inGameUI = BuildSingleHud(single);
  return root.GetNode();
}

}  // namespace skewer
