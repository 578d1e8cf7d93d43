/*
 * Plays the opening of a box as a chain of steps. Setup resets the popup and fills the cards, and
 * a tap starts both the "open" animation and the Burst routine, which throws out the card backs.
 * The end of the animation calls OnComplateAni, which swaps the boxes and starts ShowReward to
 * turn the cards. The steps share m_filledSlots, where card i belongs to place i. Hiding the
 * popup, by the OK button or otherwise, runs OnDisable, which gives the back key up again.
 */
#include "store/box/box_open_popup.h"

#include "data/data_manager.h"
#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/sound/sound_manager.h"
#include "lobby/cards/custom_slot.h"
#include "platform/particles.h"
#include "platform/skeleton.h"
#include "platform/ui.h"
#include "player/records/user_item_data.h"

namespace skewer {
namespace {

constexpr char kOpenEntry[] = "BoxOpenPopup";
constexpr char kCloseEntry[] = "ClosBoxPopup";
constexpr int kBackKeyDepth = 4;

// The slots before the first item card: one for gold and one for grume points.
constexpr int kGoodsCards = 2;
// When the lid comes off in the animation "open". The cards land before that animation ends.
constexpr float kBurstSeconds = 0.7f;
constexpr float kFlightSeconds = 0.25f;
constexpr float kSecondsPerCard = 0.25f;

// Gold and grume cards are set up without an item, hence the null test.
bool IsPrecious(const UICustomSlotReward& card) { return card.ItemData() && card.ItemData()->item_rating >= RT_EPIC; }

}  // namespace

void UIBoxOpenPopup::IntiPopup() {
  if (std::exchange(m_bInitalized, true)) return;
  const ui::Builder popup(GetNode());
  // Found in the order the layout built them, which FillCards counts on.
  m_ItemSlot = GetNode().Child("FrameImage").FindAllBelow<UICustomSlotReward>(Search::All);
  m_OkButton = popup["OkButton"];
  m_OkButton->onClick.Subscribe(this, &UIBoxOpenPopup::OnClickOkButton);
  m_openRewardButton = popup["RewardButton"];
  m_openRewardButton->onClick.Subscribe(this, &UIBoxOpenPopup::OnClickOpenRewardButton);
  m_StartPosTR = popup["StartPos"];
  m_CardPosListTR = popup["CardPosList"];
}

void UIBoxOpenPopup::Setup(int addGold, int addGrumePoint, const StoreItemData& storeItemData,
                           const std::vector<UserItemData>& itemDataList) {
  // Hiding ends whatever is left of an earlier opening.
  GetNode().SetActive(false);
  GetNode().SetActive(true);
  IntiPopup();
  // This must follow the hiding above, since OnDisable removes both entries and lifts the lock set
  // next.
  Game().InputManager().AddCallBack(kOpenEntry, {this, [this] { OnClickOpenRewardButton(); }}, kBackKeyDepth);
  Game().InputManager().SetCantCallBack(true);

  m_boxNameText->text = Localize(storeItemData.textcode_name);
  CloseBox(storeItemData.icon_name);
  FillCards(addGold, addGrumePoint, itemDataList);
}

void UIBoxOpenPopup::CloseBox(const std::string& skin) {
  m_captionTR->SetActive(true);
  m_openRewardButton->GetNode().SetActive(true);
  m_openRewardButton->SetInteractable(true);
  m_OkButton->GetNode().SetActive(false);
  m_OpenStanbyBoxRigel->SetSkin(skin);
  m_OpenStanbyBoxRigel->SetAnimation(0, "standBy", true);
  m_OpeningBoxRigel->SetSkin(skin);
  m_OpeningBoxRigel->GetNode().SetActive(false);
  LiftBox(1);
}

void UIBoxOpenPopup::LiftBox(float share) {
  Node& box = m_OpenStanbyBoxRigel->GetNode();
  box.SetPosition(Lerp(m_OpeningBoxRigel->GetNode().Position(), Vec2(0, -10), share));
  box.SetScale(Lerp(1, 1.5f, share));
}

void UIBoxOpenPopup::FillCards(int gold, int grumePoint, const std::vector<UserItemData>& items) {
  for (const auto& card : m_ItemSlot) card->GetNode().SetActive(false);
  m_filledSlots.clear();
  // Records the card in turning order as it is filled. at() throws if a box brings more items than
  // there are cards. The card stays inactive until Turn.
  const auto use = [this](int slot) -> UICustomSlotReward& { return *m_filledSlots.emplace_back(m_ItemSlot.at(slot)); };
  if (gold > 0) use(0).SetupCardSlot(nullptr, nullptr, gold, 0, 0);
  if (grumePoint > 0) use(1).SetupCardSlot(nullptr, nullptr, 0, grumePoint, 0);
  // Cards keep fixed slots but places are filled without gaps: gold and two items use slots 0, 2
  // and 3, and stand at places 0, 1 and 2. An item without a table row uses up neither.
  int slot = kGoodsCards;
  for (const UserItemData& item : items) {
    if (const ItemDataBase* row = Game().DataManager().GetItemData(item.Item_Type, item.id))
      use(slot++).SetupCardSlot(&item, row, 0, 0, 0);
  }

  for (Node* place : m_CardPosListTR->Children()) {
    place->SetActive(place->SiblingIndex() < std::ssize(m_filledSlots));
    // Clears the backs and rays that the last opening left showing.
    for (Node* part : place->Children()) part->SetActive(false);
  }
  // The row must be laid out now for the new number of places, because Burst and Turn read their
  // world positions.
  ui::RebuildLayout(*m_CardPosListTR);
}

void UIBoxOpenPopup::OnClickOpenRewardButton() {
  // Keeps a second tap from starting the opening twice.
  m_openRewardButton->SetInteractable(false);
  m_captionTR->SetActive(false);
  m_OpenStanbyBoxRigel->SetAnimation(0, "open", false);
  m_OpenStanbyBoxRigel->onComplete.Subscribe(this, &UIBoxOpenPopup::OnComplateAni);
  Game().InputManager().RemoveCallBack(kOpenEntry);
  // Takes over from the opening entry while the key is still locked, so that once ShowReward
  // unlocks it, the key closes the popup.
  Game().InputManager().AddCallBack(kCloseEntry, {this, [this] { OnClickOkButton(); }}, kBackKeyDepth);
  StartRoutine(Burst());
}

Routine UIBoxOpenPopup::Burst() {
  PlayEffect("Box_Shake");
  for (float seconds = 0; seconds < kBurstSeconds; seconds += Time::Delta()) {
    const float sunk = seconds / kBurstSeconds;
    // The box sinks slowly at first and then faster: halfway through, sunk is 0.5 and the share
    // still 0.75.
    LiftBox(1 - sunk * sunk);
    co_await NextFrame();
  }
  // The loop can end a frame short of the full drop, so the last position is set outright.
  LiftBox(0);
  PlayEffect("Box_Burst");
  m_confetti->Restart();
  for (float flown = 0; flown < 1;) {
    // Clamped so that the last pass has exactly 1 and leaves each back on its place, however long
    // the frame was.
    flown = Clamp01(flown + Time::Delta() / kFlightSeconds);
    // Fast at first and slower towards the place: half the time covers 0.75 of the way.
    const float eased = 1 - (1 - flown) * (1 - flown);
    for (int i = 0; i < std::ssize(m_filledSlots); ++i) {
      const Node& place = m_CardPosListTR->Child(i);
      Node& back = place.Child("Back");
      // A card whose face is already showing does not get its back again.
      back.SetActive(!m_filledSlots[i]->GetNode().IsActive());
      // World positions, because the starting point and the places have different parents.
      back.SetWorldPosition(Lerp(m_StartPosTR->WorldPosition(), place.WorldPosition(), eased));
      back.SetScale(Lerp(0.3f, 1, eased));
    }
    co_await NextFrame();
  }
}

void UIBoxOpenPopup::OnComplateAni(const std::string&) {
  // Dropped at the first completion, so that one tap starts ShowReward once.
  m_OpenStanbyBoxRigel->onComplete.Unsubscribe(this);
  m_openRewardButton->GetNode().SetActive(false);
  m_OpeningBoxRigel->GetNode().SetActive(true);
  m_OpeningBoxRigel->SetAnimation(0, "idle", true);
  StartRoutine(ShowReward());
}

Routine UIBoxOpenPopup::ShowReward() {
  for (int i = 0; i < std::ssize(m_filledSlots); ++i) {
    StartRoutine(Turn(i));
    // Turns overlap, since each takes 0.3 seconds. With three cards they start at 0, 0.25 and 0.5,
    // and the OK button appears at 0.75, while the last card is still settling. Without cards it
    // appears at once.
    co_await Seconds(kSecondsPerCard);
  }
  m_OkButton->GetNode().SetActive(true);
  Game().InputManager().SetCantCallBack(false);
}

Routine UIBoxOpenPopup::Turn(int index) {
  // The back narrows to nothing at 0.08 seconds, just when the face begins to widen, which looks
  // like one card turning over. The face then overshoots to 1.15 and settles at 1.
  static const Curve kBackWidth{{0, 1}, {0.08f, 0}};
  static const Curve kFaceWidth{{0.08f, 0}, {0.18f, 1.15f}, {0.3f, 1}};
  static const Curve kHeight{{0, 1}, {0.14f, 1.18f}, {0.3f, 1}};
  const bool precious = IsPrecious(*m_filledSlots[index]);
  const Node& place = m_CardPosListTR->Child(index);
  Node& back = place.Child("Back");
  Node& face = m_filledSlots[index]->GetNode();

  face.SetActive(true);
  // The face belongs to another parent than its place, so it is moved there now, when the layout
  // is settled.
  face.SetWorldPosition(place.WorldPosition());
  place.Child("Rays").SetActive(precious);
  m_particleBlue->GetNode().SetWorldPosition(place.WorldPosition());
  PlayParticleAnim();
  PlayEffect(precious ? "Card_Rare" : "Card_Turn");
  // The height curve sets the length of the turn, so the width curves must not run past its 0.3
  // seconds.
  for (float seconds = 0; seconds < kHeight.Length(); seconds += Time::Delta()) {
    back.SetScale({kBackWidth.Evaluate(seconds), kHeight.Evaluate(seconds)});
    face.SetScale({kFaceWidth.Evaluate(seconds), kHeight.Evaluate(seconds)});
    co_await NextFrame();
  }
  back.SetActive(false);
  // The loop stops before the curve's end, so the exact size is set here. The back needs no such
  // step, as Burst scales it anew at the next opening.
  face.SetScale(1);
}

void UIBoxOpenPopup::PlayParticleAnim() {
  if (m_particleBlue) m_particleBlue->Play();
}

// Hiding is enough, because OnDisable does the cleaning up.
void UIBoxOpenPopup::OnClickOkButton() { GetNode().SetActive(false); }

void UIBoxOpenPopup::OnDisable() {
  const auto game = GameManager::Instance();
  // The game manager may already be gone at shutdown, and before IntiPopup there is nothing to
  // undo.
  if (!game || !m_bInitalized) return;
  m_OpenStanbyBoxRigel->onComplete.Unsubscribe(this);
  // The lobby may be left in the middle of an opening, and the back key must not stay dead.
  game->InputManager().SetCantCallBack(false);
  game->InputManager().RemoveCallBack(kOpenEntry);
  game->InputManager().RemoveCallBack(kCloseEntry);
}

}  // namespace skewer
