/*
 * Builds the ordinary in-game scene, then adds a second set of pools and a small button menu to
 * it. The order in BuildDeveloperScene matters: the pools and the menu attach to the InGameManager
 * and the InGameUI, which are searched for in the tree and so must have been built by then.
 */
#include "scenes/developer_scene.h"

#include "gameplay/dormant/developer/test_menu.h"
#include "gameplay/dormant/sprite_food/sprite_food_layout.h"
#include "gameplay/dormant/stick_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stick/in_game_stick_center.h"
#include "scenes/in_game_scene.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// They rest until a developer calls them.
void AddOlderPools(InGameManager& game) {
  ProvideSpriteFoods(game.FoodManager());
  Stage& stage = game.PlayerStage().Stage();
  auto& sticks = game.GetNode().AddChild("StickManager").Add<StickManager>();
  // Prefabs and score centre both come from the player's stage, so AddField must have set it
  // before this runs.
  sticks.sticksprefabs = stage.InGameStickCenter().sticksprefabs;
  sticks.m_ScoreCombo = stage.ScoreCenter();
}

void BuildMenu(ui::Builder canvas, InGameUI& hud) {
  const auto row = canvas.Row("TestMenu", {.spacing = theme::kMargin}, ui::At(ui::kBottomLeft, {180, 72}, {8, 8}));
  auto& menu = row.Add<TestMenuButton>();
  // Plain buttons: the usual press animation would undo the menu's highlight.
  const auto add = [&](std::string name, std::string_view icon) {
    const auto button = row.Image(std::move(name), theme::kInfo.sprite, ui::Sized(60, 60)).With<ui::Button>();
    button.Image("Icon", icon, ui::Fill({10, 8, 10, 14}));
    menu.button.push_back(button);
  };
  add("RestartButton", "icon_refresh");
  add("GlowButton", "sparkle");
  // back() is the button added last, so this line has to follow the glow button's add directly.
  menu.button.back()->onClick.Subscribe(&hud, &InGameUI::ChangeGlow);
}

}  // namespace

void BuildDeveloperScene(Node& root) {
  BuildInGameScene(root);
  AddOlderPools(*root.FindBelow<InGameManager>());
  BuildMenu(ui::Builder(root).Canvas("DeveloperCanvas", -1), *root.FindBelow<InGameUI>());
}

}  // namespace skewer
