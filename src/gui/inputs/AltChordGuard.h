// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// After Alt and a letter have reached a mnemonic, the Alt key alone does not open the menu bar.
// Qt holds the keys back while a screen reader looks at them and sends them on afterwards: the
// Alt press then comes again after the mnemonic has moved the focus, and its release would take
// the keyboard to the menu bar.
class AltChordGuard : public QObject {
    Q_OBJECT
public:
    explicit AltChordGuard(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_chordUsed = false;
};
