#include "ui/common/language_popup/language_layout.h"

#include "ui/common/language_popup/language_popup.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// Each is named in its own language, so that it can be found from any other.
ui::Builder BuildChoice(ui::Builder list, std::string name, const std::string& ownName) {
  auto tab = widgets::Tab(list, std::move(name), "", ui::Height(68));
  for (const auto& label : tab.GetNode().FindAllBelow<ui::Label>(Search::All)) label->text = ownName;
  return tab;
}

}  // namespace

ui::Builder BuildLanguagePopup(ui::Builder parent) {
  const auto parts = widgets::Popup(parent, "UILanguagePopup", "name_language", {460, 440});
  auto& popup = parts.root.Add<UILanguagePopup>();

  auto list = parts.body.Column("Languages", {.spacing = theme::kGap}).With<ui::ToggleGroup>();
  popup.m_contentTR = list;
  BuildChoice(list, "Korean", "한국어");
  // What a device in any other language shows.
  BuildChoice(list, "English", "English").Get<ui::Toggle>().SetOnSilently(true);
  BuildChoice(list, "Japanese", "日本語");
  BuildChoice(list, "Russian", "Русский");

  popup.m_closeButton = widgets::CloseButton(parts.panel, "LanguageCloseButton");
  return parts.root.Hidden();
}

}  // namespace skewer
