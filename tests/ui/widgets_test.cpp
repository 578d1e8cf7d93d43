/*
 * Puts the shared widgets together in one popup and works them with taps, typing and a drag, as a
 * player would. It runs in the whole game at the title, so the input takes the real path to the
 * widgets.
 */
#include "ui/common/widgets.h"

#include "support/game_test.h"

namespace skewer {
namespace {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, TheSharedWidgetsAnswerRealInput) {
  Driver& driver = StartAtTitle();
  int clicks = 0;
  Node& root = AddTestScene(driver, [&](Node& root) {
    const auto canvas = ui::Builder(root).Canvas("Canvas", theme::kExitDialogOrder);
    canvas.Image("Background", "bg_market");
    const auto popup = widgets::Popup(canvas, "Gallery", "name_upgrade", {1000, 620});
    widgets::CloseButton(popup.panel);
    const auto halves = popup.body.Row("Halves", {.spacing = theme::kMargin});

    const auto left = halves.Column("Left", {.spacing = theme::kGap});
    const auto tabs = widgets::TabRow(left, "Tabs", ui::Height(60));
    // The key serves as the node's name too, which is how the taps and checks below find a tab.
    for (const char* key : {"name_stick", "name_acc", "name_gas"}) widgets::Tab(tabs, key, key);
    widgets::Switch(left, "Switch", "name_combo");
    widgets::InputField(left, "Field", "name_food");
    const auto gauge = widgets::Gauge(left, "Gauge", "bar_blue");
    gauge["Fill"].Get<ui::Image>().fillAmount = 0.6f;
    gauge["Text"].Get<ui::Label>().text = "6/10";
    const auto icons = left.Row("Icons", {.spacing = theme::kMargin}, ui::Height(110));
    widgets::RedDot(widgets::MenuTile(icons, "Tile", "menu_mail", "name_receive"));
    widgets::PriceButton(icons, "Price", "coinB", "name_buy", theme::kHighlight);
    widgets::Spinner(icons, "Spinner");
    const auto buttons = left.Row("Buttons", {.spacing = theme::kGap}, ui::Height(70));
    for (const char* name : {"Enabled", "Disabled"}) {
      auto& button = widgets::Button(buttons, name, "name_ok", theme::kConfirm, ui::Fill()).Get<ui::Button>();
      // Both buttons count into the same number, so a single click in the end proves that the
      // disabled one stayed silent.
      button.onClick.Subscribe(button, [&] { ++clicks; });
    }
    buttons["Disabled"].Get<ui::Button>().SetInteractable(false);

    const auto list = widgets::ScrollColumn(halves.Image("Well", "well_paper"), "List", {.spacing = 4}, ui::Fill(12));
    for (const ui::TextStyle& style : {theme::kHeading, theme::kLabel, theme::kCaption, theme::kTitle}) {
      // Four styles of four lines make 16 rows of 42 with gaps of 4, which is 732 high. The whole
      // popup is 620, so the list has to scroll.
      for (const char* line :
           {"꼬치에 꿰어 보세요! 똠", "Skewer them all!", "串に刺してみよう！", "Насади всё на шампур!"}) {
        list.Label("Line", line, style, ui::Height(42));
      }
    }
  });
  driver.Wait(0.5f);

  // The field comes last, so that it has the focus when the text is typed.
  for (const char* name : {"Enabled", "Disabled", "name_acc", "Switch", "Field"}) driver.Tap(name);
  driver.Type("Pepper 꼬치");
  EXPECT_EQ(clicks, 1);
  // Choosing one tab must also switch off the first.
  EXPECT_TRUE(driver.IsVisible("name_acc/On") && driver.IsVisible("name_stick/Off") && driver.IsVisible("Track/On"));
  EXPECT_FALSE(driver.IsVisible("Field/Area/Placeholder"));
  driver.Expect("Pepper 꼬치");

  // The drag starts over the list in the right half and pulls its content up by 200.
  driver.Drag({250, -100}, {250, 100});
  EXPECT_LT(root.FindBelow<ui::ScrollView>()->NormalizedPosition().y, 0.5f);
}

}  // namespace
}  // namespace skewer
