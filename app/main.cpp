#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <filesystem>
#include <memory>

#include "MainWindowStartup.h"
#include "platform/CommandLine.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/ShowRequest.h"
#include "platform/UserRegistryStore.h"
#include "ui/ErrorBox.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace {

std::filesystem::path ProgramFolder() {
    const QByteArray folder = QCoreApplication::applicationDirPath().toUtf8();
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(folder.constData()),
                                               static_cast<std::size_t>(folder.size())));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    vorpex::ui::SetApplicationTitle(QStringLiteral("Универсальный ворпекс!"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vorpex/icon.svg")));

    const std::string firstArgument = vorpex::platform::FirstCommandLineArgument();
    vorpex::platform::DesktopLinkOpener links;
    const std::unique_ptr<vorpex::platform::RegistryStore> store =
        vorpex::platform::CreateUserRegistryStore();
    vorpex::app::MainWindowStartup startup(*store, ProgramFolder());
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                     [&startup](QSessionManager&) { startup.SessionEnding(); });

    vorpex::ui::TForm1 form1(links, firstArgument, &startup);  // runs FormCreate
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
