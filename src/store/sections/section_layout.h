#pragma once

#include "platform/ui/builder.h"

namespace skewer {

struct StoreSectionParts {
  ui::Builder panel;
  // The room to the right of the title, and that below it.
  ui::Builder header;
  ui::Builder content;
};
// A panel in the store's row, around a content of that width.
StoreSectionParts BuildStoreSection(ui::Builder sections, std::string name, std::string_view titleKey,
                                    float contentWidth);

void BuildDailySection(ui::Builder sections);
void BuildBoxSection(ui::Builder sections);
void BuildGoldAndBillSection(ui::Builder sections);

}  // namespace skewer
