#pragma once

#include <string>
#include <string_view>

#include "base/math.h"
#include "data/game_types.h"
#include "platform/scene/component.h"

// The older per-language components. Each holds its content in every language, and its owner tells it which to show.
namespace skewer {

class LangaugeUI : public Component {
 public:
  virtual void SetLanguage(GAME_LANGUEGE eType) = 0;
};

namespace ui {
class Label;
}

// For the label on its node. A language without a text or a size of its own takes the English one.
class LangaugeText final : public LangaugeUI {
 public:
  LangaugeText() = default;
  // With the four texts of that row of the localisation table.
  explicit LangaugeText(std::string_view textKey);

  void SetLanguage(GAME_LANGUEGE eType) override;
  ui::Label& Languege() const;

  // A backslash and an "n" make a line break.
  std::string m_Text_Kor, m_Eng_Eng, m_Text_Jap, m_Text_Chi_Simp, m_Text_Chi_Trand, m_Text_Spain, m_Text_Russia,
      m_Text_Germany, m_Text_Thai, m_Text_Vietanm, m_Text_Italia, m_Text_Ind, m_Text_Por;
  // While the Korean size is 0, it and the English one are the label's own.
  int m_KorFontSize = 0, m_EngFontSize = 0, m_JapFontSize = 0, m_Chi_SimpFontSize = 0, m_Chi_TrandFontSize = 0,
      m_SpainFontSize = 0, m_RussiaFontSize = 0, m_GerFontSize = 0, m_ThaiFontSize = 0, m_VietFontSize = 0,
      m_ItalyFontSize = 0, m_IndFontSize = 0, m_PoryFontSize = 0;
  // Put before every text.
  std::string m_strRichText;
  // In English `m_SourceTR`, which is its own node unless it is set, moves to `m_DestTR` if there is one.
  Ref<Node> m_SourceTR;
  Ref<Node> m_DestTR;
};

// For the image on its node: a picture of the in-game interface in Korean, and another for every other language.
class LangaugeImage final : public LangaugeUI {
 public:
  explicit LangaugeImage(std::string korean = {}, std::string english = {})
      : m_SpriteName_Kor(std::move(korean)), m_SpriteName_Eng(std::move(english)) {}

  void SetLanguage(GAME_LANGUEGE eType) override;

  std::string m_SpriteName_Kor;
  std::string m_SpriteName_Eng;
  // If it is set, the other picture takes its local position.
  Ref<Node> m_EngTR;
  // Otherwise it takes the picture's own size.
  bool m_bFixedSize = false;
  Vec2 m_FixedSize{0};

 private:
  Vec2 m_KorPosition{0};
  bool m_bIsInit = false;
};

}  // namespace skewer
