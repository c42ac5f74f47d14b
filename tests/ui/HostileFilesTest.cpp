// SPDX-License-Identifier: GPL-3.0-or-later
// Files no author would write but a user can open, loaded over a running test through
// the main window: each one reads by the usual rules or is refused with the error box,
// the test before it untouched, and none may hang the window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "engine/file/TestFileError.h"
#include "engine/file/TestFileReader.h"
#include "tests/support/BytesRead.h"
#include "tests/support/WithoutFileOverride.h"
#include "tests/support/qt/FileBytes.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/Cp1251.h"
#include "ui/ErrorBox.h"
#include "ui/htmllist/HtmlListModel.h"
#include "ui/htmllist/HtmlListPictures.h"

namespace vorpex::ui::testing {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// Ends the test program when a step outlives its limit, so that a load that hangs fails
// the run instead of stalling it.
class Watchdog {
  public:
    explicit Watchdog(std::string what, std::chrono::seconds limit = 20s)
        : thread_([this, what = std::move(what), limit] {
              std::unique_lock lock(mutex_);
              if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "watchdog: \"%s\" still running after %lld s\n",
                               what.c_str(), static_cast<long long>(limit.count()));
                  std::abort();
              }
          }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_all();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;  // last: it uses the members above
};

using vorpex::testing::BytesReadSoFar;
using vorpex::testing::ReadBytes;
using vorpex::testing::WithoutFileOverride;

// Questions "Вопрос <k>" with "да" right and "нет" wrong, for first <= k < last.
std::string Blocks(int first, int last) {
    const std::string question = Cp1251(QStringLiteral("Вопрос "));
    const std::string answers = Cp1251(QStringLiteral("\r\nда+\r\nнет\r\n\r\n"));
    std::string text;
    for (int k = first; k < last; ++k) {
        text += question;
        text += std::to_string(k);
        text += answers;
    }
    return text;
}

// Appends questions to a file from another thread until stopped or until the file has
// grown by limit bytes.
class Appender {
  public:
    Appender(const QString& path, int firstQuestion, std::size_t limit)
        : fd_(::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC)),
          thread_([this, firstQuestion, limit] { Run(firstQuestion, limit); }) {}
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;
    ~Appender() { Stop(); }

    // Returns once the file has begun to grow.
    void WaitUntilGrowing() {
        while (appended_.load() == 0 && !finished_.load()) std::this_thread::yield();
    }
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    void Run(int k, std::size_t limit) {
        while (fd_ >= 0 && !stop_ && appended_ < limit) {
            const std::string chunk = Blocks(k, k + 2000);
            k += 2000;
            if (::write(fd_, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size())) {
                break;
            }
            appended_ += chunk.size();
        }
        finished_ = true;
    }

    int fd_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::atomic<std::size_t> appended_{0};
    std::thread thread_;  // last: it uses the members above
};

// The loaded lines are the lines of some prefix of the whole file: all but the last
// exactly, the last possibly cut short; and the blank lines are counted from them.
void ExpectPrefixOf(const TestText& loaded, const TestText& whole) {
    ASSERT_LE(loaded.LineCount(), whole.LineCount());
    std::int32_t blanks = 0;
    for (std::size_t i = 0; i < loaded.LineCount(); ++i) {
        const bool last = i + 1 == loaded.LineCount();
        if (last) {
            ASSERT_TRUE(whole.Line(i).starts_with(loaded.Line(i))) << "line " << i;
        } else {
            ASSERT_EQ(loaded.Line(i), whole.Line(i)) << "line " << i;
            if (loaded.Line(i).empty()) ++blanks;
        }
    }
    EXPECT_EQ(loaded.BlankCount(), blanks);
}

// The running test as the window shows it.
class HostileFileTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Create("/not");  // wrong answers open no dialog on the way
    }

    // A good test on its second question, one right answer counted, an answer picked.
    void OpenGoodTest() {
        LoadTest(kThreeQuestions);
        Pick(0);
        Press(NextButton());
        Pick(1);
        ASSERT_EQ(form->Run().QuestionIndex(), 2);
        ASSERT_EQ(form->Run().RightCount(), 1);
    }

    // "Новый тест", abandoning the running test when asked, with the path typed into the
    // open dialog; beforeAccept runs once the name is in. With error given, an error box
    // is expected next: its text goes there and it is closed with OK.
    void OpenThroughDialog(const QString& path, const std::function<void()>& beforeAccept = {},
                           QString* error = nullptr) {
        if (form->Run().QuestionIndex() >= 2) {
            driver.Then([](QWidget& box) {
                static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click();
            });
        }
        driver.Then([path, beforeAccept](QWidget& dialog) {
            Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
            if (beforeAccept) beforeAccept();
            static_cast<QDialog&>(dialog).accept();  // as the Open button does
        });
        if (error != nullptr) ExpectErrorBox(*error);
        Press(NewTestButton());
    }
};

// Files that read by the usual rules, however odd.
struct Odd {
    const char* name;
    std::string bytes;
    std::size_t lines;
    std::int32_t blankCount;
    QString question;
    QStringList answers;
    bool newTest;  // false: the first question is also the last
};

void PrintTo(const Odd& row, std::ostream* out) {
    *out << row.name;
}

class OddFileTest : public HostileFileTest, public ::testing::WithParamInterface<Odd> {};

TEST_P(OddFileTest, ReadsByTheUsualRulesAndShowsTheFirstQuestion) {
    const Odd& row = GetParam();
    const Watchdog watchdog(row.name);
    OpenGoodTest();
    OpenThroughDialog(files.Write(QStringLiteral("odd.tst"), row.bytes));

    const TestRun& run = form->Run();
    EXPECT_EQ(run.Lines().LineCount(), row.lines);
    EXPECT_EQ(run.BlankCount(), row.blankCount);
    EXPECT_EQ(run.RightCount(), 0);
    EXPECT_EQ(Question(), row.question);
    QStringList answers;
    for (int i = 0; i < Answers().Count(); ++i) answers << Answers().Item(i);
    EXPECT_EQ(answers, row.answers);
    EXPECT_EQ(Answers().CurrentRow(), -1);
    EXPECT_EQ(
        Status(),
        QStringLiteral("Текущий результат: вопрос 1 из %1, ответов 0").arg(row.blankCount + 1));
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(NewTestButton().isEnabled(), row.newTest);
    EXPECT_TRUE(NextButton().isEnabled());
}

std::string Repeat(std::size_t n, char c) {
    return std::string(n, c);
}

std::string Times(std::size_t n, const std::string& piece) {
    std::string text;
    text.reserve(n * piece.size());
    for (std::size_t i = 0; i < n; ++i) text += piece;
    return text;
}

QString Q(std::size_t n, char c) {
    return QString(static_cast<qsizetype>(n), QLatin1Char(c));
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, OddFileTest,
    ::testing::Values(
        // The mark is the last character read: the 4,096th of a longer line.
        Odd{"LongLines",
            Repeat(5000, 'x') + "\r\n" + Repeat(4095, 'a') + "+" + Repeat(904, 'b') + "\r\n" +
                Repeat(5000, 'c'),
            3, 0, Q(4096, 'x'), QStringList{Q(4095, 'a'), Q(4096, 'c')}, false},
        Odd{"HundredThousandBlankLines", Times(100000, "\r\n"), 100000, 99999, "", {}, true},
        Odd{"OnlyPlusLines", "+\r\n+\r\n+\r\n", 3, 0, "+", QStringList{"", ""}, false},
        Odd{"NulAtTheStart", "\0Q\r\nA+\r\n\r\nQ2\r\nB+\r\n"s, 0, 0, "", {}, false},
        Odd{"OnlyCarriageReturns", Repeat(7, '\r'), 7, 6, "", {}, true}),
    [](const ::testing::TestParamInfo<Odd>& info) { return std::string(info.param.name); });

// Files that cannot be loaded: refused with the error box, the running test untouched.
struct Refused {
    enum class Route {
        Dialog,            // chosen in the open dialog
        VanishesInDialog,  // chosen, then gone before the dialog closes
        Direct,            // handed to LoadTest: the dialog never returns a folder
    };
    const char* name;
    std::function<QString(TestFiles&)> make;
    Route route;
    bool capacity;            // "Text exceeds memo capacity" rather than "Cannot open file"
    bool unreadable = false;  // loaded without root's right to read anything
};

void PrintTo(const Refused& row, std::ostream* out) {
    *out << row.name;
}

class RefusedFileTest : public HostileFileTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedFileTest, IsReportedAndLeavesTheRunningTestAsItWas) {
    const Refused& row = GetParam();
    const Watchdog watchdog(row.name);
    OpenGoodTest();
    const Shown before = Take();
    const QString path = row.make(files);

    std::optional<WithoutFileOverride> unprivileged;
    if (row.unreadable) {
        unprivileged.emplace();
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd >= 0) {
            ::close(fd);
            GTEST_SKIP() << "this process reads files without read permission";
        }
    }

    QString error;
    const std::optional<long long> readBefore = BytesReadSoFar();
    switch (row.route) {
        case Refused::Route::Dialog:
            OpenThroughDialog(path, {}, &error);
            break;
        case Refused::Route::VanishesInDialog:
            OpenThroughDialog(
                path, [path] { ASSERT_TRUE(QFile::remove(path)); }, &error);
            break;
        case Refused::Route::Direct:
            ExpectErrorBox(error);
            RunHandler([&] { form->LoadTest(path); });
            break;
    }
    const std::optional<long long> readAfter = BytesReadSoFar();
    unprivileged.reset();

    EXPECT_EQ(error, row.capacity ? QStringLiteral("Text exceeds memo capacity.")
                                  : QStringLiteral("Cannot open file ") + path + u'.');
    EXPECT_EQ(Take(), before);
    if (row.capacity && readBefore && readAfter) {
        // Refused by its size: hardly a byte of it was read.
        EXPECT_LT(*readAfter - *readBefore, 16LL << 20);
    }
}

QString MakeFolder(TestFiles& files) {
    const QString path = files.PathOf(QStringLiteral("folder.tst"));
    EXPECT_TRUE(QDir().mkdir(path));
    return path;
}

QString MakeFifo(TestFiles& files) {
    const QString path = files.PathOf(QStringLiteral("fifo.tst"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    return path;
}

QString MakeUnreadable(TestFiles& files) {
    const QString path = files.Write(QStringLiteral("locked.tst"), Cp1251(kTwoQuestions));
    EXPECT_TRUE(QFile::setPermissions(path, {}));
    return path;
}

QString MakeGood(TestFiles& files) {
    return files.Write(QStringLiteral("vanishing.tst"), Cp1251(kTwoQuestions));
}

QString MakeSelfLink(TestFiles& files) {
    const QString path = files.PathOf(QStringLiteral("loop.tst"));
    EXPECT_EQ(::symlink("loop.tst", QFile::encodeName(path).constData()), 0);
    return path;
}

QString MakeOverCapacity(TestFiles& files) {
    // Sparse: it takes no room on disk, and must not be read to be refused.
    const QString path = files.Write(QStringLiteral("huge.tst"), {});
    EXPECT_EQ(
        ::truncate(QFile::encodeName(path).constData(), static_cast<off_t>(kTextCapacity) + 1), 0);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusedFileTest,
    ::testing::Values(
        Refused{"Folder", MakeFolder, Refused::Route::Direct, false},
        Refused{"Fifo", MakeFifo, Refused::Route::Dialog, false},
        Refused{"EndlessDevice", [](TestFiles&) { return QStringLiteral("/dev/zero"); },
                Refused::Route::Direct, false},
        Refused{"LinkToItself", MakeSelfLink, Refused::Route::Dialog, false},
        Refused{"NoReadPermission", MakeUnreadable, Refused::Route::Dialog, false, true},
        Refused{"VanishedBeforeTheRead", MakeGood, Refused::Route::VanishesInDialog, false},
        Refused{"LargerThanTheTextStore", MakeOverCapacity, Refused::Route::Dialog, true}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// Garbage, with line breaks, marks and markup characters thicker than chance would have
// them, and no NUL, so that all of it is read.
std::string Garbage(std::size_t size) {
    std::mt19937 random(20240611);
    const std::string special = "\r\n\r\n+<>&;\"";
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> pick(0, 7);
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += pick(random) == 0 ? special[random() % special.size()]
                                   : static_cast<char>(byte(random));
    }
    return bytes;
}

// Lines and blank lines by a plain reading of the rules, to check the load against.
std::pair<std::size_t, std::int32_t> CountLines(const std::string& bytes) {
    std::vector<std::size_t> lengths;
    std::size_t length = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lengths.push_back(length);
            length = 0;
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            ++length;
        }
    }
    if (length != 0) lengths.push_back(length);
    std::int32_t blanks = 0;
    for (std::size_t i = 0; i + 1 < lengths.size(); ++i) blanks += lengths[i] == 0 ? 1 : 0;
    return {lengths.size(), blanks};
}

TEST_F(HostileFileTest, BinaryGarbageIsAnOddTestThatCanBeTakenToTheEnd) {
    const Watchdog watchdog("binary garbage");
    const std::string bytes = Garbage(64 << 10);
    const auto [lines, blanks] = CountLines(bytes);
    ASSERT_GT(blanks, 20);  // enough questions to walk

    OpenGoodTest();
    OpenThroughDialog(files.Write(QStringLiteral("garbage.tst"), bytes));
    const TestRun& run = form->Run();
    ASSERT_EQ(run.Lines().LineCount(), lines);
    ASSERT_EQ(run.BlankCount(), blanks);

    // Every question shows all of its answers, markup or not, and the pass ends on the
    // results page after exactly one press per question.
    std::int32_t presses = 0;
    while (Page() == 0 && presses <= blanks) {
        ASSERT_EQ(Answers().Count(), static_cast<int>(run.ShownAnswers().size()));
        if (Answers().Count() > 0) Pick(0);
        Press(NextButton());
        ++presses;
    }
    EXPECT_EQ(presses, blanks + 1);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Value("LabelCount"), QString::number(blanks + 1));
    EXPECT_EQ(Value("LabelOtvet").toInt() + Value("LabelError").toInt(), blanks + 1);
}

TEST_F(HostileFileTest, AFileGrowingWhileReadLoadsAConsistentPart) {
    const Watchdog watchdog("growing file");
    OpenGoodTest();
    const std::string start = Blocks(0, 20000);
    const QString path = files.Write(QStringLiteral("growing.tst"), start);
    Appender appender(path, 20000, std::size_t{64} << 20);
    appender.WaitUntilGrowing();
    OpenThroughDialog(path);
    appender.Stop();

    const TestText whole = TestText::FromBytes(ReadBytes(path));
    const TestText& loaded = form->Run().Lines();
    EXPECT_GE(loaded.LineCount(), TestText::FromBytes(start).LineCount());
    ExpectPrefixOf(loaded, whole);
    EXPECT_EQ(Question(), QStringLiteral("Вопрос 0"));
    EXPECT_EQ(form->Run().RightCount(), 0);
    EXPECT_EQ(Status(), QStringLiteral("Текущий результат: вопрос 1 из %1, ответов 0")
                            .arg(loaded.BlankCount() + 1));
}

TEST(GrowingFile, ReadAgainstASmallCapacityEndsInAPartOrTheCapacityError) {
    const Watchdog watchdog("growing file, small capacity");
    TestFiles files;
    const std::string start = Blocks(0, 20000);
    // Room for a few of the appender's pieces: which way it ends is up to the timing.
    const std::size_t capacity = start.size() + (std::size_t{128} << 10);
    const QString path = files.Write(QStringLiteral("growing.tst"), start);
    Appender appender(path, 20000, std::size_t{8} << 20);
    appender.WaitUntilGrowing();
    std::optional<TestText> loaded;
    try {
        loaded = ReadTestFile(QFile::encodeName(path).toStdString(), capacity);
    } catch (const TestFileError& error) {
        EXPECT_STREQ(error.what(), "Text exceeds memo capacity");
    }
    appender.Stop();
    if (loaded) {
        ExpectPrefixOf(*loaded, TestText::FromBytes(ReadBytes(path)));
    }
}

// --- answers in volume and their pictures ------------------------------------------------

// One question of answers made by answer(i), the second right.
std::string OneQuestion(int answers, const std::function<QString(int)>& answer) {
    std::string text = Cp1251(QStringLiteral("Вопрос?\r\n"));
    for (int i = 0; i < answers; ++i) text += Cp1251(answer(i) + (i == 1 ? "+\r\n" : "\r\n"));
    return text;
}

int MeasuredRows(HtmlListBox& list) {
    const auto& model = *qobject_cast<HtmlListModel*>(list.model());
    int measured = 0;
    for (int row = 0; row < list.Count(); ++row) measured += model.IsMeasured(row) ? 1 : 0;
    return measured;
}

TEST_F(HostileFileTest, AHundredThousandMarkupAnswersShowAndAreTakenToTheEnd) {
    // Once 19.5 s and 1.5 GB; a million of them ran the program out of memory.
    const QString path = files.Write(QStringLiteral("markup.tst"), OneQuestion(100000, [](int i) {
                                         return QStringLiteral("<b>%1</b> ответ").arg(i);
                                     }));
    {
        Watchdog watchdog("a question of 100,000 markup answers", 60s);
        form->LoadTest(path);
        (void)form->grab();
    }
    EXPECT_EQ(Answers().Count(), 100000);
    EXPECT_EQ(Answers().PlainText(99999), QStringLiteral("99999 ответ"));
    EXPECT_LT(MeasuredRows(Answers()), 100);
    Pick(1);
    Press(NextButton());
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Value("LabelOtvet"), QStringLiteral("1"));
}

// A picture file, blue, of the given size.
QString WritePicture(TestFiles& files, const QString& name, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    const QString path = files.PathOf(name);
    EXPECT_TRUE(picture.save(path));
    return path;
}

TEST_F(HostileFileTest, OnePictureNamedByManyAnswersIsDecodedOnce) {
    // 121 MB decoded each: 60 answers naming it kept the window from ever coming up.
    const QString big = WritePicture(files, QStringLiteral("big.png"), QSize(5500, 5500));
    const QString path =
        files.Write(QStringLiteral("pictures.tst"), OneQuestion(60, [&](int i) {
                        const QString name =
                            i % 2 ? big : QStringLiteral("./%1").arg(QFileInfo(big).fileName());
                        return QStringLiteral("<img src=\"%1\" height=\"20\"> %2").arg(name).arg(i);
                    }));
    const QString folder = QDir::currentPath();
    QDir::setCurrent(QFileInfo(big).path());
    form->LoadTest(path);
    const QImage shown = Answers().viewport()->grab().toImage();
    const auto& pictures = qobject_cast<HtmlListModel*>(Answers().model())->Pictures();
    // Decoded once, scaled down to what a row may show.
    EXPECT_EQ(pictures.DecodedPixels(), qint64{2048} * 2048);
    const QRect row = Answers().visualRect(Answers().IndexOf(2));
    EXPECT_EQ(shown.pixelColor(row.left() + 6, row.center().y()), QColor(0, 0, 255));
    QDir::setCurrent(folder);
}

TEST_F(HostileFileTest, PicturesPastTheQuestionsBoundShowAStandInThatSaysWhy) {
    // Different pictures of 4 million pixels each: the bound holds eight of them.
    ASSERT_EQ(HtmlListPictures::kMaxPixels / (2048 * 2048), 8);
    std::vector<QString> names;
    for (int i = 0; i < 10; ++i) {
        names.push_back(WritePicture(files, QStringLiteral("p%1.png").arg(i), QSize(2048, 2048)));
    }
    form->LoadTest(files.Write(
        QStringLiteral("ten.tst"), OneQuestion(10, [&](int i) {
            return QStringLiteral("<img src=\"%1\" width=\"30\" height=\"12\">").arg(names[i]);
        })));
    const QImage shown = Answers().viewport()->grab().toImage();
    const auto& pictures = qobject_cast<HtmlListModel*>(Answers().model())->Pictures();
    EXPECT_LE(pictures.DecodedPixels(), HtmlListPictures::kMaxPixels);
    const QColor blue(0, 0, 255);
    const auto centre = [&](int row) {
        const QRect rect = Answers().visualRect(Answers().IndexOf(row));
        return shown.pixelColor(rect.left() + 17, rect.top() + 8);
    };
    EXPECT_EQ(centre(0), blue);
    EXPECT_EQ(centre(7), blue);
    EXPECT_NE(centre(8), blue);
    EXPECT_NE(centre(9), blue);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&Answers());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->child(7)->text(QAccessible::Name), QStringLiteral("p7.png"));
    EXPECT_EQ(list->child(9)->text(QAccessible::Name),
              QStringLiteral("p9.png (%1)").arg(TroubleText(PictureTrouble::QuestionFull)));
    const QRect past = Answers().visualRect(Answers().IndexOf(9)).adjusted(1, 1, -1, -1);
    bool drawn = false;
    for (int y = past.top(); y <= past.bottom() && !drawn; ++y) {
        for (int x = past.left(); x <= past.right() && !drawn; ++x) {
            drawn = shown.pixelColor(x, y) != Answers().palette().color(QPalette::Base);
        }
    }
    EXPECT_TRUE(drawn) << "nothing in place of the tenth picture";
    EXPECT_EQ(Answers().RowHeight(9), Answers().RowHeight(0));  // its place kept, empty
}

TEST_F(HostileFileTest, PicturesThatArePipesOrDevicesNeverHoldTheWindow) {
    // Qt's own picture handler used to open these during the first layout: a pipe hung the
    // window before it showed, /dev/stdin read the terminal.
    const QString fifo = files.PathOf(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString path =
        files.Write(QStringLiteral("devices.tst"), OneQuestion(4, [&](int i) {
                        const QString names[] = {fifo, QStringLiteral("/dev/stdin"),
                                                 QStringLiteral("/dev/zero"),
                                                 QUrl::fromLocalFile(fifo).toString()};
                        return QStringLiteral("<img src=\"%1\"> ответ").arg(names[i]);
                    }));
    const auto before = BytesReadSoFar();
    {
        Watchdog watchdog("pictures that are a pipe and devices", 20s);
        form->LoadTest(path);
        (void)form->grab();
    }
    EXPECT_EQ(Answers().Count(), 4);
    if (before) {
        EXPECT_LT(*BytesReadSoFar() - *before, 1 << 20);
    }
}

}  // namespace
}  // namespace vorpex::ui::testing
