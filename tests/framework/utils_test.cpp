/*
 * Pins down the helpers that turn numbers, placeholders, hex codes and CSV files into values, and
 * those that pick at random. The formatting and colour tests compare exact results for chosen
 * inputs, with the limits and malformed cases next to the ordinary ones. The CSV test writes a
 * real file into a temporary folder that serves as both data and asset directory. The random tests
 * run on the EngineTest fixture and check properties that hold whatever is drawn.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "framework/text_format.h"
#include "framework/utils_class.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(NumberFormats, AmountsOfGoodsAreShort) {
  // Thousands are cut to five characters, sign included: 12'345 gives 12.34 and -12'345 gives
  // -12.3. From a million on the value is rounded, so 999'999'900 gives 1000 B. The suffix counts
  // groups of three zeros: 1e126 is group 42, AP, and 1e129 prints the number 43 itself.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {0.5, ""},
      {999, "999"},
      {999.9, "999"},
      {1000, "1.000 A"},
      {12'345, "12.34 A"},
      {123'456, "123.4 A"},
      {999'999, "999.9 A"},
      {1'000'000, "1.000 B"},
      {1'234'500, "1.235 B"},
      {1'234'567, "1.235 B"},
      {999'999'900, "1000 B"},
      {-12'345, "-12.3 A"},
      {1e78, "1.000 Z"},
      {1e81, "1.000 AA"},
      {1e126, "1.000 AP"},
      {1e129, "1.000 43"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(UtilsClass::DoubleToString(value), text) << value;

  EXPECT_EQ(UtilsClass::DoubleToUnitString(-9999.5), "-9999");
  EXPECT_EQ(UtilsClass::DoubleToUnitString(123'456), "12만 3456");
  // Two units at most are shown and the second is rounded: 2345.6789 becomes 2346.
  EXPECT_EQ(UtilsClass::DoubleToUnitString(123'456'789), "1억 2346만");
}

TEST(NumberFormats, AScoreOnScreenIsNeverBlank) {
  EXPECT_EQ(UtilsClass::ConvertThousandUnit(1'234'567), "1,234,567");
  EXPECT_EQ(UtilsClass::ConvertThousandUnit(0), "");
  EXPECT_EQ(FormatScore(0), "0");
  EXPECT_EQ(FormatScore(999), "999");
  EXPECT_EQ(FormatScore(-123'456), "-123,456");
  EXPECT_EQ(FormatTwoDecimals(1234.5), "1,234.50");
}

TEST(NumberFormats, ACountdownNeitherWrapsNorGoesNegative) {
  EXPECT_EQ(UtilsClass::ConvertFloatToTime(59.99f), "00:00:59");
  EXPECT_EQ(UtilsClass::ConvertFloatToTime(3725.9f), "01:02:05");
  // A full day of 86,400 seconds wraps to zero here, whereas FormatCountdown lets the hours run
  // past 24.
  EXPECT_EQ(UtilsClass::ConvertFloatToTime(86'400), "00:00:00");
  EXPECT_EQ(FormatCountdown(3725), "01:02:05");
  EXPECT_EQ(FormatCountdown(49 * 3600), "49:00:00");
  EXPECT_EQ(FormatCountdown(-5), "00:00:00");
}

TEST(Placeholders, AreFilledOnceAndTolerateAnyBraces) {
  EXPECT_EQ(FormatPlaceholders("{1} beat {0}, {1}!", {"Kim", "Ann"}), "Ann beat Kim, Ann!");
  // Inserted text is not scanned again, so an argument that looks like a placeholder stays as it
  // is.
  EXPECT_EQ(FormatPlaceholders("{0} and {1}", {"{1}", "x"}), "{1} and x");
  EXPECT_EQ(FormatPlaceholders("{{0}} {{{0}}}", {"x"}), "{0} {x}");
  EXPECT_EQ(FormatPlaceholders("{2} {name} {} {", {"x"}), "{2} {name} {} {");
}

TEST(HexColours, TakeSixOrEightDigitsAndFallBackToWhite) {
  EXPECT_EQ(UtilsClass::GetColorByHexCode("61FFDA"), Color::Hex(0x61FFDA));
  EXPECT_EQ(UtilsClass::GetColorByHexCode("#61ffda"), Color::Hex(0x61FFDA));
  EXPECT_EQ(UtilsClass::GetColorByHexCode("61FFDA00"), Color::Hex(0x61FFDA, 0));
  // "tomato" has six characters but they are not all hex digits; the last two codes have five and
  // nine digits.
  for (const char* code : {"", "tomato", "61FFD", "61FFDA001"}) {
    EXPECT_EQ(UtilsClass::GetColorByHexCode(code), Color::White()) << code;
  }
}

TEST(CommaSeparatedText, IsKeyedByItsFirstLine) {
  const TemporaryFolder assets;
  const Driver driver({.dataDir = assets.Path(), .assetDir = assets.Path()});
  // The last row has no second cell, yet its line must still carry the "price" key with an empty
  // value.
  WriteFileSafely(assets.Path() + "/Data/Menu.csv", "food,price\r\ntaco,3\r\nwater\r\n");
  using Line = std::map<std::string, std::string>;
  EXPECT_THAT(UtilsClass::ConvertCsvFileToJsonObject("Data/", "Menu"),
              ElementsAre(Line{{"food", "taco"}, {"price", "3"}}, Line{{"food", "water"}, {"price", ""}}));
}

using RandomPicks = EngineTest;

TEST_F(RandomPicks, FollowTheirWeights) {
  int picks[3] = {};
  // Index 0 holds a quarter of the total weight, so 1000 of 4000 picks are expected. The tolerance
  // of 120 is over four standard deviations, about 27 each.
  for (int i = 0; i < 4000; ++i) ++picks[UtilsClass::GetRandomIndex({1, 0, 3})];
  EXPECT_NEAR(picks[0], 1000, 120);
  EXPECT_EQ(picks[1], 0);
  // With no weight at all the last index comes back, and an empty list gives -1.
  EXPECT_EQ(UtilsClass::GetRandomIndex({0, 0}), 1);
  EXPECT_EQ(UtilsClass::GetRandomIndex({}), -1);
}

TEST_F(RandomPicks, AreDistinctAndRunOutWithTheRange) {
  EXPECT_THAT(UtilsClass::GetRandIdxList(5, 3), UnorderedElementsAre(0, 1, 2));
  EXPECT_THAT(UtilsClass::GetRandIdxList(3, 0), ElementsAre());
}

TEST_F(RandomPicks, ShuffleAListWithoutLosingAnything) {
  const std::vector<int> sorted = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<int> shuffled = sorted;
  UtilsClass::ShuffleList(shuffled);
  EXPECT_NE(shuffled, sorted);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
}

TEST_F(RandomPicks, MakeAnIdentifierThatFitsANickname) {
  const std::string id = UtilsClass::GetUniqueID();
  // The prefix, eight digits and the dash take 14 characters, which leaves six for the rest.
  EXPECT_LE(id.size(), 20u);
  EXPECT_THAT(id, testing::MatchesRegex("10-0-[0-9A-F]{8}-[0-9A-F-]+"));
}

}  // namespace
}  // namespace skewer
