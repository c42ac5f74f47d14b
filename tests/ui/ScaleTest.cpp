// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at the desktop's scale factor (QT_SCALE_FACTOR: the test runs once for each
// of 1, 1.25, 1.5, 1.75 and 2), read from the pixels: every border drawn, nothing cut.
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "tests/ui/MainWindowFixture.h"
#include "ui/Contrast.h"
#include "ui/LinkLabel.h"

namespace vorpex::ui::testing {
namespace {

// The pixels of the window's shot that a control touches.
QRect DeviceRect(const QWidget& control, const QWidget& window, qreal scale) {
    const QPointF origin = QPointF(control.mapTo(&window, QPoint(0, 0))) * scale;
    const QSizeF size = QSizeF(control.size()) * scale;
    const int left = static_cast<int>(std::floor(origin.x()));
    const int top = static_cast<int>(std::floor(origin.y()));
    const int right = static_cast<int>(std::ceil(origin.x() + size.width())) - 1;
    const int bottom = static_cast<int>(std::ceil(origin.y() + size.height())) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool Differs(QRgb a, QRgb b) {
    return ContrastRatio(QColor(a), QColor(b)) >= 1.2;
}

// From the middle of a framed box outwards, the first pixel on each side that is not the
// box's inside; each must be inside the box and, for a plain frame, the four alike.
void ExpectFramed(const QImage& shot, const QRect& box, const char* what, bool plain = true) {
    const QPoint centre = box.center();
    const QRgb inside = shot.pixel(centre);
    struct Side {
        const char* name = nullptr;
        QPoint step;
    };
    const Side sides[] = {
        {"top", {0, -1}}, {"bottom", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    std::vector<QRgb> frame;
    for (const Side& side : sides) {
        QPoint at = centre;
        while (box.contains(at) && !Differs(shot.pixel(at), inside)) at += side.step;
        if (!box.contains(at)) {
            ADD_FAILURE() << what << ": no " << side.name << " border";
            continue;
        }
        frame.push_back(shot.pixel(at));
    }
    for (const QRgb colour : frame) {
        if (plain) {
            EXPECT_FALSE(Differs(colour, frame.front())) << what << ": a border of another colour";
        }
    }
}

// The ink of a text drawn alone, unclipped, in the control's font and flags, at the
// window's scale, in device pixels from the corner of its box; all of it must lie in the box.
void ExpectFits(const QString& text, const QFont& font, int flags, const QRect& box, qreal scale,
                const QWidget& control) {
    constexpr int kRoom = 20;
    QImage canvas((box.size() + QSize(2 * kRoom, 2 * kRoom)) * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(kRoom, kRoom), box.size()), flags, text);
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (qGray(canvas.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isNull()) << text.toStdString();
    const int room = static_cast<int>(std::round(kRoom * scale));
    const QRect inBox(0, 0, static_cast<int>(std::round(box.width() * scale)),
                      static_cast<int>(std::round(box.height() * scale)));
    EXPECT_TRUE(inBox.contains(ink.translated(-room, -room)))
        << control.objectName().toStdString() << " \"" << text.toStdString() << "\": ink "
        << ink.translated(-room, -room).x() << "," << ink.translated(-room, -room).y() << " "
        << ink.width() << "x" << ink.height() << " in a box of " << inBox.width() << "x"
        << inBox.height();
}

class ScaleTest : public MainWindowTest {
  protected:
    static QImage Shot(QWidget& window) {
        QApplication::processEvents();
        return window.grab().toImage();
    }
    // Every visible label and push button of the window: inside the window, its text
    // within its box, and each button framed on all four sides.
    static void ExpectNothingCut(QWidget& window) {
        const QImage shot = Shot(window);
        const qreal scale = window.devicePixelRatioF();
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&window)) continue;
            const QRect device = DeviceRect(*control, window, scale);
            if (const auto* label = qobject_cast<QLabel*>(control)) {
                if (label->text().isEmpty()) continue;
                EXPECT_TRUE(shot.rect().contains(device)) << label->text().toStdString();
                const int wrap = label->wordWrap() ? int{Qt::TextWordWrap} : 0;
                ExpectFits(label->text(), label->font(),
                           static_cast<int>(label->alignment()) | wrap, label->contentsRect(),
                           scale, *label);
            } else if (const auto* button = qobject_cast<QPushButton*>(control)) {
                EXPECT_TRUE(shot.rect().contains(device)) << button->text().toStdString();
                ExpectFits(button->text(), button->font(), Qt::AlignCenter | Qt::TextShowMnemonic,
                           button->rect().adjusted(2, 2, -2, -2), scale, *button);
                ExpectFramed(shot, device, button->text().toUtf8().constData(), false);
            }
        }
    }
};

TEST_F(ScaleTest, TheMainWindowsBordersAndTextsAllShow) {
    Create();
    LoadTest(kTwoQuestions);
    ASSERT_EQ(form->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    ExpectNothingCut(*form);
    const QImage shot = Shot(*form);
    ExpectFramed(shot, DeviceRect(Answers(), *form, form->devicePixelRatioF()), "answers list");
}

TEST_F(ScaleTest, TheWrongAnswerDialogsListAndButtonShowWhole) {
    Create();
    LoadTest(kTwoQuestions);
    driver.Then([](QWidget& dialog) {
        ExpectNothingCut(dialog);
        const QImage shot = Shot(dialog);
        auto& list = Find<HtmlListBox>(dialog, "ListBox1");
        ExpectFramed(shot, DeviceRect(list, dialog, dialog.devicePixelRatioF()), "right answer");
        dialog.close();
    });
    Press(NextButton());
}

TEST_F(ScaleTest, TheAboutDialogsTextsShowWhole) {
    Create();
    driver.Then([](QWidget& dialog) {
        ExpectNothingCut(dialog);
        QTest::mouseClick(&Find<LinkLabel>(dialog, "Label8"), Qt::LeftButton);
    });
    Press(AboutButton());
}

}  // namespace
}  // namespace vorpex::ui::testing
