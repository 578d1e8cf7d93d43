#pragma once

#include <string_view>

#include "platform/ui/label.h"

// The game's look: a night market, a dark outline on everything, outlined lettering on pictures and plain ink on
// panels. Layouts take their colours, lettering and spacing from here.
namespace skewer::theme {

inline constexpr Color kInk = Color::Hex(0x3B2023);
inline constexpr Color kCream = Color::Hex(0xFFF4DC);
inline constexpr Color kPaper = Color::Hex(0xF3DDB3);
inline constexpr Color kWood = Color::Hex(0x8A5236);
inline constexpr Color kRed = Color::Hex(0xF0533F);
inline constexpr Color kGold = Color::Hex(0xFFC233);
inline constexpr Color kGreen = Color::Hex(0x62C44A);
inline constexpr Color kBlue = Color::Hex(0x4AB0FF);
inline constexpr Color kPurple = Color::Hex(0xC88CFF);
inline constexpr Color kWhite = Color::White();
// Over whatever lies behind a popup, and over a card that is locked or used up.
inline constexpr Color kBackdrop = Color::Hex(0x140A24, 0.72f);
inline constexpr Color kShade = kInk.WithAlpha(0.6f);
// Multiplies a background that should keep quiet.
inline constexpr Color kDusk = Color::Hex(0x7A7090);

inline constexpr float kSmallGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kMargin = 24;

// The lobby's bars. Its main popups lie between them.
inline constexpr float kTopBarHeight = 104;
inline constexpr float kBottomBarHeight = 116;

// Ink, for panels.
inline constexpr ui::TextStyle kHeading{.size = 30, .color = kInk};
inline constexpr ui::TextStyle kBody{.size = 24, .color = kInk};
inline constexpr ui::TextStyle kCaption{.size = 20, .color = kWood};
inline constexpr ui::TextStyle kFinePrint{.size = 16, .color = kWood};

// White with an outline, for pictures and coloured faces.
constexpr ui::TextStyle Outlined(float size) {
  return {.size = size, .outline = 1.4f + size / 14, .outlineColor = kInk, .shadow = size / 18, .shadowColor = kInk};
}
inline constexpr ui::TextStyle kGiant = Outlined(80);
inline constexpr ui::TextStyle kBanner = Outlined(52);
inline constexpr ui::TextStyle kTitle = Outlined(34);
inline constexpr ui::TextStyle kLabel = Outlined(26);
inline constexpr ui::TextStyle kSmallLabel = Outlined(20);
inline constexpr ui::TextStyle kTinyLabel = Outlined(16);

struct ButtonStyle {
  std::string_view sprite;
  ui::TextStyle text = Outlined(28);
};
inline constexpr ButtonStyle kConfirm{"button_green"};
inline constexpr ButtonStyle kDanger{"button_red"};
inline constexpr ButtonStyle kHighlight{"button_gold"};
inline constexpr ButtonStyle kInfo{"button_blue"};
inline constexpr ButtonStyle kSpecial{"button_purple"};
inline constexpr ButtonStyle kCancel{"button_paper", kBody.Sized(26)};
inline constexpr ButtonStyle kPlain{"button_cream", kBody.Sized(26)};

// Canvases that must cover others, whichever scene they are in. A scene's main canvas has the order 0.
inline constexpr int kEffectOrder = 10;
inline constexpr int kOverlaySceneOrder = 20;
inline constexpr int kLoadingOrder = 30;
inline constexpr int kSystemDialogOrder = 40;
inline constexpr int kServerNoticeOrder = 50;
inline constexpr int kExitDialogOrder = 60;

}  // namespace skewer::theme
