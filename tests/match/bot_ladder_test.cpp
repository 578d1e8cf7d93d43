#include "app/bot_matches.h"

#include <algorithm>
#include <vector>

#include "support/game_test.h"

namespace skewer {
namespace {

constexpr int kSeeds = 8;
constexpr float kHand = 0.06f;

struct Row {
  int wins = 0;
  // The median over the matches of the bot's catches (agility) or score (skill) for each of the player's.
  float share = 0;
};

// A few seeded matches, so only the ladder's shape with wide margins: bench/matches_bench.cpp measures it whole.
class BotLadder : public GameTest {
 protected:
  BotLadder() { options.local = true; }

  Row PlayRow(BotMatches& matches, int map, GAME_MODE mode) {
    Row row;
    std::vector<float> shares;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      const BotMatches::Outcome outcome = matches.Play(map, mode, kHand, seed);
      row.wins += outcome.won;
      shares.push_back(float(outcome.bots) / float(std::max(outcome.mine, 1)));
    }
    std::ranges::sort(shares);
    row.share = (shares[kSeeds / 2 - 1] + shares[kSeeds / 2]) / 2;
    return row;
  }
};

TEST_F(BotLadder, ANewcomerWinsMostMatchesOnTheFirstMapAndTheBotGrowsStrongerMapByMap) {
  BotMatches matches(StartAtTitle());
  ASSERT_EQ(BotMatches::MapCount(), 5);

  const Row agility[] = {PlayRow(matches, 1, GM_MATCH_AGILITY), PlayRow(matches, 3, GM_MATCH_AGILITY),
                         PlayRow(matches, 5, GM_MATCH_AGILITY)};
  EXPECT_GE(agility[0].wins, kSeeds - 2);
  EXPECT_LE(agility[2].wins, agility[0].wins - 3);
  EXPECT_LT(agility[0].share + 0.05f, agility[1].share);
  EXPECT_LT(agility[1].share + 0.05f, agility[2].share);

  // A skill match's score swings too widely for the middle map to be told apart in so few.
  const Row skill[] = {PlayRow(matches, 1, GM_MATCH_SKILL), PlayRow(matches, 5, GM_MATCH_SKILL)};
  EXPECT_GE(skill[0].wins, kSeeds - 2);
  EXPECT_LE(skill[1].wins, skill[0].wins - 3);
  EXPECT_LT(skill[0].share + 0.2f, skill[1].share);
}

}  // namespace
}  // namespace skewer
