#pragma once

#include "gameplay/hud/gauge_bar.h"
#include "gameplay/hud/multiple_event_ui.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "platform/ui/builder.h"

// The larger parts of the HUD, each with a layout file of its own. All fill their parent.
namespace skewer {

GaugeBar& BuildGauge(ui::Builder hud);
MultipleEventUI& BuildMultipleEventOverlay(ui::Builder hud);
StabEffectUI& BuildStabEffects(ui::Builder canvas);

// Lettering that is a picture: "fever_word_{}" shows "fever_word_ko" or "fever_word_en" once it is told the language.
ui::Builder BuildWordPicture(ui::Builder parent, std::string name, std::string_view pattern, Vec2 position);

}  // namespace skewer
