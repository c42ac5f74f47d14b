// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/OutputFile.h"

#include <utility>

namespace vorpex::authoring {

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
    Discard();
}

void OutputFile::Fail(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
}

void OutputFile::Put(std::string& block) {
    if (!opened_) {
        opened_ = true;
        Fail(Open());
        // The blocks go out on a thread of their own while the next one is made.
        if (failure_.empty()) writer_ = std::thread([this] { WriteBlocks(); });
    }
    if (writer_.joinable()) blocks_.Give(block);
    block.clear();
}

void OutputFile::WriteBlocks() {
    std::string block;
    while (blocks_.Take(block)) {
        // After a failure the rest is let go: the output is given up at the end anyway.
        if (writeFailure_.empty()) writeFailure_ = Write(block);
        block.clear();
    }
}

void OutputFile::StopWriting() {
    if (!writer_.joinable()) return;
    blocks_.Close();
    writer_.join();
    Fail(std::move(writeFailure_));
}

std::string OutputFile::Finish() {
    Flush();
    if (!opened_) {
        opened_ = true;
        Fail(Open());
    }
    StopWriting();
    opened_ = false;
    Fail(Close(failure_.empty()));
    return failure_;
}

void OutputFile::Discard() {
    StopWriting();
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
