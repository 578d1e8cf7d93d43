#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"

// A number drawn as a row of pictures, one for each character.
namespace skewer {

struct Sprite;
namespace ui {
class Image;
}

// Fills the slots from the right, and hides those left over.
void ShowRightAligned(const std::vector<Ref<ui::Image>>& slots, const std::vector<const Sprite*>& sprites);
// `digitSprites` holds the ten digits, and last the picture for any other character. A text too long for the slots
// shows as many nines as fit.
void ShowDigits(const std::vector<Ref<ui::Image>>& slots, const std::vector<const Sprite*>& digitSprites,
                std::string_view text);

}  // namespace skewer
