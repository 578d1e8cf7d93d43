#pragma once

#include "platform/scene.h"

namespace skewer {

class StageController;

// Where the opponent's field shows in a match, in screen positions.
inline const Rect kOpponentInset{{304, 164}, {624, 344}};

enum class FieldSide { Player, Opponent };

// One field with its camera, background, launchers and sticks. Its centre line is the world's y = 0.
StageController& BuildField(Node& parent, FieldSide side);

}  // namespace skewer
