// SPDX-License-Identifier: GPL-3.0-or-later
// vorpex_print_program_folder: writes the program's folder as the program finds it, bytes
// unchanged, for the test that runs a copy of it from a folder with an odd name.
#include <cstdio>

#include "platform/files/ProgramFolder.h"

int main() {
    const auto folder = vorpex::platform::ProgramFolder().native();
    std::fwrite(folder.data(), sizeof(folder[0]), folder.size(), stdout);
    return folder.empty() ? 1 : 0;
}
