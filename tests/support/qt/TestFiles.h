// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

#include "tests/support/TempDir.h"

namespace vorpex::testing {

// A temporary folder for test files, named as the window's strings name them.
class TestFiles {
  public:
    // Writes the file's raw bytes (a test is Windows-1251, as the program reads it) and
    // returns its path.
    QString Write(const QString& name, std::string_view bytes) const;
    // The path of name in the folder; the folder itself for an empty name.
    QString PathOf(const QString& name) const;

  private:
    TempDir dir_;
};

}  // namespace vorpex::testing
