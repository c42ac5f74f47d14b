#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/RegIniFile.h"
#include "platform/RegistryStore.h"
#include "ui/MainFormHooks.h"

namespace vorpex::app {

// What the main window's creation and closing add to it: the saved placement and the
// default test from the program's folder.
class MainWindowStartup : public ui::MainFormHooks {
  public:
    // sessionEnding tells whether the desktop session is ending (log-off, shutdown); a
    // close then stores nothing, so the next start sees the last normal close.
    MainWindowStartup(platform::RegistryStore& store, std::filesystem::path programFolder,
                      std::function<bool()> sessionEnding);
    ~MainWindowStartup() override;

    void FormCreate(ui::TForm1& form) override;
    void FormClose(ui::TForm1& form) override;

  private:
    platform::RegistryStore& store_;
    std::filesystem::path programFolder_;
    std::unique_ptr<platform::RegIniFile> settings_;
    std::function<bool()> sessionEnding_;
};

}  // namespace vorpex::app
