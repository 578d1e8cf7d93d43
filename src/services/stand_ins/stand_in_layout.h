#pragma once

#include "platform/ui/builder.h"

// The screens that a phone's own services would bring. Each is a canvas over the game.
namespace skewer {

class HouseClip;
class SandboxStore;

SandboxStore& BuildSandboxStore(ui::Builder parent);
HouseClip& BuildHouseClip(ui::Builder parent);

}  // namespace skewer
