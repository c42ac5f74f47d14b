// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/NotePrinter.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <limits>
#include <utility>

#include "authoring/ToolConsole.h"

namespace vorpex::authoring {

namespace {

// Prints notes to standard error in blocks, weaving a queue of notes known in advance into those
// that arrive one by one. Add first prints the queued notes up to its own line, then its own;
// Flush empties the queue and the block.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

}  // namespace

NotePrinter::NotePrinter(const std::filesystem::path& input) : name_(Printable(input) + ":") {}

// Joins the new notes with those still unprinted. Both lists must already be sorted by line; on
// equal lines the older queue goes first.
void NotePrinter::Merge(std::vector<Note> ahead) {
    std::vector<Note> both;
    both.reserve(ahead_.size() - next_ + ahead.size());
    std::merge(std::make_move_iterator(ahead_.begin() + static_cast<std::ptrdiff_t>(next_)),
               std::make_move_iterator(ahead_.end()), std::make_move_iterator(ahead.begin()),
               std::make_move_iterator(ahead.end()), std::back_inserter(both),
               [](const Note& a, const Note& b) { return a.line < b.line; });
    ahead_ = std::move(both);
    next_ = 0;
}

void NotePrinter::Add(std::size_t line, std::string_view message, bool skipped) {
    PrintAheadTo(line);
    Print(line, message, skipped);
}

void NotePrinter::Flush() {
    PrintAheadTo(std::numeric_limits<std::size_t>::max());
    ahead_.clear();
    next_ = 0;
    PrintBlock();
}

void NotePrinter::PrintAheadTo(std::size_t line) {
    for (; next_ < ahead_.size() && ahead_[next_].line <= line; ++next_) {
        const Note& n = ahead_[next_];
        Print(n.line, n.message, n.skipped);
    }
}

void NotePrinter::Print(std::size_t line, std::string_view message, bool skipped) {
    // Counted here, so queued notes do not show in Count() until printed.
    ++count_;
    skipped_ += skipped ? 1 : 0;
    block_ += name_;
    char number[24];
    block_.append(number, std::to_chars(number, number + sizeof number, line).ptr);
    block_ += ": ";
    block_ += message;
    block_ += '\n';
    // Checked after a whole note is added, so a block may exceed 65536 bytes but never splits a
    // note.
    if (block_.size() >= kBlockBytes) PrintBlock();
}

void NotePrinter::PrintBlock() {
    if (!block_.empty()) vorpex::authoring::Print(stderr, block_);
    block_.clear();
}

}  // namespace vorpex::authoring
