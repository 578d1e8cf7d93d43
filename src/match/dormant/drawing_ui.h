#pragma once

#include "data/game_types.h"
#include "platform/scene/component.h"

namespace skewer {

class LangaugeUI;
namespace ui {
class Button;
class Image;
}  // namespace ui

// A prize draw with a second chance. Its three children are the part that invites a tap, the prize, and the white
// flash between them.
class DrawingUI final : public Component {
 public:
  void DrawingInit();
  void SetLanguage(GAME_LANGUEGE eType);
  // The luck of a draw, up to 100. The second chance adds to the first.
  int GetPercent();

  void ShowMotion();
  void HideMotion();
  void ShowReword();
  void HideReword();
  void OnClickShowMotion() { HideMotion(); }

  // Hooks for leaving to the inventory, for the second chance and its video, and for handing over the prize.
  void OnClickReturnInventory() {}
  void ReturnInventory() {}
  void OnClickRechance() {}
  void RewordAdsRelease() {}
  void GiveRewordItem() {}

  // Each may be left empty.
  Ref<LangaugeUI> m_OtherTitleTexture;
  Ref<LangaugeUI> m_FoodNewItemTitle;
  Ref<LangaugeUI> m_FoodDuplicateItemTitle;
  Ref<LangaugeUI> m_PlayText;

  // Degrees a second.
  float BG1RotationSpeed = 0;
  float BG2RotationSpeed = 0;
  // The pulses of the prize's glow and of the invitation, which share their upper bound.
  float AlphaMin = 0;
  float AlphaMax = 1;
  float AlphaSpeed = 1;
  float TextAlphaMin = 0.3f;
  float TextAlphaSpeed = 0.8f;
  float m_fWhiteOutSpeed = 0.8f;
  float m_fWhiteOutDelay = 1;

  // The second chance has been taken.
  bool m_bWasShownFirstAds = false;
  int m_iCurrentDrawingPercent = 0;
  int m_iFirstDrawingPercentMax = 0;
  int m_iSecondDrawingPercentMax = 0;

 protected:
  void OnFrame() override;

 private:
  Routine StartWhiteOut();

  Ref<Node> m_MotionParent;
  Ref<ui::Image> m_ClickImage;
  Ref<LangaugeUI> m_ClickTexture;
  Ref<Node> m_Reword;
  Ref<ui::Button> m_RechanceBtn;
  Ref<Node> BG1TR;
  Ref<Node> BG2TR;
  Ref<ui::Image> m_GlowEffectImage;
  Ref<ui::Image> m_WhiteOutImage;

  bool m_bIsMotion = false;
  bool AlphaIsUP = false;
  bool TextAlphaIsUP = false;
};

}  // namespace skewer
