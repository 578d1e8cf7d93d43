/*
 * Plays a stretch of a match twice and compares the two fields. While the autoplay runs, `said`
 * gathers the calls that the peer hears, filed by frame, and a `Sight` samples the player's stage.
 * The peer then sends those calls back at the same frames, and a second `Sight` samples the
 * opponent's stage.
 */
#include "app/autoplay.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/stick/stick.h"
#include "match/match_test.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/image.h"

namespace skewer {
namespace {

// What a field shows over time.
struct Sight {
  // Of each stick that caught anything.
  std::vector<int> catches;
  bool praised = false;
  int onStick = 0;

  // Meant for once a frame. The combos of all sticks are summed, and a fall in the sum closes an
  // entry: sums of 1, 2, 3, 0 add a single 3 to `catches`.
  void Look(const StageController& field) {
    int now = 0;
    for (const auto& stick : field.GetNode().FindAllBelow<Stick>()) now += stick->ComboCnt;
    if (now < onStick) catches.push_back(onStick);
    onStick = now;
    for (const auto& image : Scenes::FindAll<ui::Image>())
      praised |= image->sprite && image->sprite->name.starts_with("praise");
  }
};

using Mirror = MatchTest;

// The peer repeats the game's own messages a while later, so the copy must show what the player's field showed.
TEST_F(Mirror, TheOpponentsFieldReplaysTheirVolleysAndSticksWithoutThePlayersPraise) {
  constexpr int kFrames = 600;
  BeginMatch(GM_MATCH_AGILITY);

  std::multimap<int, std::pair<std::string, Json>> said;
  int frame = 0;
  const Scope scope;
  for (const std::string name : {"RPC_ThrowFood", "RPC_ShootStick"}) {
    const auto keep = [&, name](const Json& arguments, const CallInfo&) { said.insert({frame, {name, arguments}}); };
    peer->Client().SetCallHandler(kFieldView, name, {scope, keep});
  }
  Sight played;
  Drive().afterFrame = [&] {
    // Taken in before the count goes up, so a call is filed under the frame just run.
    Settle();
    played.Look(InGame().PlayerStage());
    ++frame;
  };
  Autoplay(Drive(), 0, kFrames * Driver::kFrameSeconds);
  Drive().afterFrame = {};
  ASSERT_THAT(played.catches, testing::SizeIs(testing::Ge(2)));
  ASSERT_TRUE(played.praised);
  Drive().Wait(4);

  // The handlers still listen during the replay, so the loop walks a copy that they can't add to.
  const auto script = said;
  Sight replayed;
  for (int at = 0; at < kFrames; ++at) {
    for (auto [each, end] = script.equal_range(at); each != end; ++each) {
      peer->Client().SendCall(kFieldView, each->second.first, CallTarget::Others, each->second.second);
      Settle();
    }
    Drive().RunFrames();
    replayed.Look(InGame().OpponentStage());
  }
  EXPECT_EQ(replayed.catches, played.catches);
  EXPECT_FALSE(replayed.praised);
  const auto speedOn = [](const StageController& field) {
    return field.GetNode().FindBelow<Stick>(Search::All)->StickSpeed();
  };
  EXPECT_EQ(speedOn(InGame().OpponentStage()), speedOn(InGame().PlayerStage()));
}

}  // namespace
}  // namespace skewer
