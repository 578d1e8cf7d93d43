#pragma once

#include <string>

#include "framework/resources_manager.h"

namespace skewer {

// Gives the image on its node a Korean picture, or an English one in every other language.
class UILanguageImage final : public Component {
 public:
  void SetUpImage();
  // These two count from the next SetUpImage.
  void SetIconName(std::string name_kor, std::string name_eng);
  void SetNativeSize(bool bSet) { m_bSetNativeSize = bSet; }

  std::string m_ImageName_Kor;
  std::string m_ImageName_Eng;
  E_RESOURCE_SPRITE sprite_type = RS_ICON;
  bool m_bSetNativeSize = false;

 protected:
  void OnStart() override;
};

}  // namespace skewer
