// SPDX-License-Identifier: GPL-3.0-or-later
// The open dialog as a user meets it: what it lists, what it fills in, the names it takes,
// the folder it leaves current, and the keyboard after it.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "platform/files/NativePath.h"
#include "tests/support/FileBytes.h"
#include "tests/ui/MainWindowFixture.h"

namespace vorpex::ui::testing {
namespace {

namespace fs = std::filesystem;
using vorpex::testing::WriteBytes;

QLineEdit& NameBox(QWidget& dialog) {
    return Find<QLineEdit>(dialog, "fileNameEdit");
}

QStringList Listed(QWidget& dialog) {
    auto& list = Find<QAbstractItemView>(dialog, "listView");
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row) {
        names << list.model()->index(row, 0, list.rootIndex()).data().toString();
    }
    return names;
}

// Keys go where a user's would: to the window that has the keyboard.
void Key(QWidget& dialog, Qt::Key key) {
    QWindow* target = QGuiApplication::focusWindow();
    QTest::keyClick(target != nullptr ? target : dialog.windowHandle(), key);
}

void Type(QWidget& dialog, const char* text) {
    for (; *text != '\0'; ++text) {
        QWindow* target = QGuiApplication::focusWindow();
        QTest::keyClick(target != nullptr ? target : dialog.windowHandle(), *text);
    }
}

// The dialog as a user finds it: on screen, with the keyboard.
void WaitUntilActive(QWidget& dialog) {
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor(
        [&dialog] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }));
}

void Accept(QWidget& dialog) {
    static_cast<QDialog&>(dialog).accept();  // as "Открыть" does
}

void Cancel(QWidget& dialog) {
    static_cast<QDialog&>(dialog).reject();
}

class OpenDialogTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        working = fs::current_path();
        fs::current_path(fs::temp_directory_path());
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        fs::current_path(working);
    }

    fs::path Folder() const { return platform::ToNativePath(files.PathOf(QString())); }

    // Opens the dialog through "Новый тест", types name, presses Enter; an error box that
    // follows has its text put in error.
    void OpenTyped(const QString& name, QString* error = nullptr) {
        driver.Then([name](QWidget& dialog) {
            NameBox(dialog).setText(name);
            Accept(dialog);
        });
        if (error != nullptr) {
            driver.Then([error](QWidget& box) {
                *error = SeenText(static_cast<QMessageBox&>(box));
                static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
            });
        }
        Press(NewTestButton());
    }

    fs::path working;
};

TEST_F(OpenDialogTest, ListsFoldersThenTestFilesAndOpensInTheCurrentDirectory) {
    Create();
    const QString folder = files.PathOf(QStringLiteral("box"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Уроки")));
    for (const char* name : {"b.tst", "A.TST", "notes.txt", "c.tst.bak"}) {
        WriteBytes(platform::ToNativePath(folder) / name, "q\na+\n");
    }
#ifndef _WIN32
    WriteBytes(platform::ToNativePath(folder) / ".hidden.tst", "q\na+\n");
#endif
    fs::current_path(platform::ToNativePath(folder));

    QStringList listed, types;
    QString title, startFolder;
    bool resizable = false;
    driver.Then([&](QWidget& dialog) {
        listed = Listed(dialog);
        title = dialog.windowTitle();
        resizable = static_cast<QDialog&>(dialog).isSizeGripEnabled();
        auto& combo = Find<QComboBox>(dialog, "fileTypeCombo");
        for (int i = 0; i < combo.count(); ++i) types << combo.itemText(i);
        startFolder = Find<QLineEdit>(dialog, "folderEdit").text();
        Cancel(dialog);
    });
    Press(NewTestButton());

    EXPECT_EQ(listed, (QStringList{QStringLiteral("Уроки"), QStringLiteral("A.TST"),
                                   QStringLiteral("b.tst")}));
    EXPECT_EQ(title, QStringLiteral("Открыть"));
    EXPECT_EQ(types, QStringList{QStringLiteral("Файлы тестов")});
    EXPECT_TRUE(resizable);
    EXPECT_EQ(QDir(QDir::fromNativeSeparators(startFolder)).canonicalPath(),
              QDir(folder).canonicalPath());
}

// Whatever came of the last choice, the dialog comes back with it filled in so that
// "Открыть" as it stands tries the same file.
TEST_F(OpenDialogTest, OpensWithTheLastChoiceFilledInAsItWasChosen) {
    const QString gone = files.PathOf(QStringLiteral("nodir/t.tst"));
    const QString absent = files.PathOf(QStringLiteral("absent.tst"));
    const struct Case {
        const char* what;
        QString file;
        QString filledIn;  // the name box at the next opening
        QString folder;    // the folder it shows then
        bool loads;
    } cases[] = {
        {"folder gone", gone, QDir::toNativeSeparators(gone), QDir::tempPath(), false},
        {"file gone", absent, QStringLiteral("absent.tst"), files.PathOf(QString()), false},
        {"file there", files.PathOf(QStringLiteral("there.tst")), QStringLiteral("there.tst"),
         files.PathOf(QString()), true},
    };
    WriteTest(QStringLiteral("there.tst"), kTwoQuestions);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Create();
        fs::current_path(fs::temp_directory_path());
        const QString expectedError =
            QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(c.file) + u'.';
        QString error;
        OpenTyped(c.file, c.loads ? nullptr : &error);
        if (!c.loads) {
            EXPECT_EQ(error, expectedError);
        }

        QString filledIn, folder;
        driver.Then([&](QWidget& dialog) {
            filledIn = NameBox(dialog).text();
            folder = Find<QLineEdit>(dialog, "folderEdit").text();
            Accept(dialog);  // "Открыть" as filled in
        });
        QString again;
        if (!c.loads) {
            driver.Then([&again](QWidget& box) {
                again = SeenText(static_cast<QMessageBox&>(box));
                static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
            });
        }
        Press(NewTestButton());
        EXPECT_EQ(filledIn, c.filledIn);
        EXPECT_EQ(QDir(QDir::fromNativeSeparators(folder)).canonicalPath(),
                  QDir(c.folder).canonicalPath());
        if (c.loads) {
            EXPECT_EQ(Question(), QStringLiteral("Сколько будет 2+2?"));
        } else {
            EXPECT_EQ(again, expectedError);
        }
        EXPECT_TRUE(driver.AllHandled());
        form.reset();
    }
}

TEST_F(OpenDialogTest, TheChosenTestsFolderBecomesCurrentAndItsPicturesShow) {
    Create();
    const QString folder = files.PathOf(QStringLiteral("lesson"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/picture.png")));
    const QString test = folder + QStringLiteral("/pictures.tst");
    files.Write(QStringLiteral("lesson/pictures.tst"),
                Cp1251(QStringLiteral("Что это?\r\n<img src=\"picture.png\">+\r\nничего\r\n\r\n"
                                      "А это?\r\nда+\r\n")));

    OpenTyped(test);
    ASSERT_EQ(Question(), QStringLiteral("Что это?"));
    EXPECT_EQ(fs::current_path(), fs::canonical(platform::ToNativePath(folder)));
    EXPECT_GE(Answers().RowHeight(0), 60);  // the picture is found beside the test

    // A missing folder leaves the current directory where it was.
    QString error;
    OpenTyped(files.PathOf(QStringLiteral("nodir/t.tst")), &error);
    EXPECT_EQ(fs::current_path(), fs::canonical(platform::ToNativePath(folder)));
}

#ifndef _WIN32  // names there are UTF-16, never bytes
// The row of the list that shows this name, invalid when none does.
QModelIndex RowNamed(QWidget& dialog, const QString& name) {
    auto& list = Find<QAbstractItemView>(dialog, "listView");
    const QModelIndexList rows =
        list.model()->match(list.model()->index(0, 0, list.rootIndex()), Qt::DisplayRole, name, 1,
                            Qt::MatchExactly | Qt::MatchCaseSensitive);
    return rows.isEmpty() ? QModelIndex() : rows.front();
}

TEST_F(OpenDialogTest, ANameThatIsNotUtf8IsListedAndOpens) {
    // "Проба.tst" in Windows-1251, as an old archive unpacks it: listed as it was meant.
    const std::string name = "\xCF\xF0\xEE\xE1\xE0.tst";
    const QString shown = QStringLiteral("Проба.tst");
    WriteBytes(Folder() / name, Cp1251(kTwoQuestions));
    fs::current_path(Folder());
    for (const bool picked : {true, false}) {
        SCOPED_TRACE(picked ? "picked in the list" : "typed");
        Create();
        bool listed = false;
        driver.Then([&](QWidget& dialog) {
            const QModelIndex row = RowNamed(dialog, shown);
            listed = row.isValid();
            if (!listed) return Cancel(dialog);
            WaitUntilActive(dialog);
            if (picked) {
                auto& list = Find<QAbstractItemView>(dialog, "listView");
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                                  list.visualRect(row).center());
            } else {
                NameBox(dialog).setText(shown);
            }
            NameBox(dialog).setFocus();
            Key(dialog, Qt::Key_Return);
        });
        Press(NewTestButton());
        EXPECT_TRUE(listed);
        EXPECT_EQ(Question(), QStringLiteral("Сколько будет 2+2?"));
        form.reset();
    }
    fs::remove(Folder() / name);  // Qt cannot see it to clean up
}
#endif

#ifndef _WIN32  // no name there holds a quote
TEST_F(OpenDialogTest, ATypedNameIsTakenWholeQuotesAndAll) {
    Create();
    WriteTest(QStringLiteral("say \"hi\".tst"), kTwoQuestions);
    WriteTest(QStringLiteral("hi.tst"), kThreeQuestions);  // what a split name would open
    OpenTyped(files.PathOf(QStringLiteral("say \"hi\".tst")));
    QTest::qWait(200);
    qWarning() << "plain after wait" << QApplication::activeWindow()
               << QGuiApplication::focusWindow() << QApplication::activePopupWidget();
    EXPECT_EQ(Question(), QStringLiteral("Сколько будет 2+2?"));
}
#endif

TEST_F(OpenDialogTest, ANameTypedWithoutExtensionGetsTst) {
    Create();
    WriteTest(QStringLiteral("typed.tst"), kTwoQuestions);
    fs::current_path(Folder());
    OpenTyped(QStringLiteral("typed"));
    EXPECT_EQ(Question(), QStringLiteral("Сколько будет 2+2?"));
}

TEST_F(OpenDialogTest, AfterEnterOnACompletionTheMainWindowHasTheKeyboard) {
    Create();
    WriteTest(QStringLiteral("first.tst"), kTwoQuestions);
    WriteTest(QStringLiteral("fifth.tst"), kThreeQuestions);
    fs::current_path(Folder());
    bool popupShown = false;
    QPointer<QCompleter> completer;
    driver.Then([&](QWidget& dialog) {
        WaitUntilActive(dialog);
        NameBox(dialog).setFocus();
        Type(dialog, "fir");
        completer = NameBox(dialog).completer();
        popupShown = completer != nullptr && completer->popup()->isVisible();
        Type(dialog, "st.tst");
        Key(dialog, Qt::Key_Return);
        if (dialog.isVisible()) Cancel(dialog);  // so a failure here cannot hang
    });
    Press(NewTestButton());
    EXPECT_TRUE(popupShown);
    EXPECT_EQ(Question(), QStringLiteral("Сколько будет 2+2?"));
    ASSERT_NE(completer, nullptr);
    EXPECT_FALSE(completer->popup()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Only a window manager hands the keyboard back to the main window; the offscreen
    // platform leaves it with the closed dialog.
    if (QGuiApplication::platformName() == u"offscreen") return;
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
    EXPECT_EQ(QGuiApplication::focusWindow(), form->windowHandle());
    Pick(1);
    Key(*form, Qt::Key_Return);  // reaches the window: "Следующий >>"
    EXPECT_EQ(Question(), QStringLiteral("Какое число простое?"));
}

// The program keeps nothing but its window placement: no settings file of the dialog's.
// Like the other dialogs, centred on the main window; at start-up, before the main window
// shows, on the middle of the screen, where the main window will appear.
TEST_F(OpenDialogTest, IsCentredOnTheMainWindowOrWhereItWillShow) {
    const auto expectCentredOn = [](const QRect& owner) {
        return [owner](QWidget& dialog) {
            const QPoint off = dialog.geometry().center() - owner.center();
            EXPECT_LE(off.manhattanLength(), 24)
                << off.x() << "," << off.y() << " from " << owner.x() << "," << owner.y();
            Cancel(dialog);
        };
    };
    Create();
    const QRect screen = form->screen()->availableGeometry();
    form->move(screen.topLeft() + QPoint(10, 10));
    QTest::qWait(50);
    driver.Then(expectCentredOn(form->geometry()));
    Press(NewTestButton());

    // A window still to show: the dialog built for it goes to the middle of the screen.
    Create();
    form->hide();
    driver.Then(expectCentredOn(screen));
    form->NewTestClick();
}

TEST_F(OpenDialogTest, TheDialogWritesNoSettingsFile) {
    const QString config = files.PathOf(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    Create();
    WriteTest(QStringLiteral("t.tst"), kTwoQuestions);
    OpenTyped(files.PathOf(QStringLiteral("t.tst")));
    form.reset();  // the dialog goes with its window
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

}  // namespace
}  // namespace vorpex::ui::testing
