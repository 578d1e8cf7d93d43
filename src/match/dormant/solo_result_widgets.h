#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "data/game_types.h"
#include "platform/scene/component.h"

// The pieces of an older result screen of the single mode, with numbers in digit pictures.
namespace skewer {

class LangaugeText;
class LangaugeUI;
class Skeleton;
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui

// The player's place, which fades in.
class RankResultUI final : public Component {
 public:
  void RankUIInit();
  void SetLanguage(GAME_LANGUEGE eType);
  // The digits, most significant first.
  void ShowRankUI(const std::vector<int>& digits);
  void HideRankUI();

  std::vector<const Sprite*> m_NumSprite;
  // From the left.
  std::vector<Ref<ui::Image>> m_NumImages;
  float m_fTotalShowLength = 1;

 private:
  Ref<ui::Label> m_RankText;
  Ref<LangaugeText> m_LangaugeUIs;
  std::vector<Ref<ui::Image>> m_AllImages;
  Color m_RankTextColorMax;
};

// A number in the images below "Parent", with a mark for a best one.
class ResultDigits : public Component {
 public:
  void SetLanguage(GAME_LANGUEGE eType);
  // Digits and separators. A text too long for the slots shows as many nines as fit.
  void SetScore(std::string_view text);
  void HideRecordUI();

  // The ten digits, and then the separator.
  std::vector<const Sprite*> m_Numbersprites;
  Ref<ui::Image> m_BestImage;
  bool m_bShowBest = false;

 protected:
  void FindParts();
  void ShowNumber(int value, bool best);

 private:
  std::vector<Ref<LangaugeUI>> m_LangaugeUIs;
  std::vector<Ref<ui::Image>> m_NumImage;
};

class RecordResultUI final : public ResultDigits {
 public:
  void InitResultComboUI() { FindParts(); }
  void ShowRecord(int value, bool best) { ShowNumber(value, best); }
};

// The final score, and the accessory's bonus in the second child of "PlusScore".
class ResultScoreUI final : public ResultDigits {
 public:
  void InitResultScoreUI();
  // It shows the field's total with the bonus, whatever `value` is.
  void ShowRecord(int value, int plusPercent, bool best);

 private:
  Ref<Node> m_PluseTR;
  Ref<ui::Label> m_PlusText;
};

// A character that drops in and then idles, while the pictures around it fade in.
class EffectResultUI final : public Component {
 public:
  void InitEffectResultUI();
  void SetLanguage(GAME_LANGUEGE eType);
  void ShowEffectResultUI();
  void HideEffectResultUI();
  float GetShowLength() const { return m_fTotalShowLength; }

  Ref<Skeleton> m_EffectSpin;
  std::string m_strDropAniClip;
  std::string m_strIdleAniClip;
  float m_fTotalShowLength = 1;

 private:
  Ref<LangaugeUI> m_LangaugeUI;
  std::vector<Ref<ui::Image>> m_AllImages;
};

}  // namespace skewer
