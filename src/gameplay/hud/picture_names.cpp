/*
 * Expands a numbered pattern over a range that includes both ends, into names or into the sprites
 * of those names.
 */
#include "gameplay/hud/picture_names.h"

#include <fmt/format.h>

#include "platform/graphics/sprite.h"

namespace skewer {

std::vector<std::string> NumberedNames(std::string_view pattern, int first, int last) {
  std::vector<std::string> names;
  // A first number above the last gives an empty list.
  for (int number = first; number <= last; ++number) names.push_back(fmt::format(fmt::runtime(pattern), number));
  return names;
}

std::vector<const Sprite*> NumberedSprites(std::string_view pattern, int first, int last) {
  std::vector<const Sprite*> sprites;
  // The sprite for a number is at index number - first.
  for (const std::string& name : NumberedNames(pattern, first, last)) sprites.push_back(Sprites::Get(name));
  return sprites;
}

}  // namespace skewer
