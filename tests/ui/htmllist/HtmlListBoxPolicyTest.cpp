// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "ui/htmllist/HtmlListResources.h"

namespace vorpex::ui {
namespace {

// Checks how a picture named in an item gets from its name to an image in memory. The name is
// judged first, by its text alone; then the file is read, which yields nothing unless it is a
// regular file; then the bytes are decoded within a limit on the side and on the number of pixels.
// Each stage is tested directly, without a list or a window.
TEST(HtmlListPictureNames, OnlyLocalFilesMayBeRead) {
    struct Case {
        const char* name;
        bool local;
    };
    // Drive paths and file URLs with no host or with localhost count as local. A name that leads
    // to another machine is refused in each spelling listed, with slashes, backslashes or a mix of
    // both.
    const Case cases[] = {
        {"pics/a.png", true},
        {"/tmp/a.png", true},
        {"C:\\pics\\a.png", true},
        {"file:///tmp/a.png", true},
        {"file://localhost/tmp/a.png", true},
        {"", false},
        {"http://example.org/a.png", false},
        {"HTTPS://example.org/a.png", false},
        {"ftp://example.org/a.png", false},
        {"data:image/png;base64,iVBORw0KGgo=", false},
        {"qrc:/a.png", false},
        {"//fileserver/share/a.png", false},
        {"\\\\fileserver\\share\\a.png", false},
        {"\\/fileserver/share/a.png", false},
        {"\\\\?\\UNC\\fileserver\\share\\a.png", false},
        {"file://fileserver/share/a.png", false},
        {"file:////fileserver/share/a.png", false},
        {"file:\\\\fileserver\\share\\a.png", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLocalPictureName(QString::fromUtf8(c.name)), c.local) << c.name;
    }
}

TEST(HtmlListPictureNames, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("a.png"));
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(png));
    const auto file = ReadLocalPictureFile(png);
    ASSERT_TRUE(file.has_value());
    // The picture has 3 x 2 = 6 pixels, well within both limits, so it comes back at its own size.
    EXPECT_EQ(DecodePicture(file->bytes, 100, 100).image.size(), QSize(3, 2));
    EXPECT_FALSE(ReadLocalPictureFile(dir.filePath(QStringLiteral("missing.png"))));
    // The folder exists and has a valid name, but it is not a regular file.
    EXPECT_FALSE(ReadLocalPictureFile(dir.path()));
#ifndef _WIN32
    // A pipe nobody writes to would block the window for good.
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(ReadLocalPictureFile(fifo));
#endif
}

TEST(HtmlListPictureDecoding, PicturesAreHeldAtMostTheSideAndPixelsAsked) {
    struct Case {
        const char* format = nullptr;
        QSize size;
        int maxSide = 0;
        qint64 maxPixels = 0;
        QSize held;  // empty: refused
    };
    // Decoded scaled where the format can, scaled after where it cannot: no more is kept.
    const Case cases[] = {
        {"PNG", {40, 30}, 100, 10000, {40, 30}}, {"PNG", {40, 30}, 10, 10000, {10, 10}},
        {"BMP", {40, 30}, 10, 10000, {10, 10}},  {"JPG", {40, 30}, 20, 10000, {20, 20}},
        {"BMP", {40, 30}, 100, 1199, {}},        {"PNG", {40, 5}, 10, 50, {10, 5}},
    };
    // Each side is capped by itself, without keeping the proportions: 40 x 30 with a side of 10 is
    // held as 10 x 10. The pixel limit applies to the held size: 40 x 30 = 1200 exceeds 1199 and
    // is refused, while 40 x 5 cut to 10 x 5 gives exactly 50 and passes.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.maxSide));
        QImage picture(c.size, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(picture.save(&buffer, c.format));
        const DecodedPicture decoded = DecodePicture(bytes, c.maxSide, c.maxPixels);
        // A refusal shows in both results, with a null image and no natural size.
        if (c.held.isEmpty()) {
            EXPECT_TRUE(decoded.image.isNull());
            EXPECT_FALSE(decoded.natural.isValid());
        } else {
            EXPECT_EQ(decoded.image.size(), c.held);
            // The natural size stays that of the file, however small the held image is.
            EXPECT_EQ(decoded.natural, c.size);
        }
    }
    EXPECT_TRUE(DecodePicture("not a picture", 100, 10000).image.isNull());

    // A GIF of 2 x 2 whose screen is 16,386 pixels high: its handler gave the whole screen
    // (found by fuzzing).
    const char gif[] =
        "GIF89a\x02\x00\x02\x40\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x00\x00\x00"
        "\x00\x00,\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x02\x44\x01\x00;";
    // The length is passed explicitly because the data contains zero bytes; the - 1 drops the zero
    // that ends the literal.
    const DecodedPicture tall = DecodePicture(QByteArray(gif, sizeof gif - 1), 33, 33 * 33);
    EXPECT_EQ(tall.natural, QSize(2, 2));
    EXPECT_EQ(tall.image.size(), QSize(2, 2));
}

}  // namespace
}  // namespace vorpex::ui
