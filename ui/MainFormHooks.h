// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorpex {
struct RunLog;
}

namespace vorpex::ui {

class TForm1;

// What the program's start-up adds to the main window's creation and closing: the
// saved placement and the default test. Kept outside ui/ so the window does not know
// where settings live.
class MainFormHooks {
  public:
    virtual ~MainFormHooks() = default;
    // Body of FormCreate, run once the window's controls exist and before it is first
    // shown. A failure is thrown; the window shows it in the error box and runs on.
    virtual void FormCreate(TForm1& form) = 0;
    // Body of FormClose for a real close of the window. A failure is thrown; the window
    // shows it in the error box and stays open.
    virtual void FormClose(TForm1& form) = 0;
    // A run has finished and its results are on screen. A failure is thrown; the window
    // shows it in the error box, and the results stay.
    virtual void RunFinished(TForm1& /*form*/, const RunLog& /*log*/) {}
    // False spares building the log when nothing keeps it.
    virtual bool WantsRunLog() const { return true; }
};

}  // namespace vorpex::ui
