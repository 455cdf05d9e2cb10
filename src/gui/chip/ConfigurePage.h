#pragma once

#include <QFrame>

class LptPorts;
class NumberConverter;
class Dialogs;
class QLabel;
class QPushButton;
class TDdsChip;
class TEnterEdit;
class TRadioGroup;

// The page on which the user describes the hardware: the printer port (taking effect on the
// click) and the chip's quartz, accumulator bits and divider or multiplier (taking effect
// only with "Configure now"; leaving the page drops edits not applied).
class ConfigurePage : public QFrame {
    Q_OBJECT
public:
    ConfigurePage(TDdsChip &chip, LptPorts &ports, const NumberConverter &numbers, Dialogs &dialogs,
                  QWidget *parent = nullptr);

    // Links the chip's displays to this page's fields and labels.
    void linkChip();
    // Adds the entries "LPT1" and "LPT2"; the design holds none.
    void addPortEntries();

    void takeSnapshot();
    void restoreSnapshot();
    void showPortDevices();

    TRadioGroup *RadioGroupLPT;
    TEnterEdit *EditQuartz;
    TEnterEdit *EditBits;
    TRadioGroup *RadioDivMul;
    TEnterEdit *EditDivider;
    QLabel *LabelClock;
    QLabel *LabelHardwareMin;
    QLabel *LabelHardwareMax;
    QPushButton *ButConfigNow;
    QLabel *LabelPortDevices;

    void RadioGroupLPTClick();
    void ButConfigNowClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Snapshot {
        QString SavedQuartzText;
        QString SavedBitsText;
        QString SavedDividerText;
        int SavedDivMulIndex = -1;
    };

    void buildChipSettings(QWidget *panel);

    TDdsChip &chip;
    LptPorts &ports;
    const NumberConverter &numbers;
    Dialogs &dialogs;
    Snapshot snapshot;
};
