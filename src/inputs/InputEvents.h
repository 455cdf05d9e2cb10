#pragma once

#include <Qt>

class QKeyEvent;

// True when the key event produces the carriage-return character (Return, keypad Enter,
// or any other combination that types character 13).
bool producesCarriageReturn(const QKeyEvent *event);

// True when the focus moved between controls of the window; false when it moved only because
// the window itself lost or regained activation (a message box, a menu, another window).
bool isFocusMoveWithinWindow(Qt::FocusReason reason);
