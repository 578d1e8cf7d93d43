#pragma once

#include <vector>

#include "platform/scene.h"

namespace skewer {

class UILanguageText;
class UIMatchMapCard;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui

// The match maps in a row that is swiped sideways. The card nearest the middle is enlarged, and glides there.
class UIGameModeSubSelectPanel final : public Component {
 public:
  void InitPanel();
  // Brings the cards up to date and heads for the map that was joined last.
  void SetUp();
  void ShowPanel();
  void HidePanel();

  void MovePrevMatchMap();
  // Jumps to the inventory's skills.
  void SendEquipPopup();
  // Back to the three modes.
  void OnClickBackButton();

  // One frame's glide of the row towards that x.
  void LerpToBttn(float position);
  // Centres that card at once.
  void MoveContent(int idx);
  void CheckDistance();

  void OnBeginDrag();
  void OnDrag() { dragging = true; }
  void OnEndDrag() { EndDrag(); }
  void StartDrag() { dragging = true; }
  void EndDrag() { dragging = false; }
  bool IsDraging() const { return dragging; }

  Ref<ui::Button> m_backButton;
  Ref<UILanguageText> m_modeText;
  Ref<ui::ScrollView> m_scrollView;
  // The row of cards, and the place where the chosen one rests.
  Ref<Node> panel;
  Ref<Node> center;
  Template CardPrefabs;
  // The scene has filled the cards itself, and they are left alone.
  bool m_bOnceSetUp = false;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  void AddCard(UIMatchMapCard& card);
  void FillCards();
  void RemindOfSkills();
  void GlideTo(int idx);
  void ClearTarget();
  // The row's x that centres that card.
  float RestingPlace(int idx) const;

  std::vector<Ref<UIMatchMapCard>> m_MatMapCardList;
  // From each card to the middle.
  std::vector<float> distReposition;
  int minButtonNum = 0;
  bool dragging = false;
  // The row heads for `targetIdx` instead of the nearest card.
  bool bTargetMove = false;
  int targetIdx = -1;
  bool m_bInitalized = false;
};

}  // namespace skewer
