#pragma once

#include <string>

namespace vorpex::platform {

// The process's first argument after its own path, UTF-8; empty when there is none.
// On Windows it is read from the process's command line; elsewhere the shell has split
// the words already and empty arguments are passed over. Call it once the application
// object exists.
std::string FirstCommandLineArgument();

// The first non-empty argument after argv[0]; empty when there is none.
std::string FirstCommandLineArgument(int argc, const char* const* argv);

}  // namespace vorpex::platform
