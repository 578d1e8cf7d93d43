/*
 * Runs the newest entry of a stack when the back key is pressed, and keeps an exit entry at the
 * bottom. OpenExitNotification and CloseExitNotification swap two such entries: with only the open
 * entry on the stack, one press shows the dialog and leaves the close entry, and the next hides it
 * and puts the open entry back.
 */
#include "framework/back_key/input_manager.h"

#include "base/log.h"
#include "framework/game_manager.h"
#include "platform/input.h"
#include "platform/ui/button.h"

namespace skewer {
namespace {

constexpr char kOpenExit[] = "OpenExitNotification";
constexpr char kCloseExit[] = "CloseExitNotification";
constexpr int kExitDepth = -1;

}  // namespace

void InputManager::AddCallBack(std::string name, Completion<> func, int depth) {
  if (FindCallBack(name)) return;
  // Read before func is moved from, which may leave it empty.
  const bool hasAction = static_cast<bool>(func);
  m_BackCallBackList.push_back(std::make_shared<CallBackFun>(std::move(name), std::move(func), depth, hasAction));
}

void InputManager::RemoveCallBack(std::string_view name) {
  std::erase_if(m_BackCallBackList, [&](const Entry& entry) { return entry->CallBackFunName == name; });
}

// The copy matters: entry may refer to an element of this very list, and erasing shifts the
// elements while they are still being compared.
void InputManager::RemoveCallBack(const Entry& entry) { std::erase(m_BackCallBackList, Entry(entry)); }

InputManager::Entry InputManager::FindCallBack(std::string_view name) {
  DropOrphans();
  for (const Entry& entry : m_BackCallBackList) {
    if (entry->CallBackFunName != name) continue;
    log::Debug("Has Same Call Back Name : {}", name);
    return entry;
  }
  return nullptr;
}

void InputManager::ClearCallBackFuncList() {
  m_BackCallBackList.clear();
  CloseExitNotification();
}

void InputManager::OpenExitNotification() {
  if (m_ExitNotification) m_ExitNotification->SetActive(true);
  RemoveCallBack(kOpenExit);
  AddCallBack(kCloseExit, {this, [this] { CloseExitNotification(); }}, kExitDepth);
}

void InputManager::CloseExitNotification() {
  if (m_ExitNotification) m_ExitNotification->SetActive(false);
  RemoveCallBack(kCloseExit);
  if (FindCallBack(kOpenExit)) return;
  // AddCallBack appends, so a stack of popups A, B becomes A, B, open, and the rotation turns it
  // into open, A, B.
  AddCallBack(kOpenExit, {this, [this] { OpenExitNotification(); }}, kExitDepth);
  // It belongs at the bottom, also when a popup opened behind the dialog.
  std::ranges::rotate(m_BackCallBackList, m_BackCallBackList.end() - 1);
}

void InputManager::OnClickExitOkButton() { Game().Quit_APP(); }

void InputManager::OnStart() {
  if (m_ExitOkBtn) m_ExitOkBtn->onClick.Subscribe(this, &InputManager::OnClickExitOkButton);
  if (m_ExitCloseBtn) m_ExitCloseBtn->onClick.Subscribe(this, &InputManager::OnClickExitCloseButton);
  CloseExitNotification();
}

void InputManager::OnFrame() {
  if (!Input::KeyPressed(Key::Back)) return;
  log::Debug("Enter BackSpace");
  DropOrphans();
  if (m_BackCallBackList.empty() || m_bCantCallBack) return;

  // Keeps the entry alive, since its action may take it off the stack while it runs.
  const Entry newest = m_BackCallBackList.back();
  if (!newest->Func) {
    // An unnamed entry without an action uses up one press; a named one swallows presses for as
    // long as it is the newest.
    if (newest->CallBackFunName.empty()) RemoveCallBack(newest);
    return;
  }
  // Both exit entries have this depth, so the flag blocks closing the dialog by key as well as
  // opening it.
  if (newest->depth == kExitDepth && !m_bCanOpenExitCanvas) return;
  log::Debug("Call Back Func Name : {}", newest->CallBackFunName);
  newest->Func();
  // By identity, so that a follow-up which the action opened under the same name keeps its entry.
  RemoveCallBack(newest);
}

void InputManager::DropOrphans() {
  std::erase_if(m_BackCallBackList, [](const Entry& entry) { return entry->hadAction && !entry->Func; });
}

}  // namespace skewer
