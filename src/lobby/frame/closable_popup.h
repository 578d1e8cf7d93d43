#pragma once

#include <string>

#include "platform/scene/component.h"

namespace skewer {

// A popup that the back key closes. Its entry exists exactly while it is shown.
class ClosablePopup : public Component {
 protected:
  ClosablePopup(std::string backKeyName, int depth) : m_backKeyName(std::move(backKeyName)), m_depth(depth) {}

  void Open();
  // What the back key does.
  virtual void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_backKeyName;
  int m_depth;
};

}  // namespace skewer
