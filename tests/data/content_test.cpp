// Every text, sprite, skin and clip that the tables or the code name must exist, and every text must be readable.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>

#include "base/files.h"
#include "base/text.h"
#include "data/packaged_content.h"
#include "platform/font.h"
#include "platform/graphics/sprite.h"
#include "platform/resources.h"
#include "platform/skeleton/skeleton_data.h"

namespace skewer {
namespace {

using Names = std::set<std::string>;

std::vector<std::string> Captures(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

Names Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{(\d+))");
  const auto found = Captures(text, kPlaceholder);
  return {found.begin(), found.end()};
}

void ExpectDrawable(const std::string& text) {
  for (const char32_t character : DecodeUtf8(text)) {
    EXPECT_TRUE(character == '\n' || AnyFontDraws(character)) << EncodeUtf8({&character, 1}) << " in " << text;
  }
}

void ExpectSprite(const std::string& atlas, const std::string& name) {
  EXPECT_TRUE(SpriteAtlas("Atlas/" + atlas).Find(name)) << atlas << " has no sprite \"" << name << '"';
}

void ExpectSkin(std::string_view skeleton, const std::string& name) {
  EXPECT_TRUE(FindNamed(SkeletonData::Load(skeleton).skins, name)) << skeleton << " has no skin \"" << name << '"';
}

struct Literal {
  std::string text;
  std::string file;
  bool isLookedUp;  // It is handed straight to something that finds a text, sprite or clip.
};

// The game's string literals that are words joined by underscores, or a single word handed to something that finds a
// text, sprite or clip. One that ends in an underscore or in "_{}" is the stem of names made at run time, and is given
// up to that underscore.
std::vector<Literal> NamesInTheCode() {
  static const std::regex kName(
      R"re(((?:Localize|LocalizeText|LangaugeText>|PlayEffect|Sound|FindClip|Sprites::Get|Sprite)\(|_key = )?"([A-Za-z][A-Za-z0-9]*(?:_\w*)?)(?:\{\})?")re");
  // What follows on the line in lower case is a text key or a picture: the builders of the shared widgets and of images
  // take nothing else in words joined by underscores. Their nodes' names begin in upper case.
  static const std::regex kWidget(
      R"((?:widgets::(?:Text|Button|IconButton|PriceButton|MenuTile|Switch|Tab|InputField|Popup|EmptyNote)|\.Image)\()");
  // Clips that are played at random from a list are numbered.
  static const std::regex kNumberedClip(R"([A-Z][A-Za-z]*(?:_[A-Za-z]+)*(?:_\d+)+)");
  std::vector<Literal> literals;
  for (const char* floor : {"framework", "player", "ui", "gameplay", "match", "lobby", "store", "services", "scenes"}) {
    const auto folder = std::filesystem::path(SourcePath("src")) / floor;
    if (!exists(folder)) continue;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (!file.is_regular_file()) continue;
      for (const std::string& line : Split(ReadFile(file.path()).value(), '\n')) {
        if (line.find('"') == std::string::npos || Trim(line).starts_with("//")) continue;
        std::smatch widget;
        const auto widgetAt = std::regex_search(line, widget, kWidget) ? widget.position(0) : std::string::npos;
        for (std::sregex_iterator match(line.begin(), line.end(), kName), end; match != end; ++match) {
          const std::string name = match->str(2);
          const bool isLookedUp =
              (*match)[1].matched || std::regex_match(name, kNumberedClip) ||
              (std::islower(name[0]) && widgetAt != std::string::npos && std::size_t(match->position(0)) > widgetAt);
          // A single word is a name only where it is looked up.
          if (isLookedUp || name.find('_') != std::string::npos) literals.push_back({name, file.path(), isLookedUp});
        }
      }
    }
  }
  return literals;
}

bool HasOneStartingWith(const Names& names, const std::string& start) {
  const auto next = names.lower_bound(start);
  return next != names.end() && next->starts_with(start);
}

TEST_F(Content, EveryTextIsTranslatedWithTheSameArgumentsInCharactersWeCanDraw) {
  Names keys;
  for (const LocalizeData& row : texts) {
    SCOPED_TRACE(row.key);
    EXPECT_TRUE(keys.insert(row.key).second) << "the key has two rows; tools/texts.py tidies the table";
    for (const std::string& text : {row.text_kor, row.text_eng, row.text_jpn, row.text_rus}) {
      EXPECT_FALSE(Trim(text).empty());
      EXPECT_EQ(Placeholders(text), Placeholders(row.text_eng));
      ExpectDrawable(text);
    }
  }
  for (const BotTableData& bot : serializableBotTableData.datas) ExpectDrawable(bot.nickname);
}

TEST_F(Content, EveryRowHasItsTextsAndItsIcon) {
  const auto expectText = [&](const std::string& key) {
    EXPECT_TRUE(FindRow(texts, &LocalizeData::key, key)) << "no text \"" << key << '"';
  };
  const auto expectNamed = [&](const auto& rows, const std::string& atlas) {
    EXPECT_FALSE(rows.empty());
    for (const auto& row : rows) {
      expectText(row.textcode_name);
      ExpectSprite(atlas, row.icon_name);
    }
  };
  const auto expectDescribed = [&](const auto& rows, const std::string& atlas = "IconAtlas") {
    expectNamed(rows, atlas);
    for (const auto& row : rows) expectText(row.textcode_explain);
  };

  expectDescribed(serializeableStickItemDatas.datas);
  expectDescribed(serializeableAccItemDatas.datas);
  expectDescribed(serializeableGasItemDatas.datas);
  expectDescribed(foods);
  expectDescribed(skills);
  expectDescribed(serializableEmojiData.datas);
  expectDescribed(serializableIconData.datas);
  expectDescribed(serializableMatchMedalDatas.datas);
  expectDescribed(serializableGoodsDatas.GoodsItemDatas);
  expectDescribed(slots);
  expectDescribed(boxes);
  expectDescribed(maps, "BackgroundAtlas");
  expectNamed(packages, "LobbyAtlas");
  expectNamed(serializableInAppGoodsData.InAppGoodsDatas, "IconAtlas");
  expectNamed(serializableRankTable.RankTable, "IconAtlas");
  for (const MissionData& mission : serializableMissionData.datas) {
    expectText(mission.textcode_name);
    expectText(mission.textcode_explain);
  }
}

TEST_F(Content, EveryRowHasItsOtherPicturesAndItsSkins) {
  const auto expectInGame = [](const auto& rows) {
    for (const auto& row : rows) ExpectSprite("InGameAtlas", row.prefab_sprite_name);
  };
  expectInGame(serializeableStickItemDatas.datas);
  expectInGame(serializeableAccItemDatas.datas);
  expectInGame(serializeableGasItemDatas.datas);
  expectInGame(foods);
  for (const SkillItemData& skill : skills) {
    ExpectSprite("IconAtlas", skill.icon_on_fram_name);
    ExpectSprite("IconAtlas", skill.icon_equip_name);
  }
  for (const auto& goods : serializableGoodsDatas.GoodsItemDatas) ExpectSprite("IconAtlas", goods.icon_package_name);
  for (const MatchMapData& map : maps) ExpectSprite("LobbyAtlas", map.sign_open_sprite_name);

  for (const FoodItemData& food : foods) {
    EXPECT_FALSE(food.rigel_skin_names.empty()) << food.id;
    ExpectSkin("dancer", food.dance_skin_name);
    for (const std::string& skin : food.rigel_skin_names) {
      ExpectSkin("food", skin);
      ExpectSkin("dancer", skin);
    }
  }
  for (const StoreItemData& slot : slots) {
    if (!GetStoreBoxData(slot.target_id)) continue;
    ExpectSkin("box", slot.icon_name);
    ExpectSkin("box_opened", slot.icon_name);
  }
}

TEST_F(Content, EverySkeletonLoadsWithTheAnimationsThatArePlayedOnIt) {
  // Loading checks each sprite that a skeleton names.
  for (const std::string& name : Resources::List("Skeletons", ".json")) SkeletonData::Load(name);

  const std::pair<const char*, Names> played[] = {
      {"food", {"face0", "face1", "face2_stap", "face3", "face4", "idle", "dance01", "drop"}},
      {"dancer", {"idle", "dance01"}},
      {"box", {"standBy", "open"}},
  };
  for (const auto& [skeleton, animations] : played) {
    for (const std::string& name : animations) {
      EXPECT_TRUE(FindNamed(SkeletonData::Load(skeleton).animations, name)) << skeleton << " lacks " << name;
    }
  }
  // Dancers pick any animation but the first.
  EXPECT_EQ(SkeletonData::Load("dancer").animations.at(0).name, "idle");
}

// A run reports what it finds missing, but only on the paths it takes. This also covers the rare ones: a literal that
// is looked up, or whose first word is that of some text key, sprite or clip, must itself be one.
TEST_F(Content, EveryTextKeySpriteAndClipThatTheCodeNamesExists) {
  Names assets;
  for (const LocalizeData& row : texts) assets.insert(row.key);
  for (const std::string& clip : Resources::List("Sounds", ".ogg")) assets.insert(clip);
  for (const std::string& skeleton : Resources::List("Skeletons", ".json")) assets.insert(skeleton);
  for (const std::string atlas : {"Icon", "Lobby", "Background", "InGameUI", "InGame", "Common"}) {
    for (const Sprite* sprite : SpriteAtlas("Atlas/" + atlas + "Atlas").All()) assets.insert(sprite->name);
  }

  // Names of other things that happen to begin like an asset's.
  const Names notAssets = {"Food_Layer", "Item_Type", "box_opened"};

  int checked = 0;
  for (const auto& [name, file, isLookedUp] : NamesInTheCode()) {
    const std::string firstWord = name.substr(0, name.find('_') + 1);
    if (!isLookedUp && (!HasOneStartingWith(assets, firstWord) || notAssets.contains(name))) continue;
    ++checked;
    EXPECT_TRUE(name.ends_with('_') ? HasOneStartingWith(assets, name) : assets.contains(name))
        << '"' << name << "\" in " << file
        << " is no text key, sprite or clip; if it is not meant as one, list it here";
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace skewer
