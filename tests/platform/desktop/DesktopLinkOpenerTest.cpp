// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "platform/desktop/DesktopLinkOpener.h"
#include "tests/support/qt/Application.h"

namespace vorpex::platform {
namespace {

// Stands in for the browser and the mail program: QDesktopServices passes it the addresses it
// would otherwise open, and the test compares the collected list, in order, with what was given to
// DesktopLinkOpener.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QStringList opened;
  public slots:
    void Catch(const QUrl& url) { opened << url.toString(); }
};

#ifndef _WIN32
TEST(DesktopLinkOpener, HandsWebAndMailAddressesToTheDesktop) {
    testing::App();
    UrlCatcher catcher;
    // The slot is looked up by its name at run time, so renaming Catch would still compile.
    QDesktopServices::setUrlHandler("https", &catcher, "Catch");
    QDesktopServices::setUrlHandler("mailto", &catcher, "Catch");

    DesktopLinkOpener opener;
    opener.Open("https://example.org/vorpex?a=1&b=2");
    opener.Open("mailto:support@example.org");
    // Handlers are registered for the whole process, so they are taken out before another test
    // runs.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");

    EXPECT_EQ(catcher.opened,
              (QStringList{"https://example.org/vorpex?a=1&b=2", "mailto:support@example.org"}));
}
#endif

}  // namespace
}  // namespace vorpex::platform

#include "DesktopLinkOpenerTest.moc"
