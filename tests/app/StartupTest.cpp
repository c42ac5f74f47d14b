// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the saved placement and the default test, on real windows and a
// settings file in a temporary folder.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/MainWindowStartup.h"
#include "platform/files/NativePath.h"
#include "platform/settings/FileRegistryStore.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileHold.h"
#include "tests/support/qt/Cp1251.h"
#include "tests/support/qt/FileBytes.h"
#include "tests/support/qt/Find.h"
#include "ui/OpenTestDialog.h"
#include "ui/QuestionLabel.h"
#include "ui/Unit1.h"

namespace vorpex::app {
namespace {

using vorpex::testing::Cp1251;
using vorpex::testing::DialogDriver;
using vorpex::testing::Find;
using vorpex::testing::SeenText;

const QString kNoTest = QStringLiteral("Откройте файл теста!");

class StartupTest : public StartupFixture {
  public:
    // Before the start-up it may be given.
    ~StartupTest() override { form.reset(); }

  protected:
    // Creates the main window as the program does; FormCreate runs inside.
    void Start() { form = std::make_unique<ui::TForm1>(links, std::string(), &startup); }

    // The same, with a test named on the command line.
    void StartWith(const std::filesystem::path& test, const std::string& firstArgument = {}) {
        form.reset();
        withTest = std::make_unique<MainWindowStartup>(
            store, ProgramFolder(), [this] { return sessionEnding; }, test);
        form = std::make_unique<ui::TForm1>(links, firstArgument, withTest.get());
    }

    QString Question() { return Find<ui::QuestionLabel>(*form, "Qsten").text(); }
    bool NextEnabled() { return Find<QPushButton>(*form, "Next").isEnabled(); }

    // Expects the error box with exactly this text and closes it.
    DialogDriver::Action ExpectError(const QString& text) {
        return [this, text](QWidget& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            errors << (box != nullptr ? SeenText(*box) : dialog.windowTitle());
            EXPECT_EQ(box != nullptr ? SeenText(*box) : QString(), text);
            if (box != nullptr) box->button(QMessageBox::Ok)->click();
        };
    }

    std::unique_ptr<MainWindowStartup> withTest;
    QStringList errors;
};

TEST_F(StartupTest, LoadsTheDefaultTestAndEntersTheProgramFolder) {
    WriteDefaultTest();
    Start();

    EXPECT_EQ(Question(), QStringLiteral("Первый?"));
    EXPECT_EQ(form->Run().QuestionIndex(), 1);
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(programDir.path()).canonicalPath());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();
    // The first run creates the key, and the window has the design size.
    EXPECT_TRUE(QFile::exists(store.FilePath()));
    EXPECT_EQ(form->OuterSize(), QSize(552, 475));
    EXPECT_FALSE(form->IsMaximised());
    // The open dialog costs more than the first screen: it waits until it is asked for.
    EXPECT_EQ(form->findChild<ui::OpenTestDialog*>(), nullptr);
}

#ifndef _WIN32  // names there are UTF-16, never bytes
TEST_F(StartupTest, AProgramFolderNamedInBytesThatAreNotUtf8IsEnteredAndItsTestLoaded) {
    namespace fs = std::filesystem;
    // "Программа" in Windows-1251, as an old archive unpacks it.
    const fs::path folder =
        fs::path(programDir.path().toStdString()) / "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0";
    fs::create_directory(folder);
    vorpex::testing::WriteBytes(folder / "vorpex.tst", Cp1251(kTwoQuestions));
    MainWindowStartup oddStartup(store, folder, [] { return false; });
    form = std::make_unique<ui::TForm1>(links, std::string(), &oddStartup);

    EXPECT_EQ(Question(), QStringLiteral("Первый?"));
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();
    form.reset();
    QDir::setCurrent(QDir::rootPath());
    fs::remove_all(folder);  // Qt cannot see it to clean up
}
#endif

TEST_F(StartupTest, WithoutADefaultTestAsksForOneAndRunsOnWhenCancelled) {
    for (const bool folderOfThatName : {false, true}) {
        SCOPED_TRACE(folderOfThatName ? "a folder named vorpex.tst" : "no file");
        if (folderOfThatName) {
            ASSERT_TRUE(QDir(programDir.path()).mkdir("vorpex.tst"));
        }
        bool asked = false;
        driver.Then([&asked](QWidget& dialog) {
            auto* files = qobject_cast<ui::OpenTestDialog*>(&dialog);
            asked = files != nullptr;
            if (files != nullptr) files->reject();
        });
        Start();
        EXPECT_TRUE(asked);
        EXPECT_TRUE(driver.AllHandled());
        EXPECT_EQ(Question(), kNoTest);
        EXPECT_FALSE(NextEnabled());
        form.reset();
    }
}

TEST_F(StartupTest, ADefaultTestThatCannotBeOpenedGivesTheErrorAndNoDialog) {
    WriteDefaultTest();
    const QString path = ProgramFile(QStringLiteral("vorpex.tst"));
    // Another program holding it for writing.
    {
        const vorpex::testing::FileHold holder(platform::ToNativePath(path),
                                               vorpex::testing::FileHold::As::Writer);
        ASSERT_TRUE(holder.Held());
        driver.Then(ExpectError(
            QStringLiteral("Cannot open file %1.").arg(QDir::toNativeSeparators(path))));
        Start();
    }

    EXPECT_TRUE(driver.AllHandled());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();
    EXPECT_EQ(Question(), kNoTest);
    EXPECT_FALSE(NextEnabled());
}

TEST_F(StartupTest, ABadStoredTypeStopsStartUpBeforeTheDefaultTest) {
    WriteDefaultTest();
    WriteSettings("\"Width\"=dword:00000258");
    // "'" sorts before ".", so no full stop is added.
    driver.Then(ExpectError(QStringLiteral("Invalid data type for 'Width'")));

    Start();

    EXPECT_TRUE(driver.AllHandled());
    EXPECT_EQ(Question(), kNoTest);  // the default test was not loaded
    EXPECT_EQ(form->OuterSize(), QSize(552, 475));

    // The next close stores the value as a string again.
    form->show();
    form->close();
    EXPECT_EQ(Stored("Width"), "552");
}

TEST_F(StartupTest, ThePlacementComesBackOnTheNextRun) {
    WriteDefaultTest();
    Start();
    form->show();
    form->SetOuterSize({640, 520});
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Stored("winmax"), "0");
    EXPECT_EQ(Stored("Height"), "520");
    EXPECT_EQ(Stored("Width"), "640");
    form.reset();

    Start();
    EXPECT_EQ(form->OuterSize(), QSize(640, 520));
    EXPECT_FALSE(form->IsMaximised());
    form->show();
    form->Maximise();
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Stored("winmax"), "1");
    EXPECT_EQ(Stored("Width"), "640");  // kept from the last normal close
    form.reset();

    Start();
    EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMaximized));
    form->show();
    form->showNormal();
    (void)QTest::qWaitFor([this] { return form->OuterSize() == QSize(640, 520); }, 2000);
    EXPECT_EQ(form->OuterSize(), QSize(640, 520));  // back to the last normal size
}

TEST_F(StartupTest, AStoredSizeBelowTheMinimumOpensAtTheMinimum) {
    struct Case {
        const char* values = nullptr;
        QSize outer;
    };
    const Case cases[] = {
        {"\"Width\"=\"300\"", {500, 475}},
        {"\"Width\"=\"-1\"\n\"Height\"=\"400\"", {500, 475}},
        {"\"Width\"=\"501\"\n\"Height\"=\"-2147483648\"", {501, 475}},
    };
    WriteDefaultTest();
    for (const Case& c : cases) {
        WriteSettings(c.values);
        Start();
        form->show();
        EXPECT_EQ(form->OuterSize(), c.outer) << c.values;
        EXPECT_GE(form->width(), 500) << c.values;
        EXPECT_GE(form->height(), 475) << c.values;
        form.reset();
    }
}

// Beyond the desktop comes back as stored; only a size no window could have is held to
// the largest one: the desktop with its frame, or 4096 screen pixels a side where that is
// more.
TEST_F(StartupTest, AStoredSizeBeyondTheDesktopComesBackAndAnAbsurdOneIsHeld) {
    WriteDefaultTest();
    Start();
    const QScreen& screen = *form->screen();
    const int largest = qCeil(4096 / screen.devicePixelRatio());
    const QSize desktop = screen.virtualSize();
    ASSERT_LT(desktop.width() + 1, largest) << "a desktop this large leaves nothing to check";
    ASSERT_LT(desktop.height() + 1, largest);
    form.reset();

    const auto sized = [](int width, int height) {
        return "\"Width\"=\"" + std::to_string(width) + "\"\n\"Height\"=\"" +
               std::to_string(height) + '"';
    };
    const std::pair<std::string, QSize> cases[] = {
        {sized(1300, 1100), {1300, 1100}},
        {sized(desktop.width() + 1, desktop.height() + 1),
         {desktop.width() + 1, desktop.height() + 1}},
        {"\"Width\"=\"2147483647\"\n\"Height\"=\"$7FFFFFFF\"", {largest, largest}},
    };
    for (const auto& [values, outer] : cases) {
        SCOPED_TRACE(values);
        WriteSettings(values);
        Start();
        form->show();
        EXPECT_EQ(form->OuterSize(), outer);
        EXPECT_FALSE(form->grab().isNull());
        ASSERT_TRUE(form->close());
        EXPECT_EQ(Stored("Width"), std::to_string(outer.width()));
        EXPECT_EQ(Stored("Height"), std::to_string(outer.height()));
        form.reset();
    }
}

TEST_F(StartupTest, AnEndingSessionStoresNothing) {
    WriteSettings("\"Width\"=\"600\"\n\"Height\"=\"480\"\n\"winmax\"=\"0\"");
    WriteDefaultTest();
    Start();
    form->show();
    form->SetOuterSize({700, 600});
    sessionEnding = true;
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Stored("Width"), "600");
    EXPECT_EQ(Stored("Height"), "480");
}

#ifndef _WIN32  // the settings file is Linux's; Windows has its registry
TEST_F(StartupTest, ASettingsFileThatIsAFifoHoldsUpNeitherTheStartNorTheClose) {
    const QByteArray fifo = QFile::encodeName(store.FilePath());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    WriteDefaultTest();
    Start();  // reading the FIFO would wait here for a writer that never comes
    EXPECT_EQ(Question(), QStringLiteral("Первый?"));
    EXPECT_EQ(form->OuterSize(), QSize(552, 475));
    form->show();

    // As for a file that cannot be read: the close fails and the window stays.
    driver.Then(ExpectError(QStringLiteral("Failed to create key vorpex.")));
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(driver.AllHandled());
    EXPECT_TRUE(form->isVisible());
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));  // never replaced
}
#endif

// Also the picture the software centres show (the metainfo's screenshot).
TEST_F(StartupTest, StartsOnTheDemoTestAsTheScreenshotShowsIt) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORPEX_DEMO_TEST), ProgramFile("vorpex.tst")));
    Start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(Question(), QStringLiteral("Сколько будет дважды два?"));
    EXPECT_TRUE(NextEnabled());

    const QImage shot = form->grab().toImage();
    EXPECT_EQ(shot.size(), form->size() * form->devicePixelRatio());
    const QString path = QStringLiteral(VORPEX_SCREENSHOT);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(shot.save(path, "PNG"));
}

// The layout of an installed program: the program in usr/bin with nothing beside it, the
// demo test in the package's data folder usr/share/vorpex, and the user's home.
class InstalledStartTest : public StartupTest {
  protected:
    InstalledStartTest() {
        const QDir root(rootDir.path());
        EXPECT_TRUE(root.mkpath(QStringLiteral("usr/bin")));
        EXPECT_TRUE(root.mkpath(QStringLiteral("usr/share/vorpex")));
        EXPECT_TRUE(root.mkpath(QStringLiteral("home")));
        savedHome = qgetenv("HOME");
        qputenv("HOME", Path("home").toLocal8Bit());
    }

  public:
    ~InstalledStartTest() override {
        form.reset();
        qputenv("HOME", savedHome);
    }

  protected:
    QString Path(const char* name) const { return rootDir.filePath(QString::fromUtf8(name)); }
    void Write(const char* name, const QString& text) {
        vorpex::testing::WriteBytes(Path(name), Cp1251(text));
    }
    void StartInstalled() {
        installed = std::make_unique<MainWindowStartup>(
            store, platform::ToNativePath(Path("usr/bin")), [] { return false; });
        form = std::make_unique<ui::TForm1>(links, std::string(), installed.get());
    }
    static QString Canonical(const QString& path) { return QDir(path).canonicalPath(); }

    QTemporaryDir rootDir;
    QByteArray savedHome;
    std::unique_ptr<MainWindowStartup> installed;
};

#ifndef _WIN32  // there the program and its test always share a folder
TEST_F(InstalledStartTest, StartsOnTheDemoTestInThePackagesDataFolder) {
    Write("usr/share/vorpex/vorpex.tst", kTwoQuestions);
    StartInstalled();
    EXPECT_EQ(Question(), QStringLiteral("Первый?"));
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(Path("usr/share/vorpex")));
    // "Новый тест" then lists home, not the system folder start-up entered.
    QString listed;
    driver.Then([&listed](QWidget& dialog) {
        auto& files = static_cast<ui::OpenTestDialog&>(dialog);
        listed = platform::FromNativePath(files.Folder());
        files.reject();
    });
    Find<QPushButton>(*form, "NewTest").click();
    EXPECT_EQ(Canonical(listed), Canonical(Path("home")));
}

TEST_F(InstalledStartTest, WithoutTheDemoTheOpenDialogListsHome) {
    QString listed;
    driver.Then([&listed](QWidget& dialog) {
        auto& files = static_cast<ui::OpenTestDialog&>(dialog);
        listed = platform::FromNativePath(files.Folder());
        files.reject();
    });
    StartInstalled();
    EXPECT_EQ(Canonical(listed), Canonical(Path("home")));
    EXPECT_EQ(Question(), kNoTest);
}
#endif

TEST_F(InstalledStartTest, AProgramWithItsOwnTestBesideItStaysPortable) {
    Write("usr/share/vorpex/vorpex.tst", kTwoQuestions);
    Write("usr/bin/vorpex.tst", QStringLiteral("Свой?\r\nда+\r\n"));
    StartInstalled();
    EXPECT_EQ(Question(), QStringLiteral("Свой?"));
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(Path("usr/bin")));
}

// A test named on the command line, in a folder of its own.
class CommandLineTestTest : public StartupTest {
  protected:
    std::filesystem::path Folder() const {
        return std::filesystem::path(testsDir.path().toStdString());
    }

    std::filesystem::path WriteTest(const std::string& name, const QString& text) {
        const std::filesystem::path path = Folder() / name;
        vorpex::testing::WriteBytes(path, Cp1251(text));
        return path;
    }

    static QString CanonicalCurrent() { return QDir(QDir::currentPath()).canonicalPath(); }

    QTemporaryDir testsDir;
};

const QString kOtherTest = QStringLiteral("Другой?\r\nда+\r\nнет\r\n\r\nЕщё?\r\nда+\r\n");

TEST_F(CommandLineTestTest, LoadsTheFileInPlaceOfTheDefaultTestAndEntersItsFolder) {
    WriteDefaultTest();
    for (const std::string first : {"", "/not"}) {
        SCOPED_TRACE("first argument \"" + first + "\"");
        QDir::setCurrent(QDir::rootPath());
        StartWith(WriteTest("другой.tst", kOtherTest), first);

        EXPECT_EQ(Question(), QStringLiteral("Другой?"));
        EXPECT_EQ(form->Run().QuestionIndex(), 1);
        EXPECT_TRUE(NextEnabled());
        EXPECT_EQ(CanonicalCurrent(), QDir(testsDir.path()).canonicalPath());
        EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();

        // The open dialog starts in the test's folder.
        QString openedIn;
        driver.Then([&openedIn](QWidget& dialog) {
            auto* files = qobject_cast<ui::OpenTestDialog*>(&dialog);
            ASSERT_NE(files, nullptr);
            openedIn = QDir(platform::FromNativePath(files->Folder())).canonicalPath();
            files->reject();
        });
        form->NewTestClick();
        EXPECT_TRUE(driver.AllHandled());
        EXPECT_EQ(openedIn, QDir(testsDir.path()).canonicalPath());
        EXPECT_EQ(Question(), QStringLiteral("Другой?"));  // cancelling keeps the test
    }
}

#ifndef _WIN32  // names there are UTF-16, never bytes
TEST_F(CommandLineTestTest, ANameInBytesThatAreNotUtf8IsOpened) {
    // Windows-1251 "тест.tst", as an old archive unpacks it.
    StartWith(WriteTest("\xF2\xE5\xF1\xF2.tst", kOtherTest));
    EXPECT_EQ(Question(), QStringLiteral("Другой?"));
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();
}
#endif

TEST_F(CommandLineTestTest, WhatCannotBeOpenedGivesTheErrorThenNoTestAndNoDialog) {
    WriteDefaultTest();  // never a fallback for a named file
    ASSERT_TRUE(QDir(testsDir.path()).mkdir(QStringLiteral("folder.tst")));
    std::vector<std::filesystem::path> names = {
        Folder() / "missing.tst",
        Folder() / "folder.tst",
        Folder() / "no such folder" / "a.tst",
    };
#ifndef _WIN32
    const std::filesystem::path fifo = Folder() / "fifo.tst";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    names.push_back(fifo);
    names.emplace_back("/dev/zero");
#endif
    for (const std::filesystem::path& name : names) {
        SCOPED_TRACE(name.string());
        driver.Then(ExpectError(
            QStringLiteral("Cannot open file %1.").arg(QString::fromStdString(name.string()))));
        StartWith(name);
        EXPECT_TRUE(driver.AllHandled());
        EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();
        EXPECT_EQ(Question(), kNoTest);
        EXPECT_FALSE(NextEnabled());
        // Still where the user started it, not in the folder of what failed.
        EXPECT_EQ(QDir::currentPath(), QDir::rootPath());
    }
}

}  // namespace
}  // namespace vorpex::app
