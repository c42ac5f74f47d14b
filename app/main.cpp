// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/MainWindowStartup.h"
#include "app/ProgramOptions.h"
#include "app/QtTranslations.h"
#include "engine/run/RandomSource.h"
#include "platform/cmdline/CommandLine.h"
#include "platform/cmdline/ProgramText.h"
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

// Starts the program: parses the command line, answers help and version requests without Qt, then
// builds the application, its services and the three forms, and runs the event loop. The forms and
// the start-up hooks are handed references and pointers to locals of main, so declaration order
// matters: what is used is declared before its user and destroyed after it.
constexpr const char* kTitle = "Универсальный ворпекс!";

// The fallback asks Qt for the application's folder, which needs a QCoreApplication, so call this
// only once the application exists.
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
    const std::string firstArgument = vorpex::platform::FirstCommandLineArgument(argc, argv);
    // Before start-up enters another folder: a relative name means the folder the user
    // started from.
    std::error_code noFolder;
    // Stays empty when parsing throws; that is how the code below tells a bad command line from a
    // good one.
    std::optional<vorpex::app::ProgramOptions> options;
    std::string optionError;
    try {
        options =
            vorpex::app::ParseProgramOptions(vorpex::platform::CommandLineArguments(argc, argv),
                                             std::filesystem::current_path(noFolder));
    } catch (const vorpex::app::ProgramOptionError& error) {
        // Only stored for now: the error box needs the QApplication, which is created further
        // down.
        optionError = error.what();
    }
    // Without a display as well.
    if (options && (options->help || options->version)) {
        const std::string text =
            options->help ? vorpex::app::ProgramHelpText() : vorpex::app::ProgramVersionText();
        // The exit code tells a script whether the text was written: 0 if so, 1 if not.
        return vorpex::platform::WriteProgramText(text, kTitle) ? 0 : 1;
    }

    // Qt is given none of the arguments: its own options (-style, -platform, -reverse...)
    // would take test names for themselves.
    int qtArgc = 1;
    // argv may come without a program name, and Qt expects one. The name is a local array because
    // Qt takes writable characters, and Qt requires both the count and the array to outlive the
    // application.
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    char programName[] = "vorpex";
    if (qtArgv[0] == nullptr) qtArgv[0] = programName;
    QApplication application(qtArgc, qtArgv);
    vorpex::ui::SetApplicationTitle(QString::fromUtf8(kTitle));
    if (!options) {
        vorpex::ui::ShowErrorBox(QString::fromStdString(optionError));
        // Distinct from the 1 given when help or version text cannot be written.
        return 2;
    }
    vorpex::SystemRandomSource random;  // one source for all that is drawn
    vorpex::RunOptions runOptions;
    // A null source leaves the order as it is in the file; the same holds for the question order
    // below.
    runOptions.answerOrder = options->shuffle ? &random : nullptr;
    runOptions.review = options->review;
    runOptions.questionOrder = options->shuffleQuestions ? &random : nullptr;
    runOptions.timeLimitMinutes = options->minutes;
    QApplication::setWindowIcon(vorpex::ui::ProgramIcon());
    // The standard buttons and the open dialog speak Russian like the rest.
    QTranslator qtTexts;
    // The result is ignored on purpose: without the translations the program still runs, with
    // English buttons.
    vorpex::app::InstallQtTranslations(qtTexts);

    vorpex::platform::DesktopLinkOpener links;
    const std::unique_ptr<vorpex::platform::RegistryStore> store =
        vorpex::platform::CreateUserRegistryStore();
    const vorpex::platform::SessionEnd session;
    // The lambda holds session by reference and is called when the form closes, so session has to
    // outlive startup's last use.
    vorpex::app::MainWindowStartup startup(
        *store, ProgramFolder(), [&session] { return session.Ending(); }, options->testFile);
    // Must precede the first finished run, since only runs after this call are recorded.
    if (options->resultsFolder) startup.KeepRecordsIn(*options->resultsFolder);

    vorpex::ui::TForm1 form1(links, firstArgument, &startup, runOptions);  // runs FormCreate
    vorpex::ui::TForm2 form2(links, &form1);
    vorpex::ui::TForm3 form3(links, &form1);
    // The dialogs take form1 in their constructors, so they can be handed to it only afterwards,
    // and this is done before the window is shown.
    form1.SetDialogs(&form2, &form3);

    switch (vorpex::platform::StartupShowRequest()) {
        case vorpex::platform::ShowRequest::Maximised:
            // Applied on top of the placement FormCreate restored, so a request to start maximised
            // wins over a stored normal size.
            form1.Maximise();
            form1.show();
            break;
        case vorpex::platform::ShowRequest::MinimisedNoActivate:
            // Qt reads this attribute when the window is shown, so it has to be set first.
            form1.setAttribute(Qt::WA_ShowWithoutActivating);
            form1.showMinimized();
            break;
        case vorpex::platform::ShowRequest::Normal:
            form1.show();
            break;
    }
    return application.exec();
}
