// SPDX-License-Identifier: GPL-3.0-or-later
// The error box on a real Windows desktop draws its text in the system's dialog face,
// Tahoma, as Windows does: a prefix without Windows' standard faces falls back to a
// serif one. Its text is compared, by the width of its ink, with the same text drawn in
// Tahoma and in a serif face, each loaded from its file.
#include <windows.h>
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "tests/support/qt/Application.h"
#include "tests/support/qt/DialogDriver.h"
#include "ui/ErrorBox.h"

namespace vorpex::ui {
namespace {

const QString kMessage = QStringLiteral("Cannot open file C:\\Tests\\Missing test.tst");

// The width of what is darker than the background, or -1 for no ink at all.
int InkWidth(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) + 60 < qGray(background)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < 0 ? -1 : right - left + 1;
}

// text as drawn in the face of the font file, at pixelSize, on one line.
int ReferenceWidth(const QString& fontFile, int pixelSize, const QString& text) {
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0) return -1;
    QFont face(QFontDatabase::applicationFontFamilies(id).value(0));
    face.setPixelSize(pixelSize);
    QImage image(QFontMetrics(face).horizontalAdvance(text) + 20, pixelSize * 3,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(face);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(10, pixelSize * 2), text);
    painter.end();
    return InkWidth(image);
}

TEST(ErrorBoxFace, TheTextIsDrawnInTheSystemsSansFace) {
    qputenv("QT_QPA_PLATFORM", "windows");
    vorpex::testing::App();
    int shown = -1;
    int pixelSize = 0;
    vorpex::testing::DialogDriver driver;
    driver.Then([&](QWidget& dialog) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label != nullptr && QTest::qWaitForWindowExposed(&dialog)) {
            QTest::qWait(300);  // painted
            pixelSize = QFontInfo(label->font()).pixelSize();
            shown = InkWidth(label->grab().toImage());
        }
        static_cast<QMessageBox&>(dialog).accept();
    });
    ShowErrorBox(kMessage);
    ASSERT_TRUE(driver.AllHandled());
    ASSERT_GT(shown, 0) << "no text in the error box";

    const QString text = WithFullStop(kMessage);
    const int tahoma =
        ReferenceWidth(QStringLiteral("Z:/usr/share/wine/fonts/tahoma.ttf"), pixelSize, text);
    const int serif = ReferenceWidth(
        QStringLiteral("Z:/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"), pixelSize, text);
    ASSERT_GT(tahoma, 0) << "Wine's Tahoma is not installed (fonts-wine)";
    ASSERT_GT(serif, 0);
    // Faces differ by far more than a pixel or two of hinting over a whole line.
    EXPECT_LE(std::abs(shown - tahoma), 3) << shown << " for Tahoma's " << tahoma;
    EXPECT_GT(std::abs(shown - serif), 3) << shown << " as a serif face's " << serif;
}

}  // namespace
}  // namespace vorpex::ui
