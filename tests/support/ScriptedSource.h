// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "engine/file/FileErrors.h"
#include "engine/file/FileSource.h"

namespace vorpex::testing {

// A source whose content need not match the size it claims (a file that grows or
// shrinks while it is read), handing out at most `piece` bytes per read, and failing as
// a read error does once `failAt` bytes are out.
class ScriptedSource : public FileSource {
  public:
    ScriptedSource(std::string content, std::uint64_t claimedSize, std::size_t piece,
                   std::size_t failAt = std::numeric_limits<std::size_t>::max())
        : content_(std::move(content)), claimed_(claimedSize), piece_(piece), failAt_(failAt) {}

    std::uint64_t Size() const override { return claimed_; }
    std::size_t Read(char* to, std::size_t n) override {
        if (delivered_ >= failAt_) ThrowCannotOpenFile("scripted");
        n = std::min({n, piece_, content_.size() - delivered_});
        std::memcpy(to, content_.data() + delivered_, n);
        delivered_ += n;
        return n;
    }
    std::size_t Delivered() const { return delivered_; }

  private:
    std::string content_;
    std::uint64_t claimed_;
    std::size_t piece_;
    std::size_t failAt_;
    std::size_t delivered_ = 0;
};

}  // namespace vorpex::testing
