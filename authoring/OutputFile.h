// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "authoring/Handoff.h"
#include "authoring/Question.h"

namespace vorpex::authoring {

// A tool's output, written as it is made. A regular file (or a new one) is written to a
// fresh, exclusive file in its own folder and moved over it only by Finish(), keeping the
// replaced file's permissions; a link is followed, so the link stays. Anything else (a
// device, a pipe, "-" for standard output) is written directly and never replaced. Nothing
// is opened before the first block, so an output given up before it is never touched; the
// blocks are written on a thread of their own while the next ones are made.
class OutputFile final : public ByteSink {
  public:
    explicit OutputFile(std::filesystem::path path);
    ~OutputFile() override;  // an unfinished temporary file is removed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes what is left and puts the file in its place; why it failed, or empty.
    std::string Finish();
    // Gives the output up: a temporary file is removed, the target left as it was.
    void Discard();

    struct Handle;  // the system's own, per system
    struct HandleFree {
        void operator()(Handle* handle) const;
    };

  protected:
    void Put(std::string& block) override;

  private:
    // Per system: each returns why it failed, or empty. Close(false) removes what Open
    // made and leaves the target as it was.
    std::string Open();
    std::string Write(std::string_view bytes);
    std::string Close(bool keep);
    void Fail(std::string why);
    // The writing thread's loop, and its end.
    void WriteBlocks();
    void StopWriting();

    std::filesystem::path path_;
    std::unique_ptr<Handle, HandleFree> handle_;
    std::string failure_;
    bool opened_ = false;

    Handoff<std::string> blocks_;
    std::thread writer_;
    std::string writeFailure_;  // the thread's, read once it has ended
};

// Writes a tool's output whole, as OutputFile does. `start`, when given, is written before
// the bytes. Returns why it failed, in Russian, UTF-8; empty when it was written.
std::string WriteOutput(const std::filesystem::path& path, std::string_view bytes,
                        std::string_view start = {});

// Writes a new file, never one that is there already (nor through a link); why not, or
// empty.
std::string CreateNewFile(const std::filesystem::path& path, std::string_view bytes);

// Whether both names stand for one existing file (links, other spellings and hard links
// included).
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace vorpex::authoring
