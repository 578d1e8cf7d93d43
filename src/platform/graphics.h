#pragma once

// Sprites, what draws them, and the cameras and canvases they are seen through.

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/screen.h"
