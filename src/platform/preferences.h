#pragma once

#include <string_view>

// Integers that last from run to run. A change is written at once; a damaged file reads as empty.
namespace skewer::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int absent = 0);
void SetInt(std::string_view key, int value);

}  // namespace skewer::Preferences
