#pragma once

#include <Qt>

class QKeyEvent;

// True when the key event produces the carriage-return character (Return, keypad Enter,
// or any other combination that types character 13).
bool producesCarriageReturn(const QKeyEvent *event);

// Whether a control has the focus as its window's user sees it. The window losing and
// regaining activation (a message box, a menu, another window, closing) moves no focus
// between the window's controls, so it is neither a loss nor a gain.
class FocusTracker {
public:
    // True when the control gained the focus it did not have.
    bool gained();
    // True when the focus moved from the control to another one.
    bool lost(Qt::FocusReason reason);

private:
    bool focused = false;
};
