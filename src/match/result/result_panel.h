#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "player/wallet.h"

namespace skewer {

class CaughtFoods;
class ParticleSystem;
class ScoreAndComboManager;
class Skeleton;
class UIResultLevel;
class UIResultNumber;
class UIResultReward;
struct ItemDataBase;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The player's own result in any mode. It records the game and pays its gold in one action when it is set up, and
// offers a continue and doubled gold for a video.
class UIReslutPanel final : public Component {
 public:
  void InitPanel();
  // Only the first call counts.
  void SetUp();
  // Records the game and pays for it, once, without showing anything: a match's result is kept from the moment that
  // its first panel shows it, whatever becomes of the game after.
  void Settle();
  void UpdateUserInfoData();
  // Pays whatever of this game's gold has not been paid yet.
  void CreditGold();

  void OnClickInGameContinue();
  void InGameContinue_RewardADCallBack(bool rewarded);
  void OnClickReceiveDouble();
  void ReceiveDouble_RewardADCallBack(bool rewarded);
  void OnClickComBackToLobby();
  void OnComplateAni();

  Ref<ui::Button> m_CombackToLobbyBtn;
  Ref<ui::Button> m_ContinueBtn;
  Ref<ui::Button> m_WatchRewardAdBtn;
  Ref<UIResultNumber> m_ScoreNumber;
  Ref<UIResultNumber> m_ComboNumber;
  Ref<UIResultNumber> m_BonusNumber;
  Ref<UIResultLevel> m_ResultLevel;
  Ref<UIResultLevel> m_ResultRank;
  Ref<UIResultReward> m_UIResultReward;
  // The player's food, which drops onto the panel.
  Ref<Skeleton> m_DropRigel;
  Ref<ui::Label> m_bestScoreText;
  Ref<CaughtFoods> m_caughtFoods;
  Ref<ParticleSystem> m_confetti;

 protected:
  void OnStart() override;
  // A phone may end the application there without another word.
  void OnBackground(bool inBackground) override;

 private:
  void ReadAccessoryBonus();
  void SettleSoloGame(const ScoreAndComboManager& keeper);
  // Gives the match score.
  int SettleMatch(const ScoreAndComboManager& keeper);
  void AddReward(const ItemDataBase* goods, double amount);

  void ShowUndone(std::int64_t recorded, const wallet::Money& paid);
  void ShowRewards();
  void ShowProgress();
  void ShowNumbers(int score, int combo);
  void OfferVideo(void (UIReslutPanel::*onAnswer)(bool));

  bool m_bInitalized = false;
  bool m_isSetUp = false;
  bool m_isSettled = false;
  bool m_isShown = false;
  // The result's commit failed and was undone.
  bool m_undone = false;
  int m_shownScore = 0;
  bool m_leaving = false;

  int m_addLevelPoint = 0;
  int m_addRankPoint = 0;
  // As they were before this game.
  int m_level = 0;
  int m_rank = 0;

  // In percent.
  float m_fBonusCombo = 0;
  float m_fBonusScore = 0;
  // With those bonuses. The records take these, while the screen shows the plain values.
  int m_MaxCombo = 0;
  double m_MaxScore = 0;
  int m_BestStageLevel = 0;
  bool m_bScoreNewRecord = false;
  bool m_bComboNewRecord = false;

  wallet::Money m_AddGold;
  std::vector<const ItemDataBase*> m_rewardItems;
  std::vector<std::string> m_rewardAmounts;
};

}  // namespace skewer
