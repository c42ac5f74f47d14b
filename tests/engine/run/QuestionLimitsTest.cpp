// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/run/QuestionLimits.h"
#include "engine/run/TestRun.h"
#include "tests/engine/run/RecordingEffects.h"
#include "tests/support/Cp1251.h"

namespace vorpex {
namespace {

using testing::Cp1251;
using testing::RecordingEffects;
using Calls = std::vector<std::string>;

const std::string kBom = "\xEF\xBB\xBF";

struct Measure {
    const char* name;
    std::string bytes;
    std::int32_t question;
    QuestionLimits fitsExactly;  // one less of either is refused
};

void PrintTo(const Measure& c, std::ostream* os) {
    *os << c.name;
}

class MeasureTest : public ::testing::TestWithParam<Measure> {};

TEST_P(MeasureTest, FitsAtTheLimitsAndIsRefusedOneBelowEither) {
    const Measure& c = GetParam();
    const TestText text = TestText::FromBytes(c.bytes);
    EXPECT_NO_THROW(CheckQuestionFits(text, c.question, c.fitsExactly));

    QuestionLimits fewerAnswers = c.fitsExactly;
    --fewerAnswers.answers;
    try {
        CheckQuestionFits(text, c.question, fewerAnswers);
        ADD_FAILURE() << "fits with one answer less";
    } catch (const QuestionTooLargeError& refused) {
        EXPECT_EQ(std::string(refused.what()),
                  "Вопрос " + std::to_string(c.question + 1) + " нельзя показать: в нём больше " +
                      std::to_string(fewerAnswers.answers) + " ответов");
    }

    QuestionLimits fewerCharacters = c.fitsExactly;
    --fewerCharacters.characters;
    try {
        CheckQuestionFits(text, c.question, fewerCharacters);
        ADD_FAILURE() << "fits with one character less";
    } catch (const QuestionTooLargeError& refused) {
        EXPECT_EQ(std::string(refused.what()), "Вопрос " + std::to_string(c.question + 1) +
                                                   " нельзя показать: в его ответах больше " +
                                                   std::to_string(fewerCharacters.characters) +
                                                   " знаков");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Questions, MeasureTest,
    ::testing::Values(
        // The question line is not an answer, and the mark is not shown.
        Measure{"PlainAndMarked", "Question\r\nab\r\ncd+\r\ne", 0, {3, 5}},
        // Only up to the blank line that ends the question.
        Measure{"SecondOfThree", "Q1\r\na\r\n\r\nQ2\r\nbb+\r\ncc\r\n\r\nQ3\r\nddddd", 1, {2, 4}},
        Measure{"Cp1251Letters", Cp1251("Вопрос\r\nда+\r\nнет"), 0, {2, 5}},
        // ё is two bytes and one unit, 😀 four bytes and two units, a broken byte one.
        Measure{"Utf8Units", kBom + "q\r\n\xD1\x91+\r\n\xF0\x9F\x98\x80\xFF", 0, {2, 4}},
        // The cut at 4,096 characters counts, not the line in the file.
        Measure{"LongLineAsCut", "q\r\n" + std::string(5000, 'x'), 0, {1, 4096}}),
    [](const ::testing::TestParamInfo<Measure>& info) { return std::string(info.param.name); });

TEST(QuestionLimits, AQuestionWithoutAnswersOrPastTheEndFitsAnything) {
    const TestText text = TestText::FromBytes("Q1\r\n\r\nQ2\r\n");
    for (const std::int32_t k : {0, 1, 2, 7}) {
        EXPECT_NO_THROW(CheckQuestionFits(text, k, {0, 0})) << k;
    }
}

// A test whose second question has four answers of three characters.
const char* const kThreeQuestions =
    "Q1\r\na+\r\nb\r\n\r\nQ2\r\naaa+\r\nbbb\r\nccc\r\nddd\r\n\r\nQ3\r\nx+\r\ny";

class LimitedRun : public ::testing::Test {
  protected:
    // The run's whole visible state, to be compared before and after.
    struct State {
        std::int32_t blankCount, questionIndex, rightCount;
        std::string bytes;
        std::vector<std::string_view> raw, shown;
        std::vector<std::size_t> positions;
        std::vector<std::string> onScreen;
        bool newTest;
        friend bool operator==(const State&, const State&) = default;
    };

    State Now() const {
        return {run_.BlankCount(),      run_.QuestionIndex(),
                run_.RightCount(),      std::string(run_.Lines().Bytes()),
                run_.RawAnswers(),      run_.ShownAnswers(),
                run_.FilePositions(),   effects_.shown,
                effects_.newTestEnabled};
    }

    void Load(const std::string& bytes) { run_.LoadText(TestText::FromBytes(bytes)); }

    RecordingEffects effects_;
    TestRun run_{effects_, nullptr, QuestionLimits{4, 12}};
};

TEST_F(LimitedRun, AFirstQuestionPastTheLimitsFailsTheLoadAndChangesNothing) {
    Load(kThreeQuestions);
    effects_.selected = 0;
    run_.NextClick();  // one right answer, on the second question
    effects_.Take();
    const State before = Now();

    for (const std::string& over : {
             std::string("Q\r\na\r\nb\r\nc\r\nd\r\ne"),   // five answers
             std::string("Q\r\nabcdef\r\nghijkl\r\nm+"),  // thirteen characters
         }) {
        EXPECT_THROW(Load(over), QuestionTooLargeError);
        EXPECT_EQ(effects_.Take(), Calls{});
        EXPECT_TRUE(Now() == before) << over;
    }
}

TEST_F(LimitedRun, ALaterQuestionPastTheLimitsIsRefusedBeforeTheAnswerIsChecked) {
    // The second question: five answers, then thirteen characters.
    for (const std::string& second : {std::string("aaa+\r\nbbb\r\nccc\r\nddd\r\ne"),
                                      std::string("aaa+\r\nbbb\r\nccc\r\ndddd")}) {
        Load("Q1\r\na+\r\nb\r\n\r\nQ2\r\n" + second + "\r\n\r\nQ3\r\nx+");
        effects_.selected = 0;  // right: a check would count it
        effects_.Take();
        const State before = Now();

        // Pressed again, it is refused again: the walk never passes over a question.
        for (int press = 0; press < 2; ++press) {
            EXPECT_THROW(run_.NextClick(), QuestionTooLargeError);
            EXPECT_EQ(effects_.Take(), Calls{});
            EXPECT_TRUE(Now() == before) << second;
        }
    }
}

TEST_F(LimitedRun, QuestionsAtTheLimitsShowAndTheWalkReachesTheResults) {
    Load(kThreeQuestions);
    effects_.selected = 0;  // every first answer is the right one
    run_.NextClick();
    EXPECT_EQ(effects_.shown, (std::vector<std::string>{"aaa", "bbb", "ccc", "ddd"}));
    run_.NextClick();
    EXPECT_EQ(effects_.shown, (std::vector<std::string>{"x", "y"}));
    run_.NextClick();
    const Calls calls = effects_.Take();
    EXPECT_EQ(calls.back(), "page=1");
    EXPECT_EQ(run_.RightCount(), 3);
}

}  // namespace
}  // namespace vorpex
