// SPDX-License-Identifier: GPL-3.0-or-later
// A finished run kept as a record in the teacher's folder, on real windows: the record
// when the folder takes it, the error box and the results page when it does not.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <filesystem>
#include <memory>

#include "platform/records/UserIdentity.h"
#include "records/RecordJson.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/qt/Cp1251.h"
#include "tests/support/qt/Find.h"
#include "ui/Unit1.h"

namespace vorpex::app {
namespace {

namespace fs = std::filesystem;
using vorpex::testing::Find;
using vorpex::testing::SeenText;

// Each test runs a one-question test to its end in a real main window and then looks at what is
// left: the page shown, the files in a folder, or the error box. KeepRecordsIn names the records
// folder and is called before RunToTheEnd, since the record is due when the run ends inside that
// call. The window lives in form and uses the fixture's startup.
class ResultsRecordTest : public StartupFixture {
  public:
    // Runs before the fixture's own destructor, so the window is gone before the current folder is
    // changed back.
    ~ResultsRecordTest() override { form.reset(); }

  protected:
    // The default test run to its end with nothing picked; "/not" keeps the wrong-answer
    // dialog away.
    void RunToTheEnd() {
        // A single question, so one click on Next finishes the run; with nothing picked it counts
        // as not right.
        WriteDefaultTest(QStringLiteral("Первый?\r\nда+\r\nнет\r\n"));
        form = std::make_unique<ui::TForm1>(links, std::string("/not"), &startup);
        Find<QPushButton>(*form, "Next").click();
    }
    int Page() { return Find<QStackedWidget>(*form, "Notebook1").currentIndex(); }

    // Lists whatever the folder holds, so a leftover temporary file would count too. The order is
    // unspecified, and a folder that does not exist throws.
    std::vector<fs::path> Records(const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    }

    // Goes through UTF-16 so that a Cyrillic name survives whatever the narrow encoding is. It
    // only builds the path; creating the folder is up to the test.
    fs::path Folder(const QString& name) {
        return fs::path(programDir.filePath(name).toStdU16String());
    }
};

TEST_F(ResultsRecordTest, AFinishedRunLeavesOneRecordInTheFolder) {
    const fs::path folder = Folder(QStringLiteral("класс"));
    fs::create_directory(folder);
    startup.KeepRecordsIn(folder);
    RunToTheEnd();

    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(", ").toStdString();
    const auto files = Records(folder);
    // Fatal, because files[0] is read below.
    ASSERT_EQ(files.size(), 1u);
    records::JsonDocument doc;
    const records::RunRecord r = records::RecordFromJson(vorpex::testing::ReadBytes(files[0]), doc);
    EXPECT_EQ(r.login, platform::LoginName());
    EXPECT_EQ(r.testFile, "vorpex.tst");
    EXPECT_EQ(r.questionCount, 1);
    EXPECT_EQ(r.rightCount, 0);
    EXPECT_EQ(r.grade, "1 (нет верных ответов)");
    ASSERT_EQ(r.questions.size(), 1u);
    EXPECT_EQ(r.questions[0].text, "Первый?");
    // An unanswered question has no answer at all, which is not the same as an empty one.
    EXPECT_EQ(r.questions[0].answer, std::nullopt);
}

TEST_F(ResultsRecordTest, AFolderThatCannotTakeTheRecordIsSaidAndTheResultsStillShow) {
    // Never created: this is what makes the record fail.
    const fs::path folder = Folder(QStringLiteral("нет"));
    startup.KeepRecordsIn(folder);
    QString seen;
    // Queued before the run, because the box opens while the click on Next is still being handled.
    driver.Then([&seen](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        seen = SeenText(*box);
        box->button(QMessageBox::Ok)->click();
    });
    RunToTheEnd();

    // Without this a run that showed no box would be noticed only by its empty text.
    EXPECT_TRUE(driver.AllHandled());
    const std::u8string name = folder.u8string();
    EXPECT_EQ(seen, QStringLiteral("Результаты не сохранены: папки «%1» нет.")
                        .arg(QString::fromUtf8(reinterpret_cast<const char*>(name.data()),
                                               static_cast<qsizetype>(name.size()))));
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Find<QLabel>(*form, "Ocenka").text(), QStringLiteral("1 (нет верных ответов)"));
    EXPECT_TRUE(Find<QPushButton>(*form, "NewTest").isEnabled());
}

TEST_F(ResultsRecordTest, WithoutTheSwitchNothingIsWritten) {
    RunToTheEnd();
    EXPECT_EQ(Page(), 1);
    // The settings file has a temporary folder of its own, so the default test is the only entry
    // expected here.
    for (const auto& entry : fs::directory_iterator(ProgramFolder())) {
        EXPECT_EQ(entry.path().filename(), "vorpex.tst");
    }
}

}  // namespace
}  // namespace vorpex::app
