/*
 * Builds the box-opening popup: the closed and opened box, the row of card places, the cards and
 * the particles. The popup's code gets some parts through its fields and finds the rest by name,
 * so "RewardButton", "OkButton", "StartPos", "CardPosList", "FrameImage", "Back" and "Rays" must
 * stay as they are. The order of the cards matters as well, because the popup picks them by index.
 */
#include "store/box/box_open_layout.h"

#include "lobby/cards/card_layout.h"
#include "platform/particles.h"
#include "platform/skeleton.h"
#include "store/box/box_open_popup.h"

namespace skewer {
namespace {

// One for each kind of item that a box can hold.
constexpr int kItemCards = 6;
const Vec2 kBoxCentre(0, -116);
// Shared by the closed box, the opened one and the point the cards fly from, so that one box
// replaces the other without a jump and the cards come out of it.
const ui::Place kBoxPlace = ui::At(ui::kCentre, Vec2(0), kBoxCentre);
constexpr float kCardsY = 236;

// One emitter serves all the cards and moves on every 0.25 seconds, while a sparkle lives up to
// 0.55. World space leaves the earlier sparkles at their own card when the emitter moves.
ParticleSettings Sparkles() {
  return {.sprite = Sprites::Get("sparkle"),
          .duration = 0.05f,
          .bursts = {{.count = 10}},
          .shape = EmitterShape::Ring(60),
          .space = ParticleSpace::World,
          .life = {0.3f, 0.55f},
          .speed = {120, 260},
          .drag = 3,
          .size = {20, 44},
          .color = theme::kBlue,
          .otherColor = theme::kWhite};
}

ParticleSettings Confetti() {
  return {.sprite = Sprites::Get("particle_confetti"),
          .duration = 0.05f,
          .bursts = {{.count = 70}},
          .shape = EmitterShape::Cone(90, 150),
          .life = {0.9f, 1.6f},
          .speed = {450, 1200},
          .gravity = {0, -900},
          .drag = 1.6f,
          .rotation = {0, 360},
          .spin = {-500, 500},
          .size = {12, 22},
          .color = theme::kGold,
          .otherColor = theme::kRed};
}

}  // namespace

ui::Builder BuildBoxOpenPopup(ui::Builder parent) {
  const auto root = widgets::Backdrop(parent, "BoxOpenPopup");
  auto& popup = root.Add<UIBoxOpenPopup>();
  // Solid, so that nothing competes with the prize.
  root.Get<ui::Image>().color = theme::kBackdrop.WithAlpha(1);
  root.Image("Dusk", "glow", ui::Sized(1900, 1900), theme::kPurple.WithAlpha(0.22f));
  root.Image("Glow", "glow", ui::At(ui::kCentre, Vec2(900), {0, -50}), theme::kGold.WithAlpha(0.3f));

  const auto caption = root.Child("Caption");
  popup.m_captionTR = caption;
  popup.m_boxNameText = caption.Label("Name", "", theme::kBanner, ui::At(ui::kCentre, {900, 80}, {0, 220}));
  widgets::Text(caption, "Hint", "ui_box_tap_to_open", theme::kTitle, ui::At(ui::kBottom, {900, 60}, {0, 80}));

  // The closed box is a child of this button, so hiding the button hides the box. LiftBox gives
  // the box the opened one's local position, so this node and the root must share a centre.
  const auto closed = root.Child("RewardButton").With<ui::Button>().With<widgets::PopIn>();
  popup.m_OpenStanbyBoxRigel = closed.Child("ClosedBox", kBoxPlace).With<Skeleton>("box");
  popup.m_OpeningBoxRigel = root.Child("OpenedBox", kBoxPlace).With<Skeleton>("box_opened");
  popup.m_confetti = root.Child("StartPos", kBoxPlace).With<ParticleSystem>(Confetti());

  const auto places = root.Row("CardPosList", {.spacing = 14}, ui::At(ui::kCentre, {1240, kCardSize.y}, {0, kCardsY}));
  const auto cards = root.Child("FrameImage");
  // Gold is card 0 and grume points card 1, with items from 2 on. FillCards relies on this order.
  BuildGoodsRewardCard(cards, "GoldCard");
  BuildGoodsRewardCard(cards, "GrumeCard");
  for (int i = 0; i < kItemCards; ++i) BuildRewardCard(cards, "ItemCard" + std::to_string(i));
  // One place for each card, 2 + 6 = 8 in all, so that even a full box has a place for every card.
  for (int i = 0; i < cards.GetNode().ChildCount(); ++i) {
    const auto place = places.Child("Place", ui::At(ui::kCentre, kCardSize));
    widgets::Sunburst(place, "Rays", ui::Sized(330, 330));
    place.Image("Back", "card_back");
  }
  popup.m_particleBlue = root.Child("Sparkles", ui::Sized(0, 0)).With<ParticleSystem>(Sparkles());

  widgets::Button(root, "OkButton", "name_ok", theme::kConfirm, ui::At(ui::kBottom, {260, 74}, {0, 26}))
      .With<widgets::PopIn>();
  // Stays hidden until the popup's Setup shows it.
  return root.Hidden();
}

}  // namespace skewer
