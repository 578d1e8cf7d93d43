#pragma once

#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/skeleton.h"

namespace skewer {

// Loops any of the animations but the first, which is a dancer's rest.
inline void PlayRandomDance(Skeleton& dancer, const std::vector<std::string>& animations) {
  dancer.SetAnimation(0, animations.at(Random::Cosmetic().Range(1, static_cast<int>(animations.size()))), true);
}

}  // namespace skewer
