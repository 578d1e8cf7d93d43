#pragma once

#include <string>
#include <string_view>

#include "base/event.h"

namespace skewer {

namespace ui {
class InputField;
}

// What the nickname popup and the tutorial's last page share.
namespace nickname {

// In UTF-16 code units.
inline constexpr int kLongest = 10;

// Not empty, not too long, without spaces or most of ASCII's punctuation, and nothing that the server refuses.
bool IsValid(std::string_view name);
// Returns what is left in the field.
std::string RemoveSpaces(ui::InputField& field);

// Asks the backend, where there is one, and tells whether the name was accepted. An accepted name is saved and shown
// before that, even if the asker has gone meanwhile.
void Change(const std::string& name, Completion<bool> done);

}  // namespace nickname
}  // namespace skewer
