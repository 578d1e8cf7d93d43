/*
 * Collects the pictures below a folder as Sources with finished SVG and checked layout data.
 * ReadSources first gathers the templates, then turns each SVG file and each recipe of a JSON file
 * into SVG text, which goes through Expand and then Describe. A recipe names either a template or
 * an icon from the package, and IconRecipeSvg writes the SVG for the latter. Names must be unique
 * across all folders.
 */
#include "sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "markup.h"

namespace skewer::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kDefaultScale = 1.5;
constexpr std::string_view kTemplateEnding = ".template.svg";

std::string ReadText(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return (std::ostringstream() << file.rdbuf()).str();
}

// Numbers are separated by spaces, and anything after the last one needed is ignored. A missing
// attribute uses the fallback, so an empty fallback makes it required.
template <size_t Count>
std::array<double, Count> Numbers(const Variables& root, const std::string& name, const std::string& fallback) {
  std::istringstream text(root.contains(name) ? root.at(name) : fallback);
  std::array<double, Count> numbers;
  for (double& number : numbers) {
    if (!(text >> number)) throw std::runtime_error(fmt::format("{} needs {} number(s)", name, Count));
  }
  return numbers;
}

// Follows aliases until the name is no alias. `name` is a copy because the loop overwrites it.
std::string IconSvg(const json& package, std::string name) {
  while (package.at("aliases").contains(name)) name = package["aliases"][name].at("parent");
  if (!package.at("icons").contains(name)) throw std::runtime_error("the package has no icon " + name);
  const json& icon = package["icons"][name];
  // An icon's own size goes before the package's.
  return fmt::format(R"(<svg viewBox="0 0 {} {}">{}</svg>)", icon.value("width", package.value("width", 0.0)),
                     icon.value("height", package.value("height", 0.0)), icon.at("body").get<std::string>());
}

std::string IconRecipeSvg(const json& recipe) {
  const double size = recipe.at("size");
  const double outline = recipe.value("outline", 3.0);
  // Leaves room for the outline on both sides. Size 100 with outline 3 gives a side of 94, drawn
  // from -47 to 47 in a view from -50 to 50.
  const double side = size * recipe.value("zoom", 1.0) - 2 * outline;
  // The icon is centred on the origin, so it turns and flips about its own middle. The flip
  // applies first, then the rotation.
  std::string picture = fmt::format(
      R"svg(<use href="#noto-{0}" x="{1}" y="{1}" width="{2}" height="{2}" transform="rotate({3}) scale({4} 1)"/>)svg",
      recipe.at("icon").get<std::string>(), -side / 2, side, recipe.value("rotate", 0.0),
      recipe.value("flip", false) ? -1 : 1);
  // Each call wraps the picture so far, so later effects work on the result of earlier ones. The
  // outline comes last, or the hue and tint would recolour it.
  const auto apply = [&](const std::string& effect) {
    picture = fmt::format(R"svg(<g filter="url(#{})">{}</g>)svg", effect, picture);
  };
  if (recipe.contains("hue")) apply(fmt::format("hue-{}", recipe["hue"].get<double>()));
  // Drops the leading # because the colour becomes part of a filter id, and TintSteps reads bare
  // hex digits.
  if (recipe.contains("tint")) apply("tint-" + recipe["tint"].get<std::string>().substr(1));
  if (outline > 0) apply(fmt::format("outline-{}", outline));
  return fmt::format(R"(<svg width="{0}" height="{0}" viewBox="{1} {1} {0} {0}">{2}</svg>)", size, -size / 2, picture);
}

Variables RecipeVariables(const json& recipe) {
  Variables variables;
  for (const auto& [name, value] : recipe.items()) {
    // dump() would keep the quotes around a string, so strings are taken as they are; a number
    // such as 12 becomes "12".
    variables[name] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return variables;
}

// Needs expanded SVG, since the root's attributes may themselves come from variables.
Source Describe(Source source) {
  const Variables root = RootAttributes(source.svg);
  source.width = Numbers<1>(root, "width", "")[0];
  source.height = Numbers<1>(root, "height", "")[0];
  source.scale = Numbers<1>(root, "data-scale", std::to_string(kDefaultScale))[0];
  source.slice = Numbers<4>(root, "data-slice", "0 0 0 0");
  source.pivot = Numbers<2>(root, "data-pivot", "0.5 0.5");
  if (source.width <= 0 || source.height <= 0 || source.scale <= 0) throw std::runtime_error("the picture is empty");
  // Entries 0 and 2 share the width, 1 and 3 the height. A width of 40 with 20 at each side is
  // refused, as nothing is left between them.
  if (source.slice[0] + source.slice[2] >= source.width || source.slice[1] + source.slice[3] >= source.height) {
    throw std::runtime_error("data-slice leaves no middle to stretch");
  }
  return source;
}

}  // namespace

std::vector<Source> ReadSources(const fs::path& pictures, const fs::path& iconPackage) {
  // All templates are read before any picture is expanded, because a picture may include one that
  // the folder walk meets later.
  std::map<std::string, std::string> templates;
  std::vector<fs::path> files;
  for (const fs::path& path : fs::recursive_directory_iterator(pictures)) {
    const std::string file = path.filename();
    // Has to be tested first, since a template's name ends in .svg as well.
    if (file.ends_with(kTemplateEnding)) {
      // Two stems turn "button.template.svg" into "button". The folder plays no part, so templates
      // in different folders can clash.
      const bool isNew = templates.emplace(path.stem().stem(), ReadText(path)).second;
      if (!isNew) throw std::runtime_error("two templates are named " + file);
    } else if (file.ends_with(".svg") || file.ends_with(".json")) {
      files.push_back(path);
    }
  }

  const json icons = json::parse(ReadText(iconPackage));
  // Both functions refer to local variables here, so the library must not outlive this call.
  const Library library{.findTemplate =
                            [&](const std::string& name) {
                              if (!templates.contains(name)) throw std::runtime_error("there is no template " + name);
                              return templates.at(name);
                            },
                        .findIcon = [&](const std::string& name) { return IconSvg(icons, name); }};

  std::map<std::string, Source> byName;
  for (const fs::path& path : files) {
    // The first folder below `pictures` names the atlas: "hud/bars/health.svg" belongs to "hud".
    const std::string atlas = *path.lexically_relative(pictures).begin();
    std::string origin = path;
    // Captures `origin` by reference, so each source records the recipe being read at that moment.
    const auto add = [&](const std::string& name, const std::string& svg, const Variables& variables) {
      if (byName.contains(name)) throw std::runtime_error("the name is taken by " + byName[name].origin);
      byName[name] = Describe({name, atlas, origin, Expand(svg, variables, library)});
    };
    try {
      if (path.extension() == ".svg") {
        add(path.stem(), ReadText(path), {});
        continue;
      }
      for (const json& recipe : json::parse(ReadText(path))) {
        // Set before the recipe is used, so that the handler below names the recipe and not just
        // its file.
        origin = fmt::format("{} ({})", path.string(), recipe.value("name", "a recipe without a name"));
        const bool isTemplate = recipe.contains("template");
        add(recipe.at("name"), isTemplate ? library.findTemplate(recipe["template"]) : IconRecipeSvg(recipe),
            RecipeVariables(recipe));
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", origin, error.what()));
    }
  }

  std::vector<Source> sources;
  // The map yields its sources in name order, whatever order the files were found in.
  for (auto& [name, source] : byName) sources.push_back(std::move(source));
  return sources;
}

}  // namespace skewer::bake
