#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "ui/common/per_language.h"

namespace skewer {

class Animator;

// One letter of the cheer for a full stick, on the label of its node. A negative index counts from the end.
class CheerLetter final : public LangaugeUI {
 public:
  explicit CheerLetter(int index) : m_index(index) {}

  void SetLanguage(GAME_LANGUEGE eType) override;

 private:
  int m_index;
};

// The skill match's two celebrations: a full stick, and the last of the target foods.
class UIInGameMatchMutiplePanel final : public Component {
 public:
  void SetLanguage(GAME_LANGUEGE eType);
  void ShowMultipleAnim();
  // Once in a game.
  void ShowMissionClearAnim();

  Ref<Animator> m_AniMultipleCenter;
  Ref<Animator> m_AniMissionClear;
  std::string m_KorAniName = "MultipleCenterEffect";
  std::string m_EngAniName = "MultipleCenterEffect_Eng";
  // The Korean cheer is shorter: it shows this many letters and the closing mark.
  std::size_t m_iKorObjectCount = 5;

 protected:
  void OnStart() override;

 private:
  std::vector<Ref<LangaugeUI>> m_LangaugeUIs;
  std::string m_CurrentAniName;
  bool m_bMissionClearShown = false;
};

}  // namespace skewer
