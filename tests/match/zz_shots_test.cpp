/*
 * Plays matches and saves pictures of them at chosen moments, for a person to look at; the tests
 * make no checks on the pictures. Bot goes through a whole match from the search back to the
 * lobby, Hit shows the effects of the opponent's skills one by one, and Draw ends a match early.
 * The environment steers them: TAG starts the file names, L sets the language and AG switches Bot
 * to the agility mode.
 */
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/in_game_manager.h"
#include "app/autoplay.h"
#include "match/match_test.h"
#include "match/network/versa_network_manager.h"
#include "match/skills/skill_manager.h"
#include "match/hud/match_canvas.h"
#include "match/hud/match_multiple_panel.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "match/scoring/in_game_match_manager.h"
namespace skewer {
struct Shots : MatchTest {
  std::string tag = getenv("TAG");
  // The language is set before the base class sets up the game.
  void SetUp() override { options.language = getenv("L"); MatchTest::SetUp(); }
  void Shot(std::string n) { Drive().SaveShot("/tmp/match/" + tag + "_" + n + ".png"); }
  // Fills the slots in list order: 50000 goes to slot 0, 50014 to slot 1 and 50011 to slot 2.
  void Equip() { int s=0; for (int id : {50000, 50014, 50011}) { belongings::Grant(id, 1); Game().UserManager().m_UserInfoData.EquipSkill(s++, belongings::Find(id)); } }
  void Use(int id) { InGame().SkillManager().AcitveSkill(*Game().DataManager().GetSkillData(id)); }
};
TEST_F(Shots, Bot) {
  Equip();
  Search(getenv("AG") ? GM_MATCH_AGILITY : GM_MATCH_SKILL);
  Drive().Wait(1.2f); Shot("1");
  Drive().Until("MatchingLobby"); Drive().Wait(0.9f); Shot("2"); Drive().Wait(3); Shot("3");
  Autoplay(Drive(), 0.01f, 3.f); Shot("4");
  Autoplay(Drive(), 0.01f, 12.f);
  // Skills are used in the skill mode alone, so in agility picture 5 shows plain play.
  if (!getenv("AG")) { Use(50014); Use(50017); Use(50010); Autoplay(Drive(), 0.01f, 2.f); Use(50011); MatchHud().UIInGameMatchMutiplePanel().ShowMultipleAnim(); }
  Autoplay(Drive(), 0.01f, .5f); Shot("5");
  Autoplay(Drive(), 0.01f, 26.f); Shot("6");
  Autoplay(Drive(), 0.01f); Play("until MatchConfirmButton\nwait 1"); Shot("7");
  Play("tap MatchConfirmButton\nuntil LobbyButton\nwait 1"); Shot("8");
  Play("tap LobbyButton\nuntil JoinButton\nwait 1"); Shot("9");
}
TEST_F(Shots, Hit) {
  Equip();
  BeginMatch(GM_MATCH_SKILL);
  auto& T = Game().DataManager();
  auto volley = [&](std::string n) { Settle(); Drive().Wait(0.1f); Shot(n+"a"); };
  (void)volley;
  int n = 0;
  // Plays on briefly after the call, then takes three pictures 0.8 seconds apart. The name holds
  // the number of the hit and of the picture, so the second hit gives h10, h11 and h12. The last
  // wait gives the effect time to pass before the next hit.
  auto hit = [&](auto say) { say(); Settle(); Autoplay(Drive(), 0.3f, 0.1f); for (int i = 0; i < 3; ++i) { Drive().Wait(0.8f); Shot("h" + std::to_string(n) + std::to_string(i)); } ++n; Drive().Wait(2.5f); };
  Drive().Wait(1);
  hit([&] { peer->Say(kFieldView, "RPC_SetFoodScaleMultifly", 1.6f, 50006); });
  hit([&] { peer->Say(kFieldView, "RPC_SetFoodScaleMultifly", .55f, 50000); });
  hit([&] { peer->Say(kFieldView, "RPC_SetFoodRigelAlpha", 0.f, 50016); });
  hit([&] { peer->Say(kFieldView, "RPC_SetFakeFoodSkin", T.GetFoodData(40050)->rigel_skin_names, 50013); });
  hit([&] { peer->Say(kFieldView, "RPC_OtherSetCameraReserve", 50011); });
  // The peer blinds the player while the player uses skill 50012, so one set of pictures has both.
  hit([&] { peer->Say(kFieldView, "RPC_SetBlind", 50012);  Use(50012); });
  hit([&] { peer->Say(kFieldView, "RPC_SetThrowLevel", 9, 50019); peer->Say(kClockView, "RPC_ChangeTotalTime", 5.f, 50002); });
  Play("until MatchConfirmButton\nwait 1"); Shot("draw");
}
}
namespace skewer { TEST_F(Shots, Draw) { BeginMatch(GM_MATCH_AGILITY, Role::Guest); peer->Say(kClockView, "RPC_InGameTimeEnd"); Await([]{return !InGame().IngInGame();}); Play("until MatchConfirmButton\nwait 1"); Shot("draw"); } }
