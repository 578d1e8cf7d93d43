#pragma once

#include <array>

#include "player/records/user_item_data.h"

namespace skewer {

// The values of UserInfoData::signUpType.
inline constexpr int kSignUpNone = -1;
inline constexpr int kSignUpGuest = 0;
inline constexpr int kSignUpEmail = 1;
inline constexpr int kSignUpGameService = 2;

// The profile. It is the one record that other players can read.
class UserInfoData final : public BackEndData {
 public:
  static constexpr int kSkillSlotCount = 3;
  static constexpr int kEmojiSlotCount = 3;

  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;
  bool IsPublic() const override { return true; }

  // The field for a stick, accessory or gas item; null for any other kind.
  OwnedItem* Equipment(EITEM_TYPE kind);
  // Moves the skill into that slot, out of any other; null empties the slot. A slot shares the owned entry, so this is
  // the way to change it: writing to the entry's id would change what the player owns.
  void EquipSkill(int slotIdx, OwnedItem userItemData);
  // Null for an empty slot, which may hold nothing or an entry with id 0.
  OwnedItem EquippedSkill(int slotIdx) const;

  std::string id;        // The e-mail address signed in with, or else the device's identifier.
  std::string nickname;  // The backend keeps it with the account, and adds it to the row when that is read.
  int level = 0;
  int levelPoint = 0;
  int rank = 0;
  int rankPoint = 0;
  int signUpType = kSignUpNone;
  int iconID = 0;  // A food's id.
  bool bComplateTutorial = false;
  // Never null.
  OwnedItem EquipStickItem = std::make_shared<UserItemData>();
  OwnedItem EquipGasItem = std::make_shared<UserItemData>();
  OwnedItem EquipAccItem = std::make_shared<UserItemData>();
  std::array<OwnedItem, kSkillSlotCount> EquipSkillItemArr;
  // One per slot once the record is initialised or read, with 0 for an empty slot.
  std::vector<int> emojiIDs;

  SKEWER_RECORD(UserInfoData, (BackEndData), id, nickname, level, levelPoint, rank, rankPoint, signUpType, iconID,
                bComplateTutorial, EquipStickItem, EquipGasItem, EquipAccItem, EquipSkillItemArr, emojiIDs);
};

}  // namespace skewer
