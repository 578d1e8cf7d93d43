#pragma once

#include <string>
#include <string_view>

#include "platform/ui.h"
#include "ui/common/theme.h"

// The pieces that screens are built from. Each makes a child of `parent` and returns its Builder; the paths in the
// comments are the nodes below it. A `textKey` is a key of the localisation table, and its label follows the
// player's language; where it is empty, the screen sets the label's text itself.
namespace skewer::widgets {

using ui::Builder;
using ui::Place;

Builder Text(Builder parent, std::string name, std::string_view textKey, const ui::TextStyle& style = theme::kBody,
             const Place& place = ui::Fill());

// Makes any node a button that shrinks while it is held and clicks, such as a card.
Builder Tappable(Builder node);

// "Label". It turns grey while it is not interactable.
Builder Button(Builder parent, std::string name, std::string_view textKey,
               const theme::ButtonStyle& style = theme::kConfirm, const Place& place = ui::Sized(230, 70));
// "Icon".
Builder IconButton(Builder parent, std::string name, std::string_view icon,
                   const theme::ButtonStyle& style = theme::kPlain, const Place& place = ui::Sized(68, 72));
// "Icon" beside "Label": a price with its currency, or an offer with its video mark.
Builder PriceButton(Builder parent, std::string name, std::string_view icon, std::string_view textKey,
                    const theme::ButtonStyle& style = theme::kConfirm, const Place& place = ui::Sized(230, 70));
// "Icon" over "Label", as at the sides of the lobby.
Builder MenuTile(Builder parent, std::string name, std::string_view icon, std::string_view textKey,
                 const Place& place = ui::Sized(88, 92));

// An on and off toggle at the right of its "Label".
Builder Switch(Builder parent, std::string name, std::string_view textKey, const Place& place = ui::Height(60));
// A row with a toggle group, for Tabs.
Builder TabRow(Builder parent, std::string name, const Place& place);
// A toggle in the nearest group above it; the group's first starts on. "Off/Label" and "On/Label".
Builder Tab(Builder parent, std::string name, std::string_view textKey, const Place& place = ui::Fill());

Builder InputField(Builder parent, std::string name, std::string_view placeholderKey,
                   const Place& place = ui::Height(64));

// "Fill" is the image whose fill amount shows the value; "Text" lies over it. The bar is "bar_green" or its like.
Builder Gauge(Builder parent, std::string name, std::string_view bar, const Place& place = ui::Height(32));

// Each returns its content, "Content" below the masked node `name` that has the ScrollView.
Builder ScrollColumn(Builder parent, std::string name, ui::StackOptions options, const Place& place = ui::Fill());
Builder ScrollRow(Builder parent, std::string name, ui::StackOptions options, const Place& place = ui::Fill());
Builder ScrollGrid(Builder parent, std::string name, ui::GridOptions options, const Place& place = ui::Fill());

// Darkens and blocks all that lies behind it.
Builder Backdrop(Builder parent, std::string name);

struct PopupParts {
  // The backdrop: the node to add the screen's component to, and to show and hide.
  Builder root;
  // "Panel", which pops in; "Panel/Ribbon/Title"; and "Panel/Body", the room inside its border and below the title.
  Builder panel;
  Builder title;
  Builder body;
};
PopupParts Popup(Builder parent, std::string name, std::string_view titleKey, Vec2 size);
// On the top right corner of a panel.
Builder CloseButton(Builder panel, std::string name = "CloseButton");

// On the top right corner of its parent.
Builder RedDot(Builder parent, std::string name = "LedDot");
// Turns while it is shown.
Builder Spinner(Builder parent, std::string name, const Place& place = ui::Sized(72, 72));
// Slowly turning rays, behind a prize.
Builder Sunburst(Builder parent, std::string name, const Place& place, Color color = theme::kGold);
// Says why a list is empty, under a picture.
Builder EmptyNote(Builder parent, std::string name, std::string_view icon, std::string_view textKey);

// Its node springs into view each time it is shown, in a pause too.
class PopIn : public Component {
 protected:
  void OnEnable() override;

 private:
  Routine Play();
};

class Spin : public Component {
 public:
  explicit Spin(float degreesPerSecond) : m_speed(degreesPerSecond) {}

 protected:
  void OnFrame() override { GetNode().Rotate(m_speed * Time::RealDelta()); }

 private:
  float m_speed;
};

}  // namespace skewer::widgets
