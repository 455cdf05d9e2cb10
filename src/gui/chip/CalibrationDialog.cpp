// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/chip/CalibrationDialog.h"

#include "core/Dialogs.h"
#include "core/chip/DdsChip.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *frequencyField(const QString &name, const QString &hint, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setToolTip(hint);
    field->setMaxLength(12);
    return field;
}

} // namespace

CalibrationDialog::CalibrationDialog(const TDdsChip &chip, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_chip(chip), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("CalibrationDialog"));
    setWindowTitle(tr("Calibrate"));

    m_setFrequency = frequencyField(QStringLiteral("EditSetFrequency"),
                                    tr("The frequency the chip was set to"), this);
    // What the output carries now: the one that is measured.
    m_setFrequency->setText(m_chip.FreqToStr(m_chip.outputChipFrequency()));
    m_measured = frequencyField(QStringLiteral("EditMeasured"),
                                tr("The frequency a counter or a zero beat shows"), this);
    m_correctionLabel = new QLabel(this);
    m_correctionLabel->setObjectName(QStringLiteral("LabelCorrection"));
    // Room for the widest correction, so that the dialog keeps its size while one types.
    m_correctionLabel->setMinimumWidth(m_correctionLabel->fontMetrics().horizontalAdvance(
        tr("%1 kHz (%2%3 ppm)")
            .arg(QStringLiteral("900000,000"), QString(), QStringLiteral("-1000,000"))));

    auto *fields = new QFormLayout;
    fields->addRow(tr("Chip set to (kHz)"), m_setFrequency);
    fields->addRow(tr("Measured (kHz)"), m_measured);
    fields->addRow(tr("Corrected quartz"), m_correctionLabel);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("ButtonOK"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("ButtonCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_setFrequency, &QLineEdit::textChanged, this, &CalibrationDialog::showCorrection);
    connect(m_measured, &QLineEdit::textChanged, this, &CalibrationDialog::showCorrection);
    connect(m_okButton, &QPushButton::clicked, this, &CalibrationDialog::acceptCorrection);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    showCorrection();
    m_measured->setFocus(); // the set frequency is filled in already
}

QuartzCalibration CalibrationDialog::calibration() const
{
    return QuartzCalibration::compute(m_chip.Quartz(), m_setFrequency->text(), m_measured->text(),
                                      m_chip.decimalSeparator());
}

void CalibrationDialog::showCorrection()
{
    const QuartzCalibration result = calibration();
    if (!result.correction) {
        m_correctionLabel->clear();
        return;
    }
    const QString ppm = m_chip.FreqToStr(result.correction->ppm);
    m_correctionLabel->setText(
        tr("%1 kHz (%2%3 ppm)")
            .arg(m_chip.FreqToStr(result.correction->quartz),
                 ppm.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("+"), ppm));
}

// A refused entry is reported and the dialog stays open, so that it can be put right.
void CalibrationDialog::acceptCorrection()
{
    const QuartzCalibration result = calibration();
    if (!result.correction) {
        m_dialogs.showError(result.refusal);
        return;
    }
    m_confirmed = *result.correction;
    accept();
}
