#pragma once

#include <string>
#include <string_view>

#include "base/math.h"
#include "data/game_types.h"

namespace skewer {

struct ItemDataBase;
namespace ui {
class Image;
class Label;
}  // namespace ui

// How every card shows an item and its rating.
namespace rating_style {

// "item_1" to "item_6", of the lobby atlas.
std::string FrameName(ERATING_TYPE rating);
// "D" to "S"; empty for RT_NONE.
std::string_view Letter(ERATING_TYPE rating);
Color LetterColor(ERATING_TYPE rating);
// A gas item's own colour, and white for anything else.
Color IconTint(const ItemDataBase& item);

void ShowFrame(ui::Image& frame, ERATING_TYPE rating);
// An item without a rating leaves the label empty.
void ShowLetter(ui::Label& label, ERATING_TYPE rating);
// The sprite and its tint.
void ShowIcon(ui::Image& icon, const ItemDataBase& item);

}  // namespace rating_style
}  // namespace skewer
