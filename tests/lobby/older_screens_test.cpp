/*
 * Builds small node trees by hand, puts the older lobby widgets on them, drives them with taps and
 * checks both what is shown and what the game's managers hold. Node names matter: taps and lookups
 * go by name or path, and PlainButton uses the name as the first caption too. Where a test calls
 * an init or setup method itself, the call comes after the tree is complete. The last test loads
 * the game instead and follows the lobby stage over elapsed time.
 */
#include "framework/sound/audio_controller.h"
#include "framework/sound/bgm_manager.h"
#include "gameplay/camera/camera_handle.h"
#include "lobby/dormant/emoji_change_popup.h"
#include "lobby/dormant/emoji_choice_popup.h"
#include "lobby/dormant/lobby_stage.h"
#include "lobby/dormant/menu_widgets.h"
#include "lobby/dormant/option_ui.h"
#include "lobby/dormant/upgrade_info_slot.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/skeleton.h"
#include "player/user_manager.h"
#include "support/in_game_test.h"
#include "support/managers_test.h"
#include "ui/common/dormant/language_option_ui.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

using OlderLobbyScreens = ManagersTest;

// Node and caption share one string, so Tap(name) finds the button and LabelStyle(name) its text.
// A panel may overwrite the caption later, as the sound switches do with "Music Off".
ui::Builder PlainButton(ui::Builder parent, const std::string& name) {
  const auto button = parent.Image(name, "white", ui::Sized(80, 60)).With<ui::Button>();
  button.Label("Label", name, theme::kBody);
  return button;
}

// Returns a reference into the live label. The path must exist, since nothing is checked before
// the dereference.
const ui::TextStyle& LabelStyle(const std::string& button) {
  return Scenes::FindNode(button + "/Label")->Get<ui::Label>().style;
}

TEST_F(OlderLobbyScreens, TheTabThatIsOnIsDrawnOnTopAndOutlined) {
  Ref<UIMenuToggleGroup> strip;
  BuildScreen([&](ui::Builder canvas) {
    const auto tabs = canvas.Child("Tabs").With<ui::ToggleGroup>();
    strip = tabs.Add<UIMenuToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      // Tabs are 120 wide but 100 apart, so neighbours overlap by 20 and sibling order decides
      // which edge is covered.
      const auto tab = tabs.Child("Tab" + std::to_string(i), ui::At(ui::kCentre, {120, 60}, {100.0f * i, 0}));
      tab.Add<ui::Toggle>().SetGroup(tabs.Get<ui::ToggleGroup>());
      tab.Get<ui::Toggle>().SetOnSilently(i == 0);
      tab.Label("Label", "Tab", theme::kLabel);
    }
  });
  EXPECT_EQ(strip->GetNode().Child(2).Name(), "Tab0");

  driver.Tap("Tab1");
  EXPECT_EQ(strip->m_curToggleIdx, 1);
  // Tab0 has to return to its own place before Tab1 moves to the end, which gives Tab0, Tab2,
  // Tab1. Moving Tab1 alone would turn Tab1, Tab2, Tab0 into Tab2, Tab0, Tab1.
  EXPECT_EQ(strip->GetNode().Child(0).Name(), "Tab0");
  EXPECT_EQ(strip->GetNode().Child(2).Name(), "Tab1");
  EXPECT_GT(LabelStyle("Tab1").outline, 0);
  EXPECT_EQ(LabelStyle("Tab0").outline, 0);
  EXPECT_EQ(LabelStyle("Tab0").color, Color::Hex(0xB48577));
}

TEST_F(OlderLobbyScreens, AMenuButtonMarksNewsUntilItIsClicked) {
  BuildScreen([](ui::Builder canvas) { widgets::RedDot(PlainButton(canvas, "Menu").With<MenuButton>(), "NewItem"); });
  const auto button = Scenes::Find<MenuButton>();
  button->InitMenuButton();
  EXPECT_FALSE(driver.IsVisible("NewItem"));
  // Must follow InitMenuButton, which leaves the dot hidden.
  button->ActiveNewItem();
  EXPECT_TRUE(driver.IsVisible("NewItem"));
  driver.Tap("Menu");
  EXPECT_FALSE(driver.IsVisible("NewItem"));
}

TEST_F(OlderLobbyScreens, AnInfoSlotShowsItsLineAndTheEmptyEmojiPopupCloses) {
  BuildScreen([](ui::Builder canvas) {
    const auto popup = canvas.Column("Popup").With<EmojiChangePopup>();
    PlainButton(popup, "CloseButton");
    const auto slot = popup.Row("Slot").With<UpgradeInfoSlot>();
    slot.Label("InfoTitle", "", theme::kBody);
    slot.Label("InfoValue", "", theme::kBody);
  });
  Scenes::Find<UpgradeInfoSlot>()->Setup("Speed", "12.50");
  EXPECT_EQ(Scenes::FindNode("InfoTitle")->Get<ui::Label>().text, "Speed");
  EXPECT_EQ(Scenes::FindNode("InfoValue")->Get<ui::Label>().text, "12.50");
  driver.Tap("CloseButton");
  EXPECT_FALSE(driver.IsVisible("Popup"));
}

TEST_F(OlderLobbyScreens, TheOptionPanelsFlipTheirSwitches) {
  BuildScreen([](ui::Builder canvas) {
    const auto options = canvas.Column("Options").With<OptionUI>();
    const auto sound = options.Row("Sound").With<SoundOptionUI>();
    for (const char* name : {"Vibration", "Effects", "Music"}) PlainButton(sound, name);
    PlainButton(options, "Language");
    const auto graphics = options.Row("Graphics").With<GraphicOptionUI>();
    for (const char* name : {"Return", "High", "Low"}) PlainButton(graphics, name);
    const auto languages = options.Row("Languages").With<LangaugeOptionUI>();
    PlainButton(languages, "Return");
    languages.Child("Btns");
  });
  Scenes::Find<OptionUI>()->OptionInit();
  BGMManager& music = Game().BGM();
  // A track has to be playing first, or the check that Music stopped would pass with nothing to
  // stop.
  music.PlayUIBGMSound();

  driver.Tap("Music");
  driver.Tap("Vibration");
  // Effects was not tapped, yet its caption reads On: the panel writes a switch's state into its
  // caption without waiting for a tap.
  for (const char* caption : {"Vibration Off", "Effects On", "Music Off"}) driver.Expect(caption);
  EXPECT_FALSE(music.m_Audio->IsPlaying());
  EXPECT_FALSE(music.IsVibration());
  driver.Tap("Music");
  EXPECT_TRUE(music.m_Audio->IsPlaying());

  driver.Tap("Low");
  EXPECT_EQ(LabelStyle("Low").color, Color::White());
  EXPECT_NE(LabelStyle("High").color, Color::White());
  driver.Tap("Graphics/Return");
  EXPECT_FALSE(driver.IsVisible("Graphics"));

  for (const bool shown : {true, false}) {
    driver.Tap("Language");
    EXPECT_EQ(driver.IsVisible("Languages"), shown);
  }
}

// Builds the equip slots and also serves as the popup's item template. The name takes the child
// count before the new node is added, so an empty parent starts at Item0, and Slots/Item1 and
// List/Item1 differ only by parent.
Node& BuildEmojiItem(Node& parent) {
  const auto button = ui::Builder(parent).Child("Item" + std::to_string(parent.ChildCount()), ui::Sized(60, 60));
  auto& item = button.With<ui::Button>().Add<UIEmojiItem>();
  item.m_selectButton = button;
  item.m_noEquipImage = button.Image("Back", "circle");
  item.m_iconImage = button.Image("Icon", "");
  item.m_selectImage = button.Image("Selected", "card_select");
  return button.GetNode();
}

TEST_F(OlderLobbyScreens, TheSecondEmojiPopupFillsTheSelectedSlotAndSaves) {
  std::vector<int>& ids = Game().UserManager().m_UserInfoData.emojiIDs;
  ids = {60000, 0, 60002};
  BuildScreen([](ui::Builder canvas) {
    const auto rows = canvas.Column("Popup");
    auto& popup = rows.Add<UIEmojiPopup>();
    const auto slots = rows.Row("Slots");
    for (int i = 0; i < 3; ++i) popup.m_curEquipEmojis.push_back(BuildEmojiItem(slots.GetNode()).Get<UIEmojiItem>());
    popup.m_emojiListContentTR = rows.Row("List");
    popup.m_itemTemplate = BuildEmojiItem;
    popup.m_closeButton = PlainButton(rows, "Close");
  });
  Scenes::Find<UIEmojiPopup>()->Setup();

  // Ids and selection carry over from step to step. List/Item2 stands for 60001 and does nothing
  // while no slot is selected; a second tap on Slots/Item1 drops the selection, so step two
  // changes nothing either. In step three the selection moves from slot 0 to slot 1 and List/Item1
  // is not taken, but slot 1 stays selected, so step four puts 60001 there. List/Item0 empties a
  // slot, and two slots may be empty at once.
  const struct {
    std::vector<const char*> taps;
    std::vector<int> ids;
  } steps[] = {{{"List/Item2"}, {60000, 0, 60002}},
               {{"Slots/Item1", "Slots/Item1", "List/Item2"}, {60000, 0, 60002}},
               {{"Slots/Item0", "Slots/Item1", "List/Item1"}, {60000, 0, 60002}},
               {{"List/Item2"}, {60000, 60001, 60002}},
               {{"Slots/Item0", "List/Item0", "Slots/Item2", "List/Item0"}, {0, 60001, 0}}};
  for (const auto& step : steps) {
    for (const char* tap : step.taps) driver.Tap(tap);
    EXPECT_EQ(ids, step.ids) << step.taps.front();
  }
  EXPECT_FALSE(driver.IsVisible("Slots/Item0/Icon"));
  EXPECT_FALSE(driver.IsVisible("Selected"));

  // Wiping the ids in memory before loading shows that the popup saved them: without a save, 60001
  // could not come back.
  ids = {0, 0, 0};
  Game().UserManager().LoadUserInfo();
  EXPECT_EQ(ids, (std::vector{0, 60001, 0}));
  driver.Tap("Close");
  EXPECT_FALSE(driver.IsVisible("Popup"));
}

using OlderLobbyStage = InGameTest;

TEST_F(OlderLobbyStage, TheDrawHoldsItsPoseThenDancesAndBlursTheCamera) {
  LoadGame();
  Node& root = AddTestScene(Drive(), [](Node& scene) {
    Node& stage = scene.AddChild("Stage");
    stage.Add<LobbyStage>();
    Node& scenery = stage.AddChild("Scenery");
    scenery.AddChild("Sky");
    scenery.AddChild("Stalls");
    scenery.AddChild("Rain").Add<ParticleSystem>(
        ParticleSettings{.sprite = Sprites::Get("rain_cherry"), .loop = true, .rate = 20});
    stage.AddChild("Drums").Add<AudioController>(std::vector<std::string_view>{"Box_Drawing"});

    Node& node = stage.AddChild("Drawing");
    auto& drawing = node.Add<StageDrawing>();
    node.AddChild("Dancer").Add<Skeleton>("dancer").SetSkin("tomato");
    auto& animator = node.Add<Animator>();
    animator.AddState("DrawingMotionIDLE", {.loop = true, .length = 1});
    for (const char* motion : {"UniqueItemDrawing", "NormalItemDrawing"}) {
      // The event at one second is what ends a motion. The lambda holds a reference to the
      // drawing, which belongs to the scene and so outlives the builder.
      animator.AddState(motion, {.events = {{1, [&drawing] { drawing.EndAnimation(); }}}});
    }
  });
  LobbyStage& stage = *root.FindBelow<LobbyStage>();
  const auto rain = root.FindBelow<ParticleSystem>();
  const auto dancer = root.FindBelow<Skeleton>();
  const auto animator = root.FindBelow<Animator>();
  stage.LobbyStageInit();
  stage.DrawingSoundEffectPlay();
  EXPECT_FALSE(dancer->IsRunning());
  stage.Drawing().ShowStageDrawingMotion();
  EXPECT_EQ(animator->CurrentState(), "NormalItemDrawing");

  stage.Drawing().ShowStageDrawingIdleMotion(true);
  // The wait outlasts the event at 1 of the motion started before, and the dancer still holds its
  // pose: a dance is set, but at time scale 0. Passing true above also makes the next motion the
  // unique one.
  Drive().Wait(1.5f);
  EXPECT_EQ(dancer->CurrentAnimation(), "dance01");
  EXPECT_EQ(dancer->timeScale, 0);
  EXPECT_GT(rain->ParticleCount(), 0);
  EXPECT_THAT(TakePlayedSounds(), testing::Contains(testing::Field(&PlayedSound::clip, "Box_Drawing")));

  stage.Drawing().ShowStageDrawingMotion();
  EXPECT_EQ(animator->CurrentState(), "UniqueItemDrawing");
  EXPECT_EQ(dancer->timeScale, 1);
  // Just past the event at 1, whose EndAnimation stops the dancer and turns the camera blur on.
  Drive().Wait(1.1f);
  EXPECT_FALSE(dancer->IsRunning());
  EXPECT_TRUE(Root().CameraHandler().blurEffect->IsEnabled());
  stage.InActiveRainParticle();
  EXPECT_FALSE(rain->IsPlaying());
}

}  // namespace
}  // namespace skewer
