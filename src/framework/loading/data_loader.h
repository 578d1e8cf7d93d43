#pragma once

#include "platform/scene/component.h"

namespace skewer {

// Starts the reading of the tables and the player's records for the loading screen, and says how far it has come.
class DataLoader final : public Component {
 public:
  void LoadInGameData();
  // The last table's step does this by itself.
  void LoadBackEndData();

  // From 0 to 1. Without the backend everything was read at start-up, so both are 1.
  float GetInGameDataLoadingRate() const;
  float GetBackEndDataLoadingRate() const;
};

}  // namespace skewer
