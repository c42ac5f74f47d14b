// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace vorpex {

// Follows a test file while it is read, from the reading thread, so that another thread
// can work through the text as it arrives instead of after it.
class ReadWatcher {
  public:
    virtual ~ReadWatcher() = default;

    // The text's first `bytes` bytes, from `text`, are final: they neither change nor move
    // until the text is dropped. `bytes` never shrinks.
    virtual void Settled(const char* text, std::size_t bytes) = 0;
    // The whole text, with its padding after it; nothing more follows.
    virtual void Finished(const char* text, std::size_t bytes) = 0;
    // The bytes are about to move or be dropped: returns once nothing reads them any more.
    // Nothing more follows.
    virtual void Stop() = 0;
};

}  // namespace vorpex
