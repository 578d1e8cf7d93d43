#include "lobby/main_popups/store_main_layout.h"

#include "lobby/main_popups/store_main_popup.h"
#include "ui/common/widgets.h"

namespace skewer {

ui::Builder BuildStoreMainPopup(ui::Builder parent) {
  const auto popup = parent.Child("StorePopup");
  auto& store = popup.Add<UILobbyMainPopUpStore>();
  store.m_LerpMoveLength = 0.6f;

  widgets::IconButton(popup, "BackButton", "icon_back", theme::kInfo,
                      ui::At(ui::kTopLeft, {68, 60}, {theme::kMargin, 0}));
  // LINK(store): the tab bar, and the four sections in place of these empty ones. This file is yours.
  const auto sections = widgets::ScrollRow(popup, "Sections", {.spacing = theme::kGap}, ui::Fill({0, 64, 0, 0}));
  for (int i = 0; i < 4; ++i) sections.Child("Section", ui::Width(800));
  store.m_contentTR = sections;
  store.m_scrollViewTR = popup["Sections"];
  return popup;
}

}  // namespace skewer
