// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a test file, then a whole pass with answers picked by the input,
// checking the run's own invariants after every step.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/run/TestRun.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    __builtin_printf("invariant broken: %s\n", what);
    std::abort();
}

void Check(bool ok, const char* what) {
    if (!ok) Fail(what);
}

// Plays the window for the run: it keeps only list lengths, button states and the page, which the
// main loop compares with the engine's own lists and counters. Some rules are checked inside the
// callbacks, at the moment the run makes the call.
class FuzzEffects : public vorpex::TestEffects {
  public:
    explicit FuzzEffects(FuzzedDataProvider& input) : input_(input) {}

    void SetTextEncoding(vorpex::TextEncoding) override {}
    void SetQuestionText(std::string_view) override {}
    void SetStatus(std::string_view) override {}
    void ClearShownAnswers() override { shown = 0; }
    void AddShownAnswer(std::string_view) override { ++shown; }
    bool IsShownAnswerSelected(int position) override {
        Check(position >= 0 && position < shown, "selection asked outside the list");
        return position == selected;
    }
    void ClearRawAnswers() override { raw = 0; }
    void AddRawAnswer(std::string_view) override { ++raw; }
    bool IsNewTestEnabled() override { return newTestEnabled; }
    void SetNewTestEnabled(bool enabled) override { newTestEnabled = enabled; }
    void SetNextEnabled(bool enabled) override { nextEnabled = enabled; }
    void ShowPage(vorpex::Page page) override { this->page = page; }
    void ClearWrongAnswers() override { wrong = 0; }
    void AddWrongAnswer(std::string_view) override { ++wrong; }
    void ShowWrongAnswerDialog() override { Check(wrong == 1, "dialog shows one answer"); }
    std::string FirstCommandLineArgument() override { return notSwitch ? "/not" : ""; }
    void SetLabelCount(std::string_view) override {}
    void SetLabelOtvet(std::string_view) override {}
    void SetLabelError(std::string_view) override {}
    void SetGrade(std::string_view, vorpex::Rgb) override {}

    // Both ends of the range lie outside the list and select nothing. With three answers shown, 0
    // to 2 pick one, while -1 and 3 match no position. Once the input is used up the range yields
    // its minimum, -1.
    void PickAnswer() { selected = input_.ConsumeIntegralInRange<int>(-1, shown); }

    int shown = 0;
    int raw = 0;
    int wrong = 0;
    int selected = -1;
    bool newTestEnabled = true;
    bool nextEnabled = false;
    // Set before the run is built, so the command-line argument reads the same throughout a pass.
    bool notSwitch = false;
    vorpex::Page page = vorpex::Page::Questions;

  private:
    // Shared with the caller, which takes the switch and the test's bytes from it first; the picks
    // use what is left.
    FuzzedDataProvider& input_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    FuzzEffects effects(input);
    effects.notSwitch = input.ConsumeBool();
    // The string can end before the input does, which leaves bytes for the picks.
    std::string bytes = input.ConsumeRandomLengthString(1 << 16);

    vorpex::TestRun run(effects);
    run.LoadText(vorpex::TestText::FromBytes(bytes));
    // Has to be read before the pass: after it, BlankCount is expected to equal the number of
    // questions itself, with no one to add.
    const std::int32_t questions = run.BlankCount() + 1;
    Check(questions >= 1, "a test has at least one question");

    // The pass ends after exactly `questions` presses; a few more must stay harmless.
    for (std::int32_t shownSoFar = 1;; ++shownSoFar) {
        Check(effects.page == vorpex::Page::Questions, "questions on page 0");
        Check(effects.nextEnabled, "Next enabled during a pass");
        Check(effects.shown == effects.raw, "raw and shown lists of equal length");
        Check(run.ShownAnswers().size() == run.RawAnswers().size(), "engine lists equal");
        Check(static_cast<int>(run.ShownAnswers().size()) == effects.shown,
              "engine mirrors window");
        // While question n is on show at most n - 1 answers have been judged, so the count on the
        // first question must be 0.
        Check(run.RightCount() >= 0 && run.RightCount() < shownSoFar, "right count in range");
        const bool last = shownSoFar == questions;
        // With three questions the index must read 1, 2, 0, and the new-test button must be
        // enabled, enabled, disabled. After the last press it must be enabled again.
        Check(effects.newTestEnabled == !last, "last-question flag");
        Check(run.QuestionIndex() == (last ? 0 : shownSoFar), "question index");
        // Picked anew for each question and before the press, because the range depends on the
        // length of the list now shown.
        effects.PickAnswer();
        run.NextClick();
        if (last) break;
    }
    Check(effects.page == vorpex::Page::Results, "results on page 1");
    Check(!effects.nextEnabled && effects.newTestEnabled, "results buttons");
    Check(run.BlankCount() == questions, "BlankCount holds the number of questions");
    Check(run.RightCount() >= 0 && run.RightCount() <= questions, "right answers counted once");
    Check(run.QuestionIndex() == 0, "index reset");
    return 0;
}
