#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skewer {

struct Sprite;

// ("digit_{}", 0, 2) gives "digit_0", "digit_1" and "digit_2".
std::vector<std::string> NumberedNames(std::string_view pattern, int first, int last);
std::vector<const Sprite*> NumberedSprites(std::string_view pattern, int first, int last);

}  // namespace skewer
