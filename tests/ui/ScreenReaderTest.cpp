// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows: names, roles and the actions it can take.
#include <QAccessible>

#include "tests/ui/MainWindowFixture.h"
#include "ui/BuildSettings.h"
#include "ui/PictureButton.h"

namespace vorpex::ui::testing {
namespace {

class ScreenReaderTest : public MainWindowTest {
  protected:
    static QAccessibleInterface& Accessible(QWidget& control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
        if (accessible == nullptr) qFatal("no accessible interface");
        return *accessible;
    }
    static QString Name(QWidget& control) { return Accessible(control).text(QAccessible::Name); }
    // A link: its role, and its press action does what a click does.
    static void ExpectLink(QWidget& control) {
        QAccessibleInterface& accessible = Accessible(control);
        EXPECT_EQ(accessible.role(), QAccessible::Link);
        QAccessibleActionInterface* actions = accessible.actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
};

TEST_F(ScreenReaderTest, TheListsAreNamed) {
    Create();
    EXPECT_EQ(Name(Answers()), QStringLiteral("Варианты ответа"));
    EXPECT_EQ(Name(wrong->List()), QStringLiteral("Правильный ответ"));
}

TEST_F(ScreenReaderTest, TheHeaderPictureIsALinkNamedForWhatItDoes) {
    Create();
    auto& picture = Control<PictureButton>("Image3");
    EXPECT_EQ(Name(picture), QStringLiteral("Сайт разработчика"));
    ExpectLink(picture);
    EXPECT_EQ(links.opened, std::vector<QString>{QString::fromUtf8(build::kMakerUrl)});
}

TEST_F(ScreenReaderTest, TheAboutDialogsThreeLinksCanBeActivated) {
    Create();
    about->show();
    ExpectLink(Find<QWidget>(*about, "Label6"));
    ExpectLink(Find<QWidget>(*about, "Label7"));
    EXPECT_EQ(links.opened, (std::vector<QString>{QString::fromUtf8(build::kMakerUrl),
                                                  QStringLiteral("mailto:") +
                                                      QString::fromUtf8(build::kSupportEmail)}));
    about->show();
    ExpectLink(Find<QWidget>(*about, "Label8"));  // "Закрыть"
    EXPECT_FALSE(about->isVisible());
}

TEST_F(ScreenReaderTest, TheResultsPageTakesTheFocusAndSaysTheGrade) {
    Create("/not");
    LoadTest(QStringLiteral("Вопрос?\r\nда+\r\nнет\r\n"));
    Pick(0);
    Press(NextButton());
    ASSERT_EQ(Page(), 1);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(Name(*focused).contains(Value("Ocenka"))) << Name(*focused).toStdString();
    EXPECT_TRUE(Accessible(*focused).text(QAccessible::Description).contains(QStringLiteral("1")));
}

}  // namespace
}  // namespace vorpex::ui::testing
