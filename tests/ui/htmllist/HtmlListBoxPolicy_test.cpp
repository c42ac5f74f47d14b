/*
 * Checks the two barriers a picture passes before a list shows it: its name must denote a local
 * file, and that file must be a regular one. The first test compares a table of names with the
 * verdict and touches no file. The second makes a picture in a temporary directory, reads and
 * decodes it, then expects nothing back for a missing file, a directory and a pipe. The pipe needs
 * mkfifo(), so this code builds only on POSIX systems.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QTemporaryDir>

#include "ui/htmllist/HtmlListResources.h"

namespace vorpex::ui {
namespace {

TEST(HtmlListPictureNames, OnlyLocalFilesMayBeRead) {
    struct Case {
        const char* name;
        bool local;
    };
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
        // The name is printed on failure, as the loop would otherwise not tell which case went
        // wrong.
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
    // An assertion, since the next check reads the bytes through the optional.
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(DecodePicture(file->bytes, 100, 100).image.size(), QSize(3, 2));
    EXPECT_FALSE(ReadLocalPictureFile(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_FALSE(ReadLocalPictureFile(dir.path()));
    // A pipe nobody writes to would block the window for good.
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(ReadLocalPictureFile(fifo));
}

}  // namespace
}  // namespace vorpex::ui
