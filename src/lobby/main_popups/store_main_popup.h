#pragma once

#include <vector>

#include "base/math.h"
#include "lobby/frame/lobby_main_popup.h"

namespace skewer {

namespace ui {
class Button;
}

// The store: its sections side by side in one horizontal scroll view.
class UILobbyMainPopUpStore final : public UILobbyMainPopUpBase {
 public:
  static constexpr int kGoldAndBillSection = 3;

  // The store sets itself up when it is first filled.
  void InitMainPopUp() override {}
  void ShowMainPopUp() override;
  void HideMainPopUp() override;

  void Setup();
  // Glides to a section. Dragging is locked until the glide is over.
  void MoveContent(int contentIdx);
  void OnClickBackButton();

  // Hooks for filling one section alone; `Setup` fills them all.
  void SetupStoreRecommandItems() {}
  void SetupBoxAndCoins() {}
  void SetupBills() {}

  Ref<Node> m_scrollViewTR;
  // A row of the sections, the recommended package first.
  Ref<Node> m_contentTR;
  // That of the child "BackButton" unless it is set.
  Ref<ui::Button> m_backButton;
  float m_LerpMoveLength = 3;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Init();
  void SetupPackage();
  void MeasureSections();
  void LockScrolling(bool locked);
  // The section nearest the view's left edge, or the one being glided to.
  int SectionInView() const;

  // Where the content lies with each section at the view's left edge; empty until they are measured.
  std::vector<Vec2> m_moveContentPos;
  Vec2 m_EndPos{0};
  float m_CurLerpMoveLength = 0;
  bool m_bIsMovePos = false;
  bool m_bInialized = false;
};

}  // namespace skewer
