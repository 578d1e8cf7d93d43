#pragma once

// Labels, images, controls and layouts for the nodes below a Canvas, and the Builder that screens are made with.

#include "platform/graphics.h"
#include "platform/scene.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_view.h"
