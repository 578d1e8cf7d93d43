/*
 * Walks a running game between its screens and checks what the player owns. FindWayToPlay leads
 * from the current screen to the Play screen, and EnterGame starts with it before choosing a mode.
 * Achieved takes a snapshot that ExpectNothingLostOf later compares with a fresh one. A broken
 * record throws DriveError and ends the walk, while a lost achievement is only noted as a test
 * failure.
 */
#include "endurance/endurance_test.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

#include "app/road_to_lobby.h"
#include "base/text.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/in_game_manager.h"
#include "platform/random.h"
#include "player/belongings.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"
#include "player/wallet.h"

namespace skewer {
namespace {

constexpr EITEM_TYPE kOwnedKinds[] = {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI, IT_MEDAL};

// For the screens that the back key does not leave.
constexpr const char* kWaysOut[] = {"StayButton",  "ServerOkButton",     "LeaveButton",   "RewardButton",
                                    "LobbyButton", "MatchConfirmButton", "TitleOkButton", "EmailCloseButton",
                                    "TouchButton", "GuestLoginButton",   "RewardButton"};

// The complaint is built before the call even when the check holds, so its arguments must be
// readable in both cases.
void Demand(bool holds, const std::string& complaint) {
  if (!holds) throw DriveError(complaint);
}

}  // namespace

// Only an unset variable gives the usual number; one set to an empty text still goes to the
// parser.
int Dial(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? ParseNumber<int>(value).value() : usual;
}

void EnduranceTest::MakeRich() {
  wallet::Add({{GT_GOLD, 5'000'000}, {GT_BILL, 100'000}, {GT_GRUME_POINT, 10'000}});
  std::vector<UserItemData> cards;
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI}) {
    for (const ItemDataBase* item : Game().DataManager().GetItemDatas(kind)) {
      // Leaves gaps in the collection: id 10002 leaves 2 and is granted, 10003 leaves 3 and is
      // not.
      if (item->id % 4 != 3) cards.emplace_back(kind, item->id, 1, 2000);
    }
  }
  belongings::Grant(cards);

  UserManager& player = Game().UserManager();
  for (int slot = 0; slot < UserInfoData::kSkillSlotCount; ++slot) {
    // Draws from the skills the player holds, so the grant has to come first.
    player.m_UserInfoData.EquipSkill(slot, Random::Pick(player.m_UserSkillData.userItemDataList));
  }
  player.SaveUserInfo();
}

// Balances and card counts are left out because spending lowers them. Flags become 0 or 1, so a
// forgotten tutorial shows as a fall.
Achievements EnduranceTest::Achieved() {
  UserManager& player = Game().UserManager();
  Achievements achieved = {{"level", player.m_UserInfoData.level},
                           {"tutorial", player.m_UserInfoData.bComplateTutorial},
                           {"victories", player.m_UserMatchData.victory},
                           {"defeats", player.m_UserMatchData.defeat},
                           {"best score", player.m_UserMatchData.maxScore},
                           {"best combo", player.m_UserGoldRushData.maxCombo},
                           {"gold earned", player.m_UserGoldRushData.earnGold},
                           {"maps", player.m_UserMatchMapData.MatchMapList.size()}};
  for (const EITEM_TYPE kind : kOwnedKinds) {
    for (const OwnedItem& item : player.ItemList(kind)->userItemDataList) {
      // The id alone is enough for a key, as CheckRecords demands that each id belongs to the kind
      // of its list.
      achieved[fmt::format("level of {}", item->id)] = item->level;
    }
  }
  // The day's missions, but for the time played, which grows with every frame and is saved with the next step.
  for (const UserDetailMissionData& mission : player.m_UserMissionData.UserMissionDataList) {
    if (mission.id == kPlayTimeMissionId) continue;
    // Whole steps only: 2.7 and 2.3 both count as 2.
    achieved[fmt::format("steps of mission {}", mission.id)] = std::floor(mission.count);
    achieved[fmt::format("mission {} taken", mission.id)] = mission.bIsReceived;
  }
  return achieved;
}

void EnduranceTest::ExpectNothingLostOf(const Achievements& earlier) {
  Achievements now = Achieved();
  // A name missing now reads as 0, so a vanished item of level 1 fails. Names that are new are not
  // looked at.
  for (const auto& [name, value] : earlier) EXPECT_GE(now[name], value) << name;
}

void EnduranceTest::CheckRecords() {
  if (!GameManager::Instance()) return;
  UserManager& player = Game().UserManager();
  for (const EGOODS_TPYE type : {GT_GOLD, GT_BILL, GT_GRUME_POINT}) {
    const double balance = wallet::Balance(type);
    // NaN already fails the first comparison; the second catches infinity.
    Demand(balance >= 0 && std::isfinite(balance), fmt::format("currency {} stands at {}", int(type), balance));
  }
  for (const EITEM_TYPE kind : kOwnedKinds) {
    std::set<int> ids;
    for (const OwnedItem& item : player.ItemList(kind)->userItemDataList) {
      // The insert does the duplicate check: a second copy of an id returns false and falls
      // through to the throw. A count of 0 passes, a level of 0 does not.
      if (ItemTypeOfId(item->id) == kind && ids.insert(item->id).second && item->count >= 0 && item->level > 0)
        continue;
      throw DriveError(fmt::format("list {} holds item {} at level {} with {} cards, or holds it twice", int(kind),
                                   item->id, item->level, item->count));
    }
  }
  std::set<int> skills;
  for (int slot = 0; slot < UserInfoData::kSkillSlotCount; ++slot) {
    const OwnedItem skill = player.m_UserInfoData.EquippedSkill(slot);
    // Empty slots pass, however many there are, and are never dereferenced.
    Demand(!skill || skills.insert(skill->id).second, "a skill is equipped twice");
  }
  for (const UserMatchMapDetailData& map : player.m_UserMatchMapData.MatchMapList) {
    Demand(map.Point >= 0, "a map's points are negative");
  }
}

void EnduranceTest::FindWayToPlay() {
  Driver& driver = Drive();
  const auto arrived = [&] {
    // Lets the last tap or back key take effect before the screen is judged.
    driver.Wait(0.3f);
    return driver.CanTap("SoloMode") && !Scenes::IsLoaded("LoadingScene");
  };
  const auto tapWayOut = [&] {
    // The order of the list decides: with both StayButton and LeaveButton on screen, the game
    // stays.
    const auto wayOut = std::ranges::find_if(kWaysOut, [&](const char* name) { return driver.CanTap(name); });
    if (wayOut != std::end(kWaysOut)) driver.Tap(*wayOut);
    return wayOut != std::end(kWaysOut);
  };
  // One attempt, repeated until it returns true. It makes at most one move before looking again.
  const auto step = [&] {
    if (arrived()) return true;
    if (tapWayOut()) return false;
    if (driver.IsVisible("TutorialCanvas")) {
      PassWelcome(driver);
      return false;
    }
    if (driver.CanTap("PlayMenu")) driver.Tap("PlayMenu");
    // Without this second look, the back key would be pressed on the Play screen just reached.
    if (arrived()) return true;
    // Where there is nothing to leave, this asks whether to quit, and the next step stays.
    driver.Back();
    return false;
  };
  driver.Until(step, "a way back to the Play screen", 400);
}

// Returning false closes nothing, so the screen stays as it was when joining failed.
bool EnduranceTest::EnterGame(GAME_MODE mode) {
  Driver& driver = Drive();
  FindWayToPlay();
  driver.Tap(mode == GM_SINGLE ? "SoloMode" : mode == GM_MATCH_AGILITY ? "AgilityMode" : "SkillMode");
  if (mode != GM_SINGLE) {
    driver.Wait(1);
    // The reminder to equip a skill.
    if (driver.CanTap("NoticeCloseButton")) driver.Tap("NoticeCloseButton");
    if (!driver.CanTap("JoinButton")) return false;
    driver.Tap("JoinButton");
    if (driver.IsVisible("NoticeOkButton")) return false;
  }
  driver.Until(IsGameRunning, "a running game");
  return true;
}

bool EnduranceTest::IsGameRunning() { return InGameManager::Instance() && InGameManager::Instance()->IngInGame(); }

bool EnduranceTest::ConfirmSaves() {
  std::optional<bool> arrived;
  Game().UserManager().ConfirmSaves({this, [&](bool all) { arrived = all; }});
  // Waits for an answer, not for success: a failed save ends the wait too and comes back as false.
  Drive().Until([&] { return arrived.has_value(); }, "the answer to the saves");
  return *arrived;
}

std::string EnduranceTest::Log() const { return ReadFile(dataFolder.Path() + "/skewer.log").value_or(""); }

}  // namespace skewer
