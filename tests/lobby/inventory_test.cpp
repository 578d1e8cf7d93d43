/*
 * Walks through the fridge and profile popups as a player would: cards are tapped, items equipped,
 * upgraded and read, and the result is checked in the profile, the wallet and on screen. Tests
 * grant items and set balances directly, then go through the buttons, so data and display are
 * checked together. One long test also restarts the game in both storage modes and follows the
 * equipment into a match. Some tests call a handler directly, where no button leads to it or where
 * it has to refuse by itself.
 */
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/language/localize.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stick/stick.h"
#include "lobby/cards/card_layout.h"
#include "lobby/cards/icon_card.h"
#include "lobby/cards/item_card.h"
#include "lobby/emoji/emoji_popup.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/inventory/base_gauge.h"
#include "lobby/inventory/inven_popup.h"
#include "lobby/inventory/item_view.h"
#include "lobby/inventory/stat_gauges.h"
#include "lobby/skills/skill_slot.h"
#include "lobby/skills/skill_view.h"
#include "lobby/upgrade/upgrade.h"
#include "lobby/upgrade/upgrade_popup.h"
#include "platform/graphics.h"
#include "platform/headless/inspection.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "support/game_test.h"
#include "ui/common/theme.h"

namespace skewer {
namespace {

// One item for each place that holds equipment, and two skills so that one can replace the other.
constexpr int kStick = 10003, kCharm = 20004, kGas = 30005, kSkillA = 50000, kSkillB = 50001;

UserInfoData& Profile() { return Game().UserManager().m_UserInfoData; }

// Lists the skill in each slot from the first to the last, with 0 for an empty one.
std::vector<int> SkillSlots() {
  std::vector<int> ids;
  for (int i = 0; i < UserInfoData::kSkillSlotCount; ++i) {
    ids.push_back(Profile().EquippedSkill(i) ? Profile().EquippedSkill(i)->id : 0);
  }
  return ids;
}

// Sets balances by adding the difference, which may be negative: going from 500 to 100 adds -400.
void SetGoods(std::int64_t gold, std::int64_t gems) {
  wallet::Add({{GT_GOLD, gold - wallet::Balance(GT_GOLD)}, {GT_GRUME_POINT, gems - wallet::Balance(GT_GRUME_POINT)}});
}

class InventoryTest : public GameTest {
 protected:
  InventoryTest() { options.local = true; }

  // The wait lets popups open and keeps two taps apart. A test of quick double taps has to use the
  // driver's own Tap instead.
  void Tap(const std::string& name) {
    Drive().Tap(name);
    Drive().Wait(0.25f);
  }
  void TapCard(int id) { Tap(fmt::format("Card{}", id)); }

  // Tapping a card selects it, and the equip button then acts on that selection, so the three
  // steps cannot be reordered.
  void Equip(const std::string& tab, int id) {
    Tap(tab);
    TapCard(id);
    Tap("EquipButton");
  }
  // For a skill the equip button only opens the choice of slots. Slot numbers start at 1, so slot
  // 2 is index 1 in SkillSlots().
  void EquipSkill(int id, int slotNumber) {
    Equip("SkillTab", id);
    Tap(fmt::format("SelectSlot{}", slotNumber));
  }

  // It is in view and would act on a tap.
  bool Offers(std::string_view name) {
    // Stricter than being visible: a locked card can be seen but is not offered. Names are
    // compared with the end of the path, so a parent may be given to tell equal names apart.
    return std::ranges::any_of(Drive().Buttons(), [&](const std::string& path) { return path.ends_with(name); });
  }

  void ExpectEverythingFits() {
    for (const ui::Label* label : inspection::VisibleLabels()) EXPECT_FALSE(label->Overflows()) << label->text;
  }
};

// Runs the same story with local storage and with the backend.
class InventoryInMode : public InventoryTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, InventoryInMode, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Local" : "Backend"; });

// Equips one item of each kind, restarts, upgrades the stick, restarts again and then starts a
// match. The second restart shows that both the equipment and the new level were stored.
TEST_P(InventoryInMode, WhatIsEquippedAndUpgradedSurvivesARestartAndGoesIntoTheGame) {
  options.local = GetParam();
  StartInLobby();
  // Ten copies cover the cards that the upgrade takes.
  for (const int id : {kStick, kCharm, kGas, kSkillB, 60003}) belongings::Grant(id, 10);
  SetGoods(100'000, 0);

  Tap("FridgeMenu");
  Equip("StickTab", kStick);
  Equip("AccTab", kCharm);
  Equip("GasTab", kGas);
  EquipSkill(kSkillB, 2);
  Tap("ProfileBadge");
  for (const char* name : {"EmojiButton", "EmojiSlot2", "Emoji60003"}) Tap(name);
  Quit();

  // The equipment has now been read back from storage, and must still follow an upgrade of its item.
  StartInLobby();
  Tap("FridgeMenu");
  TapCard(kStick);
  // Two buttons that differ in one capital letter: the first belongs to the selected card and
  // opens the popup, the second is inside it and pays for the level.
  Tap("UpGradeButton");
  Tap("UpgradeButton");
  // The equipped stick and the owned one must be the same item; with a separate copy the level
  // here would still be 1.
  EXPECT_EQ(Profile().EquipStickItem->level, 2);
  Quit();

  StartInLobby();
  EXPECT_EQ(Profile().EquipStickItem->id, kStick);
  EXPECT_EQ(Profile().EquipStickItem->level, 2);
  EXPECT_EQ(Profile().EquipAccItem->id, kCharm);
  EXPECT_EQ(Profile().EquipGasItem->id, kGas);
  EXPECT_EQ(SkillSlots(), (std::vector{0, kSkillB, 0}));
  // Slots that were not touched keep the default emoji, 60000.
  EXPECT_EQ(Profile().emojiIDs, (std::vector{60000, 60003, 60000}));
  EXPECT_FALSE(belongings::Find(kCharm)->newItem);
  // The price stands in the row of the level being left, here level 1.
  EXPECT_EQ(wallet::Balance(GT_GOLD), 100'000 - Game().DataManager().GetStickLevelData(kStick, 1)->need_gold_amount);

  // Waits long enough for a volley, because a stick exists only after a shot and a shot needs a
  // volley.
  Play(R"(tap SoloMode
          until InGameScene_Match_Accuracy
          wait 6
          key space)");
  const Ref<Stick> stick = Scenes::Find<Stick>();
  ASSERT_TRUE(stick);
  const DataManager& tables = Game().DataManager();
  // The speed comes from the row for level 2, so the upgrade has to reach the stick and not just
  // the profile.
  EXPECT_FLOAT_EQ(stick->StickSpeed(), Stick::kBaseSpeed + tables.GetStickLevelData(kStick, 2)->speed);
  InGameManager& game = *InGameManager::Instance();
  EXPECT_EQ(game.LocalStage().ScoreCenter().PlusScore(),
            static_cast<int>(tables.GetAccLevelData(kCharm, 1)->bonus_score));
  const GasLevelPerData& gas = *tables.GetGasLevelData(kGas, 1);
  EXPECT_FLOAT_EQ(game.EventManager().m_fAddTime, static_cast<float>(gas.bonus_X5Time));
  EXPECT_FLOAT_EQ(game.EventManager().AmorFatiEvent().m_fAddTime, static_cast<float>(gas.bonus_AmorParty));
  const auto pictures = stick->GetNode().FindAllBelow<SpriteRenderer>();
  for (const std::string& name :
       {tables.GetStickData(kStick)->prefab_sprite_name, tables.GetAccData(kCharm)->prefab_sprite_name}) {
    // Exactly one match each: none would mean the wrong picture, two a part drawn twice.
    EXPECT_EQ(std::ranges::count(pictures, Sprites::Get(name), [](const auto& each) { return each->sprite; }), 1)
        << name;
  }
}

// Tries the same upgrade with one thing short at a time, with exactly enough, with more, and at
// levels that cannot be raised. A refused upgrade must leave level, cards, gold and gems
// untouched.
TEST_F(InventoryTest, AnUpgradeTakesItsPriceOrNothing) {
  StartInLobby();
  belongings::Grant(kStick, 1);
  const OwnedItem stick = belongings::Find(kStick);
  const LevelPerBase& price = *Game().DataManager().GetStickLevelData(kStick, upgrade::maxLevel);
  // If no gems were needed, being one short would mean nothing.
  ASSERT_GT(price.need_grumePoint_amount, 0);
  Tap("FridgeMenu");

  struct Case {
    const char* what;
    int level, spareCards, spareGold, spareGems;
    bool raised;
  };
  // The numbers are what is left over beyond the price, so -1 is one too few. From 2 cards, 100
  // gold and 7 gems to spare, just these remain after the upgrade.
  for (const Case& each : {Case{"a card short", 20, -1, 0, 0, false},
                           {"a coin short", 20, 0, -1, 0, false},
                           {"a gem short", 20, 0, 0, -1, false},
                           {"exactly enough", 20, 0, 0, 0, true},
                           {"more than enough", 20, 2, 100, 7, true},
                           {"at the top", 21, 900, 900'000, 900, false},
                           {"beyond the table", 40, 900, 900'000, 900, false}}) {
    SCOPED_TRACE(each.what);
    // Writes through the handle to the owned item, which lets one stick serve for every case.
    stick->level = each.level;
    stick->count = price.need_card_amount + each.spareCards;
    SetGoods(price.need_gold_amount + each.spareGold, price.need_grumePoint_amount + each.spareGems);
    // The tab clears the last selection. Of the two taps that follow, the first selects the card
    // and the second opens the popup.
    Tap("StickTab");
    TapCard(kStick);
    TapCard(kStick);
    EXPECT_EQ(Offers("UpgradeButton"), each.raised);
    EXPECT_EQ(Drive().IsVisible("UpgradeButton/Lock"), !each.raised);
    // Without a row for its level the gauges have nothing to show.
    const bool known = Game().DataManager().GetStickLevelData(kStick, each.level) != nullptr;
    const BaseGauge& accuracy = *LobbyPopups().UpgradePopup().m_stats->m_accGauge;
    EXPECT_EQ(accuracy.m_gaugeText->text.empty(), !known);
    EXPECT_EQ(accuracy.m_gaugeImage->fillAmount > 0, known);
    // Calls the handler past the lock on the button, so the price has to be checked there as well.
    LobbyPopups().UpgradePopup().OnClickStickUpgradeBtn();

    // Zero when the price was paid and one when it was kept, so a single formula covers both
    // outcomes.
    const int kept = each.raised ? 0 : 1;
    EXPECT_EQ(stick->level, each.level + each.raised);
    EXPECT_EQ(stick->count, each.spareCards + kept * price.need_card_amount);
    EXPECT_EQ(wallet::Balance(GT_GOLD), each.spareGold + kept * price.need_gold_amount);
    EXPECT_EQ(wallet::Balance(GT_GRUME_POINT), each.spareGems + kept * price.need_grumePoint_amount);
    Drive().Back();
    ASSERT_FALSE(Drive().IsVisible("UpgradePopup"));
  }
}

// The second tap comes while the first purchase is still being shown and must not buy again. After
// half a second the button works once more: the level goes from 1 to 2 and then to 3.
TEST_F(InventoryTest, ADoubleTapBuysOneLevelAndALaterTapTheNext) {
  StartInLobby();
  belongings::Grant(kSkillA, 500);
  SetGoods(100'000, 1000);
  Tap("FridgeMenu");
  Tap("SkillTab");
  TapCard(kSkillA);
  Tap("UpGradeButton");
  Drive().Tap("UpgradeButton");
  Drive().Tap("UpgradeButton");
  EXPECT_EQ(belongings::Find(kSkillA)->level, 2);
  Drive().Wait(0.5f);
  Drive().Tap("UpgradeButton");
  EXPECT_EQ(belongings::Find(kSkillA)->level, 3);
}

TEST_F(InventoryTest, CardsShowWhatIsOwnedSelectedAndEquipped) {
  StartInLobby();
  belongings::Grant(kStick, 3);
  Tap("FridgeMenu");
  // A card that is not owned is on screen under its lock but does not react to a tap.
  EXPECT_FALSE(Offers("Card10001"));
  EXPECT_TRUE(Drive().IsVisible("Card10001/UnLock"));

  // Each card needs its own second tap.
  for (const int id : {10000, kStick, 10000, kStick}) TapCard(id);
  // Four taps changed between two cards, so none was the second in a row on the same card, and the
  // last one selected took the mark from the other.
  EXPECT_FALSE(Drive().IsVisible("UpgradePopup"));
  EXPECT_FALSE(Drive().IsVisible("Card10000/Select"));
  Tap("EquipButton");
  EXPECT_FALSE(Drive().IsVisible("ActionPanel"));
  EXPECT_TRUE(Drive().IsVisible("Card10003/Equip"));
  EXPECT_FALSE(Drive().IsVisible("Card10000/Equip"));

  // What is equipped is offered no equipping, and neither card's name nor its count is hidden by the buttons.
  for (const int id : {kStick, 10000}) {
    TapCard(id);
    EXPECT_EQ(Offers("EquipButton"), id != kStick) << id;
    EXPECT_TRUE(Offers("UpGradeButton")) << id;
    for (const char* button : {"EquipButton", "UpGradeButton"}) {
      if (!Offers(button)) continue;
      // Compares the areas on screen: the buttons may lie over the card, but not over its name or
      // count.
      const Rect buttonRect = Scenes::FindNode(button)->WorldRect();
      for (const char* part : {"ItemName", "ItemCount"}) {
        const Node& shown = *Scenes::FindNode(fmt::format("Card{}/{}", id, part));
        EXPECT_TRUE(buttonRect.Intersection(shown.WorldRect()).IsEmpty()) << id << button << part;
      }
    }
    // Tapping the tab drops the selection; without it, the next tap could count as a second one.
    Tap("StickTab");
  }

  // The popup's one card shows the equipped stick, and then another.
  for (const int id : {kStick, 10000}) {
    TapCard(id);
    TapCard(id);
    EXPECT_EQ(Drive().IsVisible("Stage/Showcase/ShownCard/Equip"), id == kStick);
    Drive().Back();
  }

  // Every tab reuses the first batch of cards, and only a longer table makes more.
  UIItemView& list = *Inventory().Right().m_UiItemView;
  Tap("GasTab");
  EXPECT_EQ(list.m_ContentTR->ChildCount(), list.m_SlotCreatCount);
  // There are more foods than cards in the first batch, so the list has to grow to one card per
  // row of the table.
  list.SubBtnPopup(IT_FOOD, false);
  EXPECT_EQ(list.m_ContentTR->ChildCount(), std::ssize(Game().DataManager().GetItemDatas(IT_FOOD)));
  // This food has a row and therefore a card, but the card stays hidden.
  EXPECT_FALSE(Drive().IsVisible("Card40050"));
  // Foods cannot be equipped or upgraded, so one tap opens the popup, and without its upgrade
  // button.
  TapCard(40000);
  EXPECT_TRUE(Drive().IsVisible("UpgradePopup"));
  EXPECT_FALSE(Drive().IsVisible("UpgradeButton"));
}

// Goes through the tabs one by one. The dot on the fridge must stay lit until the last new item
// has been looked at, and the hidden food, which has no card to tap, must not keep any dot alight.
TEST_F(InventoryTest, RedDotsGoOutAsNewCardsAreTapped) {
  StartInLobby();
  belongings::Grant(40050, 1);  // A food that no screen displays.
  Tap("FridgeMenu");
  const auto tapOwned = [&](EITEM_TYPE kind) {
    for (const OwnedItem& item : Game().UserManager().ItemList(kind)->userItemDataList) {
      // Skips the food without a visible card, as there is nothing to tap.
      if (item->id != 40050) TapCard(item->id);
    }
  };
  for (const auto& [tab, kind] : {std::pair<std::string, EITEM_TYPE>{"StickTab", IT_STICK},
                                  {"AccTab", IT_ACC},
                                  {"GasTab", IT_GAS},
                                  {"SkillTab", IT_SKILL},
                                  {"BookButton", IT_FOOD}}) {
    EXPECT_TRUE(Drive().IsVisible(tab + "/LedDot")) << tab;
    // Still lit here because this tab has not been opened yet, even though those before it are
    // done.
    EXPECT_TRUE(Drive().IsVisible("FridgeMenu/LedDot")) << tab;
    Tap(tab);
    tapOwned(kind);
    EXPECT_FALSE(Drive().IsVisible(tab + "/LedDot")) << tab;
  }
  EXPECT_FALSE(Drive().IsVisible("FridgeMenu/LedDot"));
}

TEST_F(InventoryTest, ASkillMovesBetweenSlotsReplacesAnotherAndComesOff) {
  StartInLobby();
  belongings::Grant(kSkillB, 1);
  Tap("FridgeMenu");
  EquipSkill(kSkillA, 1);
  // A skill fills one slot at a time: choosing slot 3 empties slot 1. Another skill put into slot
  // 3 then pushes the first one out.
  EquipSkill(kSkillA, 3);
  EXPECT_EQ(SkillSlots(), (std::vector{0, 0, kSkillA}));
  EquipSkill(kSkillB, 3);
  EXPECT_EQ(SkillSlots(), (std::vector{0, 0, kSkillB}));
  EXPECT_FALSE(Drive().IsVisible("Card50000/Equip"));
  EXPECT_FALSE(Drive().IsVisible("SelectSlot1"));

  // An empty slot leaves no skill current, and picking a slot then changes nothing.
  Tap("SkillSlot1");
  EXPECT_FALSE(Drive().IsVisible("ActionPanel"));
  // Opens the choice of slots without a selected skill, a situation the buttons do not lead to.
  Inventory().Left().HideShowAllSkillSlot(true);
  Tap("SelectSlot1");
  EXPECT_FALSE(Drive().IsVisible("SelectSlot2"));
  EXPECT_EQ(SkillSlots(), (std::vector{0, 0, kSkillB}));

  // Choosing the slot that already holds the skill takes it off. The skill is still owned
  // afterwards.
  for (const char* name : {"SkillSlot3", "EquipButton", "SelectSlot3"}) Tap(name);
  EXPECT_EQ(SkillSlots(), (std::vector{0, 0, 0}));
  EXPECT_TRUE(belongings::Owns(kSkillB));

  // A slot brings its skill into view from the far end of the list.
  const int last = Game().DataManager().GetItemDatas(IT_SKILL).back()->id;
  belongings::Grant(last, 1);
  // Equips index 1, which is the slot named 2, without using the list, so the list has not been
  // scrolled to this skill.
  Profile().EquipSkill(1, belongings::Find(last));
  Tap("SkillTab");
  // The card is out of view at first. The upgrade button that follows works only if tapping the
  // slot has selected the skill and brought it into view.
  EXPECT_FALSE(Offers(fmt::format("Card{}", last)));
  Tap("SkillSlot2");
  Tap("UpGradeButton");
  Drive().Expect(Localize("ui_upgrade_skill_title"));
}

// A skill match started without an equipped skill brings up a notice. Its button must lead to the
// skill tab and not to the sticks, where the fridge otherwise opens.
TEST_F(InventoryTest, TheReminderOfASkillMatchOpensTheSkillTab) {
  StartInLobby();
  Play(R"(tap SkillMode
          wait 0.5
          tap NoticeOkButton)");
  EXPECT_TRUE(Drive().IsVisible("SkillTab/On"));
  EXPECT_FALSE(Drive().IsVisible("StickTab/On"));
  EXPECT_TRUE(Offers("SkillSlot1"));
  EXPECT_TRUE(Offers("Card50000"));
}

TEST_F(InventoryTest, AnEmojiNeedsASlotAndMayFillSeveral) {
  StartInLobby();
  belongings::Grant(60003, 1);
  // The first emoji is tapped with no slot chosen. Tapping slot 1 twice chooses and releases it
  // again, so the second emoji has no slot either and nothing changes.
  for (const char* name : {"ProfileBadge", "EmojiButton", "Emoji60003", "EmojiSlot1", "EmojiSlot1", "Emoji60003"}) {
    Tap(name);
  }
  EXPECT_EQ(Profile().emojiIDs, (std::vector{60000, 60000, 60000}));
  EXPECT_FALSE(Offers("Emoji60004"));
  // Slot 1 takes the choice over from slot 2, so slot 2 keeps its emoji. The same emoji may then
  // go into slot 3 too.
  for (const char* name : {"EmojiSlot2", "EmojiSlot1", "Emoji60003", "EmojiSlot3", "Emoji60003"}) Tap(name);
  EXPECT_EQ(Profile().emojiIDs, (std::vector{60003, 60000, 60003}));
  EXPECT_FALSE(Drive().IsVisible("EmojiSlot2/Select"));
  Drive().Back();
  EXPECT_FALSE(Drive().IsVisible("EmojiPopup"));
  EXPECT_TRUE(Offers("EmojiButton"));
}

// After SetUpList() the popup follows another rule: an emoji that is already equipped is tinted
// and cannot be put into a second slot.
TEST_F(InventoryTest, TheOtherWayToFillTheEmojisTintsThoseEquippedAndRefusesThem) {
  StartInLobby();
  for (const int id : {60001, 60003}) belongings::Grant(id, 1);
  Profile().emojiIDs = {60000, 60001, 60000};
  EmojiPopup& popup = LobbyPopups().EmojiPopup();
  popup.GetNode().SetActive(true);
  // Has to follow the change of the profile above, as the tints depend on what is equipped.
  popup.SetUpList();
  Drive().Wait(0.5f);
  const auto iconOf = [](const std::string& card) -> ui::Image& {
    return Scenes::FindNode(card + "/IconImage")->Get<ui::Image>();
  };
  EXPECT_EQ(iconOf("EmojiSlot2").sprite, iconOf("Emoji60001").sprite);
  EXPECT_NE(iconOf("Emoji60001").color, Color::White());
  EXPECT_EQ(iconOf("Emoji60003").color, Color::White());

  // The refused emoji leaves slot 3 chosen, so the next tap on another one fills it without
  // choosing the slot again.
  for (const char* name : {"EmojiSlot3", "Emoji60001"}) Tap(name);
  EXPECT_EQ(Profile().emojiIDs, (std::vector{60000, 60001, 60000}));
  Tap("Emoji60003");
  EXPECT_EQ(Profile().emojiIDs, (std::vector{60000, 60001, 60003}));
}

// Builds the strip by hand and gives it to the panel, then checks that it is hidden with the
// skills, returns with the items and marks the list being shown.
TEST_F(InventoryTest, AStripOfButtonsCanSteerTheListsInPlaceOfTheTabs) {
  StartInLobby();
  Tap("FridgeMenu");
  UIInvenRight& panel = Inventory().Right();
  const auto strip = ui::Builder(panel.GetNode()).Row("Strip", {}, ui::Sized(0, 0));
  panel.m_SubMenuTR = strip;
  for (const char* name : {"Sticks", "Charms"}) {
    panel.m_SubMenuBtn.push_back(strip.Child(name).With<ui::Button>());
    strip[name].Label("Text", "", theme::kBody);
  }

  // The charms are opened before the skills, so the return to the items has to come back to the
  // charms and not to the first list.
  Tap("AccTab");
  Tap("SkillTab");
  EXPECT_FALSE(panel.m_SubMenuTR->IsActive());
  panel.OnClickItemBtn();
  panel.SetupSubMenus();
  EXPECT_TRUE(panel.m_SubMenuTR->IsActive());
  EXPECT_TRUE(Drive().IsVisible("Card20000"));
  EXPECT_EQ(strip["Sticks/Text"].Get<ui::Label>().style.color, Color::Hex(0x756557));
  EXPECT_EQ(strip["Charms/Text"].Get<ui::Label>().style.color, Color::Hex(0xFFDE00));

  Node& card = *Scenes::FindNode("Card20000");
  panel.OnClickButtonRect(card);
  EXPECT_EQ(panel.m_UICardItemData->id, 20000);
  EXPECT_TRUE(Drive().IsVisible("ItemView/ActionPanel"));
  // The popup reads the panel's selected item in Setup(), so the card has to be selected before
  // that call.
  panel.OnClickSelectCard(&card.Get<UICustomCardItem>());
  LobbyPopups().UpgradePopup().Setup();
  EXPECT_EQ(LobbyPopups().UpgradePopup().m_UICustomCard->ItemData(), panel.m_UICardItemData);
}

TEST_F(InventoryTest, TheItemListCanListFoodsWhichOpenOnlyToBeRead) {
  StartInLobby();
  Tap("FridgeMenu");
  Inventory().Right().m_UiItemView->SubBtnPopup(IT_FOOD, false);
  const auto& foods = Game().DataManager().serializeableFoodItemDatas.datas;
  // Counts active cards against the foods meant for display; hidden foods may have a card, but it
  // must not be active.
  EXPECT_EQ(std::ssize(Scenes::FindAll<UICustomCardItem>()),
            std::ranges::count(foods, true, &FoodItemData::is_display));

  TapCard(foods[0].id);
  Drive().Expect(Localize(foods[0].textcode_explain));
  EXPECT_FALSE(Drive().IsVisible("UpgradeButton"));
}

TEST_F(InventoryTest, ALockedIconIgnoresAClickThatGetsPastItsOverlay) {
  StartInLobby();
  const int icon = Profile().iconID;
  Tap("ProfileBadge");
  Tap("IconButton");
  // Calls the handler of the last icon, which is locked, as if the click had got through. The
  // popup staying open shows that the click was not taken as a choice.
  Scenes::FindAll<UIItemIconCard>().back()->OnClickSelectButton();
  EXPECT_EQ(Profile().iconID, icon);
  EXPECT_TRUE(Drive().IsVisible("UIIconPopup"));
}

TEST_F(InventoryTest, ARewardCardShowsTheFirstAmountOrElseTheItem) {
  StartInLobby();
  auto& card = BuildRewardCard(Lobby().GetNode(), "Reward").Get<UICustomSlotReward>();
  // The three numbers are amounts of goods, and the first that is not zero is shown: 0 is passed
  // over, 30 appears with the coin, and 5 is ignored.
  card.SetupCardSlot(nullptr, nullptr, 0, 30, 5);
  EXPECT_EQ(card.m_iconImage->sprite, Sprites::Get("coinA"));
  EXPECT_EQ(card.m_CountText->text, "+30");
  const UserItemData cards(IT_EMOJI, 60003, 1, 3);
  // With all amounts at zero the card falls back to the item and shows its count of 3 as "x3".
  card.SetupCardSlot(&cards, Game().DataManager().GetItemData(60003), 0, 0, 0);
  EXPECT_EQ(card.m_CountText->text, "x3");
  EXPECT_EQ(card.m_ItemNameText->text, "EMOJI");
}

// Opens every item of the four tabs in four languages and looks for labels that overflow, with the
// popup and the panel behind it filled from the same row.
TEST_F(InventoryTest, EveryItemsTextsFitInEveryLanguage) {
  StartInLobby();
  Tap("FridgeMenu");
  for (const GAME_LANGUEGE language : {KOR, JAP, RUSSIA, ENG}) {
    LanguageManager::Instance()->ChangeLanguage(language);
    for (const auto& [tab, kind] :
         {std::pair{"StickTab", IT_STICK}, {"AccTab", IT_ACC}, {"GasTab", IT_GAS}, {"SkillTab", IT_SKILL}}) {
      Tap(tab);
      for (const ItemDataBase* row : Game().DataManager().GetItemDatas(kind)) {
        // Granted once, since the item is still owned in the next language. The count of 999 also
        // makes the number on the card a wide one.
        if (!belongings::Owns(row->id)) belongings::Grant(row->id, 999);
        kind == IT_SKILL ? Inventory().Left().m_EquipSkillCard[0]->SetupCardSlot(row)
                         : Inventory().Left().SetEquipItem(*row);
        // Opened again for each row without closing it in between, which is why a single step back
        // after the loop is enough.
        OpenUpgradePopup(row);
        ExpectEverythingFits();
      }
      Drive().Back();
    }
    Tap("SkillInfoButton");
    ExpectEverythingFits();
    Drive().Back();
  }
}

}  // namespace
}  // namespace skewer
