// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

// The slider's scroll bar. The arrow and page keys move it towards their own direction (Left,
// Up and Page Up towards the minimum; Right, Down and Page Down towards the maximum; Home and
// End to the ends), where Qt's horizontal bar turns Left and Right round. A modal window that
// opens ends a press in the bar silently, so that an auto-repeating press cannot go on behind it.
// The wheel and the middle button move nothing. With the focus it marks its thumb, which the style
// leaves unmarked. A screen reader is told a value of the program's choice, such as the
// frequency its position stands for, rather than the position.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // The value told for the position, within its range, and the smallest change it shows.
    void setSpokenValue(double value, double minimum, double maximum, double increment);
    double spokenValue() const { return m_spokenValue; }
    double spokenMinimum() const { return m_spokenMinimum; }
    double spokenMaximum() const { return m_spokenMaximum; }
    double spokenIncrement() const { return m_spokenIncrement; }
    // Moves to the position of a spoken value as a move of the user's does.
    void moveToSpokenValue(double value);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void endPress();

    double m_spokenValue = 0;
    double m_spokenMinimum = 0;
    double m_spokenMaximum = 0;
    double m_spokenIncrement = 1;
};
