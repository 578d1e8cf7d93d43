#pragma once

#include "platform/share.h"

namespace skewer {

// A desktop has no share sheet, so the picture is shown with the system's opener. It asks for no permissions, and has
// neither a media scanner nor a settings page to tell.
class DesktopShare final : public ShareService {
 public:
  bool Share(const std::string& file, const std::string& subject, const std::string& text) override;

  bool HasPermission(std::string_view) const override { return true; }
  void RequestPermission(std::string_view) override {}
  std::string PackageName() const override { return "skewer"; }
  void Broadcast(const Intent&) override {}
  void StartActivity(const Intent&) override {}
};

}  // namespace skewer
