/*
 * Takes pictures of the screen and passes them to the share sheet, the phone's gallery or the
 * game's data folder. Each of the three routines waits for the end of the frame, writes a PNG
 * through SaveScreen and then does what its destination needs. A picture that cannot be written
 * ends the matter with a warning in the log, and nothing is shared or announced.
 */
#include "services/sharing/share_port_manager.h"

#include <optional>
#include <system_error>

#include "base/files.h"
#include "base/log.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/time_manager.h"
#include "platform/application.h"
#include "platform/graphics/bitmap.h"
#include "platform/share.h"
#include "platform/ui/image.h"
#include "services/notification/ui_server_notification_canvas.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {
namespace {

constexpr char kStoragePermission[] = "android.permission.WRITE_EXTERNAL_STORAGE";
// Long enough for the system's question to have taken the focus.
constexpr float kPermissionDialogDelay = 0.2f;

// Named by local time, with zeros filled in (month 3 becomes 03), so the names sort by time. Two
// pictures within one second get the same name.
std::string PictureName() {
  const auto now = TimeManager::UnixTimestampToLocalDateTime(static_cast<std::int64_t>(Application::UnixSeconds()));
  return fmt::format("{}_{:04}{:02}{:02}{:02}{:02}{:02}.png", Application::kProductName, now.year, now.month, now.day,
                     now.hour, now.minute, now.second);
}

// The file's path, or nothing if it could not be written.
std::optional<std::string> SaveScreen(const std::string& folder) {
  const std::string path = folder + PictureName();
  try {
    // This is the platform's CaptureScreen, not the manager's method of that name, which starts
    // the Share routine.
    WriteFileSafely(path, CaptureScreen().EncodePng());
    return path;
  } catch (const std::system_error& error) {
    log::Warning("Cannot save a picture: {}", error.what());
    return std::nullopt;
  }
}

// The lobby's own notice, where there is one, as the server's popup would bring the lobby's greetings back on closing.
void TellWhereSaved(const std::string& path) {
  std::string text = Localize("share_saved_at", path);
  if (const auto notice = Scenes::Find<UILobbyNotificationPopup>(Search::All)) {
    notice->ShowNoticePopup(std::move(text)).ShowNoticeOkFunc().ShowCloseFunc();
  } else {
    Game().UIServerNotificationCanvas().ShowPopup(std::move(text)).ShowOkFunc();
  }
}

}  // namespace

void SharePortManager::OnStart() { DressButtons(); }

// Runs from OnStart and again for each button built, so the order of the two does not matter. A
// button or picture that is not set is passed over.
void SharePortManager::DressButtons() {
  const PlatformKind platform = Application::Platform();
  if (platform == PlatformKind::Desktop) return;
  for (const auto& button : {m_LobbyBtn, m_InGameBtn}) {
    const Sprite* picture = platform == PlatformKind::IPhone ? m_IOSSprite : m_AndroidSprite;
    if (button && picture) button->sprite = picture;
  }
}

void SharePortManager::HideShare() {
  // The manager's own node is hidden as well, and ShowShare activates only that one, not the two
  // containers.
  for (const auto& node : {m_Lobby, m_Result, Ref(GetNode())}) {
    if (node) node->SetActive(false);
  }
}

Routine SharePortManager::Share() {
  co_await EndOfFrame();
  if (const auto path = SaveScreen(Application::CacheFolder() + "/")) {
    // False means that no share sheet or opener took the picture, so the player is told where the
    // file lies.
    if (!m_service->Share(*path, Application::kProductName, "High Score")) TellWhereSaved(*path);
  }
}

Routine SharePortManager::SaveToGallery() {
  co_await EndOfFrame();
  if (!m_service->HasPermission(kStoragePermission)) {
    m_service->RequestPermission(kStoragePermission);
    // The request returns no answer, so the routine waits for the focus to come back from the
    // system's question and then looks at the permission again. Without the delay, Until could
    // pass at once, while the game still has the focus.
    co_await Seconds(kPermissionDialogDelay);
    co_await Until(Application::HasFocus);
  }
  if (!m_service->HasPermission(kStoragePermission)) {
    m_service->StartActivity({.action = "android.settings.APPLICATION_DETAILS_SETTINGS",
                              .uri = "package:" + m_service->PackageName(),
                              .category = "android.intent.category.DEFAULT",
                              .newTask = true});
  } else if (const auto path = SaveScreen(m_galleryFolder)) {
    // Android's gallery lists what the media scanner has indexed, so the scanner is told of the
    // new file.
    m_service->Broadcast({.action = "android.intent.action.MEDIA_SCANNER_SCAN_FILE", .uri = "file://" + *path});
  }
}

Routine SharePortManager::SavePrivateCopy() {
  co_await EndOfFrame();
  SaveScreen(Application::DataFolder() + "/ScreenShot/");
  co_await NextFrame();
}

}  // namespace skewer
