#pragma once

#include <string>
#include <string_view>

// Integers that last from run to run. A change is written at once. A damaged or unreadable file reads as empty and is
// set aside, so that no change writes over it.
namespace skewer::Preferences {

// Where the file that could not be read now lies, once; then empty.
std::string TakeSetAside();

bool Has(std::string_view key);
int GetInt(std::string_view key, int absent = 0);
void SetInt(std::string_view key, int value);

}  // namespace skewer::Preferences
