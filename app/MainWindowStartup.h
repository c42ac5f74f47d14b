#pragma once

#include <filesystem>
#include <memory>

#include "platform/RegIniFile.h"
#include "platform/RegistryStore.h"
#include "ui/MainFormHooks.h"

namespace vorpex::app {

// What the main window's creation and closing add to it: the saved placement and the
// default test from the program's folder.
class MainWindowStartup : public ui::MainFormHooks {
  public:
    MainWindowStartup(platform::RegistryStore& store, std::filesystem::path programFolder);
    ~MainWindowStartup() override;

    void FormCreate(ui::TForm1& form) override;
    void FormClose(ui::TForm1& form) override;

    // The desktop session is ending (log-off, shutdown): from now on closing the window
    // stores nothing, so the next start sees the last normal close.
    void SessionEnding() { sessionEnding_ = true; }

  private:
    platform::RegistryStore& store_;
    std::filesystem::path programFolder_;
    std::unique_ptr<platform::RegIniFile> settings_;
    bool sessionEnding_ = false;
};

}  // namespace vorpex::app
