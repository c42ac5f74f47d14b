// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run/RandomSource.h"

namespace vorpex {

// Seeds a Mersenne Twister from four system random values, then draws uniform numbers from it.
SystemRandomSource::SystemRandomSource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

std::uint64_t SystemRandomSource::Below(std::uint64_t bound) {
    // The range includes both ends, hence bound - 1.
    return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(engine_);
}

}  // namespace vorpex
