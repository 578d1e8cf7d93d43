/*
 * Checks the two halves of baking: expanding SVG markup with templates, icons and variables, and
 * packing boxes into pages. The markup tests go through Expanded, which wraps a fragment in an svg
 * element and supplies a small in-memory library. The packer test needs no expected layout, since
 * it checks the properties that any good layout has.
 */
#include <gmock/gmock.h>

#include <random>

#include "bake/markup.h"
#include "bake/packer.h"

namespace skewer::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

std::string Expanded(const std::string& content, const Variables& variables = {}) {
  // "dot" has a default for radius but none for colour, and "loop" includes itself without end.
  const Variables templates = {{"dot", R"(<svg><circle r="{{radius|4}}" fill="{{colour}}"/></svg>)"},
                               {"loop", R"(<svg><include template="loop"/></svg>)"}};
  // Each icon name gets this same drawing, so two icons always bring the same gradient id "a".
  const Library library{
      .findTemplate = [&](const std::string& name) { return templates.at(name); },
      .findIcon =
          [](const std::string&) {
            return R"svg(<svg viewBox="0 0 9 9"><linearGradient id="a"/><g fill="url(#a)"/></svg>)svg";
          }};
  return Expand(R"(<svg width="8" height="8">)" + content + "</svg>", variables, library);
}

TEST(Markup, PassesVariablesDownToIncludes) {
  // The first dot takes teal through shade and falls back to radius 4. The second sets 9, and its
  // ink is not among the variables given here, so Expand has to know that colour itself.
  EXPECT_THAT(Expanded(R"(<include template="dot" colour="{{shade}}"/><include template="dot" radius="9" )"
                       R"(colour="{{ink}}"/>)",
                       {{"shade", "teal"}}),
              AllOf(HasSubstr(R"(r="4" fill="teal")"), HasSubstr(R"(r="9" fill="#3B2023")")));
}

TEST(Markup, KeepsTheGradientsOfTwoIconsApart) {
  EXPECT_THAT(Expanded(R"(<use href="#noto-fig"/><use href="#noto-pear"/>)"),
              AllOf(HasSubstr(R"(id="fig.a")"), HasSubstr("url(#fig.a)"), HasSubstr(R"(id="pear.a")"),
                    HasSubstr("url(#pear.a)")));
}

TEST(Markup, RefusesBrokenSources) {
  // In order: a variable with neither value nor default, endless inclusion, and braces that never
  // close.
  for (const char* content : {R"(<include template="dot"/>)", R"(<include template="loop"/>)", "{{ink"}) {
    EXPECT_THROW(Expanded(content), std::runtime_error) << content;
  }
}

TEST(Packer, FillsPagesTightlyWithoutOverlap) {
  constexpr int kWidth = 512, kHeight = 384;
  // A fixed seed gives the same boxes on every run, so a failure can be repeated.
  std::mt19937 random(1);
  std::vector<Box> boxes(400);
  double area = 0;
  for (Box& box : boxes) {
    box = {int(random() % 120 + 1), int(random() % 80 + 1)};
    area += box.width * box.height;
  }

  // Pages must be about 90% full, with one page to spare. For a total area of 1,000,000 that is
  // 1,000,000 / 176,947 + 1 = 6.65, so at most 6 pages.
  EXPECT_LE(Pack(boxes, kWidth, kHeight), area / (0.9 * kWidth * kHeight) + 1);
  for (const Box& a : boxes) {
    ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= kWidth && a.y + a.height <= kHeight);
    for (const Box& b : boxes) {
      // Two boxes on a page are apart if one ends where the other begins or earlier, so touching
      // edges are allowed.
      ASSERT_TRUE(&a == &b || a.page != b.page || a.x >= b.x + b.width || b.x >= a.x + a.width ||
                  a.y >= b.y + b.height || b.y >= a.y + a.height);
    }
  }
}

}  // namespace
}  // namespace skewer::bake
