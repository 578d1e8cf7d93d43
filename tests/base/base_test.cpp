#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/curve.h"
#include "base/event.h"
#include "base/files.h"
#include "base/json_mapping.h"
#include "base/log.h"
#include "base/text.h"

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
  EXPECT_THAT([&] { return ref->value; }, ThrowsMessage<std::logic_error>(HasSubstr("Thing")));
}

TEST(Event, SurvivesHandlersThatChangeIt) {
  auto event = std::make_unique<Event<int>>();
  Scope first, removed, last;
  auto doomed = std::make_unique<Scope>();
  std::vector<std::string> calls;
  event->Subscribe(first, [&](int) {
    calls.push_back("first");
    event->Unsubscribe(first);
    event->Unsubscribe(removed);
    event->Subscribe(last, [&](int) { calls.push_back("added"); });
    doomed.reset();
  });
  event->Subscribe(removed, [&](int) { calls.push_back("removed"); });
  event->Subscribe(*doomed, [&](int) { calls.push_back("doomed"); });
  event->Subscribe(last, [&](int round) {
    calls.push_back("last");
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
  EXPECT_EQ(ToJson(FromJson<Bag>(Json::Parse(text))).Dump(), text);
  EXPECT_EQ(FromJson<Bag>(Json::Parse("{}")).weight, 2);
}

TEST(JsonMapping, SaysWhereAValueIsWrong) {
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
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aЖ꼬🍢")), "aЖ꼬🍢");
  EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE3\x81"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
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
  WriteFileSafely(path + ".tmp", "half");
  WriteFileSafely(path, "secret", FileAccess::OwnerOnly);
  struct stat status{};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadFile(path), "secret");
  EXPECT_THROW(WriteFileSafely(path + "/below", ""), std::system_error);
}

TEST(Files, AJournalIsCompletedOrDiscardedAndAFileThatFailsHoldsUpNoOther) {
  const TemporaryFolder folder;
  const std::string journal = folder.Path() + "/commit.journal", a = folder.Path() + "/a", b = folder.Path() + "/b";
  WriteFileSafely(a, "old a");
  WriteFileSafely(b, "old b");

  // Torn by a crash while it was written: nothing of it happens.
  WriteFileSafely(journal, R"({"mark": "skewer-journal-1", "files": [{"name": "a", "contents": "torn)");
  EXPECT_TRUE(FinishWritesTogether(journal));
  EXPECT_EQ(ReadFile(a), "old a");
  EXPECT_FALSE(FileExists(journal));

  WriteFilesTogether(journal, {{a, "new a"}, {b, "new b"}});
  EXPECT_EQ(ReadFile(a), "new a");
  EXPECT_EQ(ReadFile(b), "new b");
  EXPECT_FALSE(FinishWritesTogether(journal));

  // A folder stands where the first file belongs.
  std::filesystem::remove(a);
  std::filesystem::create_directories(a + "/inside");
  EXPECT_THROW(WriteFilesTogether(journal, {{a, "newer a"}, {b, "newer b"}}), std::system_error);
  EXPECT_EQ(ReadFile(b), "newer b");
  std::filesystem::remove_all(a);
  EXPECT_TRUE(FinishWritesTogether(journal));
  EXPECT_EQ(ReadFile(a), "newer a");
  EXPECT_FALSE(FileExists(journal));
}

}  // namespace
}  // namespace skewer
