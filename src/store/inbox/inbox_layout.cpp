/*
 * Builds the inbox window and the menu button for mail out of nodes, and joins them to the
 * components that run them. Each tab builder adds its component, creates the widgets and stores
 * them in the component's fields. The card builders are handed over as templates, from which the
 * lists make their entries. BuildEventMailCouponPopup puts the three tabs into one area, where the
 * inbox component shows one at a time.
 */
#include "store/inbox/inbox_layout.h"

#include "store/inbox/coupon_popup.h"
#include "store/inbox/event_mail_coupon_popup.h"
#include "store/inbox/event_popup.h"
#include "store/inbox/mail_card.h"
#include "store/inbox/mail_popup.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kTabHeight = 60;
// Serves both as the width of the list and as the left inset of the detail panel, so the two meet
// without overlapping.
constexpr float kEventListWidth = 320;
const ui::StackOptions kListOptions{.spacing = theme::kSmallGap, .padding = Insets::All(10)};

Node& BuildEventCard(Node& list) {
  // The whole face of the card is the button, and it is stored as m_button for the card's click
  // handler.
  const auto face = widgets::Tappable(ui::Builder(list).Image("EventCard", theme::kPlain.sprite, ui::Height(80)));
  auto& card = face.Add<UIEventListCard>();
  card.m_button = face;
  card.m_selectImage = face.Image("Select", theme::kHighlight.sprite);
  card.m_titleText = face.Label("Title", "", theme::kBody.Sized(22).Verbatim(), ui::Fill({14, 6, 14, 13}));
  return face.GetNode();
}

ui::Builder BuildEventTab(ui::Builder parent) {
  const auto tab = parent.Child("Event");
  auto& events = tab.Add<UIEventPopup>();

  // The list and the detail panel start hidden, until SetupEventList knows whether there is an
  // event to show.
  const auto titles = tab.Child("UIEventList", ui::Band(ui::kLeft, kEventListWidth)).Hidden();
  auto& list = titles.Add<UIEventList>();
  list.m_contentTR = widgets::ScrollColumn(titles, "Viewport", kListOptions);
  list.m_uiEventListCardPref = BuildEventCard;
  events.m_uiEventList = list;

  const auto detail = tab.Image("EventDetailDesc", "panel_cream", ui::Fill({kEventListWidth, 10, 10, 8})).Hidden();
  events.m_eventDetailDescTR = detail;
  const auto heading = detail.Child("TitleText", ui::Band(ui::kTop, 56, {24, 14, 24, 0}));
  heading.Image("Icon", "menu_event", ui::At(ui::kLeft, Vec2(48)));
  heading.Image("Rule", "white", ui::Band(ui::kBottom, 3, {0, 0, 0, -4}), theme::kPaper);
  // The inset of 60 clears the icon, which is 48 wide, and leaves a gap of 12.
  events.m_eventDetailTitleText = heading.Label("Text", "", theme::kHeading.Left().Verbatim(), ui::Fill({60, 0, 0, 0}));
  const auto page = widgets::ScrollColumn(detail.Child("Desc", ui::Fill({24, 84, 24, 26})), "Viewport", {});
  // The height starts at 0 and FitText sets it from the text. That is why SetupContent rebuilds
  // the layout before it scrolls to the start.
  events.m_eventDetailDescText = page.Label("Text", "", theme::kBody.Sized(22).Left().Top().Verbatim(), ui::Height(0))
                                     .With<ui::FitText>(ui::FitText::kHeight);

  events.m_emptyTR = widgets::EmptyNote(tab, "NoEvents", "menu_event", "ui_event_empty");
  // Left visible, unlike the other two tabs, because the inbox starts on the events.
  return tab;
}

Node& BuildMailCard(Node& list) {
  const auto face = ui::Builder(list).Image("MailCard", "panel_cream", ui::Height(108));
  auto& card = face.Add<UIMailCard>();
  const auto line = face.Child("Line", ui::Fill({18, 10, 18, 18}));
  line.Image("Envelope", "menu_mail", ui::At(ui::kLeft, Vec2(68)));
  // The right inset of 396 keeps a long title off the goods. The well ends 196 from the right and
  // is 160 wide, so it begins at 356; its icon sticks out by 22 more, to 378, which leaves 18.
  card.m_titleText = line.Label("Title", "", theme::kBody.Left().Verbatim(), ui::Fill({84, 2, 396, 32}));

  const auto time = line.Child("Time", ui::At(ui::kBottomLeft, {200, 28}, {84, 2}));
  time.Image("Clock", "sign_clock", ui::At(ui::kLeft, Vec2(26)));
  card.m_timeText = time.Label("Text", "", theme::kCaption.Left().OneLine(), ui::Fill({32, 0, 0, 0}));
  // The whole row is kept, so that hiding it for a post without an expiry date takes the clock
  // away together with the text.
  card.m_timeTR = time;

  const auto item = line.Image("Item", "well_dark", ui::At(ui::kRight, {160, 44}, {-196, 0}));
  card.m_iconImage = item.Image("Icon", "", ui::At(ui::kLeft, Vec2(58), {-22, 0}));
  // The icon reaches from -22 to 36 inside the well, so the count begins at 38.
  card.m_descText = item.Label("Count", "", theme::kLabel.Sized(24).OneLine(), ui::Fill({38, 0, 8, 0}));
  // Hidden by UIMailCard when the goods table lacks the item, with the icon and the count inside
  // it.
  card.m_itemTR = item;

  card.m_getButton = widgets::Button(line, "GetButton", "name_receive", theme::kConfirm, ui::At(ui::kRight, {176, 64}));
  return face.GetNode();
}

ui::Builder BuildMailTab(ui::Builder parent) {
  const auto tab = parent.Child("Mail");
  auto& mail = tab.Add<MailPopup>();
  mail.m_mailCardPref = BuildMailCard;
  mail.m_mailListContentTR = widgets::ScrollColumn(tab, "MailList", kListOptions);
  // Looked up by the name that ScrollColumn was given just above, so the two names must change
  // together. The content node holds the cards, and this one is the list around it.
  mail.m_mailListTR = tab["MailList"];
  mail.m_emptyMailTR = widgets::EmptyNote(tab, "NoMail", "menu_mail", "ui_mail_empty");
  return tab.Hidden();
}

ui::Builder BuildCouponTab(ui::Builder parent) {
  const auto tab = parent.Child("Coupon");
  auto& coupon = tab.Add<UICouponPopup>();
  const auto content = tab.Column("Content", {.spacing = theme::kGap}, ui::Fill({200, 0, 200, 0}));
  content.Image("Icon", "menu_coupon", ui::Sized(96, 96));
  widgets::Text(content, "Hint", "ui_coupon_hint", theme::kBody, ui::Height(40));
  // Init of the coupon tab subscribes to both this field and the button, so both must be set
  // before it runs.
  coupon.m_inputField = widgets::InputField(content, "CouponCode", "ui_coupon_code");
  coupon.m_button = widgets::Button(content, "Button", "ui_coupon_redeem", theme::kConfirm, ui::Sized(280, 70));
  return tab.Hidden();
}

}  // namespace

ui::Builder BuildEventMailCouponPopup(ui::Builder parent) {
  const auto popup = widgets::Popup(parent, "InboxPopup", "ui_inbox_title", {1040, 590});
  // Init uses the toggles, the pages and the close button, so these fields must all be filled
  // before it first runs.
  auto& inbox = popup.root.Add<UIEventMailCouponPopup>();

  const auto tabs = widgets::TabRow(popup.body, "MenuToggles", ui::Band(ui::kTop, kTabHeight));
  inbox.m_eventToggle = widgets::Tab(tabs, "Event", "ui_inbox_events");
  inbox.m_mailToggle = widgets::Tab(tabs, "Mail", "ui_menu_mail");
  inbox.m_couponToggle = widgets::Tab(tabs, "Coupon", "ui_inbox_coupon");

  // The well starts below the tab row, by the row's height and one small gap.
  const auto well = popup.body.Image("Well", "well_paper", ui::Fill({0, kTabHeight + theme::kSmallGap, 0, 0}));
  const auto pages = well.Child("ContentList", ui::Fill(4));
  inbox.EventPopup = BuildEventTab(pages);
  inbox.MailPopup = BuildMailTab(pages);
  inbox.CouponPopup = BuildCouponTab(pages);

  inbox.m_closeButton = widgets::CloseButton(popup.panel);
  // The window stays hidden until it is opened.
  return popup.root.Hidden();
}

ui::Builder BuildMailButton(ui::Builder parent, const ui::Place& place) {
  const auto tile = widgets::MenuTile(parent, "MailButton", "menu_mail", "ui_menu_mail", place);
  // The dot starts hidden, so a new button carries no mark.
  widgets::RedDot(tile, "reddot").Hidden();
  return tile.With<UIMailButton>();
}

}  // namespace skewer
