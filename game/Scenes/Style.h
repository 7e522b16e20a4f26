#pragma once

#include "engine/core/Color.h"

// The one look of every screen: colours, text sizes and spacing. A window's layout takes its
// values from here (through LayoutKit), so changing one changes it everywhere.
namespace DragRacing::Scenes::Style {

using Engine::Color;

// Palette.
inline constexpr Color BackgroundTop(0.10f, 0.12f, 0.17f, 1);   // the screen's gradient, top
inline constexpr Color BackgroundBottom(0.04f, 0.05f, 0.08f, 1); // and bottom
inline constexpr Color Panel(0.13f, 0.15f, 0.20f, 0.98f);       // a window
inline constexpr Color Raised(0.18f, 0.21f, 0.27f, 1);          // a row or card on a panel
inline constexpr Color Sunken(0, 0, 0, 0.28f);                  // a list's well, a badge under text
inline constexpr Color Field(0.93f, 0.94f, 0.96f, 1);           // a text field
inline constexpr Color Paper(1, 1, 1, 1);                     // under a QR code
inline constexpr Color FieldText(0.08f, 0.09f, 0.12f, 1);
inline constexpr Color Placeholder(0.52f, 0.54f, 0.58f, 1);
inline constexpr Color Text(0.96f, 0.97f, 0.98f, 1);
inline constexpr Color DimText(0.66f, 0.70f, 0.77f, 1);
inline constexpr Color Accent(0.91f, 0.30f, 0.22f, 1);    // the main action of a window
inline constexpr Color Secondary(0.30f, 0.34f, 0.42f, 1); // every other button
inline constexpr Color Currency(1.00f, 0.78f, 0.20f, 1);  // coins, prices, tiers
inline constexpr Color Claimable(0.20f, 0.66f, 0.36f, 1); // ready to take; a switch that is on
inline constexpr Color Locked(0.38f, 0.40f, 0.45f, 1);    // not yet available; a switch that is off
inline constexpr Color LockedText(0.58f, 0.60f, 0.64f, 1);
inline constexpr Color Error(1.00f, 0.50f, 0.45f, 1);
inline constexpr Color Highlight(1.00f, 0.85f, 0.20f, 0.55f); // the selected item of a list
inline constexpr Color Overlay(0, 0, 0, 0.6f);               // behind an open window
inline constexpr Color Fade(0, 0, 0, 1);                     // the screen fader
inline constexpr Color GaugeGood(0.20f, 0.75f, 0.35f, 0.9f);    // the tachometer's shift zones
inline constexpr Color GaugePerfect(0.35f, 0.85f, 1.00f, 1);
inline constexpr Color GaugeRedline(0.90f, 0.20f, 0.18f, 0.9f);
inline constexpr Color GaugeNeedle(1.00f, 0.35f, 0.25f, 1);

// Text sizes (canvas units; DejaVu Sans, bold for titles, buttons and numbers).
inline constexpr float TitleSize = 48;
inline constexpr float HeadingSize = 36;
inline constexpr float BodySize = 30;
inline constexpr float SmallSize = 24;
inline constexpr float ButtonSize = 32;
inline constexpr float NumberSize = 56;

// Spacing and shapes.
inline constexpr float Gap = 16;          // between neighbours
inline constexpr float Padding = 24;      // a panel's inner margin
inline constexpr float TitleHeight = 64;
inline constexpr float RowHeight = 96;
inline constexpr float ButtonHeight = 72;
inline constexpr float ButtonWidth = 260;
inline constexpr float CornerRadius = 18;

} // namespace DragRacing::Scenes::Style
