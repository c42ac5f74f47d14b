// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindowStartup.h"

#include <QDir>
#include <optional>
#include <system_error>
#include <utility>

#include "app/DefaultTest.h"
#include "app/WindowPlacement.h"
#include "platform/files/NativePath.h"
#include "ui/Unit1.h"

namespace vorpex::app {
namespace {

// Carries the main form through start-up, closing and finished runs. On creation the stored
// placement is applied through this adapter, then one test is opened: the command line's, else the
// default one, else whatever NewTestClick offers. The settings opened there are kept for the
// close, which writes the placement back. The adapter turns separate width and height changes into
// whole sizes by reading the other dimension from the form each time.
class FormPlacement : public PlacementTarget {
  public:
    explicit FormPlacement(ui::TForm1& form) : form_(form) {}
    void SetOuterWidth(int width) override {
        form_.SetOuterSize({width, form_.OuterSize().height()});
    }
    void SetOuterHeight(int height) override {
        form_.SetOuterSize({form_.OuterSize().width(), height});
    }
    void Maximise() override { form_.Maximise(); }

  private:
    ui::TForm1& form_;
};

}  // namespace

MainWindowStartup::MainWindowStartup(platform::RegistryStore& store,
                                     std::filesystem::path programFolder,
                                     std::function<bool()> sessionEnding,
                                     std::optional<std::filesystem::path> commandLineTest)
    : store_(store),
      programFolder_(std::move(programFolder)),
      commandLineTest_(std::move(commandLineTest)),
      sessionEnding_(std::move(sessionEnding)) {}

MainWindowStartup::~MainWindowStartup() = default;

void MainWindowStartup::FormCreate(ui::TForm1& form) {
    settings_ = std::make_unique<platform::RegIniFile>(OpenPlacementSettings(store_));
    FormPlacement placement(form);
    RestorePlacement(*settings_, placement);

    // Installed, the package's data folder is the program's own for the default test; the
    // open dialog then starts at home rather than in that system folder.
    const std::optional<std::filesystem::path> data = InstalledDataFolder(programFolder_);
    // Binds to one of two objects that both live to the end of this function, so no path is
    // copied.
    const std::filesystem::path& folder = data ? *data : programFolder_;
    if (data)
        form.OpenDialogStartsInHomeRatherThan(*data, platform::ToNativePath(QDir::homePath()));

    if (commandLineTest_) {
        form.OpenTest(*commandLineTest_);
        return;
    }

    std::error_code ignored;  // a folder we cannot enter changes nothing else
    std::filesystem::current_path(folder, ignored);

    if (FindDefaultTest(folder)) {
        form.LoadTest(folder / kDefaultTestName);
    } else {
        form.NewTestClick();
    }
}

void MainWindowStartup::FormClose(ui::TForm1& form) {
    // An empty function would throw if called, hence the first test.
    if (sessionEnding_ && sessionEnding_()) return;
    // Still null if FormCreate never ran or opening the settings threw there; opening is then
    // tried again.
    if (!settings_)
        settings_ = std::make_unique<platform::RegIniFile>(OpenPlacementSettings(store_));
    const QSize outer = form.OuterSize();
    SavePlacement(*settings_, form.IsMaximised(), outer.width(), outer.height());
}

void MainWindowStartup::RunFinished(ui::TForm1&, const RunLog& log) {
    // Without KeepRecordsIn there is no keeper, and the log is dropped.
    if (keeper_) keeper_->Keep(log);
}

}  // namespace vorpex::app
