#pragma once

// Scenes, nodes, components and routines: what every part of the game is made of.

#include "base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"
#include "platform/scene/scenes.h"
#include "platform/time.h"
