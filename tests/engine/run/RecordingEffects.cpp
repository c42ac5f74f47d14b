// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/run/RecordingEffects.h"

#include <utility>

namespace vorpex::testing {

// Turns the calls defined here into short strings that Record appends to one list, so a test can
// compare both their order and their arguments. Some calls also update public fields, such as the
// shown and wrong answers, which then hold the state the window would be in. Queries are recorded
// too and answer from fields that a test may set beforehand. Take empties the list but leaves
// those fields alone.
void RecordingEffects::SetTextEncoding(TextEncoding encoding) {
    Record(encoding == TextEncoding::Utf8 ? "encoding=utf8" : "encoding=1251");
}

void RecordingEffects::SetQuestionText(std::string_view text) {
    Record("question:" + std::string(text));
}

void RecordingEffects::SetStatus(std::string_view text) {
    Record("status:" + std::string(text));
}

void RecordingEffects::ClearShownAnswers() {
    shown.clear();
    Record("shown.clear");
}

void RecordingEffects::AddShownAnswer(std::string_view text) {
    shown.emplace_back(text);
    Record("shown.add:" + std::string(text));
}

bool RecordingEffects::IsShownAnswerSelected(int position) {
    Record("selected?" + std::to_string(position));
    // With the default of -1 no position from 0 up matches, which stands for nothing being
    // selected.
    return position == selected;
}

void RecordingEffects::ClearRawAnswers() {
    Record("raw.clear");
}

void RecordingEffects::AddRawAnswer(std::string_view line) {
    Record("raw.add:" + std::string(line));
}

bool RecordingEffects::IsNewTestEnabled() {
    Record("newtest?");
    return newTestEnabled;
}

void RecordingEffects::SetNewTestEnabled(bool enabled) {
    newTestEnabled = enabled;
    Record(enabled ? "newtest=1" : "newtest=0");
}

void RecordingEffects::SetNextEnabled(bool enabled) {
    Record(enabled ? "next=1" : "next=0");
}

void RecordingEffects::ShowPage(Page page) {
    // The page is written as its enum number, so a reordered enum would change the strings tests
    // look for, such as "page=1".
    Record("page=" + std::to_string(static_cast<int>(page)));
}

void RecordingEffects::ClearWrongAnswers() {
    wrong.clear();
    Record("wrong.clear");
}

void RecordingEffects::AddWrongAnswer(std::string_view text) {
    wrong.emplace_back(text);
    Record("wrong.add:" + std::string(text));
}

void RecordingEffects::ShowWrongAnswerDialog() {
    ++dialogsShown;
    Record("wrong.show");
    // Runs last, so the callback finds the dialog already counted and its own calls land after
    // "wrong.show". The check matters because calling an empty std::function throws.
    if (whileDialogOpen) whileDialogOpen();
}

std::string RecordingEffects::FirstCommandLineArgument() {
    Record("arg?");
    return firstArgument;
}

void RecordingEffects::SetLabelCount(std::string_view text) {
    Record("count:" + std::string(text));
}

void RecordingEffects::SetLabelOtvet(std::string_view text) {
    Record("otvet:" + std::string(text));
}

void RecordingEffects::SetLabelError(std::string_view text) {
    Record("error:" + std::string(text));
}

void RecordingEffects::SetGrade(std::string_view text, Rgb colour) {
    Record("grade:" + std::string(text) + " rgb(" + std::to_string(colour.r) + "," +
           std::to_string(colour.g) + "," + std::to_string(colour.b) + ")");
}

void RecordingEffects::ShowMissed(const std::vector<MissedQuestion>& list) {
    // A missing text becomes "-", which an actual text of "-" would be indistinguishable from.
    const auto text = [](std::optional<std::string_view> t) {
        return t ? std::string(*t) : std::string("-");
    };
    // Each call replaces the previous list, so an empty one leaves nothing behind from an earlier
    // run. The texts are copied into strings of their own and outlive the views.
    missed.clear();
    for (const MissedQuestion& m : list) {
        missed.push_back(std::to_string(m.number) + "|" + std::string(m.question) + "|" +
                         text(m.picked) + "|" + text(m.right));
    }
    Record("missed:" + std::to_string(list.size()));
}

void RecordingEffects::SetTimeLeft(std::string_view text) {
    timeLeft = text;
    Record("time:" + std::string(text));
}

void RecordingEffects::SetResultsNotice(std::string_view text) {
    Record("notice:" + std::string(text));
}

void RecordingEffects::CloseDialogs() {
    Record("dialogs.close");
}

std::vector<std::string> RecordingEffects::Take() {
    // The exchange leaves an empty list behind, so the next Take returns only what was recorded
    // since.
    return std::exchange(calls_, {});
}

}  // namespace vorpex::testing
