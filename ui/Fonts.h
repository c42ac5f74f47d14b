// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace vorpex::ui {

// A font by family and pixel height; a family missing on the machine falls back to the
// installed face closest to it in metrics (MS Sans Serif to Liberation Sans, Tahoma to
// DejaVu Sans Condensed, Verdana to DejaVu Sans), and the height stays.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);

}  // namespace vorpex::ui
