#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <map>
#include <set>

#include "server/backend/passwords.h"
#include "server/network/call_gate.h"
#include "server/network/handshake_turns.h"
#include "server/storage/turns.h"

namespace skewer::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Each job costs what its address's jobs cost.
std::vector<std::string> PopAll(Turns<std::string>& turns,
                                const std::map<std::string, std::chrono::microseconds>& cost) {
  std::map<std::uint64_t, std::chrono::microseconds> costOfKey;
  for (const auto& [address, spent] : cost) costOfKey[Turn::Of(address).address] = spent;
  std::vector<std::string> order;
  while (auto taken = turns.Pop()) {
    order.push_back(taken->first);
    turns.Charge(taken->second, costOfKey.at(taken->second.address));
  }
  return order;
}

TEST(Fifo, KeepsTheOrderWhileItGivesBackThePlacesThatItHasPassed) {
  // As a rota does: always some waiting, the first going to the back now and then.
  Fifo<int> fifo;
  std::vector<int> expected, taken;
  int next = 0;
  for (int round = 0; round < 500; ++round) {
    for (int i = 0; i < round % 3; ++i) fifo.Push(next), expected.push_back(next++);
    if (round % 7 == 0 && !fifo.IsEmpty()) {
      const int first = fifo.Front();
      fifo.Pop();
      fifo.Push(first);
      expected.erase(std::ranges::find(expected, first));
      expected.push_back(first);
    }
    if (!fifo.IsEmpty()) {
      taken.push_back(fifo.Front());
      EXPECT_EQ(taken.back(), expected.front());
      expected.erase(expected.begin());
      fifo.Pop();
    }
  }
  while (!fifo.IsEmpty()) {
    EXPECT_EQ(fifo.Front(), expected.front());
    expected.erase(expected.begin());
    fifo.Pop();
  }
  EXPECT_TRUE(expected.empty());
  EXPECT_GT(taken.size(), 300U);
}

TEST(Turns, AnAddressWaitsBehindItselfAndPaysForWhatItsJobsTake) {
  Turns<std::string> turns(1ms);
  for (const char* job : {"flood1", "flood2", "flood3"}) turns.Push(Turn::Of("flood"), job);
  turns.Push(Turn::Of(""), "honest");
  EXPECT_THAT(PopAll(turns, {{"flood", 1ms}, {"", 1ms}}), ElementsAre("flood1", "honest", "flood2", "flood3"));

  // A job five times as dear costs its address five turns of the others'.
  turns.Push(Turn::Of("dear"), "dear1");
  turns.Push(Turn::Of("dear"), "dear2");
  for (int i = 1; i <= 6; ++i) turns.Push(Turn::Of("cheap"), "cheap" + std::to_string(i));
  EXPECT_THAT(PopAll(turns, {{"dear", 5ms}, {"cheap", 1ms}}),
              ElementsAre("dear1", "cheap1", "cheap2", "cheap3", "cheap4", "cheap5", "dear2", "cheap6"));

  // Within an address, its accounts take turns likewise.
  for (const char* account : {"kim", "kim", "kim", "lee"}) turns.Push(Turn::Of("home", account), account);
  EXPECT_THAT(PopAll(turns, {{"home", 1ms}}), ElementsAre("kim", "lee", "kim", "kim"));
}

TEST(Turns, KeepsAnAccountsDearJobOutOfASpanTooShortForIt) {
  Turns<std::string> turns(1ms);
  turns.Push(Turn::Of("a", "kim"), "first");
  turns.Push(Turn::Of("a", "kim"), "second");
  auto taken = turns.Pop();
  turns.Charge(taken->second, 40ms);
  EXPECT_EQ(turns.Pop(4ms), std::nullopt);
  EXPECT_EQ(turns.Size(), 1);
  taken = turns.Pop(20ms);
  EXPECT_EQ(taken->first, "second");

  // Once nobody waits, the debts are forgiven: a newcomer starts afresh, though it gets the place that kim had.
  turns.Charge(taken->second, 40ms);
  turns.Push(Turn::Of("b", "lee"), "third");
  const auto third = turns.Pop(4ms);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->first, "third");
}

TEST(PasswordHasher, AnAddressThatSendsManyWaitsBehindItself) {
  std::mutex mutex;
  std::vector<std::string> order;
  std::atomic<int> left = 13;
  {
    // Real hashes, each of which takes longer than a turn.
    PasswordHasher hasher(false);
    const auto done = [&](std::string name) {
      return [&, name](auto&&) {
        const std::lock_guard lock(mutex);
        order.push_back(name);
        --left;
      };
    };
    for (int i = 0; i < 12; ++i) hasher.Hash(Turn::Of("flood"), "pw", done("flood"));
    hasher.Verify(Turn::Of("honest"), "pw", "$argon2id$nothing", done("honest"));
  }
  ASSERT_EQ(left, 0);
  // Each of the two threads had one of the flood's in hand, and may have had one more each meanwhile.
  EXPECT_LE(std::ranges::find(order, "honest") - order.begin(), 4);
}

TEST(CallGate, LetsSoManyFromOneAddressInAndTheOthersInTurnAndDropsThoseWhoLeft) {
  boost::asio::io_context io;
  CallGate gate(2, 10ms);
  std::map<std::string, CallGate::Pass> inside;
  std::set<std::string> gone;
  std::vector<std::string> entered, dropped;
  const auto run = [&] {
    io.restart();
    io.run_for(50ms);
  };
  const auto enter = [&](std::string address, std::string name) {
    boost::asio::co_spawn(
        io,
        [&, address, name]() -> boost::asio::awaitable<void> {
          std::optional<CallGate::Pass> pass = co_await gate.Enter(address, [&, name] { return gone.contains(name); });
          if (!pass) {
            dropped.push_back(name);
            co_return;
          }
          inside.emplace(name, std::move(*pass));
          entered.push_back(name);
        },
        boost::asio::detached);
    run();
  };
  for (const char* name : {"a1", "a2", "a3", "a4", "a5"}) enter("a", name);
  enter("b", "b1");
  for (const char* name : {"here1", "here2", "here3"}) enter("", name);
  EXPECT_THAT(entered, ElementsAre("a1", "a2", "b1", "here1", "here2", "here3"));

  // The next in line has gone, so the one after it comes in.
  gone.insert("a3");
  run();
  EXPECT_THAT(dropped, ElementsAre("a3"));
  entered.clear();
  for (const char* leaving : {"b1", "here1", "a1"}) {
    inside.erase(leaving);
    run();
  }
  EXPECT_THAT(entered, ElementsAre("a4"));

  // As when the server stops.
  entered.clear();
  gate.Open();
  run();
  EXPECT_THAT(entered, ElementsAre("a5"));
}

// Each goes on alone, with what it posts done before the next, and the addresses take turns.
TEST(HandshakeTurns, LetOneGoOnAtATimeInTurnsByAddress) {
  boost::asio::io_context io;
  HandshakeTurns turns(io.get_executor(), 100, 10ms, 5ms);
  std::vector<std::string> done;
  const auto wait = [&](const std::string& address, const std::string& name) {
    turns.Wait(
        address,
        [&, name] {
          done.push_back(name);
          boost::asio::post(io, [&, name] { done.push_back(name + " done"); });
        },
        [] { return false; });
  };
  wait("a", "a1");
  for (const char* name : {"a2", "a3", "a4"}) wait("a", name);
  wait("b", "b1");
  wait("", "here1");
  wait("b", "b2");
  EXPECT_THAT(done, ElementsAre("a1"));
  io.run();
  EXPECT_THAT(done, ElementsAre("a1", "a1 done", "a2", "a2 done", "b1", "b1 done", "here1", "here1 done", "a3",
                                "a3 done", "b2", "b2 done", "a4", "a4 done"));

  // With nobody waiting, the next goes at once again.
  done.clear();
  wait("b", "b3");
  EXPECT_THAT(done, ElementsAre("b3"));
}

// An address that has had its steps of the last second waits while others have theirs, and then goes only every so
// often, even alone.
TEST(HandshakeTurns, AnAddressThatConnectsAgainAndAgainWaitsForTheOthers) {
  boost::asio::io_context io;
  constexpr auto kOwedEvery = 30ms;
  HandshakeTurns turns(io.get_executor(), 2, 1s, kOwedEvery);
  std::vector<std::string> done;
  std::vector<std::chrono::steady_clock::time_point> when;
  const auto wait = [&](const std::string& address, const std::string& name) {
    turns.Wait(
        address,
        [&, name] {
          done.push_back(name);
          when.push_back(std::chrono::steady_clock::now());
        },
        [] { return false; });
  };
  for (const char* name : {"a1", "a2", "a3", "a4", "a5", "a6"}) wait("a", name);
  for (const char* name : {"b1", "b2", "b3"}) wait("b", name);
  for (const char* name : {"here1", "here2", "here3", "here4"}) wait("", name);
  io.run();
  // Without owing, b3 would have come after a4, and here4 after a5.
  EXPECT_THAT(done,
              ElementsAre("a1", "a2", "b1", "here1", "a3", "b2", "here2", "b3", "here3", "here4", "a4", "a5", "a6"));
  for (std::size_t i = done.size() - 2; i < done.size(); ++i) EXPECT_GE(when[i] - when[i - 1], kOwedEvery);
}

}  // namespace
}  // namespace skewer::server
