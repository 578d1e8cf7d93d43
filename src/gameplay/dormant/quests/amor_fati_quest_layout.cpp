/*
 * Builds the quest panel as a tree of pictures and labels and returns its component.
 * InitAmorFatiQuestUI later finds the parts by child index, so the order in which they are added
 * here is part of the contract: background, prize, state, count. The builder does not call it.
 */
#include "gameplay/dormant/quests/amor_fati_quest_ui.h"
#include "gameplay/hud/picture_names.h"
#include "ui/common/per_language.h"
#include "ui/common/theme.h"

namespace skewer {

AmorFatiQuestUI& BuildAmorFatiQuestPanel(ui::Builder parent, const ui::Place& place, std::string_view food, int goal) {
  const auto panel = parent.Child("AmorFatiQuest", place);
  auto& quest = panel.Add<AmorFatiQuestUI>();
  // The sprite at index n must show the digit n, since the counter uses each digit as an index.
  quest.m_NuberSprites = NumberedSprites("digit_{}", 0, 9);
  panel.Image("BackGround", "panel_cream");

  const auto prize = panel.Child("Prize", ui::At(ui::kLeft, {72, 72}, {theme::kGap, 4}));
  // The glow must stay the first child of the prize, as that is the one that gets turned.
  prize.Image("Glow", "rays", ui::Sized(110, 110), theme::kGold);
  prize.Image("Locked", food, ui::Fill(), theme::kInk);
  prize.Image("Unlocked", food).Hidden();

  const auto state = panel.Child("State", ui::Band(ui::kTop, 30, {96, 14, 16, 0}));
  state.Label("Process", "", theme::kCaption.OneLine()).With<LangaugeText>("quest_in_progress");
  state.Label("Complete", "", theme::kCaption.OneLine()).With<LangaugeText>("quest_complete").Hidden();

  const auto count = panel.Row("Count", {}, ui::Fill({96, 42, 16, 20}));
  const auto number = [&](std::string name, std::string_view digits) {
    const auto slots = count.Row(std::move(name), {.spacing = -8, .fitContent = true}, ui::Sized(0, 44));
    for (const char digit : digits) slots.Image("Digit", std::string("digit_") + digit, ui::Sized(34, 44));
  };
  // Three digits make three slots, so the counter can show up to 999.
  number("Current", "000");
  count.Label("Slash", "/", theme::kHeading, ui::Sized(24, 44));
  // The goal gets as many pictures as it has digits, and they do not change afterwards: 50 gives
  // two.
  number("Goal", std::to_string(goal));
  return quest;
}

}  // namespace skewer
