// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/settings/RegIniFile.h"
#include "platform/settings/RegistryStore.h"
#include "records/RecordKeeper.h"
#include "ui/MainFormHooks.h"

namespace vorpex::app {

// What the main window's creation and closing add to it: the saved placement, and the
// test named on the command line or else the default test from the program's folder.
class MainWindowStartup : public ui::MainFormHooks {
  public:
    // sessionEnding tells whether the desktop session is ending (log-off, shutdown); a
    // close then stores nothing, so the next start sees the last normal close.
    // commandLineTest: an absolute file name, loaded in place of the default test; its
    // folder becomes the current directory.
    MainWindowStartup(platform::RegistryStore& store, std::filesystem::path programFolder,
                      std::function<bool()> sessionEnding,
                      std::optional<std::filesystem::path> commandLineTest = std::nullopt);
    ~MainWindowStartup() override;

    // Each finished run is kept as a record in `folder` from now on ("/results=FOLDER").
    void KeepRecordsIn(std::filesystem::path folder) { keeper_.emplace(std::move(folder)); }

    void FormCreate(ui::TForm1& form) override;
    void FormClose(ui::TForm1& form) override;
    // Throws the error box's message when the record cannot be written; the results page
    // is on screen by then.
    void RunFinished(ui::TForm1& form, const RunLog& log) override;
    // Only a run that is kept needs its log made.
    bool WantsRunLog() const override { return keeper_.has_value(); }

  private:
    platform::RegistryStore& store_;
    std::filesystem::path programFolder_;
    std::optional<std::filesystem::path> commandLineTest_;
    std::unique_ptr<platform::RegIniFile> settings_;
    std::function<bool()> sessionEnding_;
    std::optional<records::RecordKeeper> keeper_;
};

}  // namespace vorpex::app
