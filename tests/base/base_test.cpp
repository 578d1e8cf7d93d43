/*
 * Pins down the base library where it is easiest to break: targets that vanish during a call,
 * malformed input, and writes that stop half way. The tests are independent, and those that touch
 * the disk work in a temporary folder of their own. The journal tests follow one commit protocol
 * through its cases: completed, waiting for a later finish, failed before it was durable, and
 * refused because of its contents.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/curve.h"
#include "base/event.h"
#include "base/files.h"
#include "base/json.h"
#include "base/json_mapping.h"
#include "base/log.h"
#include "base/text.h"
#include "support/fault_moments.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Thing : Referable {
  int value = 7;
};

TEST(Ref, EmptiesWithItsTargetAndThenThrows) {
  auto thing = std::make_unique<Thing>();
  const Ref<Thing> ref = *thing;
  EXPECT_EQ(ref->value, 7);
  thing.reset();
  EXPECT_FALSE(ref);
  // The message must name the target's type, which is what tells a reader of a log which reference
  // was empty.
  EXPECT_THAT([&] { return ref->value; }, ThrowsMessage<std::logic_error>(HasSubstr("Thing")));
}

// Round 1 runs "first", which drops itself, "removed" and "doomed" and adds a handler; then "last"
// runs, and the added one has to wait for the next round. Round 2 runs "last", which destroys the
// event, so "added" is not reached. That leaves first, last, last.
TEST(Event, SurvivesHandlersThatChangeIt) {
  auto event = std::make_unique<Event<int>>();
  Scope first, removed, last;
  auto doomed = std::make_unique<Scope>();
  std::vector<std::string> calls;
  event->Subscribe(first, [&](int) {
    calls.push_back("first");
    // The handler unsubscribes itself and goes on using its captures, so the event must keep the
    // running function alive until it returns.
    event->Unsubscribe(first);
    event->Unsubscribe(removed);
    event->Subscribe(last, [&](int) { calls.push_back("added"); });
    doomed.reset();
  });
  event->Subscribe(removed, [&](int) { calls.push_back("removed"); });
  event->Subscribe(*doomed, [&](int) { calls.push_back("doomed"); });
  event->Subscribe(last, [&](int round) {
    calls.push_back("last");
    // Raise is still on the stack here and may not touch the event's members after this handler
    // returns.
    if (round == 2) event.reset();
  });
  event->Raise(1);
  event->Raise(2);
  EXPECT_THAT(calls, ElementsAre("first", "last", "last"));
}

enum class Kind { Plain, Fancy };
struct Item {
  int id = 0;
  Kind kind = Kind::Plain;
  SKEWER_RECORD(Item, (), id, kind);
};
// The record names Item as its base, and the base's fields come first in the JSON: id and kind,
// then items.
struct Bag : Item {
  std::vector<Item> items;
  std::shared_ptr<Item> held;
  Vec2 size{0};
  float weight = 2;
  SKEWER_RECORD(Bag, (Item), items, held, size, weight);
};

TEST(JsonMapping, RoundTripsInDeclarationOrder) {
  const std::string text =
      R"({"id":1,"kind":1,"items":[{"id":2,"kind":0}],"held":null,"size":{"x":0.1,"y":3.0},"weight":2.0})";
  // Comparing text rather than values also fixes the key order, enums as numbers, an empty pointer
  // as null, and 0.1f printed as 0.1.
  EXPECT_EQ(ToJson(FromJson<Bag>(Json::Parse(text))).Dump(), text);
  // A missing key leaves the member's initial value in place.
  EXPECT_EQ(FromJson<Bag>(Json::Parse("{}")).weight, 2);
}

TEST(JsonMapping, SaysWhereAValueIsWrong) {
  // The path leads from the outer key to the wrong value, with indices from 0, so the second item
  // is [1]. 4294967296 is 2 to the 32nd, too large for the int it is meant for.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"items":[{},{"id":"2"}]})", "items: [1]: id: expected a whole number"},
      {R"({"id":4294967296})", "id: number out of range"},
      {R"({"id":)", "malformed"},
      {std::string(100, '['), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Bag>(Json::Parse(text)); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

TEST(Text, DecodesUtf8AndReplacesWhatIsMalformed) {
  // These characters take one, two, three and four bytes, so every length of UTF-8 sequence is
  // covered.
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aЖ꼬🍢")), "aЖ꼬🍢");
  // Each bad byte gives one replacement: two for the overlong C0 80, and two for E3 81, which
  // lacks its third byte. The z between them survives.
  EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE3\x81"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  // The slope changes sharply at 0.1 and 0.9, where a plain smooth spline would swing above 1.1.
  // The loop also asks from -0.1 to 1.1, beyond both end keys, and the bound leaves 0.0001 for
  // rounding.
  const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
  for (int i = -10; i <= 110; ++i)
    EXPECT_THAT(curve.Evaluate(i / 100.0f), testing::AllOf(testing::Ge(0), testing::Le(1.1001f)));
}

TEST(Log, HoldsBackAWarningThatRepeatsButNoOtherLine) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/log";
  log::Open({.file = file});
  for (int i = 0; i < 100; ++i) log::Warning("Cannot accept a connection: {}", "Too many open files");
  log::Error("The disk is full");
  for (int i = 0; i < 3; ++i) log::Info("Success Update {}", "UserInfoData");
  // The log is closed before it is read, so that all its lines are in the file.
  log::Close();
  const std::string written = ReadFile(file).value();
  const auto count = [&](std::string_view line) {
    int found = 0;
    for (std::size_t at = written.find(line); at != std::string::npos; at = written.find(line, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("Cannot accept a connection: Too many open files"), 1);
  EXPECT_EQ(count("The disk is full"), 1);
  EXPECT_EQ(count("Success Update UserInfoData"), 3);

  // A new log has nothing in it to repeat.
  log::Open({.file = file + "2"});
  log::Warning("Cannot accept a connection: {}", "Too many open files");
  log::Close();
  EXPECT_THAT(ReadFile(file + "2").value(), HasSubstr("Cannot accept a connection"));
}

TEST(Files, ASecretIsPrivateEvenOverALeftoverFromACrash) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/deep/token";
  // The leftover was created with ordinary access. Reusing it as it stands would pass its wider
  // mode on to the secret.
  WriteFileSafely(path + ".tmp", "half");
  WriteFileSafely(path, "secret", FileAccess::OwnerOnly);
  struct stat status{};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadFile(path), "secret");
  // The token is a file, so no folder can be made in its place and the error must come out as an
  // exception.
  EXPECT_THROW(WriteFileSafely(path + "/below", ""), std::system_error);
}

TEST(Files, AJournalStandsOnceWrittenAndNoLaterWriteIsUndoneByIt) {
  const TemporaryFolder folder;
  const std::string journal = folder.Path() + "/commit.journal", a = folder.Path() + "/a", b = folder.Path() + "/b";
  WriteFileSafely(a, "old a");
  WriteFileSafely(b, "old b");
  EXPECT_TRUE(WriteFilesTogether(journal, {{a, "new a"}, {b, "new b"}}));
  EXPECT_EQ(ReadFile(a), "new a");
  EXPECT_EQ(ReadFile(b), "new b");
  // A commit that completed leaves no journal behind, so there is nothing to finish.
  EXPECT_EQ(FinishWritesTogether(journal).kind, JournalOutcome::Nothing);

  // A folder stands where the first file belongs: the writes wait in the journal, and the other file is written.
  std::filesystem::remove(a);
  // The inner folder keeps "a" from being empty, so removing it as an empty folder cannot clear
  // the way either.
  std::filesystem::create_directories(a + "/inside");
  EXPECT_FALSE(WriteFilesTogether(journal, {{a, "newer a"}, {b, "newer b"}}));
  EXPECT_EQ(ReadFile(b), "newer b");
  // A later write of one file goes by the journal too, so that completing it does not put back the older contents.
  EXPECT_FALSE(WriteFilesTogether(journal, {{b, "newest b"}}));
  EXPECT_EQ(ReadFile(b), "newest b");
  // The folder still blocks "a", so finishing fails again and the journal has to remain for the
  // next attempt.
  EXPECT_THROW(FinishWritesTogether(journal), std::system_error);

  std::filesystem::remove_all(a);
  // With the way clear, the journal supplies "newer a". Had "newest b" bypassed it, this step
  // would have put "newer b" back.
  EXPECT_EQ(FinishWritesTogether(journal).kind, JournalOutcome::Completed);
  EXPECT_EQ(ReadFile(a), "newer a");
  EXPECT_EQ(ReadFile(b), "newest b");
  EXPECT_FALSE(FileExists(journal));
}

TEST(Files, AJournalThatCannotBeMadeDurableLeavesEveryFileAsItWas) {
  struct Case {
    const char* where;
    int at;
    int error;
  };
  // The journal's own write, its sync, its rename, and the sync of the folder after the rename.
  for (const Case& fault :
       {Case{"write", 1, ENOSPC}, Case{"sync", 1, EIO}, Case{"rename", 1, EIO}, Case{"sync", 2, EIO}}) {
    SCOPED_TRACE(std::string(fault.where) + " " + std::to_string(fault.at));
    const TemporaryFolder folder;
    const std::string journal = folder.Path() + "/commit.journal", a = folder.Path() + "/a", b = folder.Path() + "/b";
    WriteFileSafely(a, "old a");
    WriteFileSafely(b, "old b");
    // The `at`th moment of that place fails, with that error.
    fault_moments::Watch(
        {.fault = fault_moments::Fault::FailOnce, .at = fault.at, .error = fault.error, .only = fault.where});
    try {
      WriteFilesTogether(journal, {{a, "new a"}, {b, "new b"}});
      // Reached only if nothing was thrown; without it a fault that never struck would go
      // unnoticed.
      ADD_FAILURE() << "no failure";
    } catch (const std::system_error& error) {
      EXPECT_EQ(error.code().value(), fault.error);
    }
    // Watching ends before the checks and the folder's removal, so that neither can meet the
    // fault.
    fault_moments::StopWatching();
    EXPECT_EQ(ReadFile(a), "old a");
    EXPECT_EQ(ReadFile(b), "old b");
    EXPECT_FALSE(FileExists(journal));
    EXPECT_FALSE(FileExists(journal + ".tmp"));
  }
}

TEST(Files, AJournalOfAnythingButItsFoldersOwnFilesIsSetAsideAndWritesNothing) {
  const auto entry = [](std::string_view name) {
    // Dump quotes and escapes the name, so even one with a NUL makes valid JSON and is judged as a
    // name, not as a syntax error.
    return R"({"mark": "skewer-journal-1", "files": [{"name": )" + Json(std::string(name)).Dump() +
           R"(, "contents": "outside"}]})";
  };
  struct Case {
    const char* what;
    std::string journal;
  };
  // The length 16 keeps the bytes after the NUL, which a C string would drop, leaving the accepted
  // name "a". "lock" is a plain name but fails the predicate below, and the empty journal of the
  // last case stands for a folder at the journal's path.
  const Case cases[] = {
      {"torn", R"({"mark": "skewer-journal-1", "files": [{"name": "a", "contents": "torn)"},
      {"not a journal", R"({"files": []})"},
      {"the parent", entry("..")},
      {"a way out", entry("a/../../escaped")},
      {"a way out that starts at home", entry("x/../../../escaped")},
      {"an absolute path", entry("/tmp/escaped")},
      {"a name with a NUL", entry(std::string("a\0/../../escaped", 16))},
      {"a name below a link", entry("link/escaped")},
      {"a name the game never writes", entry("lock")},
      {"a folder", ""},
  };
  for (const Case& hostile : cases) {
    SCOPED_TRACE(hostile.what);
    const TemporaryFolder outer;
    // Two levels below the outer folder, so that escapes land where they can be looked for:
    // "a/../../escaped" would be save/escaped, and "x/../../../escaped" would be escaped in the
    // outer folder itself.
    const std::string folder = outer.Path() + "/save/Data", journal = folder + "/commit.journal";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(outer.Path() + "/elsewhere");
    std::filesystem::create_directory_symlink(outer.Path() + "/elsewhere", folder + "/link");
    WriteFileSafely(folder + "/a", "old a");
    if (hostile.journal.empty()) {
      std::filesystem::create_directories(journal + "/inside");
    } else {
      WriteFileSafely(journal, hostile.journal);
    }

    const JournalOutcome outcome =
        FinishWritesTogether(journal, FileAccess::Everyone, [](std::string_view name) { return name == "a"; });
    EXPECT_EQ(outcome.kind, JournalOutcome::SetAside);
    EXPECT_FALSE(std::filesystem::exists(journal));
    // Setting aside moves the journal out of the way but keeps it, under the path that the outcome
    // reports.
    EXPECT_TRUE(std::filesystem::exists(outcome.copy)) << outcome.copy;
    EXPECT_EQ(ReadFile(folder + "/a"), "old a");
    for (const std::string& escaped : {outer.Path() + "/escaped", outer.Path() + "/save/escaped",
                                       outer.Path() + "/elsewhere/escaped", std::string("/tmp/escaped")}) {
      EXPECT_FALSE(std::filesystem::exists(escaped)) << escaped;
    }
  }
}

}  // namespace
}  // namespace skewer
