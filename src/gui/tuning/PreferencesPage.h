// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include <array>

class ChoiceBox;
class TEnterEdit;
class QCheckBox;
class QLabel;
class RadioGroup;

// The third page: the sweep delays by step size, the Up/Down mode, remote control and the
// language.
class PreferencesPage : public QFrame {
    Q_OBJECT
public:
    // SpeedEdit1 to SpeedEdit4, for steps below 0.1, below 1, below 10 and from 10 kHz on.
    static constexpr int DelayFields = 4;

    // The decimal mark is the one the frequencies are shown with.
    explicit PreferencesPage(QChar decimalSeparator, QWidget *parent = nullptr);

    QString delayText(int field) const;
    void showDelayText(int field, const QString &text);

    // The index of the Up/Down mode selected, -1 for none.
    int upDownMode() const;
    // Selecting another mode reports it, as the user's choice does.
    void selectUpDownMode(int index);

    bool remoteEnabled() const;
    // Shown without reporting a change.
    void showRemoteEnabled(bool enabled);
    QString remotePortText() const;
    void showRemotePort(const QString &text);
    void showRemoteStatus(const QString &status);

    // The language chosen, as the settings file holds it ("system" or a language's code).
    QString language() const;
    // The choice the program started with; a value no language has shows as the system's.
    void showLanguage(const QString &setting);

signals:
    void upDownModeSelected(int index);
    // Remote control was switched on or off, or a port was typed with Enter or left.
    void remoteSwitched(bool enabled);
    void remotePortEntered();

private:
    std::array<TEnterEdit *, DelayFields> m_delayFields;
    RadioGroup *m_upDownMode;
    QCheckBox *m_remoteSwitch;
    TEnterEdit *m_remotePort;
    QLabel *m_remoteStatus;
    ChoiceBox *m_languageChoice = nullptr;
    QLabel *m_languageNote = nullptr;
    int m_startIndex = 0;

    void buildLanguageChoice();
};
