/*
 * Checks how the chosen language reaches what the player sees. A lookup reads the stored
 * preference, the popup writes it and refreshes the labels and images, and two older kinds of
 * component are told their language directly. The fixture adds one text of its own, so most
 * expectations do not depend on the game's table.
 */
#include "data/data_manager.h"
#include "framework/language/language_manager.h"
#include "framework/language/localize.h"
#include "gameplay/hud/in_game_resource_manager.h"
#include "platform/preferences.h"
#include "support/managers_test.h"
#include "ui/common/dormant/language_option_ui.h"
#include "ui/common/language_image.h"
#include "ui/common/language_popup/language_layout.h"
#include "ui/common/language_popup/language_popup.h"
#include "ui/common/language_text.h"
#include "ui/common/per_language.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

class Language : public ManagersTest {
 protected:
  // Only the Japanese text names a font, so that a test can see the font change with the language
  // and not just the words.
  Language() {
    Game().DataManager().serializableLocalizeData.LocalizeDatas.push_back({.key = "greeting",
                                                                           .text_kor = "안녕 {0}",
                                                                           .text_eng = "Hello {0}",
                                                                           .text_jpn = "やあ {0}",
                                                                           .text_rus = "Привет {0}",
                                                                           .font_jpn = "plain"});
  }
};

TEST_F(Language, ALookupFollowsThePreferenceAndFallsBackToEnglish) {
  // The codes 23 and 30 have texts of their own in the entry. The codes 15 and 14 have none there
  // and get the English one.
  for (const auto& [code, text] : {std::pair{23, "안녕 7"}, {30, "Привет 7"}, {15, "Hello 7"}, {14, "Hello 7"}}) {
    Preferences::SetInt("Language", code);
    EXPECT_EQ(Localize("greeting", 7), text);
  }
  EXPECT_EQ(Localize("greeting"), "Hello {0}");
  // Nine arguments are more than a lookup fills in, so the text comes back with its placeholder
  // instead of a part of the list.
  EXPECT_EQ(Localize("greeting", 1, 2, 3, 4, 5, 6, 7, 8, 9), "Hello {0}");
  EXPECT_EQ(Localize("nothing"), "");
  // All the lookups above leave one fault between them; falling back to English is not a fault.
  EXPECT_EQ(driver.GetEngine().TakeFaults().size(), 1u);
}

TEST_F(Language, ThePopupChangesEveryLabelAndImageAndLabelsKeepTheirArguments) {
  Ref<ui::Label> label;
  Ref<ui::Image> image;
  Ref<UILanguagePopup> popup;
  BuildScreen([&](ui::Builder canvas) {
    label = canvas.Label("Label", "", {}).With<UILanguageText>("greeting", std::vector<std::string>{"Mina"});
    image = canvas.Image("Image", "");
    image->GetNode().Add<UILanguageImage>().SetIconName("coinA", "coinB");
    widgets::Text(canvas, "Doomed", "greeting");
    popup = BuildLanguagePopup(canvas);
  });
  // This label is gone before the language changes, so the refresh must cope with a label that was
  // built and then destroyed.
  Scenes::FindNode("Doomed")->Destroy();
  // A hidden label must follow the change too, or it would show the old language when it appears
  // again. It stays hidden for the rest of the test.
  label->GetNode().SetActive(false);
  // The preference changes behind the components' backs, and the popup's Setup has to bring both
  // its own mark and the image into line with it.
  Preferences::SetInt("Language", RUSSIA);
  popup->GetNode().SetActive(true);
  popup->Setup();
  EXPECT_TRUE(driver.IsVisible("Russian/On"));
  EXPECT_EQ(image->sprite->name, "coinB");

  driver.Wait(0.3f);
  driver.Tap("Korean");
  // The argument given when the label was built is filled into the new text: "안녕 {0}" with "Mina"
  // gives "안녕 Mina".
  EXPECT_EQ(label->text, "안녕 Mina");
  EXPECT_EQ(label->style.font, Font::Rounded);
  EXPECT_EQ(image->sprite->name, "coinA");

  driver.Tap("Japanese");
  EXPECT_EQ(label->style.font, Font::Plain);
  EXPECT_EQ(Game().LANGUEGE(), JAP);
  EXPECT_EQ(Preferences::GetInt("Language"), JAP);
  driver.Back();
  EXPECT_FALSE(driver.IsVisible("UILanguagePopup"));
}

TEST_F(Language, ASpriteComesOnlyFromItsOwnAtlas) {
  ResourcesManager& resources = Game().ResourceManager();
  // GetResources finds only what GetSprite has fetched before, so the same call gives nothing here
  // and the sprite two lines below.
  EXPECT_EQ(resources.GetResources(RS_ICON, "coinA"), nullptr);
  EXPECT_EQ(resources.GetSprite(RS_ICON, "coinA"), Sprites::Get("coinA"));
  EXPECT_EQ(resources.GetResources(RS_ICON, "coinA"), Sprites::Get("coinA"));
  EXPECT_EQ(resources.GetSprite(RS_COMMON_UI, "knob"), nullptr);
  EXPECT_EQ(resources.GetSprite(RS_LOBBY, "coinA"), nullptr);
  // Two lookups in the wrong atlas failed above, yet just one fault is reported for the whole
  // test.
  EXPECT_EQ(driver.GetEngine().TakeFaults().size(), 1u);
}

TEST_F(Language, ThePerLanguageComponentsShowWhatTheirOwnerAsksFor) {
  Ref<LangaugeText> text;
  Ref<LangaugeImage> picture;
  BuildScreen([&](ui::Builder canvas) {
    canvas.Add<InGameResourceManager>();
    const auto aside = canvas.Child("Aside", ui::At(ui::kCentre, Vec2(10), {50, 0}));
    text = canvas.Label("Text", "", {.size = 20}).Add<LangaugeText>("name_ok");
    // The text holds a backslash and an n, not a line break; the component turns the two
    // characters into one.
    text->m_Text_Spain = "Vale\\nya";
    text->m_SpainFontSize = 30;
    picture = canvas.Image("Picture", "", ui::Sized(1, 1)).Add<LangaugeImage>("praise_ko_1", "praise_en_1");
    // Both components get the same node as their place for English, 50 to the right of the centre
    // where they otherwise lie.
    text->m_DestTR = picture->m_EngTR = aside;
  });
  const ui::Label& label = text->Languege();
  // Spanish has its own text and size here. Korean takes the text of the key and the label's own
  // size of 20, and so does Vietnamese, with the English words but without the move to the English
  // place.
  for (const auto& [language, shown, size] :
       {std::tuple{SPAIN, "Vale\nya", 30}, {KOR, "확인", 20}, {VIETNAM, "OK", 20}, {ENG, "OK", 20}}) {
    text->SetLanguage(language);
    EXPECT_EQ(label.text, shown);
    EXPECT_EQ(label.style.size, size);
    EXPECT_EQ(text->GetNode().WorldPosition().x, language == ENG ? 50 : 0);
  }

  const ui::Image& image = picture->GetNode().Get<ui::Image>();
  // Japanese shows the English picture at the English place. Korean comes second to prove that the
  // picture also goes back to 0.
  for (const auto& [language, sprite, x] : {std::tuple{JAP, "praise_en_1", 50}, {KOR, "praise_ko_1", 0}}) {
    picture->SetLanguage(language);
    EXPECT_EQ(image.sprite->name, sprite);
    EXPECT_EQ(picture->GetNode().Size(), image.sprite->size);
    EXPECT_EQ(picture->GetNode().LocalPosition().x, x);
  }
}

TEST_F(Language, TheOlderPanelChangesTheManagersLanguageAndStoresNothing) {
  Ref<LangaugeOptionUI> panel;
  BuildScreen([&](ui::Builder canvas) {
    const auto root = canvas.Column("Panel").With<LangaugeOptionUI>();
    panel = root;
    widgets::Button(root, "Return", "name_back");
    const auto buttons = root.Row("Btns", {}, ui::Height(80));
    widgets::Button(buttons, "English", "").Add<LanguageBtn>().m_Languege = ENG;
    widgets::Button(buttons, "Thai", "").Add<LanguageBtn>().m_Languege = THAILAND;
  });
  // The label of the chosen language is white, which is the only mark that the test looks at.
  const auto isChosen = [](std::string_view name) {
    return Scenes::FindNode(name)->FindBelow<ui::Label>()->style.color == Color::White();
  };
  panel->InitLangagueOptionUI();
  EXPECT_TRUE(isChosen("English") && !isChosen("Thai"));
  driver.Tap("Thai");
  EXPECT_TRUE(!isChosen("English") && isChosen("Thai"));
  EXPECT_EQ(Game().LANGUEGE(), THAILAND);
  // The manager's language has changed for this run, but nothing was written that a later start
  // could read.
  EXPECT_FALSE(Preferences::Has("Language"));
  driver.Tap("Return");
  EXPECT_FALSE(driver.IsVisible("Panel"));
}

}  // namespace
}  // namespace skewer
