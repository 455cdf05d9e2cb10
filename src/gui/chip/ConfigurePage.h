// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/ChipConfiguration.h"

#include <QFrame>

#include <optional>

class PortDevices;
class ModalRunner;
class NumberConverter;
class Dialogs;
class ChoiceBox;
class QLabel;
class QPushButton;
class TDdsChip;
class TEnterEdit;
class RadioGroup;

// The page on which the user describes the hardware: the printer port (taking effect on the
// click) and the chip's model, quartz, accumulator bits, divider or multiplier, the frequency
// plan of each register and the keying line (taking effect only with "Configure now"; leaving
// the page drops edits not applied). A field the chosen model fixes shows the fixed value and
// takes no typing.
class ConfigurePage : public QFrame {
    Q_OBJECT
public:
    ConfigurePage(TDdsChip &chip, PortDevices &ports, const NumberConverter &numbers, Dialogs &dialogs,
                  ModalRunner &modal, QWidget *parent = nullptr);

    // The page's fields and labels show the chip's configuration from now on.
    void linkChip();
    // Adds the entries "LPT1" and "LPT2": the group is built without entries and gets them at
    // start-up.
    void addPortEntries();

    void takeSnapshot();
    void restoreSnapshot();
    void showPortDevices();

    // The printer port by its index (0 for LPT1); choosing another one takes effect as the
    // user's click does.
    int portIndex() const;
    void choosePort(int index);
    // The divider or multiplier by its index (0 divides, 1 multiplies, -1 neither), as typed:
    // it takes effect with Configure now.
    void showDivMul(int index);
    // The keying line as the chip has it (0 for none, else the data bit 4 to 7), as chosen: it
    // takes effect with Configure now.
    void showKeyingBit(int bit);

    // Whether the model and the port chosen on the page can carry a keying line.
    bool keyingLineCarried() const;

    void RadioGroupLPTClick();
    void ButConfigNowClick();
    void calibrateQuartz();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Snapshot {
        QString SavedQuartzText;
        QString SavedBitsText;
        QString SavedDividerText;
        int SavedDivMulIndex = -1;
        QString savedOffsetText[2];
        QString savedMultiplierText[2];
        bool savedInverted[2] = {false, false};
        int savedModelIndex = 0;
        int savedKeyingIndex = 0;
    };

    void buildChipSettings(QWidget *panel);
    void buildPlans(QWidget *panel);
    void buildKeyingChoice();
    void buildModelChoice();
    ChipModel chosenModel() const;
    void showKeyingChoice();
    // The configuration as typed; nothing, after a message, when a value cannot be read.
    std::optional<ChipConfiguration> typedConfiguration() const;
    // The fields the chosen model fixes show its values and take no typing; the others get back
    // what they held before a model fixed them.
    void showModelFixes();
    void showPlans();
    // The plans as typed; nothing, after a message, when a value is no number or out of range.
    std::optional<FrequencyPlans> typedPlans() const;
    void refuseField(TEnterEdit *field, const QString &name, const QString &why) const;
    static void refocus(TEnterEdit *field);

    RadioGroup *m_portChoice;
    TEnterEdit *m_quartzField;
    TEnterEdit *m_bitsField;
    RadioGroup *m_divMulChoice;
    TEnterEdit *m_dividerField;
    QLabel *m_clockLabel;
    QLabel *m_hardwareMinLabel;
    QLabel *m_hardwareMaxLabel;
    QPushButton *m_configureButton;
    QLabel *m_portDevices;
    // The frequency plans, by register: index 0 for Freq1, 1 for Freq0.
    QPushButton *m_signButtons[2];
    TEnterEdit *m_offsetFields[2];
    TEnterEdit *m_multiplierFields[2];
    QPushButton *m_calibrateButton;
    ChoiceBox *m_modelChoice;
    ChoiceBox *m_keyingChoice;
    // What the bits and divider fields held before a model fixed them.
    QString m_freeBitsText;
    QString m_freeDividerText;
    int m_freeDivMulIndex = 0;

    TDdsChip &m_chip;
    PortDevices &m_ports;
    const NumberConverter &m_numbers;
    Dialogs &m_dialogs;
    ModalRunner &m_modal;
    Snapshot m_snapshot;
};
