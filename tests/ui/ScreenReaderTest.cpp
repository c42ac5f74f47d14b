// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows: names, roles and the actions it can take.
#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <vector>

#include "tests/ui/MainWindowFixture.h"
#include "ui/BuildSettings.h"
#include "ui/PictureButton.h"

namespace vorpex::ui::testing {
namespace {

class ScreenReaderTest : public MainWindowTest {
  protected:
    // Hands out a reference, so a null interface has to stop the run here. A gtest ASSERT would
    // not compile in a function that returns a value.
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
        // An ASSERT leaves only this helper, before the null pointer is used; the calling test
        // goes on with its next line.
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
};

// What a reader hears, in order, while it listens: each event with its object's name then.
class Heard {
  public:
    struct Event {
        QAccessible::Event type;
        QString object, item;
    };
    Heard() {
        // Qt tells a reader anything only once the desktop's accessibility bus has
        // answered; the reader lane runs one (tests/ui/reader-session.sh), elsewhere there is
        // nothing to wait for.
        QElapsedTimer waited;
        waited.start();
        while (MustListen() && !QAccessible::isActive() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        heard_ = this;
        previous_ = QAccessible::installUpdateHandler(&Hear);
    }
    ~Heard() {
        QAccessible::installUpdateHandler(previous_);
        heard_ = nullptr;
    }
    // Whether anything can be heard here; only the reader lane must have it.
    static bool Listening() { return QAccessible::isActive(); }
    static bool MustListen() { return qEnvironmentVariableIsSet("VORPEX_READER_LANE"); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    // The first event of that type on that object, or -1.
    int First(QAccessible::Event type, const QString& object) const {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].type == type && events[i].object == object) return static_cast<int>(i);
        }
        return -1;
    }
    std::vector<Event> events;

  private:
    static void Hear(QAccessibleEvent* event) {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(event->object());
        QAccessibleInterface* item = event->child() >= 0 ? event->accessibleInterface() : nullptr;
        if (object == nullptr) return;
        heard_->events.push_back({event->type(), object->text(QAccessible::Name),
                                  item != nullptr ? item->text(QAccessible::Name) : QString()});
    }
    static inline Heard* heard_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(ScreenReaderTest, TheMainWindowIsAFrame) {
    Create();
    EXPECT_EQ(Accessible(*form).role(), QAccessible::Window);
    EXPECT_EQ(Name(*form), form->windowTitle());
}

TEST_F(ScreenReaderTest, TheNewQuestionIsHeardBeforeTheFocusLandsOnAnAnswer) {
    Create("/not");
    LoadTest(kThreeQuestions);
    for (const char* question : {"Второй?", "Третий?"}) {
        SCOPED_TRACE(question);
        Pick(1);
        Heard heard;
        if (!Heard::Listening()) {
            ASSERT_FALSE(Heard::MustListen()) << "no accessibility bus answered";
            GTEST_SKIP() << "no accessibility bus: run by the desktop lane";
        }
        PressKey(Qt::Key_Return);
        // Only the list with the focus tells of its keyboard item.
        EXPECT_EQ(heard.First(QAccessible::Focus, QStringLiteral("Правильный ответ")), -1);
        const int named = heard.First(QAccessible::NameChanged, QString::fromUtf8(question));
        const int focused = heard.First(QAccessible::Focus, QStringLiteral("Варианты ответа"));
        ASSERT_GE(named, 0);
        ASSERT_GE(focused, 0);
        EXPECT_LT(named, focused);
        EXPECT_EQ(heard.events[static_cast<std::size_t>(focused)].item, QStringLiteral("да"));
    }
}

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
    // Showing it again makes sure the dialog is on screen before "Закрыть" is activated, so the
    // final check can only pass through that link.
    about->show();
    ExpectLink(Find<QWidget>(*about, "Label8"));  // "Закрыть"
    EXPECT_FALSE(about->isVisible());
}

TEST_F(ScreenReaderTest, TheResultsPageTakesTheFocusAndSaysTheGrade) {
    Create("/not");
    // The only question is also the last, and its right answer is in row 0, so one Next leads
    // straight to the results page.
    LoadTest(QStringLiteral("Вопрос?\r\nда+\r\nнет\r\n"));
    Pick(0);
    Press(NextButton());
    ASSERT_EQ(Page(), 1);
    // Asks the application for the focus instead of naming a control, so the test requires only
    // that the focused control speaks the grade.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(Name(*focused).contains(Value("Ocenka"))) << Name(*focused).toStdString();
    EXPECT_TRUE(Accessible(*focused).text(QAccessible::Description).contains(QStringLiteral("1")));
}

}  // namespace
}  // namespace vorpex::ui::testing
