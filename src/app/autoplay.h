#pragma once

#include <functional>
#include <vector>

#include "platform/headless/driver.h"

namespace skewer {

inline constexpr float kAutoplayLimit = 600;

struct AutoplayReport {
  struct Volley {
    int level = 0;  // From 0; in a match, the throw level less one.
    int catches = 0;
    // The stick met the bomb or held back for it, or the fever or the end of the game cut the volley short.
    bool disturbed = false;
  };

  float seconds = 0;
  int score = 0;
  int fevers = 0;
  int level = 0;
  bool exploded = false;
  std::vector<Volley> volleys;
};

// Plays the player's field by taps, from when a game runs until it ends, the limit is reached or `stop` says so. It
// aims each stick as well as can be and is then early or late by a normally distributed time, with `scatterSeconds` as
// its deviation.
AutoplayReport Autoplay(Driver& driver, float scatterSeconds, float limitSeconds = kAutoplayLimit,
                        const std::function<bool()>& stop = {});

}  // namespace skewer
