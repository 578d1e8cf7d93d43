/*
 * Makes one side's record from the local profile, the bot tables or a peer's JSON. Only the peer's
 * record is checked against the tables field by field, since the other two take their ids from the
 * profile and the tables themselves. The current game mode decides whether skills are included, so
 * it must be set before any of the three runs; a bot also needs the current map. ToText writes the
 * form that FromPeer reads.
 */
#include "match/network/player_in_game_data.h"

#include "base/json_mapping.h"
#include "base/log.h"
#include "base/text.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

constexpr std::size_t kLongestNickname = 20;

std::vector<int> RandomIds(EITEM_TYPE kind, int amount) {
  std::vector<int> ids;
  for (const ItemDataBase* item : Game().DataManager().GetRandomItemDatas(kind, amount)) ids.push_back(item->id);
  return ids;
}

std::string ShowableName(std::string_view name) {
  // Decoding first makes the limit count characters rather than bytes, so the cut cannot split
  // one. Control characters go before the cut: a tab and 25 letters leave the first 20 letters.
  std::u32string characters = DecodeUtf8(name);
  std::erase_if(characters, [](char32_t character) { return character < U' '; });
  return EncodeUtf8(characters.substr(0, kLongestNickname));
}

void KeepKnownEquipment(EITEM_TYPE kind, int& id, int& level) {
  const DataManager& tables = Game().DataManager();
  // The id is settled first because the level is looked up for the final id. An unknown stick at
  // level 7 becomes the first stick, and keeps level 7 only if that stick has such a level.
  if (!tables.GetItemData(kind, id)) id = FirstItemId(kind);
  if (!tables.GetLevelPerData(kind, id, level)) level = 1;
}

void KeepKnownSlots(EITEM_TYPE kind, std::vector<int>& ids, std::size_t slots) {
  // Resizing cuts a long list and pads a short one with 0, so one id in three slots becomes that
  // id, 0, 0. Unknown ids turn into 0 in place, which keeps the others in their slots.
  ids.resize(slots);
  for (int& id : ids) {
    if (!Game().DataManager().GetItemData(kind, id)) id = 0;
  }
}

}  // namespace

PlayerInGameData PlayerInGameData::OfLocalPlayer() {
  const UserInfoData& profile = Game().UserManager().m_UserInfoData;
  PlayerInGameData player;
  player.nickName = profile.nickname;
  player.IconId = profile.iconID;
  player.emojiList = profile.emojiIDs;
  player.emojiList.resize(UserInfoData::kEmojiSlotCount);
  // Stick, acc and gas are dereferenced unchecked, so the profile must have all three equipped. A
  // skill slot may be empty and is then sent as 0.
  player.stickId = profile.EquipStickItem->id;
  player.stickLevel = profile.EquipStickItem->level;
  player.accId = profile.EquipAccItem->id;
  player.accLevel = profile.EquipAccItem->level;
  player.gasId = profile.EquipGasItem->id;
  player.gasLevel = profile.EquipGasItem->level;
  if (Game().GAME_MODE == GM_MATCH_SKILL) {
    for (const OwnedItem& skill : profile.EquipSkillItemArr) player.skillList.push_back(skill ? skill->id : 0);
  }
  return player;
}

std::optional<PlayerInGameData> PlayerInGameData::OfBot() {
  const DataManager& tables = Game().DataManager();
  const UserInfoData& profile = Game().UserManager().m_UserInfoData;
  const BotTableData* row = tables.GetBotData(Game().CurMatchMapData->item_rating, profile.nickname);
  if (!row) return std::nullopt;

  const auto* stick = tables.GetRandomRangeTargetTypeItemData(row->stick_rating_min, row->stick_rating_max, IT_STICK);
  const auto* acc = tables.GetRandomRangeTargetTypeItemData(row->acc_rating_min, row->acc_rating_max, IT_ACC);
  const auto* gas = tables.GetRandomRangeTargetTypeItemData(row->acc_rating_min, row->acc_rating_max, IT_GAS);
  // These three are required for a bot. The icon is not: if no food fits, the bot shows the local
  // player's icon.
  if (!stick || !acc || !gas) return std::nullopt;
  const auto* icon = tables.GetRandomRangeTargetTypeItemData(row->stick_rating_min, row->stick_rating_max, IT_FOOD);

  PlayerInGameData bot;
  bot.nickName = row->nickname;
  bot.stickId = stick->id;
  bot.accId = acc->id;
  bot.gasId = gas->id;
  bot.stickLevel = bot.accLevel = bot.gasLevel = 1;
  bot.IconId = icon ? icon->id : profile.iconID;
  bot.emojiList = RandomIds(IT_EMOJI, UserInfoData::kEmojiSlotCount);
  if (Game().GAME_MODE == GM_MATCH_SKILL) bot.skillList = RandomIds(IT_SKILL, UserInfoData::kSkillSlotCount);
  return bot;
}

std::optional<PlayerInGameData> PlayerInGameData::FromPeer(std::string_view json) {
  PlayerInGameData player;
  try {
    // Parsing and mapping share the try block, so a JsonError from either ends in no record.
    ReadJson(Json::Parse(json), player);
  } catch (const JsonError& error) {
    log::Debug("A peer's record is malformed: {}", error.what());
    return std::nullopt;
  }
  player.nickName = ShowableName(player.nickName);
  KeepKnownEquipment(IT_STICK, player.stickId, player.stickLevel);
  KeepKnownEquipment(IT_ACC, player.accId, player.accLevel);
  KeepKnownEquipment(IT_GAS, player.gasId, player.gasLevel);
  KeepKnownSlots(IT_EMOJI, player.emojiList, UserInfoData::kEmojiSlotCount);
  // Outside the skill match the slot count is 0, which drops whatever skills the peer sent.
  KeepKnownSlots(IT_SKILL, player.skillList, Game().GAME_MODE == GM_MATCH_SKILL ? UserInfoData::kSkillSlotCount : 0);
  if (!Game().DataManager().GetFoodData(player.IconId)) player.IconId = FirstItemId(IT_FOOD);
  // Scores and counts start from zero whatever the text claimed, and the peer's food list is
  // dropped.
  player.level = player.rank = player.Score = player.Count = player.Combo = player.BestCombo = 0;
  player.matchfoodsList.clear();
  return player;
}

std::string PlayerInGameData::ToText() const { return ToJson(*this).Dump(); }

}  // namespace skewer
