#pragma once

#include <QDialog>

class QFrame;
class QLabel;

namespace vorpex::platform {
class LinkOpener;
}

namespace vorpex::ui {

class LinkLabel;

// "О программе...": the program, its maker and the links to them.
class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(platform::LinkOpener& links, QWidget* parent = nullptr);

    // Modal; opens centred on the owner the first time and where it was left after that.
    void ShowModal(const QWidget& owner);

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
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildContents();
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
    bool placed_ = false;
};

}  // namespace vorpex::ui
