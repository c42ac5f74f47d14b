// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/StartupFixture.h"

#include <QDir>

#include "tests/support/qt/Application.h"
#include "tests/support/qt/Cp1251.h"
#include "tests/support/qt/FileBytes.h"

namespace vorpex::app {

// Sets up a start on two temporary folders and gives tests the means to write the default test and
// the settings and to read back what was stored. The members are built in the header's order, so
// settingsDir exists before store takes its path, and store before startup uses it. The lambda
// reads sessionEnding at each call, so a test can change it later.
StartupFixture::StartupFixture()
    : store(settingsDir.filePath(QStringLiteral("registry.reg"))),
      startup(store, ProgramFolder(), [this] { return sessionEnding; }) {
    vorpex::testing::App();
    QDir::setCurrent(QDir::rootPath());
}

// The temporary folders are removed after this body, and Windows does not remove a current folder.
StartupFixture::~StartupFixture() {
    QDir::setCurrent(QDir::rootPath());
}

std::filesystem::path StartupFixture::ProgramFolder() const {
    return std::filesystem::path(QDir::toNativeSeparators(programDir.path()).toStdU16String());
}

void StartupFixture::WriteDefaultTest(const QString& text) {
    vorpex::testing::WriteBytes(ProgramFile(QStringLiteral("vorpex.tst")),
                                vorpex::testing::Cp1251(text));
}

void StartupFixture::WriteSettings(const std::string& values) {
    vorpex::testing::WriteBytes(
        store.FilePath(),
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n" + values + "\n");
}

std::string StartupFixture::Stored(std::string_view name) {
    const auto value = store.ReadValue("Software\\Quarnel\\vorpex", name);
    if (!value) return "<missing>";
    // A registry string may carry its closing NUL in the data: "640\0" is returned as "640".
    std::string text(value->data.begin(), value->data.end());
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

}  // namespace vorpex::app
