#pragma once

#include "data/game_types.h"
#include "platform/headless/driver.h"

namespace skewer {

// Seeded matches against the bot, one after another in a game that has reached its title, each played by autoplay
// with the starting equipment and no skills: the measure of how strong the bot is on each map. The lobby does not
// wait for a rival and there is no result screen, whose rewards would make each match depend on those before it.
class BotMatches {
 public:
  struct Outcome {
    bool won = false;
    // Catches in the agility match, the score in the skill match.
    int mine = 0;
    int bots = 0;
  };

  explicit BotMatches(Driver& driver);

  static int MapCount();
  // The map counts from 1.
  Outcome Play(int map, GAME_MODE mode, float scatterSeconds, int seed);

 private:
  Driver& m_driver;
};

}  // namespace skewer
