// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FixedDialog.h"

class QFrame;
class QLabel;

namespace vorpex::platform {
class LinkOpener;
}

namespace vorpex::ui {

class LinkLabel;

// "О программе...": the program, its maker and the links to them.
class TForm2 : public FixedDialog {
    Q_OBJECT
  public:
    // Keeps a reference to links, so the opener must outlive the dialog.
    explicit TForm2(platform::LinkOpener& links, QWidget* parent = nullptr);

    // The move and leave handlers work in pairs, one pair for each link: a move underlines it, a
    // leave clears it. They need the contents to be built.
    void Label6MouseMove();
    void Label7MouseMove();
    void Label8MouseMove();
    void Label6MouseLeave();
    void Label7MouseLeave();
    void Label8MouseLeave();
    void Label6Click();
    void Label7Click();
    void Label8Click();

  protected:
    // Creates the child widgets, which the constructor leaves out; an override that can run
    // earlier must check Built() first, as hideEvent does.
    void BuildContents() override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Both helpers take left and top from inside Panel1's frame and return a label that Panel1
    // owns.
    QLabel* AddLabel(const char* name, const QString& text, int left, int top, const QFont& font);
    LinkLabel* AddLink(const char* name, const QString& text, int left, int top);

    platform::LinkOpener& links_;
    QFrame* Panel1 = nullptr;  // and all below: built by BuildContents()
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    LinkLabel* Label6 = nullptr;
    LinkLabel* Label7 = nullptr;
    LinkLabel* Label8 = nullptr;
};

}  // namespace vorpex::ui
