#pragma once

#include <memory>
#include <string_view>

// What the fuzzers of the game run, and the tests too over tests/fuzz/corpus. Each throws when the game breaks a
// promise or reports a fault.
namespace skewer::test {

// The game with its managers and no screen, which talks to a stand-in server on loopback that says what an input
// says. There is one engine at a time, so a test keeps this only while it plays the inputs.
class FuzzedGame {
 public:
  FuzzedGame();
  ~FuzzedGame();

  // Lines that the relay sends to the game's client, one message each, as a rival's messages arrive through it.
  // Calls are heard by receivers of the match's calls, whose records go to the game's reading of a peer's record.
  void Peer(std::string_view input);
  // A first byte that picks a request of the game, and then the raw HTTP answer that the server gives to it.
  void Answer(std::string_view input);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

void FuzzPeer(std::string_view input);
void FuzzAnswers(std::string_view input);

// The files of a save folder, each after a line "=== NAME": the name of a record's table, "commit.journal",
// "preferences" or "receipts". A fresh game reads them all, as one does at its start; it needs no FuzzedGame.
void FuzzSaves(std::string_view input);

}  // namespace skewer::test
