/*
 * Draws a text as pictures: ShowDigits turns characters into sprites, and ShowRightAligned gives
 * them to the slots.
 */
#include "ui/common/dormant/digit_row.h"

#include "platform/scene.h"
#include "platform/ui/image.h"

namespace skewer {
namespace {

constexpr std::string_view kLargestNumber = "9,999,999";

}  // namespace

void ShowRightAligned(const std::vector<Ref<ui::Image>>& slots, const std::vector<const Sprite*>& sprites) {
  // Signed, so it may go below zero. With 5 slots and 3 sprites it is 2: slots 0 and 1 hide, and
  // slot 2 takes sprite 0.
  const std::ptrdiff_t unused = std::ssize(slots) - std::ssize(sprites);
  for (std::ptrdiff_t i = 0; i < std::ssize(slots); ++i) {
    slots[i]->GetNode().SetActive(i >= unused);
    if (i >= unused) slots[i]->sprite = sprites[i - unused];
  }
}

void ShowDigits(const std::vector<Ref<ui::Image>>& slots, const std::vector<const Sprite*>& digitSprites,
                std::string_view text) {
  // For 5 slots, "12,345" becomes "9,999".
  if (text.size() > slots.size()) text = kLargestNumber.substr(0, slots.size());
  std::vector<const Sprite*> sprites;
  for (const char each : text) {
    sprites.push_back(each >= '0' && each <= '9' ? digitSprites.at(each - '0') : digitSprites.back());
  }
  ShowRightAligned(slots, sprites);
}

}  // namespace skewer
