#pragma once

#include <string_view>

// What the fuzzers run, and the tests too over tests/fuzz/corpus. Each plays an input line by line and throws when
// the server breaks a promise.
namespace skewer::test {

// A line is "<call> <arguments>", made by an account that is new for each input. $KEY stands for the last key that an
// answer held, $OTHER for another account's key and $THEIRS for that of its private row.
void FuzzBackend(std::string_view input);
// The same with the limits that a server has by default.
void FuzzBackendAtLimits(std::string_view input);

// A line is a digit that picks one of four peers, and then its message. One that is refused reconnects.
void FuzzRelay(std::string_view input);
void FuzzRelayAtLimits(std::string_view input);

// The bytes that a client sends on one connection, after a first byte that says how many arrive at a time (0 for all
// that the server asks for): requests of the backend, which a backend serves, or an upgrade to the relay and then its
// messages.
void FuzzHttp(std::string_view input);

}  // namespace skewer::test
