#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skewer {

// The game cannot go on, for example because an asset is damaged. Thrown from anywhere, it ends the program with
// its message: one plain line that says what to do.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A defect in the game or its content, such as a missing sprite, clip or text key. A player's game logs it and goes
// on; a test or a driven run fails.
void ReportFault(const std::string& message);
void ReportException(std::string_view where, const std::exception& error);

// Runs `work` and reports what it throws.
void Guard(std::string_view where, const std::function<void()>& work);

}  // namespace skewer
