// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Contrast.h"

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vorpex::ui {

namespace {

// Undoes the sRGB curve, giving 0 for channel 0 and 1 for 255.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black 0.
double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

}  // namespace

// The order of the colours does not matter. White and black give 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void KeepWhite(QWidget& panel) {
    QPalette colours = panel.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Window, Qt::white);
        colours.setColor(group, QPalette::WindowText, Qt::black);
        colours.setColor(group, QPalette::Text, Qt::black);
    }
    // Only the background: disabled text keeps the desktop's colour.
    colours.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    panel.setPalette(colours);
    // Without this a child widget does not paint its Window colour itself.
    panel.setAutoFillBackground(true);
}

}  // namespace vorpex::ui
