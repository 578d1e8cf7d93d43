/*
 * Checks the interface from input to pixels: scrolling, toggles, text entry and layout, then
 * drawing, the glyph atlas, packed sprites, bitmap resizing and PNG reading. Interface tests build
 * nodes under one canvas, run a frame so that layout is in place, and act through the driver's
 * taps, keys and drags. Drawing tests capture the window and compare pixels. The bitmap tests need
 * no engine and work on small made-up pictures or on the packaged ones.
 */
#include "platform/ui.h"

#include <fmt/core.h>

#include <map>

#include "base/text.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/texture.h"
#include "platform/headless/inspection.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/text_layout.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;

class UiTest : public EngineTest {
 protected:
  ui::Builder canvas = Build([](Node& root) { ui::Builder(root).Canvas("Canvas"); }).Child(0);

  // The red, green and blue at a screen position.
  std::array<int, 3> PixelAt(const Bitmap& picture, Vec2 at) {
    // Screen positions count from the centre with y upward, bitmap rows from the top. In a window
    // 1600 wide, x = 25 is column 825.
    const std::uint8_t* pixel = picture.At(int(picture.width / 2.0f + at.x), int(picture.height / 2.0f - at.y));
    return {pixel[0], pixel[1], pixel[2]};
  }
};

TEST_F(UiTest, ADragScrollsAListInsteadOfClickingAndItSettlesWithinItsEnds) {
  const auto list = canvas.Child("List", ui::Sized(300, 300)).With<Mask>();
  auto& view = list.Add<ui::ScrollView>();
  // The column grows to the height of its rows, ten times 100, which gives the view 300 high
  // something to scroll.
  const auto rows = list.Column("Rows", {.fitContent = true}, ui::Band(ui::kTop, 0).Pivot(ui::kTop));
  view.content = rows;
  std::vector<int> clicked;
  for (int i = 0; i < 10; ++i) {
    // The index is captured by value, because the loop variable is gone by the time a row is
    // tapped.
    rows.Child("Row" + std::to_string(i), ui::Height(100)).Add<ui::Button>().onClick.Subscribe(view, [&, i] {
      clicked.push_back(i);
    });
  }
  driver.RunFrames();
  driver.Tap("Row1");
  EXPECT_FALSE(driver.CanTap("Row9"));

  // The drag begins on a row, whose button must not take it for a click. The wait lets the list
  // come to rest, and 0 is its lower end, where Row9 can be reached.
  driver.Drag({0, -140}, {0, 300});
  driver.Wait(3);
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0);
  driver.Tap("Row9");

  // Added last, the cover lies over the list and swallows the tap, so no third row is recorded.
  canvas.Child("Cover").With<ui::Blocker>();
  driver.RunFrames();
  driver.TapAt({0, 0});
  EXPECT_THAT(clicked, ElementsAre(1, 9));
}

TEST_F(UiTest, AGroupSwitchesTheOldToggleOffBeforeTheNewOneSpeaks) {
  const auto row = canvas.Row("Row");
  auto& group = row.Add<ui::ToggleGroup>();
  std::vector<std::string> heard;
  for (const std::string name : {"A", "B"}) {
    auto& toggle = row.Child(name).Add<ui::Toggle>();
    toggle.SetGroup(group);
    // Taps on A, B and B again give A+, then A- before B+, then B+ once more: a tap on the toggle
    // that is on leaves it on but still calls its listeners.
    toggle.onValueChanged.Subscribe(group, [&, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
  }
  driver.RunFrames();
  for (const char* name : {"A", "B", "B"}) driver.Tap(name);
  EXPECT_THAT(heard, ElementsAre("A+", "A-", "B+", "B+"));
}

TEST_F(UiTest, AFieldTakesTypingCompositionAndPasteUpToItsLimit) {
  const auto box = canvas.Child("Field", ui::Sized(300, 60));
  auto& field = box.Add<ui::InputField>();
  field.label = box.Label("Text", "", {}, ui::At(ui::kLeft, {0, 0}));
  field.caret = box.Child("Caret", ui::At(ui::kLeft, {2, 30}));
  field.characterLimit = 6;
  driver.RunFrames();

  driver.Tap("Field");
  driver.Type("aЖc");
  // The caret moves between Ж and c, so Backspace removes Ж as one character although it takes two
  // bytes in UTF-8.
  driver.Press(Key::Left);
  driver.Press(Key::Backspace);
  // Text being composed shows in the label at the caret but is not part of the field's value.
  // Backspace meanwhile must leave the a before it alone.
  Input::Post({.kind = InputEvent::Kind::Composition, .text = "꼬"});
  driver.Press(Key::Backspace);
  EXPECT_EQ(field.label->text, "a꼬c");
  EXPECT_EQ(field.Text(), "ac");

  driver.Type("꼬");
  // The field holds three characters of its six, so the paste loses its line break and is cut to
  // 123, put in at the caret before the c.
  driver.GetHost().clipboard = "1\n2345";
  driver.Press(Key::Paste);
  EXPECT_EQ(field.Text(), "a꼬123c");

  field.password = true;
  driver.TapAt({0, 200});
  driver.Type("x");
  EXPECT_THAT(driver.Texts(), ElementsAre("••••••"));
}

TEST_F(UiTest, TextWrapsWhereItsLanguageAllowsAndShrinksRatherThanSplitAWord) {
  struct Case {
    std::string text;
    bool shrinks;
  };
  // Text with spaces and Japanese can wrap, so they keep their size. A single long word has
  // nowhere to break and shrinks, unless its own size tag already makes it fit.
  for (const auto& [text, shrinks] : {Case{"several short words here", false},
                                      {"とてもながいにほんごです", false},
                                      {"Достопримечательность", true},
                                      {"<size=10>Достопримечательность</size>", false}}) {
    const ui::Label& label = canvas.Label("Label", text, {.size = 24}, ui::Sized(180, 90)).Get<ui::Label>();
    EXPECT_EQ(label.FittedScale() < 1, shrinks) << text;
    EXPECT_FALSE(label.Overflows()) << text;
  }
  // Shrinking has a lower limit, so a text far too long for its box still overflows.
  EXPECT_TRUE(canvas.Label("Long", std::string(300, 'W'), {}, ui::Sized(100, 30)).Get<ui::Label>().Overflows());

  // Japanese goes to the next line after its comma, or else evens out its lines, rather than leave its last two
  // characters alone; a last line of some length stays as it is.
  const auto linesOf = [&](const std::string& text, float width) {
    // Letters of one line share a height, so the height serves as the key. Larger values lie
    // further up, and the descending order puts the top line first.
    std::map<float, std::u32string, std::greater<>> lines;
    for (const ui::Letter& letter : ui::LayOutText(text, {.size = 24}, {width, 200}).letters)
      if (letter.character != '\n') lines[letter.position.y] += letter.character;
    std::vector<std::string> shown;
    for (const auto& [height, line] : lines) shown.push_back(EncodeUtf8(line));
    return shown;
  };
  // At 24 units a character, nine of the eleven fit in 230, which would leave two alone; the break
  // moves back to the comma.
  EXPECT_THAT(linesOf("串であり、具でもある。", 230), ElementsAre("串であり、", "具でもある。"));
  EXPECT_THAT(linesOf("あ、いうえおかきくけこさしすせそ", 230), ElementsAre("あ、いうえおかきく", "けこさしすせそ"));
  // Thirteen of fifteen characters would fit in 330 and leave two, so the lines are evened out to
  // eight and seven.
  EXPECT_THAT(linesOf("相手の次のフードを小さくする。", 330), ElementsAre("相手の次のフード", "を小さくする。"));
  EXPECT_THAT(linesOf("相手の次の\nフードを小さくする。", 330), ElementsAre("相手の次の", "フードを小さくする。"));
  for (const char32_t c : DecodeUtf8("Aéя漢あ가똠뷁")) EXPECT_TRUE(AnyFontDraws(c)) << int(c);
  // This is a private-use code point, which has no standard character for a font to draw.
  EXPECT_FALSE(AnyFontDraws(0x10FFFD));
}

TEST_F(UiTest, DrawsCamerasSortingMasksAndFillsInsideTheBars) {
  constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
  Node& root = *canvas.GetNode().Parent();
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.clearColor = kBlue;
  const auto addSquare = [](Node& parent, Color color, int order) {
    auto& square = parent.AddChild("Square").Add<SpriteRenderer>(Sprites::Get("white"), order);
    square.color = color;
    square.size = {2, 2};
    square.GetNode().SetPosition({5, 5});
  };
  addSquare(root, kGreen, 1);
  // The order of 99 counts only within the group, so the group as a whole still sorts below the
  // green square's 1.
  addSquare(root.AddChild("Group").Add<SortingGroup>().GetNode(), kRed, 99);

  const auto masked = canvas.Child("Masked", ui::Sized(100, 100)).With<Mask>();
  auto& image = masked.Image("Image", "white", ui::Sized(400, 400), kRed).Get<ui::Image>();
  // A quarter turn clockwise from the top fills the upper right quarter of the image, and the mask
  // cuts it off 50 from the centre.
  image.fill = ui::Image::Fill::Clockwise;
  image.fillAmount = 0.25f;
  driver.GetHost().width = 1600;
  driver.RunFrames();

  Bitmap picture = driver.GetHost().CaptureWindow();
  EXPECT_THAT(PixelAt(picture, camera.WorldToScreen({5, 5})), ElementsAre(0, 255, 0));
  // These points lie, in turn, in the filled quarter inside the mask, in the part not filled, in
  // the filled part outside the mask, and in the bar that the wide window leaves at the side.
  EXPECT_THAT(PixelAt(picture, {25, 25}), ElementsAre(255, 0, 0));
  EXPECT_THAT(PixelAt(picture, {-25, 25}), ElementsAre(0, 0, 255));
  EXPECT_THAT(PixelAt(picture, {75, 25}), ElementsAre(0, 0, 255));
  EXPECT_THAT(PixelAt(picture, {700, 0}), ElementsAre(0, 0, 0));

  // A negative size turns the picture by half a turn, so the square appears in the opposite
  // corner. Its centre at 5 units shows at 240 pixels, which makes a unit 48 pixels.
  camera.orthographicSize *= -1;
  EXPECT_THAT(PixelAt(driver.GetHost().CaptureWindow(), {-240, -240}), ElementsAre(0, 255, 0));

  // Just outside the green square, which both effects spread.
  const Vec2 beside(-240 + 52, -240);
  auto& glow = camera.GetNode().Add<CameraGlow>();
  glow.settings.thresholdMin = 0.3f;
  driver.RunFrames();
  EXPECT_GT(PixelAt(driver.GetHost().CaptureWindow(), beside)[1], 10);
  // Glow is switched off first, so that only the blur can take blue from this pixel by mixing in
  // the green beside it.
  glow.SetEnabled(false);
  camera.GetNode().Add<CameraBlur>();
  driver.RunFrames();
  EXPECT_LT(PixelAt(driver.GetHost().CaptureWindow(), beside)[2], 245);
}

TEST_F(UiTest, GlyphsTakeTheRowsThatTheLastPageLeavesAndTouchNoSprite) {
  auto& library = Engine::Current().Service<SpriteLibrary>();
  auto& glyphs = Engine::Current().Service<ui::GlyphAtlas>();
  const Vec2 pageSize(library.Pages().Describe().width, library.Pages().Describe().height);
  const auto texels = [&](const Sprite& sprite) {
    // Texture coordinates run upward here and texel rows downward, so the sprite's uv.max.y gives
    // the top row.
    return Rect{Vec2(sprite.uv.min.x, sprite.uv.max.y) * pageSize, Vec2(sprite.uv.max.x, sprite.uv.min.y) * pageSize};
  };
  std::vector<Rect> made;
  const auto make = [&](char32_t character, float pixels, float outline) {
    const Sprite* glyph = glyphs.Get(Font::Rounded, character, pixels, outline);
    // A failed assertion leaves only this lambda, and the test goes on with the next glyph.
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->layer, library.GlyphBand().layer);
    made.push_back(texels(*glyph));
  };
  // The very large glyph goes in first, so the eight of ordinary size have to find room in what it
  // leaves.
  make(U'g', 1000, 8);
  for (const float pixels : {24.f, 96.f}) {
    for (const char32_t character : std::u32string_view(U"Wg\u3042\uD55C")) make(character, pixels, 4);
  }
  EXPECT_EQ(glyphs.Generation(), 0) << "The largest glyph leaves room for the text of a screen";
  EXPECT_LT(library.GlyphBand().layer, library.Pages().Describe().layers - 1) << "The glyphs took a layer of their own";

  for (const Rect& glyph : made) {
    EXPECT_GE(glyph.min.y, float(library.GlyphBand().top));
    EXPECT_LE(glyph.max.y, float(library.GlyphBand().bottom));
    for (const auto& [name, sprite] : library.All()) {
      // Sprites of another texture or layer cannot collide with a glyph, whatever their
      // coordinates.
      if (sprite.texture == &library.Pages() && sprite.layer == library.GlyphBand().layer) {
        EXPECT_TRUE(glyph.Intersection(texels(sprite)).IsEmpty()) << name;
      }
    }
  }
}

TEST_F(UiTest, PackedPicturesLieOnEvenTexelsSoThatTheirHalfCopiesDoNotDependOnWhereTheyLie) {
  auto& library = Engine::Current().Service<SpriteLibrary>();
  const Vec2 pageSize(library.Pages().Describe().width, library.Pages().Describe().height);
  int packed = 0;
  for (const auto& [name, sprite] : library.All()) {
    if (sprite.texture != &library.Pages()) continue;
    ++packed;
    // A half-size copy averages blocks of two by two texels. A picture starting on an odd texel
    // would have its pixels paired differently from one starting on an even texel.
    const Vec2 topLeft = Vec2(sprite.uv.min.x, sprite.uv.max.y) * pageSize;
    EXPECT_EQ(std::fmod(topLeft.x, 2.0f), 0) << name;
    EXPECT_EQ(std::fmod(topLeft.y, 2.0f), 0) << name;
  }
  // Guards against a pass without any packed sprite, where the loop would have checked nothing.
  EXPECT_GT(packed, 100);
}

TEST_F(UiTest, ABackgroundKeepsNoMoreTexelsThanItsScreenShows) {
  canvas.Image("Picture", "bg_market", ui::Fill());
  driver.RunFrames();
  const Sprite& background = *Sprites::Get("bg_market");
  const auto file = Bitmap::Decode(*ReadFile(BuildPath("assets/Atlas/bg_market.png")));
  ASSERT_TRUE(file);
  // The texture is 1.05 times the screen: 720 * 1.05 = 756 and 360 * 1.05 = 378. At 1080 that
  // would be 1134, but it stays at 1920 by 1080. Going up and then down shows that it is made
  // again both ways.
  for (const auto& [height, texels] : {std::pair(720, std::pair(1344, 756)), {1080, {1920, 1080}}, {360, {672, 378}}}) {
    driver.GetHost().width = height * 16 / 9;
    driver.GetHost().height = height;
    // The count is read before the capture, which must make exactly one new texture for the
    // changed window.
    const int made = Texture::MadeOnDevice();
    const Bitmap shown = driver.GetHost().CaptureWindow();
    EXPECT_EQ(background.texture->Size(), texels);
    EXPECT_EQ(Texture::MadeOnDevice(), made + 1);
    // The bake's picture is opaque: a sample of it shows through unchanged but for the resampling.
    for (const Vec2 at : {Vec2(0.25f, 0.3f), Vec2(0.5f, 0.5f), Vec2(0.8f, 0.9f)}) {
      // Positions are fractions of the picture, since the file and the window differ in size.
      const std::uint8_t* expected = file->At(int(at.x * float(file->width)), int(at.y * float(file->height)));
      const std::uint8_t* pixel = shown.At(int(at.x * float(shown.width)), int(at.y * float(shown.height)));
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], expected[c], 24) << height << " " << c;
    }
  }
}

TEST(Bitmaps, ShrinkByTheMeanOfWhatEachPixelCovers) {
  Bitmap row = Bitmap::Transparent(3, 1);
  for (int x = 0; x < 3; ++x) std::fill_n(row.At(x, 0), 4, std::uint8_t(x * 90));
  const Bitmap shrunk = row.Shrunk(2, 1);
  // The pixels hold 0, 90 and 180, and each new one covers one and a half of them: (0 + 45) / 1.5
  // = 30 and (45 + 180) / 1.5 = 150.
  EXPECT_THAT(std::vector(shrunk.pixels.begin(), shrunk.pixels.end()), ElementsAre(30, 30, 30, 30, 150, 150, 150, 150));

  Bitmap square = Bitmap::Transparent(6, 4);
  for (std::size_t i = 0; i < square.pixels.size(); ++i) square.pixels[i] = std::uint8_t(i * 37 % 251);
  EXPECT_TRUE(square.Shrunk(3, 2) == square.Halved());

  Bitmap tall = Bitmap::Transparent(7, 11);
  for (std::size_t i = 0; i < tall.pixels.size(); ++i) tall.pixels[i] = std::uint8_t(i * 53 % 241);
  // Eleven rows become four, so each new row covers 2.75 old ones, while the bands bring 3, 3, 3
  // and 2. Rows therefore straddle bands, and the shrinker must carry partial sums from one Add to
  // the next.
  Shrinker inBands(7, 11, 5, 4);
  std::vector<std::uint8_t> joined;
  for (int y = 0; y < 11; y += 3) {
    Bitmap band = Bitmap::Transparent(7, std::min(3, 11 - y));
    std::copy_n(tall.At(0, y), band.pixels.size(), band.pixels.begin());
    const Bitmap done = inBands.Add(band);
    joined.insert(joined.end(), done.pixels.begin(), done.pixels.end());
  }
  EXPECT_TRUE(joined == tall.Shrunk(5, 4).pixels);
}

TEST(Bitmaps, ComeInBandsOfRowsAsTheyDoWhole) {
  for (const char* name : {"page0", "bg_title", "logo"}) {
    const std::string png = *ReadFile(BuildPath(fmt::format("assets/Atlas/{}.png", name)));
    const auto whole = Bitmap::Decode(png);
    ASSERT_TRUE(whole);
    // Rows come at most 100 at a time until Next returns nothing, and joined together they must
    // equal the picture decoded in one go.
    PngRows rows(png);
    ASSERT_EQ(std::pair(rows.Width(), rows.Height()), std::pair(whole->width, whole->height));
    std::vector<std::uint8_t> joined;
    while (const auto band = rows.Next(100)) joined.insert(joined.end(), band->pixels.begin(), band->pixels.end());
    EXPECT_TRUE(joined == whole->pixels) << name;
  }
  // These bytes are the PNG signature with no header after it, so there is no size to report and
  // no row to give.
  PngRows damaged(std::string_view("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(damaged.Width(), 0);
  EXPECT_FALSE(damaged.Next(10));
  const std::string png = *ReadFile(BuildPath("assets/Atlas/logo.png"));
  // With half the file missing, reading must end by itself after the rows it could make out.
  PngRows cut(std::string_view(png).substr(0, png.size() / 2));
  int rowsRead = 0;
  while (const auto band = cut.Next(100)) rowsRead += band->height;
  EXPECT_LT(rowsRead, 480);
}

// Each change is painted over the picture before it, and must give what painting the whole of it gives.
TEST_F(UiTest, PaintsOnlyWhatChangesAndTheSameAsPaintingItWhole) {
  Node& root = *canvas.GetNode().Parent();
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.clearColor = Color{0.2f, 0.3f, 0.4f, 1};
  auto& ball = root.AddChild("Ball").Add<SpriteRenderer>(Sprites::Get("glow"));
  canvas.Image("Picture", "bg_market", ui::At(ui::kCentre, {900, 600}));
  auto& light = canvas.Image("Light", "glow", ui::At(ui::kCentre, {500, 500})).Get<ui::Image>();
  auto& card = canvas.Image("Card", "white", ui::At(ui::kCentre, {100, 80}, {200, 0})).GetNode();
  Painter& painter = driver.GetHost().GetPainter();
  // The draw calls are read before Forget, because the second capture paints everything and would
  // change the count. That capture also leaves a complete picture for the next change to build on.
  const auto paint = [&] {
    driver.RunFrames();
    const Bitmap inParts = driver.GetHost().CaptureWindow();
    const int drawCalls = painter.DrawCalls();
    painter.Forget();
    EXPECT_TRUE(inParts == driver.GetHost().CaptureWindow());
    return drawCalls;
  };

  paint();
  // With nothing changed since the last capture, no draw call is made.
  EXPECT_EQ(paint(), 0);
  // The changes build on one another, so their order matters: the card is moved, later put behind
  // the picture and then hidden there. Moves by fractions of a pixel and a translucent light test
  // the edges and the blending of a partly painted area.
  const std::vector<std::function<void()>> changes = {
      [&] { card.SetPosition({-180.5f, 33.25f}); },
      [&] { light.color = Color{1, 0.8f, 0.2f, 0.3f}; },
      [&] { ball.GetNode().SetPosition({3, -2}); },
      [&] { camera.orthographicSize *= -1; },
      [&] { canvas.Image("Spot", "white", ui::At(ui::kCentre, {30, 30}, {-300, 200})); },
      [&] { card.SetSiblingIndex(0); },
      [&] { card.SetActive(false); },
      [&] { driver.GetHost().width = 1600; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    // Each change must cause some painting, and the same scene directly afterwards none.
    EXPECT_GT(paint(), 0);
    EXPECT_EQ(paint(), 0);
  }
}

}  // namespace
}  // namespace skewer
