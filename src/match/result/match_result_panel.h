#pragma once

#include <vector>

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

class UIResultPlayerCard;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// Decides a match and shows its winner. Confirming it leads on to the personal result.
class UIMatchResultPanel final : public Component {
 public:
  void InitPanel();
  // Only the first call counts, and none in the single mode.
  void SetUp();
  void OnClickComfirm();

  Ref<ui::Button> m_ComfirmBtn;
  Ref<UIResultPlayerCard> m_PlayerCard;
  Ref<UIResultPlayerCard> m_EnermyCard;
  // Win, loss and draw.
  std::vector<Ref<Node>> m_ResultTitles;
  // The two numbers that were compared.
  Ref<ui::Label> m_standingText;
  // Shown when the opponent was lost before the end, and so has forfeited.
  Ref<Node> m_rivalLostNote;
  // Under the standing of an agility match: how its count is made.
  Ref<ui::Label> m_standingNote;
  // It is built over the player, and moves to `m_LoseTR` when the opponent has won.
  Ref<Node> m_SpotlightTR;
  Ref<Node> m_LoseTR;
  Ref<ui::Image> m_Image_BG1;
  Ref<ui::Image> m_Image_BG2;
  Color m_WinColor_BG1, m_WinColor_BG2;
  Color m_LoseColor_BG1, m_LoseColor_BG2;
  Color m_DrawColor_BG1, m_DrawColor_BG2;

 protected:
  void OnStart() override;

 private:
  void ShowOutcome(int winIdx);

  bool m_bInitalized = false;
};

}  // namespace skewer
