/*
 * Links each button of a menu to its index, then either loads the developer scene or enlarges the
 * chosen button.
 */
#include "gameplay/dormant/developer/test_menu.h"

#include "framework/loading/loading_scene_ctrl.h"

namespace skewer {
namespace {

constexpr float VecBtnRectSizeMax = 1.3f;
constexpr float VecBtnRectSizeMin = 1;

}  // namespace

void TestMenuButton::OnStart() {
  // The index is captured by value, as the loop has ended by the time a button is clicked.
  for (int i = 0; i < std::ssize(button); ++i) button[i]->onClick.Subscribe(this, [this, i] { OnClickMenuButton(i); });
}

void TestMenuButton::OnClickMenuButton(int _index) {
  m_targetBtnIndex = _index;
  if (_index == 0) return LoadingSceneCtrl::LoadScene(kDeveloperSceneName);
  // All buttons are set again, so the one chosen before shrinks back.
  for (int i = 0; i < std::ssize(button); ++i) {
    button[i]->GetNode().SetScale(i == _index ? VecBtnRectSizeMax : VecBtnRectSizeMin);
  }
}

}  // namespace skewer
