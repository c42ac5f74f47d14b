// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FixedDialog.h"

class QLabel;
class QPushButton;

namespace vorpex::platform {
class LinkOpener;
}

namespace vorpex::ui {

class EtchedLine;
class HtmlListBox;

// "Ошибка выбора!": shows the right answer after a wrong pick. It has no logic of its own:
// the main window fills the list and shows it.
class TForm3 : public FixedDialog {
    Q_OBJECT
  public:
    explicit TForm3(platform::LinkOpener& links, QWidget* parent = nullptr);

    HtmlListBox& List();

    void Button1Click();

  protected:
    void BuildContents() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    platform::LinkOpener& links_;
    EtchedLine* Bevel1 = nullptr;  // and all below: built by BuildContents()
    QLabel* Label1 = nullptr;
    HtmlListBox* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace vorpex::ui
