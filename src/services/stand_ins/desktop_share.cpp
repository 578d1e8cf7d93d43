/*
 * Shows a shared picture by turning its path into a file URL for the system's opener; the subject
 * and the text are not used.
 */
#include "services/stand_ins/desktop_share.h"

#include <cctype>

#include "base/log.h"
#include "platform/application.h"

namespace skewer {
namespace {

std::string FileUrl(std::string_view path) {
  std::string url = "file://";
  for (const unsigned char byte : path) {
    // Works byte by byte: a space becomes %20 and a UTF-8 "é" becomes %C3%A9, while slashes stay.
    // The test for 128 keeps the locale from letting other bytes through.
    const bool plain = (byte < 128 && std::isalnum(byte)) || std::string_view("/-._~").find(byte) != std::string::npos;
    url += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return url;
}

}  // namespace

bool DesktopShare::Share(const std::string& file, const std::string&, const std::string&) {
  if (Application::OpenLink(FileUrl(file))) return true;
  log::Warning("The picture is saved as {}, but this desktop has nothing to open it with", file);
  return false;
}

}  // namespace skewer
