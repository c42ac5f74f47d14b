// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/Question.h"

namespace vorpex::authoring {

// A tool's notes on standard error as they come, a block at a time, each as
// "FILE:LINE: message"; notes read ahead of the questions (the encoding's) are merged in by
// their lines.
class NotePrinter final : public NoteSink {
  public:
    explicit NotePrinter(const std::filesystem::path& input);
    ~NotePrinter() override { Flush(); }
    NotePrinter(const NotePrinter&) = delete;
    NotePrinter& operator=(const NotePrinter&) = delete;

    // Notes in the order of their lines, each to be printed before the first later one.
    void Merge(std::vector<Note> ahead);
    using NoteSink::Add;
    void Add(std::size_t line, std::string_view message, bool skipped) override;
    // Everything so far, out.
    void Flush();
    std::size_t Count() const { return count_; }
    std::size_t Skipped() const { return skipped_; }

  private:
    void Print(std::size_t line, std::string_view message, bool skipped);
    void PrintAheadTo(std::size_t line);
    void PrintBlock();

    std::string name_;
    std::string block_;
    std::vector<Note> ahead_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    std::size_t skipped_ = 0;
};

}  // namespace vorpex::authoring
