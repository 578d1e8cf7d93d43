/*
 * Builds the two overlays that mark a reward card as claimable or received, and returns them
 * hidden for the caller to show.
 */
#include "store/reward_marks.h"

#include "ui/common/scale_animations.h"
#include "ui/common/widgets.h"

namespace skewer {

ui::Builder BuildClaimableRing(ui::Builder card, std::string name) {
  // The negative inset lets the ring reach 8 units beyond the card.
  const auto ring = card.Image(std::move(name), "card_select", ui::Fill(-8));
  ring.Add<UILoopScaleCtrl>().m_AnimationCurve = {{0, 1}, {0.5f, 1.02f}, {1, 1}};
  return ring.Hidden();
}

ui::Builder BuildReceivedStamp(ui::Builder card, std::string name, const ui::Place& stamp) {
  const auto shade = card.Image(std::move(name), "item_1", ui::Fill(), theme::kShade);
  shade.Image("Stamp", "mission_success", stamp).With<widgets::PopIn>();
  return shade.Hidden();
}

}  // namespace skewer
