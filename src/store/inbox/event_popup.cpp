/*
 * Lists the backend's events and shows the text of the selected one. UIEventPopup::Setup only
 * makes sure that events are held and raises m_bStartSetup; the next OnFrame then draws the list
 * and the text. A tapped card reports to the popup, which passes the choice on to the list, so
 * both keep the same selection.
 */
#include "store/inbox/event_popup.h"

#include "framework/game_manager.h"
#include "lobby/frame/list_entries.h"
#include "services/backend/back_end_manager.h"

namespace skewer {
namespace {

constexpr int kMostEvents = 10;

// Empty without the backend.
Ref<BackEndOperationManagement> Service() { return Game().BackEndManager().BackEndOperationManagement; }

}  // namespace

void UIEventListCard::Setup(const BackEndEventData& event) {
  m_eventData = event;
  m_titleText->text = event.title;
}

void UIEventListCard::OnClickButton() {
  SelectCard(true);
  GetNode().FindAbove<UIEventPopup>()->ChangeSelectCard(this);
}

void UIEventList::Setup() {
  // Needs the backend, which UIEventPopup::Setup has checked before it lets the drawing start.
  const std::vector<BackEndEventData>& events = Service()->BackEndEventDatas;
  const auto cards = ListEntries<UIEventListCard>(*m_contentTR, m_uiEventListCardPref, events.size());
  // An earlier selection survives a refill; the first card is taken only when there is none.
  if (!m_curSelectEvent && !cards.empty()) m_curSelectEvent = cards.front();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->Setup(events[i]);
    cards[i]->SelectCard(cards[i] == m_curSelectEvent);
  }
}

void UIEventList::ChangeSelectCard(Ref<UIEventListCard> card) {
  if (!card || card == m_curSelectEvent) return;
  if (m_curSelectEvent) m_curSelectEvent->SelectCard(false);
  m_curSelectEvent = card;
  card->SelectCard(true);
}

void UIEventPopup::Setup() {
  if (!Service()) return;
  // Events already held are drawn without a request. Otherwise the answer raises the flag, and
  // only if it brought at least one event.
  m_bStartSetup = !Service()->BackEndEventDatas.empty();
  if (m_bStartSetup) return;
  Service()->EventList(kMostEvents, {this, [this] { m_bStartSetup = !Service()->BackEndEventDatas.empty(); }}, {});
}

void UIEventPopup::OnFrame() {
  // The flag is cleared as it is read, so one request to draw gives one drawing and not one per
  // frame.
  if (!std::exchange(m_bStartSetup, false)) return;
  SetupEventList();
  SetupContent();
}

void UIEventPopup::SetupEventList() {
  m_uiEventList->Setup();
  // The popup takes over the list's choice only while it has none of its own, so the list must be
  // set up first.
  if (!m_curSelectEvent) m_curSelectEvent = m_uiEventList->CurSelectEvent();
  const bool any = static_cast<bool>(m_curSelectEvent);
  m_uiEventList->GetNode().SetActive(any);
  m_eventDetailDescTR->SetActive(any);
  m_emptyTR->SetActive(!any);
}

void UIEventPopup::SetupContent() {
  if (!m_curSelectEvent) return;
  m_eventDetailTitleText->text = m_curSelectEvent->EventData().title;
  m_eventDetailDescText->text = m_curSelectEvent->EventData().content;
  // The text takes the height that it needs, and its view starts at the top.
  ui::RebuildLayout(*m_eventDetailDescTR);
  m_eventDetailDescTR->FindBelow<ui::ScrollView>(Search::All)->ScrollToStart();
}

void UIEventPopup::ChangeSelectCard(Ref<UIEventListCard> card) {
  if (!card || card == m_curSelectEvent) return;
  // The selection has to change before SetupContent, which reads the title and text from it.
  m_curSelectEvent = card;
  m_uiEventList->ChangeSelectCard(card);
  SetupContent();
}

}  // namespace skewer
