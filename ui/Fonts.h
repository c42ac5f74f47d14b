#pragma once

#include <QFont>
#include <QString>

namespace vorpex::ui {

// A font by family and pixel height; a family missing on the machine falls back to a
// near one, but the height stays.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);

}  // namespace vorpex::ui
