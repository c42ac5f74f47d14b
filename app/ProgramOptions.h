// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorpex::app {

// What the program's command line asks for. The wrong-answer dialog's "/not" is not here:
// it is read from the raw first argument, and it is only passed over when looking for the
// test's name.
struct ProgramOptions {
    bool help = false;              // "--help"
    bool version = false;           // "--version"
    bool shuffle = false;           // "/shuffle": each question's answers in a fresh random order
    bool review = false;            // "/review": the missed questions on the results page, to retry
    bool shuffleQuestions = false;  // "/shufflequestions": the questions in a fresh order
    std::optional<std::int32_t> minutes;  // "/time=MINUTES": whole minutes from 1 to 999
    // "/results=FOLDER": each finished run kept as a record there; absolute, the last given.
    std::optional<std::filesystem::path> resultsFolder;
    // The test to open: the first argument that is not a switch, absolute.
    std::optional<std::filesystem::path> testFile;
};

// A switch given a value it cannot take; the message is the user's, in Russian.
class ProgramOptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Switches are compared as written, in any position, up to "--", after which every
// argument is a name; "/not" counts as a switch only as the first argument. A relative
// test name is made absolute against startFolder, the folder the program was started
// from. Throws ProgramOptionError.
ProgramOptions ParseProgramOptions(const std::vector<std::filesystem::path>& arguments,
                                   const std::filesystem::path& startFolder);

// "--help" and "--version" as printed, UTF-8, each line ending in "\n".
std::string ProgramHelpText();
std::string ProgramVersionText();

}  // namespace vorpex::app
