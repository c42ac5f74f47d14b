// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QWidget;

namespace vorpex::ui {

// What ordinary text needs against its background to be read by most (WCAG's 4.5 to 1).
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// A panel whose background stays white whatever the desktop's colours: its text stays
// black on it, where the desktop's own text colour (light, in a dark scheme) would vanish.
void KeepWhite(QWidget& panel);

}  // namespace vorpex::ui
