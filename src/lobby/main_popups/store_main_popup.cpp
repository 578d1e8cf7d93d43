/*
 * Runs the store: fills its sections, glides to one on request and keeps the tabs in step with
 * what is in view. The content's resting positions are measured once and then serve both the glide
 * and the search for the nearest section. MoveContent only sets the target and the lock; OnFrame
 * does the moving and lifts the lock at the end.
 */
#include "lobby/main_popups/store_main_popup.h"

#include <algorithm>
#include <cmath>

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui.h"
#include "services/purchases/iap_manager.h"
#include "store/packages/package_offer.h"
#include "store/sections/daily_recommand.h"
#include "store/sections/store_sections.h"

namespace skewer {
namespace {

// Adding and removing the back key's callback must use the same name.
constexpr char kBackKeyName[] = "StoreMainPopUp";

}  // namespace

void UILobbyMainPopUpStore::ShowMainPopUp() {
  GetNode().SetActive(true);
  Setup();
}

void UILobbyMainPopUpStore::HideMainPopUp() { GetNode().SetActive(false); }

void UILobbyMainPopUpStore::OnEnable() {
  Game().InputManager().AddCallBack(kBackKeyName, {this, [this] { OnClickBackButton(); }}, 1);
}

void UILobbyMainPopUpStore::OnDisable() {
  // The game may already be gone when the popup is disabled, hence the null test.
  if (const auto game = GameManager::Instance()) game->InputManager().RemoveCallBack(kBackKeyName);
}

void UILobbyMainPopUpStore::OnClickBackButton() { Lobby().UILobbyMainPopUp().ShowPrevMainPopup(); }

void UILobbyMainPopUpStore::Init() {
  if (std::exchange(m_bInialized, true)) return;
  if (!m_backButton) m_backButton = GetNode().Child("BackButton").Get<ui::Button>();
  m_backButton->onClick.Subscribe(this, &UILobbyMainPopUpStore::OnClickBackButton);
}

void UILobbyMainPopUpStore::Setup() {
  Init();
  MeasureSections();
  SetupPackage();
  m_contentTR->FindBelow<UIStoreDailyRecommand>()->Setup();
  m_contentTR->FindBelow<UIStoreSpecialBox>()->Setup();
  m_contentTR->FindBelow<UIStoreGoldAndBill>()->Setup();
}

void UILobbyMainPopUpStore::SetupPackage() {
  auto& offer = *m_contentTR->Child(0).FindBelow<UIStoreRecommandPackage>();
  const IAPManager& purchases = *IAPManager::Instance();
  if (purchases.CurRecommandPackage()) return offer.Setup(purchases.CurRecommandPackage());
  // With no package left to recommend, the default one is shown as bought.
  offer.PurchasedPackageSetup(purchases.DeffaultPackage());
  offer.SetPuchasedALL();
}

void UILobbyMainPopUpStore::MeasureSections() {
  if (!m_moveContentPos.empty()) return;
  // The sizes read below are those of this layout pass.
  ui::RebuildLayout(*m_contentTR);
  const ui::StackOptions& row = m_contentTR->Get<ui::Stack>().options;
  const float rightEnd = m_scrollViewTR->Size().x - m_contentTR->Size().x;
  float x = -row.padding.left;
  for (const Node* section : m_contentTR->Children()) {
    // No position goes past the content's right end. In a view 1000 wide, with sections of 800,
    // 600, 500 and 700, a spacing of 20 and no padding, the content is 2660 wide and rightEnd is
    // -1660. The positions are 0, -820, -1440 and, instead of -1960, -1660.
    m_moveContentPos.emplace_back(m_moveContentPos.empty() ? 0 : std::max(x, rightEnd), m_contentTR->Position().y);
    x -= section->Size().x + row.spacing;
  }
}

void UILobbyMainPopUpStore::MoveContent(int contentIdx) {
  MeasureSections();
  // `at` throws for an index that has no section.
  m_EndPos = m_moveContentPos.at(contentIdx);
  m_CurLerpMoveLength = 0;
  LockScrolling(true);
}

int UILobbyMainPopUpStore::SectionInView() const {
  // During a glide the target counts, so the tabs go straight to it without lighting the sections
  // passed on the way.
  const float x = (m_bIsMovePos ? m_EndPos : m_contentTR->Position()).x;
  const auto nearest = std::ranges::min_element(m_moveContentPos, {}, [x](Vec2 at) { return std::abs(at.x - x); });
  return static_cast<int>(nearest - m_moveContentPos.begin());
}

void UILobbyMainPopUpStore::OnFrame() {
  // Nothing is marked until the positions exist, as the search needs at least one.
  if (!m_moveContentPos.empty()) GetNode().FindBelow<UIStoreMenuList>()->SetupMenuButtons(SectionInView());
  if (!m_bIsMovePos) return;
  m_CurLerpMoveLength += Time::Delta();
  if (m_CurLerpMoveLength < m_LerpMoveLength) {
    // From where it is now, so that it slows as it arrives.
    m_contentTR->SetPosition(Lerp(m_contentTR->Position(), m_EndPos, m_CurLerpMoveLength / m_LerpMoveLength));
    return;
  }
  // The steps above stop short of the full fraction, so the last one sets the exact target before
  // dragging is allowed again.
  m_contentTR->SetPosition(m_EndPos);
  LockScrolling(false);
}

void UILobbyMainPopUpStore::LockScrolling(bool locked) {
  m_bIsMovePos = locked;
  auto& view = m_scrollViewTR->Get<ui::ScrollView>();
  view.horizontal = !locked;
  view.StopMovement();
}

}  // namespace skewer
