// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The note's text, a notification inside the status bar.
class SpokenText : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// A status line that a screen reader speaks and nobody sees: each say() is read out once,
// whatever has the focus. Qt 6.4 has no call that makes a screen reader speak; Orca speaks a
// notification inside a status bar when it is shown, so the note shows its text anew. Where Qt
// has the announcement call, the note makes it.
class SpokenNote : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNote(QWidget *window);

    void say(const QString &text);
    // The notification whose name is the text said last.
    QWidget *text() const { return m_text; }

private:
    SpokenText *m_text;
};

