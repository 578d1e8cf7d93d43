/*
 * Gives a new player a starting profile, moves the profile to and from its backend row, and
 * changes what it has equipped. Load and GetParam go through the same column list, which asks
 * whether it is reading where the two differ. A read leaves the equipment pointing at fresh
 * copies, so it shares nothing with the owned lists until entries from them are put in its place.
 */
#include "player/records/user_info_data.h"

#include <algorithm>

#include "platform/application.h"
#include "player/records/columns.h"

namespace skewer {
namespace {

OwnedItem StartingItem(EITEM_TYPE kind) { return std::make_shared<UserItemData>(kind, FirstItemId(kind), 1, 1); }

// A read makes a new entry, because the old one may belong to an owned list. Nothing is written as a blank entry.
void ListItemColumns(Columns& columns, OwnedItem& item) {
  UserItemData cells = item && !columns.IsReading() ? *item : UserItemData();
  cells.ListColumns(columns);
  if (columns.IsReading()) item = std::make_shared<UserItemData>(cells);
}

void ListColumns(Columns& columns, UserInfoData& info) {
  columns.Required("id", info.id);
  if (columns.IsReading()) columns.Optional("nickname", info.nickname);
  columns.Required("level", info.level);
  columns.Required("levelPoint", info.levelPoint);
  columns.Required("rank", info.rank);
  columns.Required("rankPoint", info.rankPoint);
  columns.Required("iconID", info.iconID);
  columns.Optional("bComplateTutorial", info.bComplateTutorial);
  columns.Required("signUpType", info.signUpType);
  columns.Map("EquipStickData", [&](Columns& inner) { ListItemColumns(inner, info.EquipStickItem); });
  columns.Map("EquipAccData", [&](Columns& inner) { ListItemColumns(inner, info.EquipAccItem); });
  columns.Map("EquipGasData", [&](Columns& inner) { ListItemColumns(inner, info.EquipGasItem); });
  columns.List("emojiIDs", info.emojiIDs, [](Columns& entry, int& emojiId) { entry.Required("emojiID", emojiId); });

  // The slots go through a vector in both directions, and writing puts the same pointers back.
  // Reading more than three entries throws before any slot changes, while reading two leaves the
  // third slot null.
  std::vector<OwnedItem> skills(info.EquipSkillItemArr.begin(), info.EquipSkillItemArr.end());
  columns.List("EquipSkillItemArr", skills, ListItemColumns);
  if (skills.size() > info.EquipSkillItemArr.size()) throw JsonError("EquipSkillItemArr: too many slots");
  info.EquipSkillItemArr = {};
  std::ranges::move(skills, info.EquipSkillItemArr.begin());
}

bool IsSkillSlot(int index) { return index >= 0 && index < UserInfoData::kSkillSlotCount; }

}  // namespace

void UserInfoData::Init() {
  *this = {};
  tableName = "UserInfoData";
  id = Application::DeviceId();
  level = 1;
  rank = 1;
  iconID = FirstItemId(IT_FOOD);
  EquipStickItem = StartingItem(IT_STICK);
  EquipGasItem = StartingItem(IT_GAS);
  EquipAccItem = StartingItem(IT_ACC);
  // Id 0 marks the slot as empty, and EquippedSkill returns null for it.
  for (OwnedItem& slot : EquipSkillItemArr) slot = std::make_shared<UserItemData>(IT_SKILL, 0, 0, 0);
  emojiIDs.assign(kEmojiSlotCount, FirstItemId(IT_EMOJI));
}

void UserInfoData::Load(const Json& rows) {
  ReadColumns(rows, *this, ListColumns);
  // A row may hold another number of emojis: one id is padded to three with zeros, and of five the
  // last two are dropped.
  emojiIDs.resize(kEmojiSlotCount);
}

BackendParam UserInfoData::GetParam() { return WriteColumns(*this, ListColumns); }

OwnedItem* UserInfoData::Equipment(EITEM_TYPE kind) {
  if (kind == IT_STICK) return &EquipStickItem;
  if (kind == IT_ACC) return &EquipAccItem;
  return kind == IT_GAS ? &EquipGasItem : nullptr;
}

// A skill is matched by id and taken out of its old slot first: moving skill 7 from slot 0 to slot
// 2 leaves slot 0 null. With an index outside 0 to 2 the skill is only taken out.
void UserInfoData::EquipSkill(int slotIdx, OwnedItem userItemData) {
  if (userItemData) {
    const auto holdsIt = [&](const OwnedItem& slot) { return slot && slot->id == userItemData->id; };
    const auto oldSlot = std::ranges::find_if(EquipSkillItemArr, holdsIt);
    if (oldSlot != EquipSkillItemArr.end()) oldSlot->reset();
  }
  if (IsSkillSlot(slotIdx)) EquipSkillItemArr[slotIdx] = std::move(userItemData);
}

OwnedItem UserInfoData::EquippedSkill(int slotIdx) const {
  const OwnedItem skill = IsSkillSlot(slotIdx) ? EquipSkillItemArr[slotIdx] : nullptr;
  return skill && skill->id != 0 ? skill : nullptr;
}

}  // namespace skewer
