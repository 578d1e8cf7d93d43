/*
 * Turns an item's rating into a frame sprite, a letter and a colour, and a gas item's own data
 * into an icon tint. The Show functions write these into a card's widgets, and take them from the
 * same lookups that callers can use directly.
 */
#include "ui/common/rating_style.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace skewer::rating_style {
namespace {

struct Style {
  std::string_view letter;
  Color color = Color::White();
};

Style StyleOf(ERATING_TYPE rating) {
  constexpr Style kStyles[] = {{"D"},
                               {"C", Color::Hex(0x61FFDA)},
                               {"B", Color::Hex(0x4AB0FF)},
                               {"A", Color::Hex(0xC88CFF)},
                               {"S", Color::Hex(0xFFEB6A)}};
  // The rating is the index, so the rows must follow the enum's order from RT_NORMAL to RT_LEGEND.
  // A value outside that range gets no letter and white.
  return rating >= RT_NORMAL && rating <= RT_LEGEND ? kStyles[rating] : Style{};
}

}  // namespace

// The sprites count from 1: a rating of value 0 has "item_1".
std::string FrameName(ERATING_TYPE rating) { return "item_" + std::to_string(rating + 1); }

std::string_view Letter(ERATING_TYPE rating) { return StyleOf(rating).letter; }

Color LetterColor(ERATING_TYPE rating) { return StyleOf(rating).color; }

Color IconTint(const ItemDataBase& item) {
  // A gas item whose row is not found turns out white too.
  const GasItemData* gas = item.item_type == IT_GAS ? Game().DataManager().GetGasData(item.id) : nullptr;
  return gas ? gas->icon_color : Color::White();
}

void ShowFrame(ui::Image& frame, ERATING_TYPE rating) { frame.sprite = LobbySprite(FrameName(rating)); }

void ShowLetter(ui::Label& label, ERATING_TYPE rating) {
  label.text = Letter(rating);
  label.style.color = LetterColor(rating);
}

void ShowIcon(ui::Image& icon, const ItemDataBase& item) {
  icon.sprite = IconSprite(item.icon_name);
  icon.color = IconTint(item);
}

}  // namespace skewer::rating_style
