/*
 * Gives labels and images their look for a language: font, text, size and position for a label,
 * and sprite, position and size for an image. A label carries a text and a size for each language
 * and falls back on English, while an image tells only Korean from the rest. Both keep values from
 * the first SetLanguage call, so that later switches do not build on already changed ones.
 */
#include "ui/common/per_language.h"

#include "base/text.h"
#include "data/tables/localize_table.h"
#include "framework/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/resources_manager.h"
#include "gameplay/hud/in_game_resource_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace skewer {
namespace {

// Pointers to members keep a language's text and size together, so that one search in SetLanguage
// finds both.
struct LanguageFields {
  GAME_LANGUEGE language;
  std::string LangaugeText::* text;
  int LangaugeText::* size;
};

// English is absent on purpose of the lookup: it takes the branch for a language that is not
// found.
constexpr LanguageFields kOtherThanEnglish[] = {
    {GERMANY, &LangaugeText::m_Text_Germany, &LangaugeText::m_GerFontSize},
    {INDONESIA, &LangaugeText::m_Text_Ind, &LangaugeText::m_IndFontSize},
    {ITALIA, &LangaugeText::m_Text_Italia, &LangaugeText::m_ItalyFontSize},
    {JAP, &LangaugeText::m_Text_Jap, &LangaugeText::m_JapFontSize},
    {KOR, &LangaugeText::m_Text_Kor, &LangaugeText::m_KorFontSize},
    {PORTUGAL, &LangaugeText::m_Text_Por, &LangaugeText::m_PoryFontSize},
    {RUSSIA, &LangaugeText::m_Text_Russia, &LangaugeText::m_RussiaFontSize},
    {SPAIN, &LangaugeText::m_Text_Spain, &LangaugeText::m_SpainFontSize},
    {THAILAND, &LangaugeText::m_Text_Thai, &LangaugeText::m_ThaiFontSize},
    {VIETNAM, &LangaugeText::m_Text_Vietanm, &LangaugeText::m_VietFontSize},
    {CHI_SIMPLE, &LangaugeText::m_Text_Chi_Simp, &LangaugeText::m_Chi_SimpFontSize},
    {CHI_TRANDIONAL, &LangaugeText::m_Text_Chi_Trand, &LangaugeText::m_Chi_TrandFontSize},
};

}  // namespace

// The row fills four languages, and the other texts keep their defaults. For an unknown key
// nothing is filled.
LangaugeText::LangaugeText(std::string_view textKey) {
  const LocalizeData* row = LanguageManager::FindTextRow(textKey);
  if (!row) return;
  m_Text_Kor = row->text_kor;
  m_Eng_Eng = row->text_eng;
  m_Text_Jap = row->text_jpn;
  m_Text_Russia = row->text_rus;
}

ui::Label& LangaugeText::Languege() const { return GetNode().Get<ui::Label>(); }

void LangaugeText::SetLanguage(GAME_LANGUEGE eType) {
  ui::Label& label = Languege();
  // A size of 0 means that none was given, so the label's own size serves for Korean and English.
  // It is read before the style changes below, and a later call finds it set and does not pick up
  // another language's size.
  if (m_KorFontSize == 0) m_KorFontSize = m_EngFontSize = static_cast<int>(label.style.size);
  if (!m_SourceTR) m_SourceTR = GetNode();

  // The English text in the Thai field marks a label that was never translated further.
  const bool isOnlyKorAndEng = m_Eng_Eng == m_Text_Thai;
  const ResourcesManager& resources = Game().ResourceManager();
  // A label with only Korean and English takes the Korean font whatever the language. The default
  // font steps in where there is none.
  label.style.font = resources.GetFont(isOnlyKorAndEng ? KOR : eType).value_or(resources.m_DeffalutFont);

  std::string text = m_Eng_Eng;
  int size = m_EngFontSize;
  const auto own = std::ranges::find(kOtherThanEnglish, eType, &LanguageFields::language);
  if (own != std::end(kOtherThanEnglish)) {
    // Text and size fall back separately: a language with a text but a size of 0 is shown in its
    // own words at the English size.
    if (!(this->*own->text).empty()) text = this->*own->text;
    if (this->*own->size > 0) size = this->*own->size;
  } else if (m_DestTR) {
    m_SourceTR->SetWorldPosition(m_DestTR->WorldPosition());
  }
  if (size > 0) label.style = label.style.Sized(static_cast<float>(size));
  // The table writes a line break as a backslash and an n, which become a real one here.
  label.text = ReplaceAll(m_strRichText + text, "\\n", "\n");
}

void LangaugeImage::SetLanguage(GAME_LANGUEGE eType) {
  Node& node = GetNode();
  // Recorded once, before the first move, so that a return to Korean does not land on the English
  // position.
  if (!std::exchange(m_bIsInit, true)) m_KorPosition = node.LocalPosition();

  ui::Image& image = node.Get<ui::Image>();
  image.sprite = InGameResourceManager::Instance()->GetUISprite(eType == KOR ? m_SpriteName_Kor : m_SpriteName_Eng);
  if (eType == KOR) {
    node.SetLocalPosition(m_KorPosition);
  } else if (m_EngTR) {
    node.SetLocalPosition(m_EngTR->LocalPosition());
  }
  // The native size comes from the sprite, so this has to follow its change.
  m_bFixedSize ? node.SetSize(m_FixedSize) : image.SetNativeSize();
}

}  // namespace skewer
