#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace skewer {

// A message to another application on the phone.
struct Intent {
  std::string action;
  std::string uri;
  std::string category;
  bool newTask = false;
};

// The share sheet, and the bridge to the rest of the phone.
class ShareService : public Component {
 public:
  // False when there is nothing to hand the picture to.
  virtual bool Share(const std::string& file, const std::string& subject, const std::string& text) = 0;

  virtual bool HasPermission(std::string_view permission) const = 0;
  // The game has no focus while the system asks the player.
  virtual void RequestPermission(std::string_view permission) = 0;
  virtual std::string PackageName() const = 0;
  virtual void Broadcast(const Intent& intent) = 0;
  virtual void StartActivity(const Intent& intent) = 0;
};

}  // namespace skewer
