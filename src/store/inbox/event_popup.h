#pragma once

#include "platform/ui.h"
#include "services/backend/back_end_operation_management.h"

namespace skewer {

// One event's title.
class UIEventListCard final : public Component {
 public:
  void Setup(const BackEndEventData& event);
  void SelectCard(bool isOn) { m_selectImage->GetNode().SetActive(isOn); }
  void OnClickButton();

  const BackEndEventData& EventData() const { return m_eventData; }

  Ref<ui::Button> m_button;
  Ref<ui::Image> m_selectImage;
  Ref<ui::Label> m_titleText;

 protected:
  void OnCreate() override { m_button->onClick.Subscribe(this, &UIEventListCard::OnClickButton); }

 private:
  BackEndEventData m_eventData;
};

// The titles of the events that are held, one of them selected.
class UIEventList final : public Component {
 public:
  void Setup();
  void ChangeSelectCard(Ref<UIEventListCard> card);

  Ref<UIEventListCard> CurSelectEvent() const { return m_curSelectEvent; }

  Template m_uiEventListCardPref;
  Ref<Node> m_contentTR;

 private:
  Ref<UIEventListCard> m_curSelectEvent;
};

// The event tab: the list and the selected event's text. Events are fetched only while none is held.
class UIEventPopup final : public Component {
 public:
  void Setup();
  void SetupEventList();
  void SetupContent();
  void ChangeSelectCard(Ref<UIEventListCard> card);

  Ref<UIEventList> m_uiEventList;
  Ref<Node> m_eventDetailDescTR;
  Ref<ui::Label> m_eventDetailTitleText;
  Ref<ui::Label> m_eventDetailDescText;
  // Shown in place of the list and the text while there is no event.
  Ref<Node> m_emptyTR;

 protected:
  void OnFrame() override;

 private:
  Ref<UIEventListCard> m_curSelectEvent;
  bool m_bStartSetup = false;
};

}  // namespace skewer
