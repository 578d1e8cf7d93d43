#pragma once

#include <vector>

#include "data/tables/stage_tables.h"
#include "platform/random.h"

namespace skewer {

// A throw pattern that names its launchers one by one, where the pattern tables only give a count.
struct StageThrowPatternData {
  void SetThrowPatternData() {
    for (std::size_t i = 0; i < m_CheckThrow.size(); ++i) {
      if (m_CheckThrow[i]) m_CheckIndex.push_back(static_cast<int>(i));
    }
  }
  int GetRandomIndex() const { return Random::Pick(m_CheckIndex); }

  std::vector<bool> m_CheckThrow;
  std::vector<int> m_CheckIndex;
  THROWER_TYPE m_CanThrowerType = TT_NORMAL;
};

// A hook for the settings of a single throw.
struct ThrowData {};

}  // namespace skewer
