// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

namespace vorpex::ui {

namespace {

// The windows were drawn for Windows' faces. Where one is missing, its nearest face by
// metrics stands in, so every caption keeps the room it was given; the set-up installs
// these. Only a missing face is replaced: an installed one is always taken first.
void SubstituteMissingFaces() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

}  // namespace

QFont PixelFont(const QString& family, int pixelHeight, bool bold) {
    // A table entry each, no look-up of the installed faces: cheap at start-up.
    static const bool substituted = (SubstituteMissingFaces(), true);
    (void)substituted;
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace vorpex::ui
