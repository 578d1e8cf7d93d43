/*
 * Plays whole matches against a peer that floods the game with protocol calls holding odd
 * arguments, and checks that the match still passes through its stages. The table of calls drives
 * it: Draw turns the letters of a signature into values, and SendEverythingBut sends the table in
 * three rounds, then lets both sides catch up. The test does this before the records are
 * exchanged, after the scenes have loaded and during play. At each stage it can spare the calls
 * that would properly move the match on.
 */
#include <climits>

#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/in_game_manager.h"
#include "match/match_test.h"
#include "match/network/versa_network_manager.h"
#include "match/scoring/in_game_match_manager.h"
#include "platform/random.h"

namespace skewer {
namespace {

// Each letter must be a key of kValues in Draw, whose at() throws on an unknown one. For example
// "ilffiv" makes six arguments: an integer, a list, two floats, an integer and a vector.
struct Call {
  int view;
  const char* name;
  // A letter for each argument: integer, float, string, list of skins, vector.
  std::string_view signature;
};

// Every call of the protocol.
constexpr Call kCalls[] = {
    {view_id::kNetworkManager, "RPC_MasterAddPlayerData", "s"},
    {view_id::kNetworkManager, "RPC_NonMasterAddPlayerData", "s"},
    {view_id::kNetworkManager, "RPC_SendToMasterALLRecive", ""},
    {view_id::kNetworkManager, "RPC_LoadedGameScene", ""},
    {view_id::kNetworkManager, "RPC_LoadGameOthers", "s"},
    {view_id::kMatchmaking, "RPC_GameStart", ""},
    {view_id::kVersus, "RPC_SetMatchingTime", "i"},
    {view_id::kVersus, "RPC_StartInGame", ""},
    {kClockView, "RPC_SetInGameTime", "f"},
    {kClockView, "RPC_ChangeTotalTime", "fi"},
    {view_id::kScore, "RPC_SetScore", "iii"},
    {view_id::kScore, "RPC_SetScoreDivide", "f"},
    {view_id::kScore, "RPC_SetEnermyDivide", "f"},
    {view_id::kSkills, "RPC_BlockSkill", "ii"},
    {view_id::kSkills, "RPC_SetCoolTimeReduce", "i"},
    {view_id::kSkills, "RPC_ReleseDefeasance", ""},
    {kFieldView, "RPC_ShootStick", ""},
    {kFieldView, "RPC_ThrowFood", "ilffiv"},
    {kFieldView, "RPC_SetFoodScaleMultifly", "fi"},
    {kFieldView, "RPC_SetFoodRigelAlpha", "fi"},
    {kFieldView, "RPC_SetFakeFoodSkin", "li"},
    {kFieldView, "RPC_SetThrowLevel", "ii"},
    {kFieldView, "RPC_SetBlind", "i"},
    {kFieldView, "RPC_ReleaseBlindParticle", ""},
    {kFieldView, "RPC_OtherSetCameraReserve", "i"},
    {kFieldView, "RPC_SetCameraReserveRelease", ""},
    {kClockView, "RPC_InGameTimeEnd", ""},
};

// The text is well-formed JSON, so it gets through the parser and puts the handling of the single
// fields to the test. In a raw string the \n stays two characters, which JSON then reads as a line
// break in the nickname.
constexpr char kHostileRecord[] =
    R"({"nickName": "<size=900>\n{0}WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "stickId": 20000, "stickLevel": -1,
        "accId": 2147483647, "gasId": -5, "gasLevel": 99, "emojiList": [50000], "IconId": 60000,
        "skillList": [40000, 50001, -1, 50002, 50003], "Score": 9, "matchfoodsList": [1, 2, 3]})";

// The parameters are the mode and whether the peer is the room's master; the game takes the other
// role.
class HostilePeer : public MatchTest, public testing::WithParamInterface<std::tuple<GAME_MODE, bool>> {
 protected:
  // One draw in 20 picks its kind anew from all five letters, and a fifth of those land on the
  // kind asked for, so about 4 arguments in 100 have another kind. Range leaves out its upper
  // bound: Range(0, 5) stays within the five letters.
  Json Draw(char kind) {
    // 3e38 still fits a float, whose largest value is about 3.4e38, while 1e300 needs a double.
    // The 900 brackets nest deeply and are never closed.
    static const std::map<char, Json> kValues = {
        {'i', Json::Array{0, 1, -1, 3, 7, 11, 40001, 40050, 49999, 50002, 50005, 60000, 100'000'000, INT_MAX, INT_MIN}},
        {'f', Json::Parse("[0, 1, 1, 0.1, 0.5, -1, -5, 5, 3, 1e-30, 3e38, -3e38, 1e300]")},
        {'s', Json::Array{"", "[]", "{", "null", R"({"emojiList": 4})", std::string(900, '['), kHostileRecord}},
        {'l', Json::Parse(R"([null, null, null, [], [""], ["no_such_skin"], [1]])")},
        {'v', Json::Parse("[[0, 0], [0, 20], [79, 0], [3e38, 3e38], [1], []]")}};
    // Now and then a value of another kind.
    const auto& values = kValues.at(m_chance.Range(0, 20) == 0 ? "ifslv"[m_chance.Range(0, 5)] : kind).AsArray();
    return values[m_chance.Range(0, static_cast<int>(values.size()))];
  }

  // Three rounds of 27 calls make 81 messages, less three for each name spared. Settle comes
  // before the wait so that the game has received them all when its time moves on.
  void SendEverythingBut(std::initializer_list<std::string_view> spared = {}) {
    for (int round = 0; round < 3; ++round) {
      for (const Call& call : kCalls) {
        if (std::ranges::count(spared, call.name)) continue;
        Json::Array arguments;
        for (const char kind : call.signature) arguments.push_back(Draw(kind));
        peer->Client().SendCall(call.view, call.name, CallTarget::Others, arguments);
      }
    }
    Settle();
    Drive().Wait(0.25f);
  }

 private:
  RandomStream m_chance{7};
};

TEST_P(HostilePeer, CrashesNothingAndAsAGuestNeitherStartsNorEndsTheMatch) {
  const auto [mode, isPeerMaster] = GetParam();
  Meet(mode, isPeerMaster ? Role::Guest : Role::Master);
  // A usable record could be among the values drawn, so the two calls that carry records are held
  // back. RPC_GameStart is sent, and without records it must not begin the match.
  SendEverythingBut({"RPC_MasterAddPlayerData", "RPC_NonMasterAddPlayerData"});
  ASSERT_FALSE(Versa().HasMatchBegun());

  ExchangeRecords(kHostileRecord);
  LoadScenes();
  // From the master RPC_StartInGame is a proper order and would start play, so it is spared. From
  // a guest it is sent as well and must have no effect.
  for (int i = 0; i < 4; ++i) isPeerMaster ? SendEverythingBut({"RPC_StartInGame"}) : SendEverythingBut();
  ASSERT_FALSE(InGame().IngInGame());

  CountDown();
  // Forty passes of 0.25 seconds make ten seconds of play. The end of the time is again spared for
  // a master and must be ignored from a guest.
  for (int i = 0; i < 40; ++i) isPeerMaster ? SendEverythingBut({"RPC_InGameTimeEnd"}) : SendEverythingBut();
  ASSERT_TRUE(InGame().IngInGame());

  if (isPeerMaster) {
    peer->Say(kClockView, "RPC_InGameTimeEnd");
    Await([] { return !InGame().IngInGame(); });
  } else {
    // Ten seconds have passed, with time for two uses of a time skill.
    EXPECT_NEAR(InGame().InGameTimeManager().CurrentTime(), 40, 10.5);
  }
  Play("until ResultScene\nwait 1");
  // The scores drawn include negative ones down to INT_MIN, yet the opponent's may not end below
  // zero. The calls that add a player were repeated during play, and the list must still hold two.
  EXPECT_GE(Scores().m_iEnermyScore, 0);
  EXPECT_EQ(Versa().m_PlayerList.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Match, HostilePeer,
                         testing::Values(std::tuple(GM_MATCH_SKILL, false), std::tuple(GM_MATCH_SKILL, true),
                                         std::tuple(GM_MATCH_AGILITY, false)));

}  // namespace
}  // namespace skewer
