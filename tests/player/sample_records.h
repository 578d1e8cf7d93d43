#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <stdexcept>

#include "player/user_manager.h"
#include "support/fault_moments.h"

namespace skewer {

// The save of each record, in the order of `UserManager::Records()`.
inline constexpr std::array<void (UserManager::*)(), UserManager::kRecordCount> kEverySave = {
    &UserManager::SaveUserInfo,
    &UserManager::SaveGoodsInfo,
    &UserManager::SaveMatchData,
    &UserManager::SaveUserStoreData,
    &UserManager::SaveStickDataList,
    &UserManager::SaveAccDataList,
    &UserManager::SaveGasDataList,
    &UserManager::SaveFoodDataList,
    &UserManager::SaveSkillDataList,
    &UserManager::SaveEmojiDataList,
    &UserManager::SaveMedalDataList,
    &UserManager::SaveUserRewardAdData,
    &UserManager::SaveUserMatchMapData,
    &UserManager::SaveUserPackageData,
    &UserManager::SaveUserGoldRush,
    &UserManager::SaveUserMagicPower,
    &UserManager::SaveUserUserMatchAgility,
    &UserManager::SaveUserMission,
    &UserManager::SaveUserAttendance,
};

// Marks every record with the number of a round of saves, in the field that a purchase marks, and saves each.
inline void SaveRound(UserManager& player, int round) {
  for (int i = 0; i < UserManager::kRecordCount; ++i) {
    player.Records()[i]->lastTransactionId = std::to_string(round);
    (player.*kEverySave[i])();
  }
}

// Runs `saveRound(1)`, `saveRound(2)`, ... in a child process, which reports each round once it returns, and kills the
// child with SIGKILL: that many microseconds after its first report, or with `atMoment`, at that moment of saving (see
// `fault_points`) counted from its first report. Gives the last round that the child reported.
struct KillTime {
  int pauseMicroseconds = 0;
  int atMoment = 0;
};

inline int KillWhileSaving(const std::function<void(int round)>& saveRound, KillTime when) {
  int reports[2];
  if (pipe(reports) != 0) throw std::runtime_error("Cannot make a pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot fork");
  if (child == 0) {
    close(reports[0]);
    try {
      for (int round = 1;; ++round) {
        saveRound(round);
        if (write(reports[1], &round, sizeof round) < 0) _exit(1);
        // Every round has a moment, so a child that is still saving has not heard of its moments.
        if (when.atMoment > 0 && round > when.atMoment) _exit(2);
        if (round == 1 && when.atMoment > 0) {
          fault_moments::Watch({.fault = fault_moments::Fault::Kill, .at = when.atMoment});
        }
      }
    } catch (const std::exception& error) {
      std::cerr << error.what() << std::endl;
      _exit(1);
    }
  }
  close(reports[1]);
  int saved = 0;
  const bool started = read(reports[0], &saved, sizeof saved) > 0;
  if (started && when.atMoment == 0) {
    usleep(when.pauseMicroseconds);
    ::kill(child, SIGKILL);
  } else if (!started) {
    ::kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  while (read(reports[0], &saved, sizeof saved) > 0) continue;
  close(reports[0]);
  if (!started) throw std::runtime_error("The saving child ended before its first round");
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error("The saving child ended by itself, with " + std::to_string(status));
  }
  return saved;
}

// Gives every stored field of every record a value of its own, none of them a default.
inline void PlayForAWhile(UserManager& player) {
  for (int kind = IT_STICK; kind <= IT_MEDAL; ++kind) {
    UserItemDataList& list = *player.ItemList(EITEM_TYPE(kind));
    list.AddItem(FirstItemId(list.Kind()) + 7, 9);
    list.LevelUpItem(FirstItemId(list.Kind()) + 7, 2);
    list.userItemDataList.back()->newItem = false;
  }

  UserInfoData& info = player.m_UserInfoData;
  info.id = "kim@example.com";
  info.level = 2, info.levelPoint = 3, info.rank = 4, info.rankPoint = 5;
  info.signUpType = kSignUpEmail, info.iconID = 40007, info.bComplateTutorial = true;
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS}) {
    *info.Equipment(kind) = player.ItemList(kind)->userItemDataList.back();
  }
  info.EquipSkill(0, nullptr);
  info.EquipSkill(1, player.m_UserSkillData.FindItemData(50007));
  info.emojiIDs = {60007, 0, 60000};

  UserGoodsData& goods = player.m_UserGoodsData;
  goods.grumePoint = 1250, goods.gold = 10'000'001, goods.bill = 5;

  UserMatchData& match = player.m_UserMatchData;
  match.victory = 1, match.defeat = 2, match.winStraightCount = 3, match.winStraightMax = 4;
  match.maxCombo = 5, match.getGold = 123'456'789, match.maxScore = 812.7;
  for (UserMatchModeData* mode :
       std::array<UserMatchModeData*, 2>{&player.m_UserMatchAgilityData, &player.m_UserMagicPowerData}) {
    mode->earnGold = 1250, mode->maxCombo = 6, mode->victory = 7, mode->defeat = 8;
  }
  UserGoldRushData& single = player.m_UserGoldRushData;
  single.earnGold = 1250, single.maxCombo = 6, single.maxStage = 7;
  player.m_UserMatchMapData.MatchMapList = {{300000, 40}, {300001, 5}};

  UserStoreData& store = player.m_UserStoreData;
  store.storeResetTimeStamp = 5'000'000'001, store.adsItemstoreResetTimeStamp = 2,
  store.adsGoodsstoreResetTimeStamp = 3;
  store.itemList = {{.id = 1, .targetId = 2, .gold = 3, .bill = 4, .count = 5, .isPurchase = true}};
  player.m_UserPackageData.storeResetTimeStamp = 1;
  player.m_UserPackageData.BuyPackageItemDatas = {{.resetTimeStamp = 5'000'000'002, .packageId = 3}};
  player.m_UserRewardAdData.resetTimeStamp = 1;
  player.m_UserRewardAdData.UserRewardAdDataList = {{.bIsReceived = true, .id = 2}};
  player.m_UserMissionData.resetTimeStamp = 5'000'000'003;
  player.m_UserMissionData.UserMissionDataList = {{.bCanReceive = true, .id = 800001, .count = 3}};
  player.m_UserAttendanceData.nextTimeStamp = 1, player.m_UserAttendanceData.today = 2;
  player.m_UserAttendanceData.UserAttendanceDataList = {
      {.day = 3, .attendance_type = AT_CUMULATIVE, .bIsReceived = true}};
}

}  // namespace skewer
