// SPDX-License-Identifier: GPL-3.0-or-later
// A question larger than the answers list can hold, met through the main window: the error
// box, and the running test exactly as it was.
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>
#include <fstream>
#include <random>
#include <string>

#include "engine/text/Utf8.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/Cp1251.h"
#include "ui/ErrorBox.h"

namespace vorpex::ui::testing {
namespace {

constexpr std::int64_t kAnswersBound = 10'000'000;
constexpr std::int64_t kCharactersBound = std::int64_t{192} << 20;

class QuestionBoundTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Create("/not");  // a wrong answer opens no dialog on the way
    }

    // Windows-1251 bytes of `before`, then `count` answer lines of `answer`, then `after`.
    QString WriteLarge(const std::string& before, std::int64_t count, const std::string& answer,
                       const std::string& after) {
        const QString path = files.PathOf(QStringLiteral("large.tst"));
        std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
        out << before;
        constexpr std::int64_t kChunk = 4096;  // lines written at once
        std::string chunk;
        for (std::int64_t i = 0; i < kChunk; ++i) chunk += answer + "\r\n";
        for (std::int64_t left = count; left > 0; left -= kChunk) {
            const std::int64_t lines = std::min(left, kChunk);
            out.write(chunk.data(), static_cast<std::streamsize>(
                                        lines * static_cast<std::int64_t>(answer.size() + 2)));
        }
        out << after;
        EXPECT_TRUE(out.good());
        return path;
    }

    // Runs the step with the error box expected; its text, the box closed with OK.
    template <typename Step>
    QString ErrorBoxOf(Step step) {
        QString text = QStringLiteral("(no error box)");
        ExpectErrorBox(text);
        step();
        return text;
    }
};

struct Over {
    const char* name;
    std::int64_t count;
    std::string answer;
    QString message;
};

void PrintTo(const Over& row, std::ostream* out) {
    *out << row.name;
}

// At the real bounds: 10,000,001 one-character answers (20 MB), or 49,153 answers of the
// longest line, 4,096 characters (201 MB).
const Over kOver[] = {
    {"Answers", kAnswersBound + 1, "a",
     QStringLiteral("нельзя показать: в нём больше 10000000 ответов.")},
    {"Characters", kCharactersBound / 4096 + 1, std::string(4096, 'x'),
     QStringLiteral("нельзя показать: в его ответах больше 201326592 знаков.")},
};

class OverBoundTest : public QuestionBoundTest, public ::testing::WithParamInterface<Over> {};

TEST_P(OverBoundTest, AsTheFirstQuestionTheLoadFailsAndTheRunningTestStays) {
    const Over& row = GetParam();
    LoadTest(kThreeQuestions);
    Pick(0);
    Press(NextButton());
    Pick(1);
    const Shown before = Take();
    ASSERT_EQ(before.questionIndex, 2);
    const QString path = WriteLarge("Q\r\n", row.count, row.answer, "");

    const QString error = ErrorBoxOf([&] { RunHandler([&] { form->LoadTest(path); }); });
    EXPECT_EQ(error, QStringLiteral("Вопрос 1 ") + row.message);
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(driver.AllHandled());
}

TEST_P(OverBoundTest, AsALaterQuestionNextLeavesTheQuestionOnScreenUnanswered) {
    const Over& row = GetParam();
    form->LoadTest(WriteLarge(Cp1251(QStringLiteral("Первый?\r\nда+\r\nнет\r\n\r\nВторой?\r\n")),
                              row.count, row.answer, "\r\n\r\nQ3\r\nx+\r\n"));
    Pick(0);  // right: a check would count it
    const Shown before = Take();

    // Pressed again, it is refused again: the walk never passes over a question.
    for (int press = 0; press < 2; ++press) {
        const QString error = ErrorBoxOf([&] { Press(NextButton()); });
        EXPECT_EQ(error, QStringLiteral("Вопрос 2 ") + row.message);
        EXPECT_EQ(Take(), before);
    }
    EXPECT_TRUE(driver.AllHandled());
}

INSTANTIATE_TEST_SUITE_P(RealBounds, OverBoundTest, ::testing::ValuesIn(kOver),
                         [](const ::testing::TestParamInfo<Over>& info) {
                             return std::string(info.param.name);
                         });

// The run measures the text as it will be decoded for the list: if it counted fewer units
// than the list is given, the list would refuse half-way through a question.
TEST(QuestionMeasureTest, CountsTheUnitsOfTheDecodedText) {
    std::mt19937 random(1251);
    const unsigned char bytes[] = {'a',  0x7F, 0x80, 0x8F, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                   0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int n = 0; n < 100000; ++n) {
        std::string text;
        for (auto length = random() % 9; length > 0; --length) {
            text += static_cast<char>(bytes[random() % sizeof bytes]);
        }
        ASSERT_EQ(static_cast<std::size_t>(FromTestText(text, TextEncoding::Utf8).size()),
                  Utf16Length(text))
            << QByteArray::fromStdString(text).toHex(' ').toStdString();
        ASSERT_EQ(static_cast<std::size_t>(FromTestText(text, TextEncoding::Windows1251).size()),
                  text.size());
    }
}

}  // namespace
}  // namespace vorpex::ui::testing
