#pragma once

#include "inputs/InputEvents.h"

#include <QComboBox>

// An editable combo box that reports the Enter key typed into its edit part (OnKbEnter)
// before handing it on, every key going down (OnKeyDown), a pick from its list (OnClick) and
// the loss of the focus (OnExit).
// Typed texts never become items of the list.
class TEnterComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TEnterComboBox(QWidget *parent = nullptr);

    // Limits typing only: a longer text set by the program is shown whole.
    void setMaxLength(int length);

signals:
    void OnKbEnter(QObject *sender);
    void OnClick(QObject *sender);
    void OnExit(QObject *sender);
    void OnKeyDown(QObject *sender, int key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    FocusTracker focus;
};
