// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/MainWindowStartup.h"
#include "platform/settings/FileRegistryStore.h"
#include "tests/support/qt/DialogDriver.h"
#include "tests/support/qt/Printers.h"
#include "tests/support/qt/RecordingLinks.h"
#include "ui/Unit1.h"

namespace vorpex::app {

// Two questions, each with "да" right.
inline const QString kTwoQuestions =
    QStringLiteral("Первый?\r\nда+\r\nнет\r\n\r\nВторой?\r\nда+\r\n");

// The program's start on a program folder and a settings file of its own, both temporary:
// start-up as the program plugs it into the main window, which a test creates in form,
// and the dialogs on the way driven by driver. The current folder is the root before and
// after, so that a test sees which folder start-up enters.
class StartupFixture : public ::testing::Test {
  public:
    ~StartupFixture() override;

  protected:
    StartupFixture();

    QString ProgramFile(const QString& name) const { return programDir.filePath(name); }
    // The program's folder as the program gets its own: native separators.
    std::filesystem::path ProgramFolder() const;

    void WriteDefaultTest(const QString& text = kTwoQuestions);
    // The placement section of the settings file, written whole with these value lines.
    void WriteSettings(const std::string& values);
    // A stored placement value as text, "<missing>" when there is none.
    std::string Stored(std::string_view name);

    bool sessionEnding = false;
    QTemporaryDir programDir;
    QTemporaryDir settingsDir;
    platform::FileRegistryStore store;
    MainWindowStartup startup;
    vorpex::testing::RecordingLinks links;
    vorpex::testing::DialogDriver driver;
    std::unique_ptr<ui::TForm1> form;
};

}  // namespace vorpex::app
