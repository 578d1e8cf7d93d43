#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

class Skeleton;
struct PlayerInGameData;
namespace ui {
class Image;
class Label;
}  // namespace ui

// One target food of a skill match: its "Icon", and a "Sign" behind it once it has been caught.
class UIResultMatchFoodSlot final : public Component {
 public:
  void InitSlot();
  void SetIcon(std::string_view name);
  void SetClear();

  std::string clear_icon_name = "mission_success";

 private:
  Ref<ui::Image> m_IconImage;
  Ref<ui::Image> m_SignImage;
};

// One player of the match result: name, character and emoji. The record may be a stranger's, so whatever it names
// that the tables lack is left out.
class UIResultPlayerCard final : public Component {
 public:
  // The details below "PlayerMatch" stay hidden.
  void InitCard();
  // Without a record or a nickname the card stays as it was built.
  void SetUp(const PlayerInGameData* data);
  void SetWinCard();

  Vec2 m_WinnerScale{1.46f};

 protected:
  void OnCreate() override { InitCard(); }

 private:
  void ShowEmoji(std::size_t slot);

  Ref<ui::Image> m_EmojiImage;
  Ref<ui::Label> m_PlayerNickName;
  Ref<Skeleton> m_SkeletonGraphic;
  std::vector<int> m_emojiIds;
  bool m_bInitalized = false;
};

}  // namespace skewer
