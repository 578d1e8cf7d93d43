#pragma once

#include <string_view>

// What the fuzzers run, and the tests too over tests/fuzz/corpus. Each plays an input line by line and throws when
// the server breaks a promise.
namespace skewer::test {

// A line is "<call> <arguments>", made by an account that is new for each input. $KEY stands for the last key that an
// answer held, $OTHER for another account's key and $THEIRS for that of its private row.
void FuzzBackend(std::string_view input);

// A line is a digit that picks one of four peers, and then its message. One that is refused reconnects.
void FuzzRelay(std::string_view input);

}  // namespace skewer::test
