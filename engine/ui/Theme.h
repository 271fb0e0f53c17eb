#pragma once
// The game's interface look: one palette, radii and sizes, in canvas units of the
// 1280x720 reference canvas (the drawer multiplies by the canvas scale).
#include "engine/render/Color.h"

namespace engine::theme {

// Panels: deep navy, from the darkest backdrop to raised cards.
inline constexpr Color kBackdrop = Color::Hex(0x0b1426);
inline constexpr Color kPanel = Color::Hex(0x14213d);
inline constexpr Color kPanelRaised = Color::Hex(0x1d2f54);
inline constexpr Color kPanelBorder = Color::Hex(0x2c4470);
inline constexpr Color kScrim = Color::Hex(0x000000, 0.6f);  // behind popups

// Accents: cricket green for actions, warm gold for rewards and highlights. White text
// keeps a 4.5:1 contrast on every button colour.
inline constexpr Color kAccent = Color::Hex(0x23793c);
inline constexpr Color kAccentPressed = Color::Hex(0x1b5e2f);
inline constexpr Color kAccentLight = Color::Hex(0x5fd17f);
inline constexpr Color kGold = Color::Hex(0xf2b632);
inline constexpr Color kGoldDeep = Color::Hex(0x8f620c);
inline constexpr Color kDanger = Color::Hex(0xc0392b);
inline constexpr Color kInfo = Color::Hex(0x2a6fb8);

// Text.
inline constexpr Color kText = Color::Hex(0xffffff);
inline constexpr Color kTextMuted = Color::Hex(0xa9b6cf);
inline constexpr Color kTextOnGold = Color::Hex(0x2a1c00);
inline constexpr Color kTextDisabled = Color::Hex(0x6b7894);

// Controls.
inline constexpr Color kButton = kAccent;
inline constexpr Color kButtonDisabled = Color::Hex(0x3b4660);
inline constexpr Color kSliderTrack = Color::Hex(0x0e1830);
inline constexpr Color kSliderFill = kAccentLight;
inline constexpr Color kHandle = Color::Hex(0xffffff);
inline constexpr Color kInputBackground = Color::Hex(0x0e1830);
inline constexpr Color kCaret = kGold;

// Shapes.
inline constexpr float kPanelRadius = 18;
inline constexpr float kButtonRadius = 14;
inline constexpr float kSmallRadius = 8;
inline constexpr float kBorderWidth = 2;

// Type sizes.
inline constexpr float kTitleFontSize = 40;
inline constexpr float kHeadingFontSize = 32;
inline constexpr float kBodyFontSize = 24;
inline constexpr float kSmallFontSize = 18;
inline constexpr float kHugeFontSize = 64;  // scores, countdowns

// Touch-friendly sizes.
inline constexpr float kButtonHeight = 72;
inline constexpr float kButtonMinWidth = 200;
inline constexpr float kIconButtonSize = 72;
inline constexpr float kSliderHeight = 28;
inline constexpr float kHandleSize = 44;
inline constexpr float kToggleSize = 48;
inline constexpr float kInputHeight = 64;
inline constexpr float kSpacing = 16;
inline constexpr float kPadding = 24;

}  // namespace engine::theme
