/*
 * Builds the upgrade popup and hands its nodes to UpgradePopup and UpgradeCheer, which fill and
 * move them later. The body is split into a stage with the card on the left and the details with
 * the price button beside it. Most labels start empty, because their text depends on the item. The
 * details have to be built before the stage, which borrows the stat gauges for the cheer.
 */
#include "lobby/upgrade/upgrade_layout.h"

#include "lobby/cards/card_layout.h"
#include "lobby/cards/custom_card.h"
#include "lobby/inventory/inventory_layout.h"
#include "lobby/inventory/stat_gauges.h"
#include "lobby/upgrade/upgrade_cheer.h"
#include "lobby/upgrade/upgrade_popup.h"
#include "platform/particles.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// Shared by the stage, the left inset of the details and the banner, so that they move together.
constexpr float kStageWidth = 320;

// The emitter is a node of no size named after its sprite, and the circle of radius 90 spreads the
// particles. They run on real time, as the cheer's own clock does.
ParticleSystem& AddBurst(ui::Builder stage, const char* sprite, int count, Between size, Color color, Color other) {
  return stage.Child(sprite, ui::Sized(0, 0))
      .Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get(sprite),
                                            .bursts = {{.count = count}},
                                            .shape = EmitterShape::Circle(90),
                                            .life = {0.7f, 1.3f},
                                            .speed = {300, 820},
                                            .gravity = {0, -520},
                                            .drag = 2.4f,
                                            .rotation = {0, 360},
                                            .spin = {-360, 360},
                                            .size = size,
                                            .color = color,
                                            .otherColor = other,
                                            .realTime = true});
}

// The card before turning rays, with all that celebrates its new level.
void BuildStage(ui::Builder body, UpgradePopup& popup) {
  const auto stage = body.Child("Stage", ui::Band(ui::kLeft, kStageWidth));
  auto& cheer = stage.Add<UpgradeCheer>();
  popup.m_cheer = cheer;
  cheer.m_rays = widgets::Sunburst(stage, "Rays", ui::Sized(380, 380));

  const auto card = BuildShowcaseCard(stage, ui::kCentre, Vec2(0), 1.55f);
  popup.m_UICustomCard = card;
  cheer.m_card = card;
  // A child of the card, so it leaps and tilts along with it. UpgradeCheer only has to fade it.
  cheer.m_flash = card.Image("Flash", "round_rect");
  // Needs popup.m_stats, which BuildDetails sets.
  cheer.m_stats = popup.m_stats->GetNode();
  cheer.m_bursts = {AddBurst(stage, "star_on", 16, {22, 46}, theme::kWhite, theme::kWhite),
                    AddBurst(stage, "particle_confetti", 44, {12, 20}, theme::kRed, theme::kBlue)};
  // Slightly wider than the stage, 320 + 10 = 330. Play writes its text.
  cheer.m_banner = stage.Label("Banner", "", theme::kBanner.Colored(theme::kGold).OneLine(),
                               ui::At(ui::kBottom, {kStageWidth + 10, 70}, {0, -8}));
}

void BuildUpgradeButton(ui::Builder details, UpgradePopup& popup) {
  const auto button =
      widgets::Button(details, "UpgradeButton", "", theme::kConfirm, ui::At(ui::kBottom, {340, 76}, {0, 2}));
  popup.m_UpgradeBtn = button;
  // Starts at width 0 and takes its width from the text, so the row can close up around any
  // amount. The popup rebuilds the layout after changing the texts.
  const auto amount = [](ui::Builder row, std::string name) {
    return row.Label(std::move(name), "", theme::kConfirm.text.OneLine(), ui::Sized(0, 44))
        .With<ui::FitText>(ui::FitText::kWidth);
  };
  const auto content = button.Row("Price", {.spacing = theme::kSmallGap}, ui::Fill({0, 0, 0, 7}));
  popup.m_UpgradeBtnContentTR = content;
  content.Image("Gold", "coinB", ui::Sized(44, 44));
  popup.m_UpgradeBtnValueText = amount(content, "Value");
  // A group of its own, so that coin and amount vanish together when an upgrade costs no grume
  // points.
  const auto gems =
      content.Row("Gems", {.spacing = theme::kSmallGap, .padding = {8, 0, 0, 0}, .fitContent = true}, ui::Sized(0, 44));
  popup.m_grumePriceTR = gems;
  gems.Image("Gem", "coinA", ui::Sized(40, 40));
  popup.m_grumePriceText = amount(gems, "Value");
  popup.m_BtnLockImage = button.Image("Lock", "icon_lock", ui::At(ui::kTopRight, Vec2(44), {12, 14}));
}

void BuildDetails(ui::Builder body, UpgradePopup& popup) {
  const auto details = body.Child("Details", ui::Fill({kStageWidth + theme::kMargin, 0, 8, 0}));
  popup.m_nameText = details.Label("Name", "", theme::kHeading.OneLine(), ui::Band(ui::kTop, 44));

  // Makes one well and stores its node and label in the popup's fields through the two references.
  // Both wells take the same place, and SetupDesc shows one of them at a time.
  const auto description = [&](std::string name, Ref<Node>& group, Ref<ui::Label>& text) {
    const auto well = details.Image(std::move(name), "well_paper", ui::Band(ui::kTop, 96, {0, 50, 0, 0}));
    group = well;
    text = well.Label("Text", "", theme::kBody.Sized(21), ui::Fill({16, 8, 16, 8}));
  };
  description("ItemDesc", popup.m_itemDescTR, popup.m_itemDescText);
  description("SkillDesc", popup.m_skillDescTR, popup.m_skillDescText);

  // From the top, the name takes 0 to 44, the description 50 to 146 and the gauges 160 to 244.
  popup.m_stats = BuildStatGauges(details, ui::Band(ui::kTop, 84, {0, 160, 0, 0}), true);
  // Sits 90 above the bottom, clear of the button, which ends at 2 + 76 = 78.
  popup.m_hintText = details.Label("Hint", "", theme::kCaption.OneLine(), ui::Band(ui::kBottom, 30, {0, 0, 0, 90}));
  BuildUpgradeButton(details, popup);
}

}  // namespace

ui::Builder BuildUpgradePopup(ui::Builder parent) {
  const auto parts = widgets::Popup(parent, "UpgradePopup", "ui_upgrade_title", {900, 470});
  auto& popup = parts.root.Add<UpgradePopup>();
  popup.m_ItemTitleText = parts.title;
  const Node& title = parts.title.GetNode();
  // Copies style, frame and position from the ordinary title, because the two stand in for each
  // other: SetupInfo shows this one for skills and the other for the rest.
  popup.m_SkillTitleText = widgets::Text(parts.panel["Ribbon"], "SkillTitle", "ui_upgrade_skill_title",
                                         parts.title.Get<ui::Label>().style, {title.GetFrame(), title.Position()});
  // This order matters: BuildStage reads the gauges that BuildDetails stores in the popup.
  BuildDetails(parts.body, popup);
  BuildStage(parts.body, popup);
  popup.m_CloseBtn = widgets::CloseButton(parts.panel);
  return parts.root.Hidden();
}

}  // namespace skewer
