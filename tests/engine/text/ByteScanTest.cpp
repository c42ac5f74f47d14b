// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/text/ByteScan.h"

namespace vorpex {
namespace {

bool operator==(const BlockMasks& a, const BlockMasks& b) {
    return a.cr == b.cr && a.lf == b.lf && a.nul == b.nul && a.high == b.high;
}

// Every scan the reader may pick on this processor finds CR, LF and NUL exactly where the
// plain loop does.
TEST(BlockScan, EveryPathAgreesWithTheBytewiseScan) {
    std::mt19937 rng(13);
    const char alphabet[] = {'\r', '\n', 'a', '\0', '\x0E', '\x8D', '\x8A', '\xFF', ' '};
    std::string block(64, ' ');
    for (int round = 0; round < 20000; ++round) {
        for (char& c : block) c = alphabet[rng() % sizeof alphabet];
        if (round % 3 == 0) block[rng() % 64] = '\0';
        const BlockMasks expected = ScanBlockBytewise(block.data());
        ASSERT_TRUE(ScanBlock(block.data()) == expected) << round;
#if defined(VORPEX_SCAN_AVX2)
        if (CpuHasAvx2()) {
            ASSERT_TRUE(ScanBlockAvx2(block.data()) == expected) << round;
        }
#endif
    }
}

}  // namespace
}  // namespace vorpex
