// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/OutputFile.h"

#include <utility>

namespace vorpex::authoring {

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
    if (opened_) Close(false);
}

void OutputFile::Fail(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
}

void OutputFile::Put(std::string& block) {
    if (!opened_) {
        opened_ = true;
        Fail(Open());
    }
    // After a failure the rest is let go: the output is given up at the end anyway.
    if (failure_.empty()) Fail(Write(block));
    block.clear();
}

std::string OutputFile::Finish() {
    Flush();
    if (!opened_) {
        opened_ = true;
        Fail(Open());
    }
    opened_ = false;
    Fail(Close(failure_.empty()));
    return failure_;
}

void OutputFile::Discard() {
    if (opened_) Close(false);
    opened_ = false;
}

std::string WriteOutput(const std::filesystem::path& path, std::string_view bytes,
                        std::string_view start) {
    OutputFile out(path);
    out.Buffer().append(start);
    out.Buffer().append(bytes);
    return out.Finish();
}

}  // namespace vorpex::authoring
