#pragma once

#include <optional>
#include <vector>

#include "data/game_types.h"
#include "platform/scene.h"
#include "platform/ui/image.h"

namespace skewer {

// The combo counter, in digit pictures. Its slots are the children of "ComboParent": the last is a spare, and every
// fourth before it holds a thousands separator.
class ComboNumber : public Component {
 public:
  std::vector<const Sprite*> m_Numbersprites;
  Ref<Node> m_ComboNumberParentRect;
  Ref<Node> m_ComboNumberCenterRect;

  void InitComboNumberUI();
  // The digits, most significant first; none hides the number. Before initialisation it shows 0 instead.
  void GetCombo(const std::optional<std::vector<int>>& source);
  void SetLanguage(GAME_LANGUEGE eType);
  void ActiveCurrentCombo() { m_ComboNumberParentRect->SetActive(true); }
  void InActiveCurrentCombo() { m_ComboNumberParentRect->SetActive(false); }

 protected:
  void OnCreate() override { InitComboNumberUI(); }

 private:
  void ShowDigits(const std::vector<int>& digits);

  std::vector<Ref<ui::Image>> m_NumImage;
  std::vector<float> m_fCurrentComboDistances;
  int m_iComboTexIndex = 0;
  bool m_bInitalized = false;
};

}  // namespace skewer
