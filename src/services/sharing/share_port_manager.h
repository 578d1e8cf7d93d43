#pragma once

#include <string>

#include "platform/scene.h"

namespace skewer {

class ShareService;
struct Sprite;
namespace ui {
class Image;
}

// Takes pictures of the screen for the world outside the game.
class SharePortManager final : public Component {
 public:
  // Hands a picture of this frame to the share sheet.
  void CaptureScreen() { StartRoutine(Share()); }
  void ShowShare() { GetNode().SetActive(true); }
  void HideShare();
  // Gives the share buttons the platform's picture; a desktop keeps the one they were built with.
  void DressButtons();

  // Into the phone's gallery. If the player refuses the permission, the game's page of the settings opens instead.
  Routine SaveToGallery();
  // Into the game's own data folder.
  Routine SavePrivateCopy();

  Ref<ShareService> m_service;
  std::string m_galleryFolder = "mnt/sdcard/DCIM/Screenshots/";
  // The share buttons and their containers, set by the lobby and the result screen as they are built.
  const Sprite* m_AndroidSprite = nullptr;
  const Sprite* m_IOSSprite = nullptr;
  Ref<Node> m_Lobby;
  Ref<Node> m_Result;
  Ref<ui::Image> m_LobbyBtn;
  Ref<ui::Image> m_InGameBtn;

 protected:
  void OnStart() override;

 private:
  Routine Share();
};

}  // namespace skewer
