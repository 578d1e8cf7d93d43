/*
 * Expands SVG by searching text for fixed markers, without an XML parser. Expand first runs
 * Resolve, which drops comments, fills in the blanks and pastes in templates, calling itself for
 * each include. It then splits the root from its content, completes the root's attributes and lets
 * Definitions scan the finished content, so that just the icons and filters it refers to are
 * defined. ReplaceEach does most of the searching, also for NamesAfter, which only wants the names
 * found.
 */
#include "markup.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

namespace skewer::bake {
namespace {

// The picture itself is depth 0, so includes may nest eight deep, and a ninth level is taken for a
// cycle.
constexpr int kDeepestInclude = 8;
constexpr auto kNowhere = std::string::npos;

// FillIn falls back on these names last, and OutlineSteps takes "ink" when no colour is given.
const Variables kPalette = {
    {"ink", "#3B2023"},  {"cream", "#FFF4DC"}, {"paper", "#F3DDB3"}, {"wood", "#8A5236"},   {"red", "#F0533F"},
    {"gold", "#FFC233"}, {"green", "#62C44A"}, {"blue", "#4AB0FF"},  {"purple", "#B679F7"},
};

// Replaces each stretch from `open` to the next `close` by what `replace` makes of the text between them.
std::string ReplaceEach(const std::string& text, const std::string& open, const std::string& close,
                        const std::function<std::string(const std::string&)>& replace) {
  // The search goes on behind `close` in the original text, so whatever `replace` returns is never
  // searched again. With an empty `close` the inner text is empty too, and the stretch is just
  // `open` itself.
  std::string result;
  size_t done = 0;
  for (size_t start; (start = text.find(open, done)) != kNowhere;) {
    const size_t inner = start + open.size();
    const size_t end = text.find(close, inner);
    if (end == kNowhere) throw std::runtime_error(fmt::format("{} without {}", open, close));
    result += text.substr(done, start - done) + replace(text.substr(inner, end - inner));
    done = end + close.size();
  }
  return result + text.substr(done);
}

// Uses ReplaceEach as a scanner and throws its text away. The set drops repeats and sorts the
// names, so equal content gives definitions in an equal order.
std::set<std::string> NamesAfter(const std::string& text, const std::string& open, const std::string& close) {
  std::set<std::string> names;
  ReplaceEach(text, open, close, [&](const std::string& name) { return *names.insert(name).first; });
  return names;
}

// Reads only the form name="value", with no space around the equals sign, and leaves entities in
// the value as they are. In ` width="40"` the marker is found at 6, the name starts at 1 and the
// closing quote is at 10, which gives "width" and "40". A repeated name keeps its last value.
Variables Attributes(const std::string& tag) {
  Variables attributes;
  for (size_t at = 0; (at = tag.find("=\"", at)) != kNowhere;) {
    const size_t name = tag.find_last_of(" \t\n", at) + 1;
    const size_t end = tag.find('"', at + 2);
    attributes[tag.substr(name, at - name)] = tag.substr(at + 2, end - at - 2);
    at = end;
  }
  return attributes;
}

struct Root {
  std::string attributes;
  std::string content;
};

// The last closing tag ends the content, so nested <svg> elements stay whole inside it. The
// attributes keep their leading space and can be pasted directly behind a new tag name.
Root SplitRoot(const std::string& svg) {
  const size_t start = svg.find("<svg");
  const size_t content = svg.find('>', start);
  const size_t end = svg.rfind("</svg>");
  if (content == kNowhere || end == kNowhere) throw std::runtime_error("no <svg> element");
  return {svg.substr(start + 4, content - start - 4), svg.substr(content + 1, end - content - 1)};
}

// A given variable wins, then the text behind the bar, then the palette. Thus {{fill|red}} without
// a `fill` gives the plain word red and not the palette's colour, while {{red}} gives #F0533F.
std::string FillIn(const std::string& text, const Variables& variables) {
  return ReplaceEach(text, "{{", "}}", [&](const std::string& blank) {
    const size_t bar = blank.find('|');
    const std::string name = blank.substr(0, bar);
    if (variables.contains(name)) return variables.at(name);
    if (bar != kNowhere) return blank.substr(bar + 1);
    if (kPalette.contains(name)) return kPalette.at(name);
    throw std::runtime_error("no value for the variable " + name);
  });
}

std::string Resolve(const std::string& svg, const Variables& variables, const Library& library, int depth) {
  if (depth > kDeepestInclude) throw std::runtime_error("a template includes itself");
  // Comments go first, so that blanks and includes inside them need no value and no template.
  const std::string bare = ReplaceEach(svg, "<!--", "-->", [](const std::string&) { return ""; });
  // Blanks are filled before includes are read, so an include's attributes can pass on the
  // variables of the text around it. The template sees nothing but those attributes.
  return ReplaceEach(FillIn(bare, variables), "<include", "/>", [&](const std::string& tag) {
    Variables given = Attributes(tag);
    const std::string part = Resolve(library.findTemplate(given["template"]), given, library, depth + 1);
    // Only the content of the template's root is kept; its own attributes, such as its size, are
    // dropped. An include without a transform gets an empty one.
    return fmt::format(R"(<g transform="{}">{}</g>)", given["transform"], SplitRoot(part).content);
  });
}

// The package's icons all use the same ids for their gradients, so each gets a prefix of its own.
std::string IconSymbol(const std::string& name, const Library& library) {
  Root icon = SplitRoot(library.findIcon(name));
  // An id and the references to it must change alike. For the icon "star", id="a" becomes
  // id="star.a" and url(#a) becomes url(#star.a). The empty `close` makes ReplaceEach insert the
  // prefix right behind each marker.
  for (const std::string open : {" id=\"", "url(#", "href=\"#"}) {
    icon.content = ReplaceEach(icon.content, open, "", [&](const std::string&) { return open + name + "."; });
  }
  return fmt::format(R"(<symbol id="noto-{}" overflow="visible"{}>{}</symbol>)", name, icon.attributes, icon.content);
}

// The region is fixed and large because the default one reaches only a tenth beyond the shape's
// box and could cut off outlines and blurs. Filters work in linear RGB unless told otherwise,
// which would shift the colours.
std::string Filter(const std::string& id, const std::string& steps) {
  return fmt::format(R"(<filter id="{}" filterUnits="userSpaceOnUse" x="-2000" y="-2000" width="6000" height="6000" )"
                     R"(color-interpolation-filters="sRGB">{}</filter>)",
                     id, steps);
}

// SVG's own dilation has square corners. Copies of the shape moved around a circle give round ones.
std::string OutlineSteps(const std::string& argument) {
  constexpr int kCopies = 20;
  // The argument is a width with an optional colour, as in "3" or "3-FFFFFF"; std::stod stops at
  // the dash.
  const double width = std::stod(argument);
  const size_t dash = argument.find('-');
  const std::string colour = dash == kNowhere ? kPalette.at("ink") : "#" + argument.substr(dash + 1);
  std::string copies, merged;
  for (int i = 0; i < kCopies; ++i) {
    // The copies stand 18 degrees apart. For a width of 3, copy 0 moves by (3, 0) and copy 5 by
    // (0, 3).
    const double angle = 2 * std::numbers::pi * i / kCopies;
    copies += fmt::format(R"(<feOffset in="SourceAlpha" dx="{:.2f}" dy="{:.2f}" result="c{}"/>)",
                          width * std::cos(angle), width * std::sin(angle), i);
    merged += fmt::format(R"(<feMergeNode in="c{}"/>)", i);
  }
  // The merged copies and the shape itself form a mask, the flood colour is cut to that mask, and
  // the picture is laid on top.
  return fmt::format(R"({}<feMerge result="shape">{}<feMergeNode in="SourceAlpha"/></feMerge>)"
                     R"(<feFlood flood-color="{}"/><feComposite in2="shape" operator="in"/>)"
                     R"(<feComposite in="SourceGraphic"/>)",
                     copies, merged, colour);
}

std::string TintSteps(const std::string& colour) {
  // Brightened, or the middle tones of most icons would come out muddy.
  constexpr double kGain = 1.3;
  const unsigned long rgb = std::stoul(colour, nullptr, 16);
  std::string rows;
  for (const int shift : {16, 8, 0}) {
    // Each output channel is the pixel's brightness times the tint's channel. For FF8000 the red
    // row is 0.390 0.767 0.143 and the green row 0.196 0.385 0.072. The shifts must run red,
    // green, blue to match the matrix rows.
    const double channel = kGain * ((rgb >> shift) & 0xFF) / 255;
    rows += fmt::format("{:.3f} {:.3f} {:.3f} 0 0 ", 0.3 * channel, 0.59 * channel, 0.11 * channel);
  }
  return fmt::format(R"(<feColorMatrix values="{}0 0 0 1 0"/>)", rows);
}

std::string HueSteps(const std::string& degrees) {
  return fmt::format(R"(<feColorMatrix type="hueRotate" values="{}"/>)", degrees);
}

std::string BlurSteps(const std::string& radius) {
  return fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius);
}

std::string Definitions(const std::string& content, const Library& library) {
  static const std::map<std::string, std::string (*)(const std::string&)> kEffects = {
      {"outline-", OutlineSteps}, {"tint-", TintSteps}, {"hue-", HueSteps}, {"blur-", BlurSteps}};
  std::string definitions;
  for (const auto& name : NamesAfter(content, "href=\"#noto-", "\"")) definitions += IconSymbol(name, library);
  // The rest of the name behind the prefix is the effect's argument, so the reference alone
  // describes the filter, and prefix plus argument restores the id that the content uses.
  for (const auto& [prefix, steps] : kEffects) {
    for (const auto& argument : NamesAfter(content, "url(#" + prefix, ")")) {
      definitions += Filter(prefix + argument, steps(argument));
    }
  }
  return definitions;
}

}  // namespace

std::string Expand(const std::string& svg, const Variables& variables, const Library& library) {
  auto [attributes, content] = SplitRoot(Resolve(svg, variables, library, 0));
  Variables root = Attributes(attributes);
  if (root.contains("data-outline")) {
    // This must happen before Definitions scans the content, or the outline's filter would not be
    // defined. The raw string needs its own delimiter because the text contains a bracket followed
    // by a quote.
    content = fmt::format(R"svg(<g filter="url(#outline-{})">{}</g>)svg", root["data-outline"], content);
  }
  // Added only where the root does not set them itself. Draw rounds the size up to whole texels,
  // and "none" lets the picture stretch to fill them instead of leaving a margin.
  const Variables defaults = {{"xmlns", "http://www.w3.org/2000/svg"},
                              {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                              {"font-family", "'Rounded Mplus 1c', Jua, NanumGothic"},
                              {"viewBox", fmt::format("0 0 {} {}", root["width"], root["height"])},
                              {"preserveAspectRatio", "none"}};
  for (const auto& [name, value] : defaults) {
    if (!root.contains(name)) attributes += fmt::format(R"( {}="{}")", name, value);
  }
  return fmt::format("<svg{}><defs>{}</defs>{}</svg>", attributes, Definitions(content, library), content);
}

Variables RootAttributes(const std::string& svg) { return Attributes(SplitRoot(svg).attributes); }

}  // namespace skewer::bake
