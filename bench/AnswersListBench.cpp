// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a question with very many answers: a file with no blank line (a log, a word
// list) is one question whose answers are all its other lines.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QStringList>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "bench/TestGenerator.h"
#include "bench/WindowBench.h"
#include "platform/desktop/LinkOpener.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/htmllist/HtmlListBox.h"

namespace vorpex::bench {
namespace {

// Lines of about 30 bytes: Windows-1251 lower-case words and a number, as in a word list.
std::string LinesWithoutBlanks(std::size_t lines) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> letter(0xE0, 0xFF);
    std::uniform_int_distribution<int> wordLength(2, 9);
    std::string text;
    text.reserve(lines * 34);
    for (std::size_t n = 0; n < lines; ++n) {
        const std::size_t start = text.size();
        text += std::to_string(n);
        while (text.size() - start < 30) {
            text += ' ';
            for (int i = wordLength(rng); i > 0; --i) text += static_cast<char>(letter(rng));
        }
        text += "\r\n";
    }
    return text;
}

// The generated files, written once into a temporary folder that goes at exit.
class Files {
  public:
    ~Files() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }

    QString WithoutBlanks(std::size_t lines) {
        auto found = files_.find(lines);
        if (found != files_.end()) return found->second;
        if (dir_.empty()) {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "vorpex-bench-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
            dir_ = pattern;
        }
        const auto path = dir_ / ("lines-" + std::to_string(lines) + ".tst");
        WriteFile(path, LinesWithoutBlanks(lines));
        return files_.emplace(lines, QFile::decodeName(path.c_str())).first->second;
    }

  private:
    std::filesystem::path dir_;
    std::map<std::size_t, QString> files_;
};

Files& TheFiles() {
    static Files files;
    return files;
}

// Clear, then one AddItem per answer, as the main window does, and the view's layout.
void FillAnswersList(benchmark::State& state, const QString& words,
                     const QString& before = QString()) {
    const auto count = static_cast<int>(state.range(0));
    QStringList answers;
    answers.reserve(count);
    for (int i = 0; i < count; ++i) answers.push_back(before + QString::number(i) + words);
    NoLinks links;
    ui::HtmlListBox list(links);
    list.setFont(ui::PixelFont(QStringLiteral("MS Sans Serif"), 13));
    list.resize(536, 298);  // the main window's list at its default size
    list.show();
    Settle();
    for (auto _ : state) {
        list.Clear();
        for (const QString& answer : answers) list.AddItem(answer);
        Settle();
    }
    if (list.Count() != count) state.SkipWithError("the list lost answers");
    state.SetItemsProcessed(state.iterations() * count);
    // 1 when a screen reader's bridge was listening (on a desktop with one running).
    state.counters["accessible"] = QAccessible::isActive() ? 1 : 0;
}

void BM_FillAnswersList(benchmark::State& state) {
    FillAnswersList(state, QStringLiteral(" ответ из списка слов"));
}
BENCHMARK(BM_FillAnswersList)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Answers in markup: each used to keep a laid-out document of its own.
void BM_FillAnswersListMarkup(benchmark::State& state) {
    FillAnswersList(state, QStringLiteral("</b> ответ <i>из списка</i>"), QStringLiteral("<b>"));
}
BENCHMARK(BM_FillAnswersListMarkup)->Arg(100000)->Unit(benchmark::kMillisecond);

// Lines of a log: each wraps onto two or three lines.
void BM_FillAnswersListWrapping(benchmark::State& state) {
    FillAnswersList(state, QStringLiteral(" запись журнала: соединение закрыто сервером,"
                                          " повтор через пять секунд")
                               .repeated(2));
}
BENCHMARK(BM_FillAnswersListWrapping)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole of opening such a file in a shown main window: read, split, every answer
// added, laid out and drawn.
void BM_LoadTestWithoutBlankLines(benchmark::State& state) {
    const QString file = TheFiles().WithoutBlanks(static_cast<std::size_t>(state.range(0)));
    NoLinks links;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<ui::TForm1>(links, "/not", nullptr);
        window->show();
        Settle();
        state.ResumeTiming();

        window->LoadTest(file);
        Settle();

        state.PauseTiming();
        const auto* list = window->findChild<ui::HtmlListBox*>(QStringLiteral("ListBox1"));
        if (list == nullptr || list->Count() != state.range(0) - 1) {
            state.SkipWithError("the question does not show every other line as an answer");
        }
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["accessible"] = QAccessible::isActive() ? 1 : 0;
}
BENCHMARK(BM_LoadTestWithoutBlankLines)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace vorpex::bench

int main(int argc, char** argv) {
    return vorpex::bench::RunWindowBenchmarks(argc, argv);
}
