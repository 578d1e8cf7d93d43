#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/game_types.h"
#include "platform/scene.h"

namespace skewer {

class Animator;
class LangaugeUI;
class Skeleton;

// The multiple event's banner, and the player's foods dancing on the counter.
class MultipleEventUI : public Component {
 public:
  static constexpr const char* m_KorAniName = "MultipleCenterEffect";
  static constexpr const char* m_EngAniName = "MultipleCenterEffect_Eng";

  Ref<Node> MultipleEventCenter;
  Ref<Animator> MultiPleEventCenterAnimator;
  Ref<Node> MultipleEventEffect;
  Ref<Animator> MultiPleEventEffectAnimator;
  std::vector<Ref<Skeleton>> skeletonAnimations;
  // Korean needs only this many of the language labels, and the last.
  int m_KorGameObjectMax = 5;

  void MultipleInit();
  void SetLanguage(GAME_LANGUEGE eType);
  // A skin for the dancers. Empty names, "null" and repeats are ignored.
  void AddFiveTimeRigelSkinName(std::string_view skinName);

  void ShowMultipleCenterUI();
  void DisableMultipleCenterUI();
  void ShowMultipleDanceEffect();
  void DisableShowMultipleDanceEffect();

 protected:
  void OnCreate() override { MultipleInit(); }

 private:
  std::vector<std::string> strAniClipsName;
  std::vector<std::string> strSkinsName;
  std::string m_CurrentAniName;
  std::vector<Ref<LangaugeUI>> m_LangaugeUIs;
  bool m_dancing = false;
  bool m_bInitalized = false;
};

}  // namespace skewer
