#include "MainWindowStartup.h"

#include <QDir>
#include <QString>
#include <system_error>
#include <utility>

#include "DefaultTest.h"
#include "WindowPlacement.h"
#include "ui/Unit1.h"

namespace vorpex::app {
namespace {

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

QString ToQString(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(text.data()),
                             static_cast<qsizetype>(text.size()));
}

}  // namespace

MainWindowStartup::MainWindowStartup(platform::RegistryStore& store,
                                     std::filesystem::path programFolder,
                                     std::function<bool()> sessionEnding)
    : store_(store),
      programFolder_(std::move(programFolder)),
      sessionEnding_(std::move(sessionEnding)) {}

MainWindowStartup::~MainWindowStartup() = default;

void MainWindowStartup::FormCreate(ui::TForm1& form) {
    settings_ = std::make_unique<platform::RegIniFile>(OpenPlacementSettings(store_));
    FormPlacement placement(form);
    RestorePlacement(*settings_, placement);

    std::error_code ignored;  // a folder we cannot enter changes nothing else
    std::filesystem::current_path(programFolder_, ignored);

    if (FindDefaultTest(programFolder_)) {
        form.LoadTest(ToQString(programFolder_ / kDefaultTestName));
    } else {
        form.NewTestClick();
    }
}

void MainWindowStartup::FormClose(ui::TForm1& form) {
    if (sessionEnding_ && sessionEnding_()) return;
    if (!settings_)
        settings_ = std::make_unique<platform::RegIniFile>(OpenPlacementSettings(store_));
    const QSize outer = form.OuterSize();
    SavePlacement(*settings_, form.IsMaximised(), outer.width(), outer.height());
}

}  // namespace vorpex::app
