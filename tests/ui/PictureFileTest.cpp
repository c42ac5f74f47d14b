// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/support/qt/Application.h"
#include "tests/support/qt/Printers.h"
#include "ui/PictureFile.h"

namespace vorpex::ui {
namespace {

// Draws the picture at its own size on a surface of the given pixel ratio.
QImage Drawn(const PictureFile& picture, qreal ratio) {
    // Sized in device pixels: a 55x55 picture at ratio 2 gets a 110x110 surface.
    QImage image(picture.Size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that drawing in a 55x55 logical rectangle covers all
    // 110x110 pixels.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, which would show through wherever the picture is
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.Draw(painter, QRect(QPoint(0, 0), picture.Size()));
    // The painter must let go of the image before it is changed and returned.
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

// Brought to the format Drawn uses, because images in different formats do not compare equal.
QImage Loaded(const QString& resource) {
    return QImage(resource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(PictureFile, EachPictureHasItsSizeAndIsDrawnFromTheFileForThePixelRatio) {
    vorpex::testing::App();
    struct Case {
        const char* name = nullptr;
        QSize size;
    };
    const Case cases[] = {
        {"logo", {55, 55}}, {"www", {76, 17}}, {"icon16", {16, 16}}, {"icon32", {32, 32}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString base = QStringLiteral(":/vorpex/%1").arg(QLatin1String(c.name));
        const PictureFile picture(base + QStringLiteral(".png"));
        // Stops at a wrong size, since the pixel comparisons below depend on it.
        ASSERT_EQ(picture.Size(), c.size);

        const QImage one = Loaded(base + QStringLiteral(".png"));
        const QImage two = Loaded(base + QStringLiteral("@2x.png"));
        ASSERT_EQ(two.size(), c.size * 2);
        EXPECT_EQ(Drawn(picture, 1), one);
        // The sharp file, not the small one blown up.
        EXPECT_EQ(Drawn(picture, 2), two);
        // Shows that the two files really differ in detail; otherwise the check above could not
        // tell which one was drawn.
        EXPECT_NE(two, one.scaled(c.size * 2).convertToFormat(two.format()));
    }
}

TEST(PictureFile, PicturesAreNotBlank) {
    vorpex::testing::App();
    for (const char* name : {"logo", "www", "icon16", "icon32"}) {
        const QImage image = Loaded(QStringLiteral(":/vorpex/%1.png").arg(QLatin1String(name)));
        int opaque = 0;
        // Each comparison adds 1 for a fully opaque pixel and 0 for a partly or wholly transparent
        // one.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
        // For the 16x16 icon the bound is 256 / 3 = 85, so at least 86 opaque pixels are needed. A
        // resource that fails to load gives 0 > 0 and fails too.
        EXPECT_GT(opaque, image.width() * image.height() / 3) << name;
    }
}

TEST(PictureFile, ProgramIconHasTheTitleBarAndTaskBarSizes) {
    vorpex::testing::App();
    const QIcon icon = ProgramIcon();
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
    // 32 logical pixels at ratio 2 are 64 device pixels. QIcon does not enlarge its pixmaps, so
    // the icon must hold a source at least that large.
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0)
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied),
              Loaded(QStringLiteral(":/vorpex/icon32.png")));
}

}  // namespace
}  // namespace vorpex::ui
