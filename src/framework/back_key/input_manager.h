#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace skewer {

namespace ui {
class Button;
}

struct CallBackFun {
  std::string CallBackFunName;
  Completion<> Func;
  // Only the exit entries' -1 means anything: depth does not order the stack.
  int depth = 0;
  // Tells an entry whose owner is gone from one that never had an action.
  bool hadAction = false;
};

// The back key. A screen adds a named entry when it opens and removes it when it closes, and each press runs the
// newest. The bottom entry asks whether to quit.
class InputManager final : public Component {
 public:
  using Entry = std::shared_ptr<const CallBackFun>;

  // A name that is in the stack already keeps its place and its action. An entry ends with its action's owner.
  void AddCallBack(std::string name, Completion<> func, int depth);
  void RemoveCallBack(std::string_view name);
  void RemoveCallBack(const Entry& entry);
  Entry FindCallBack(std::string_view name);
  // Leaves only the exit entry.
  void ClearCallBackFuncList();
  void CallBackClear() { ClearCallBackFuncList(); }

  void OpenExitNotification();
  void CloseExitNotification();
  void OnClickExitOkButton();
  void OnClickExitCloseButton() { CloseExitNotification(); }

  void SetCanOpenExitCanvas(bool bCan) { m_bCanOpenExitCanvas = bCan; }
  void SetCantCallBack(bool bCant) { m_bCantCallBack = bCant; }

  Ref<Node> m_ExitNotification;
  Ref<ui::Button> m_ExitOkBtn;
  Ref<ui::Button> m_ExitCloseBtn;
  // Oldest first.
  std::vector<Entry> m_BackCallBackList;
  bool m_bCanOpenExitCanvas = true;
  // The back key is ignored altogether.
  bool m_bCantCallBack = false;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void DropOrphans();
};

}  // namespace skewer
