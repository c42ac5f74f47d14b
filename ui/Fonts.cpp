// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace vorpex::ui {

namespace {

// The windows were drawn for Windows' faces. Where one is missing, its nearest face by
// metrics stands in, so every caption keeps the room it was given; the set-up installs
// these. Only a missing face is replaced: an installed one is always taken first.
struct StandIn {
    QString face;
    QString neighbour;
};

const std::array<StandIn, 3>& StandIns() {
    static const std::array<StandIn, 3> standIns = {{
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
    }};
    return standIns;
}

// Markup in the answers may name these faces too.
void SubstituteMissingFaces() {
    for (const StandIn& standIn : StandIns())
        QFont::insertSubstitution(standIn.face, standIn.neighbour);
}

// The face to ask for. Asked for a missing face, Qt has fontconfig sort every installed
// face against it before it tries the substitute, once for each weight and script: most
// of the start-up's font work. Asking for the neighbour itself gives the same face.
QString InstalledFace(const QString& family) {
    static const std::array<QString, 3> asked = [] {
        const QStringList installed = QFontDatabase::families();
        std::array<QString, 3> faces;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const StandIn& standIn = StandIns()[i];
            const bool replace = !installed.contains(standIn.face, Qt::CaseInsensitive) &&
                                 installed.contains(standIn.neighbour, Qt::CaseInsensitive);
            faces[i] = replace ? standIn.neighbour : standIn.face;
        }
        return faces;
    }();
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (StandIns()[i].face == family) return asked[i];
    }
    return family;
}

}  // namespace

QFont PixelFont(const QString& family, int pixelHeight, bool bold) {
    static const bool substituted = (SubstituteMissingFaces(), true);
    (void)substituted;
    QFont font(InstalledFace(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace vorpex::ui
