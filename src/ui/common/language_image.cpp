/*
 * Picks one of two sprite names by the preferred language and puts that sprite on the node's
 * image.
 */
#include "ui/common/language_image.h"

#include "framework/language/language_manager.h"
#include "platform/ui/image.h"

namespace skewer {

void UILanguageImage::SetUpImage() {
  ui::Image& image = GetNode().Get<ui::Image>();
  const bool korean = LanguageManager::PreferredLanguage() == KOR;
  image.sprite = ResourcesManager::Instance()->GetSprite(sprite_type, korean ? m_ImageName_Kor : m_ImageName_Eng);
  // This has to follow the new sprite, whose dimensions it takes.
  if (m_bSetNativeSize) image.SetNativeSize();
}

void UILanguageImage::SetIconName(std::string name_kor, std::string name_eng) {
  m_ImageName_Kor = std::move(name_kor);
  m_ImageName_Eng = std::move(name_eng);
}

// Sets the first picture itself instead of relying on the registration for it.
void UILanguageImage::OnStart() {
  LanguageManager::Instance()->Register(*this);
  SetUpImage();
}

}  // namespace skewer
