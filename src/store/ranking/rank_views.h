#pragma once

#include <memory>

#include "platform/ui.h"
#include "player/records/user_info_data.h"
#include "services/backend/back_end_ranking.h"

namespace skewer {

// Shows one entry of a board, once its owner's public profile has been read. If that fails it makes do with the
// entry's own nickname and the icon that every player starts with.
class RankEntryView : public Component {
 public:
  // Hides the view and forgets a read that is under way. The action runs when the entry has been drawn; with null
  // there is nothing to draw.
  void Setup(const BackEndRankDetailData* entry, Completion<> finishedAction);

  Ref<Node> m_contentTR;

 protected:
  void OnFrame() override;
  virtual void Draw() = 0;

  UserInfoData m_userInfoData;
  BackEndRankDetailData m_backEndRankDetailData;

 private:
  // Owns the read of the profile.
  std::unique_ptr<Scope> m_read;
  Completion<> m_finishedAction;
  bool m_bStartSetup = false;
};

// A row of the list.
class UIRankCard final : public RankEntryView {
 public:
  void SetupCard();

  Ref<ui::Label> m_rankText;
  Ref<ui::Label> m_nickNameText;
  Ref<ui::Label> m_scoreText;
  Ref<ui::Image> m_iconImage;
  // Marks the player's own row.
  Ref<ui::Image> m_pinImage;

 private:
  void Draw() override { SetupCard(); }
};

// A figure on the podium.
class UIRankCharacter final : public RankEntryView {
 public:
  void SetupCharacter();

  Ref<ui::Image> m_CharacterImage;
  Ref<ui::Image> m_UserIconImage;
  Ref<ui::Label> m_nicknameText;

 private:
  void Draw() override { SetupCharacter(); }
};

}  // namespace skewer
