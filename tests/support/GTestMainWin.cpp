// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' main on Windows. Under Wine a process still there half a second after it
// closed its connection to the server on its way out is killed, and a test that passed
// is then told as killed; now and then the exit that runs there (the C library's, after
// Wine has stopped the other threads) takes that long. So once its results are out, a
// test process ends as TerminateProcess ends it, with nothing left to run.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(result));
    return result;
}
