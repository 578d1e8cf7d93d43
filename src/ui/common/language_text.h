#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace skewer {

// Fills the label on its node from the localisation table whenever it is shown and whenever the language changes.
// While it has no key it leaves the label alone.
class UILanguageText final : public Component {
 public:
  explicit UILanguageText(std::string_view textKey = {}, std::vector<std::string> arguments = {})
      : m_Textkey(textKey), param(std::move(arguments)) {}

  // More than ten arguments give an empty label.
  void SetupText(std::string textKey, std::vector<std::string> arguments = {});
  // Shows the text with its placeholders unfilled. False, with the label unchanged, if the table lacks the key.
  bool SetupText();

  std::string m_Textkey;
  std::vector<std::string> param;

 protected:
  void OnEnable() override { SetupText(m_Textkey, param); }
  void OnStart() override;
};

}  // namespace skewer
