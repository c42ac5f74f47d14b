// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/MainWindowStartup.h"
#include "app/ResultsSwitch.h"
#include "app/RunSwitches.h"
#include "app/ShuffleSwitch.h"
#include "app/TestArgument.h"
#include "engine/run/RandomSource.h"
#include "platform/cmdline/CommandLine.h"
#include "platform/desktop/DesktopLinkOpener.h"
#include "platform/desktop/SessionEnd.h"
#include "platform/desktop/ShowRequest.h"
#include "platform/files/NativePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/UserRegistryStore.h"
#include "ui/ErrorBox.h"
#include "ui/PictureFile.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace {

std::filesystem::path ProgramFolder() {
    // The system's own bytes: Qt's name for the folder replaces what is not UTF-8.
    std::filesystem::path folder = vorpex::platform::ProgramFolder();
    if (folder.empty()) {
        folder = vorpex::platform::ToNativePath(
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    }
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    // Before Qt takes its own options out of the arguments: the first one is ours.
    const std::string firstArgument = vorpex::platform::FirstCommandLineArgument(argc, argv);

    QApplication application(argc, argv);
    // Now that Qt has taken its own options out, and before start-up enters another
    // folder: a relative name means the folder the user started from.
    std::error_code noFolder;
    const std::vector<std::filesystem::path> arguments =
        vorpex::platform::CommandLineArguments(argc, argv);
    const std::optional<std::filesystem::path> commandLineTest =
        vorpex::app::TestFileArgument(arguments, std::filesystem::current_path(noFolder));
    vorpex::ui::SetApplicationTitle(QStringLiteral("Универсальный ворпекс!"));
    vorpex::SystemRandomSource random;  // one source for all that is drawn
    vorpex::RunOptions runOptions;
    runOptions.answerOrder = vorpex::app::ShuffleRequested(arguments) ? &random : nullptr;
    try {
        const vorpex::app::RunSwitches switches = vorpex::app::ParseRunSwitches(arguments);
        runOptions.review = switches.review;
        runOptions.questionOrder = switches.shuffleQuestions ? &random : nullptr;
        runOptions.timeLimitMinutes = switches.minutes;
    } catch (const vorpex::app::RunSwitchError& error) {
        // Before any window: a test must not start on a limit the user did not mean.
        vorpex::ui::ShowErrorBox(QString::fromUtf8(error.what()));
        return 2;
    }
    std::optional<std::filesystem::path> resultsFolder;
    try {
        resultsFolder =
            vorpex::app::ResultsFolderArgument(arguments, std::filesystem::current_path(noFolder));
    } catch (const vorpex::app::ResultsSwitchError& error) {
        // Nor on results the teacher would never get.
        vorpex::ui::ShowErrorBox(QString::fromUtf8(error.what()));
        return 2;
    }
    QApplication::setWindowIcon(vorpex::ui::ProgramIcon());
    // The standard buttons and the open dialog speak Russian like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    vorpex::platform::DesktopLinkOpener links;
    const std::unique_ptr<vorpex::platform::RegistryStore> store =
        vorpex::platform::CreateUserRegistryStore();
    const vorpex::platform::SessionEnd session;
    vorpex::app::MainWindowStartup startup(
        *store, ProgramFolder(), [&session] { return session.Ending(); }, commandLineTest);
    if (resultsFolder) startup.KeepRecordsIn(*resultsFolder);

    vorpex::ui::TForm1 form1(links, firstArgument, &startup, runOptions);  // runs FormCreate
    vorpex::ui::TForm2 form2(links, &form1);
    vorpex::ui::TForm3 form3(links, &form1);
    form1.SetDialogs(&form2, &form3);

    switch (vorpex::platform::StartupShowRequest()) {
        case vorpex::platform::ShowRequest::Maximised:
            form1.Maximise();
            form1.show();
            break;
        case vorpex::platform::ShowRequest::MinimisedNoActivate:
            form1.setAttribute(Qt::WA_ShowWithoutActivating);
            form1.showMinimized();
            break;
        case vorpex::platform::ShowRequest::Normal:
            form1.show();
            break;
    }
    return application.exec();
}
