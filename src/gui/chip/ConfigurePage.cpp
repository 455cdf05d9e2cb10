// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/chip/ConfigurePage.h"

#include "core/Dialogs.h"
#include "core/chip/DdsChip.h"
#include "core/chip/PlanReading.h"
#include "core/ports/LatchedText.h"
#include "core/ports/PortDevices.h"
#include "core/tuning/NumberConverter.h"
#include "core/tuning/NumberText.h"
#include "gui/chip/CalibrationDialog.h"
#include "gui/inputs/ChoiceBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/RadioGroup.h"
#include "gui/shell/ModalRunner.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QLabel *caption(const QString &text, QWidget *parent, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->move(x, y);
    return label;
}

QLabel *valueLabel(const QString &name, const QString &hint, QWidget *parent, int x, int y)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setToolTip(hint);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(x, y, 90, 17);
    return label;
}

TEnterEdit *edit(const QString &name, const QString &text, const QString &hint, int maxLength,
                 QWidget *parent, const QRect &geometry)
{
    auto *field = new TEnterEdit(parent);
    field->setObjectName(name);
    field->setText(text);
    field->setToolTip(hint);
    field->setMaxLength(maxLength);
    field->setGeometry(geometry);
    return field;
}

const QString Plus = QStringLiteral("+");
const QString Minus = QString(QChar(0x2212));
QString portDevicesHint()
{
    return ConfigurePage::tr(
        "The devices behind LPT1 and LPT2 (section PORT of the settings file)");
}

} // namespace

ConfigurePage::ConfigurePage(TDdsChip &chip, PortDevices &ports, const NumberConverter &numbers,
                             Dialogs &dialogs, ModalRunner &modal, QWidget *parent)
    : QFrame(parent), m_chip(chip), m_ports(ports), m_numbers(numbers), m_dialogs(dialogs),
      m_modal(modal)
{
    setObjectName(QStringLiteral("PanelConfig"));
    setToolTip(tr("Enter your hardware configuration"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);

    m_portChoice = new RadioGroup(tr("DDS connects to"), this);
    m_portChoice->setObjectName(QStringLiteral("RadioGroupLPT"));
    m_portChoice->setToolTip(tr("Select the printer port the DDS chip is connected to"));
    m_portChoice->setGeometry(8, 8, 110, 64);
    connect(m_portChoice, &RadioGroup::itemSelected, this, &ConfigurePage::RadioGroupLPTClick);
    buildKeyingChoice();

    m_portDevices = new QLabel(this);
    m_portDevices->setObjectName(QStringLiteral("LabelPortDevices"));
    m_portDevices->setGeometry(8, 172, 477, 34);
    m_portDevices->setToolTip(portDevicesHint());

    auto *chipPanel = new QFrame(this);
    chipPanel->setObjectName(QStringLiteral("Panel4"));
    chipPanel->setToolTip(tr("Enter the DDS chips settings"));
    chipPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    chipPanel->setGeometry(126, 8, 359, 132);
    buildChipSettings(chipPanel);
    buildModelChoice();

    // Created left to right, the order the Tab key takes.
    m_calibrateButton = new QPushButton(tr("Calibrate…"), this);
    m_calibrateButton->setObjectName(QStringLiteral("ButCalibrate"));
    m_calibrateButton->setToolTip(
        tr("Correct the quartz from a frequency set and the frequency measured"));
    m_calibrateButton->setGeometry(259, 148, 110, 27);
    m_calibrateButton->setAutoDefault(true);
    connect(m_calibrateButton, &QPushButton::clicked, this, &ConfigurePage::calibrateQuartz);

    m_configureButton = new QPushButton(tr("Configure now"), this);
    m_configureButton->setObjectName(QStringLiteral("ButConfigNow"));
    m_configureButton->setToolTip(tr("Let these settings take effect"));
    m_configureButton->setGeometry(375, 148, 110, 27);
    m_configureButton->setAutoDefault(true); // Enter clicks it while it has the focus
    connect(m_configureButton, &QPushButton::clicked, this, &ConfigurePage::ButConfigNowClick);
}

void ConfigurePage::buildChipSettings(QWidget *panel)
{
    QLabel *quartzCaption = caption(tr("Quartz"), panel, 8, 12);
    m_quartzField =
        edit(QStringLiteral("EditQuartz"), QStringLiteral("55000,000"),
             tr("This frequency operates your dds hardware"), 10, panel, {60, 8, 90, 21});
    quartzCaption->setBuddy(m_quartzField);
    caption(QStringLiteral("kHz"), panel, 154, 12);

    QLabel *bitsCaption = caption(tr("Bits"), panel, 8, 38);
    m_bitsField = edit(QStringLiteral("EditBits"), QStringLiteral("32"),
                       tr("The dds chips phase accumulator length"), 2, panel, {60, 34, 30, 21});
    bitsCaption->setBuddy(m_bitsField);

    m_divMulChoice = new RadioGroup(QString(), panel);
    m_divMulChoice->setObjectName(QStringLiteral("RadioDivMul"));
    m_divMulChoice->setToolTip(tr("Divider/multiplier in your hardware"));
    m_divMulChoice->addItem(tr("Divider"));
    m_divMulChoice->addItem(tr("Multiplier"));
    m_divMulChoice->setItemIndex(0);
    m_divMulChoice->setGeometry(196, 4, 96, 50);
    m_dividerField = edit(QStringLiteral("EditDivider"), QStringLiteral("1"),
                          tr("By this number the Quartz frequency is divided or "
                             "multiplied by"),
                          3, panel, {298, 18, 50, 21});
    // Its caption is the choice beside it.
    m_dividerField->setAccessibleName(tr("Divider or multiplier"));

    caption(tr("Clock"), panel, 8, 66);
    m_clockLabel = valueLabel(QStringLiteral("LabelClock"), tr("The dds chips clock frequency"),
                              panel, 60, 66);
    caption(tr("Fmin"), panel, 8, 86);
    m_hardwareMinLabel = valueLabel(QStringLiteral("LabelHardwareMin"),
                                    tr("The hardware minimum output frequency"), panel, 60, 86);
    caption(tr("Fmax"), panel, 8, 106);
    m_hardwareMaxLabel = valueLabel(QStringLiteral("LabelHardwareMax"),
                                    tr("The hardware maximum output frequency"), panel, 60, 106);
    for (int y : {66, 86, 106})
        caption(QStringLiteral("kHz"), panel, 154, y);
    buildPlans(panel);
    m_clockLabel->setText(QStringLiteral("55000,000"));
    m_hardwareMinLabel->setText(QStringLiteral("0,000"));
    m_hardwareMaxLabel->setText(QStringLiteral("22000,000"));
}

// The keying line under the port it belongs to.
void ConfigurePage::buildKeyingChoice()
{
    QLabel *keyingCaption = caption(tr("Keying line"), this, 8, 82);
    m_keyingChoice = new ChoiceBox(this);
    keyingCaption->setBuddy(m_keyingChoice);
    m_keyingChoice->setObjectName(QStringLiteral("ComboKeying"));
    m_keyingChoice->setToolTip(
        tr("The data line that is high while transmitting: D4 to D7 of the printer "
           "port, bit 4 to 7 of an FTDI adapter, the fifth line of a gpio: port"));
    m_keyingChoice->addItem(tr("none"), 0);
    for (int bit = 4; bit <= 7; ++bit)
        m_keyingChoice->addItem(QStringLiteral("D%1").arg(bit), bit);
    m_keyingChoice->setGeometry(8, 100, 72, 25);
}

// In the row of the buttons, where the model's long captions have room.
void ConfigurePage::buildModelChoice()
{
    QLabel *modelCaption = caption(tr("Chip"), this, 8, 153);
    m_modelChoice = new ChoiceBox(this);
    modelCaption->setBuddy(m_modelChoice);
    m_modelChoice->setObjectName(QStringLiteral("ComboChip"));
    m_modelChoice->setToolTip(tr("The DDS chip or module on the port"));
    for (const ChipModelRow &row : chipModels())
        m_modelChoice->addItem(chipModelCaption(row), static_cast<int>(row.model));
    m_modelChoice->setGeometry(44, 149, 180, 23);
    connect(m_modelChoice, &QComboBox::currentIndexChanged, this, &ConfigurePage::showModelFixes);
}

ChipModel ConfigurePage::chosenModel() const
{
    return static_cast<ChipModel>(m_modelChoice->currentData().toInt());
}

void ConfigurePage::showModelFixes()
{
    const ChipModelRow &row = chipModelRow(chosenModel());
    const bool bitsFixed = row.fixedBits != 0;
    if (bitsFixed && m_bitsField->isEnabled())
        m_freeBitsText = m_bitsField->text();
    if (bitsFixed)
        m_bitsField->setText(QString::number(row.fixedBits));
    else if (!m_bitsField->isEnabled())
        m_bitsField->setText(m_freeBitsText);
    m_bitsField->setEnabled(!bitsFixed);

    // One clock the model can have is the only one: shown, not chosen.
    const bool clockFixed = row.clocks.size() == 1;
    if (clockFixed && m_dividerField->isEnabled()) {
        m_freeDividerText = m_dividerField->text();
        m_freeDivMulIndex = m_divMulChoice->itemIndex();
    }
    if (clockFixed) {
        m_divMulChoice->setItemIndex(row.clocks.front().divMul == tDivMul::Divide ? 0 : 1);
        m_dividerField->setText(QString::number(row.clocks.front().divider));
    } else if (!m_dividerField->isEnabled()) {
        m_divMulChoice->setItemIndex(m_freeDivMulIndex);
        m_dividerField->setText(m_freeDividerText);
    }
    m_divMulChoice->setEnabled(!clockFixed);
    m_dividerField->setEnabled(!clockFixed);
    showKeyingChoice();
}

bool ConfigurePage::keyingLineCarried() const
{
    return chipModelRow(chosenModel()).hasDataLines() &&
           m_ports.carriesKeyingLine(m_portChoice->itemIndex() + 1);
}

// A keying line that nothing would carry is not offered; the choice is kept for a chip that can.
void ConfigurePage::showKeyingChoice()
{
    m_keyingChoice->setEnabled(keyingLineCarried());
}

// A group of its own in the panel's free corner: the window keeps its size.
void ConfigurePage::buildPlans(QWidget *panel)
{
    auto *group = new QFrame(panel);
    group->setObjectName(QStringLiteral("PanelPlan"));
    group->setToolTip(tr("Frequency plan per register: chip = Multiplier × (Sign × "
                         "dial + Offset)"));
    group->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    group->setGeometry(186, 58, 166, 68);

    caption(tr("Sign"), group, 26, 2);
    caption(tr("Offset kHz"), group, 60, 2);
    caption(tr("Mult."), group, 132, 2);
    const char *registers[] = {"1", "0"};
    for (int index : {0, 1}) {
        const int y = 19 + 23 * index;
        const QString reg = QLatin1String(registers[index]);
        caption(QStringLiteral("F") + reg, group, 4, y + 3);

        QPushButton *sign = new QPushButton(Plus, group);
        sign->setObjectName(QStringLiteral("ButSign") + reg);
        sign->setToolTip(tr("+ : the chip follows the dial; %1 : it runs against "
                            "the dial (a local oscillator at IF %1 RF)")
                             .arg(Minus));
        // The grid's captions name a column or a row, not the control.
        sign->setAccessibleName(tr("Freq%1 plan sign").arg(reg));
        sign->setCheckable(true);
        sign->setAutoDefault(true); // Enter toggles it, as Space does
        sign->setGeometry(26, y, 24, 21);
        connect(sign, &QPushButton::toggled, sign,
                [sign](bool inverted) { sign->setText(inverted ? Minus : Plus); });
        m_signButtons[index] = sign;

        m_offsetFields[index] = edit(QStringLiteral("EditOffset") + reg, QStringLiteral("0,000"),
                                     tr("Added to the signed dial frequency of Freq%1, in kHz (an "
                                        "intermediate frequency)")
                                         .arg(reg),
                                     11, group, {54, y, 74, 21});
        m_offsetFields[index]->setAccessibleName(tr("Freq%1 plan offset in kHz").arg(reg));
        m_multiplierFields[index] =
            edit(QStringLiteral("EditMultiplier") + reg, QStringLiteral("1"),
                 tr("The chip runs at this multiple (1 to 16) of Freq%1's plan").arg(reg), 2, group,
                 {132, y, 28, 21});
        m_multiplierFields[index]->setAccessibleName(tr("Freq%1 plan multiplier").arg(reg));
    }
}

void ConfigurePage::showPlans()
{
    for (int index : {0, 1}) {
        const FrequencyPlan &plan = m_chip.plans().of(index == 0 ? 1 : 0);
        m_signButtons[index]->setChecked(plan.sign < 0);
        m_offsetFields[index]->setText(m_chip.FreqToStr(plan.offset));
        m_multiplierFields[index]->setText(QString::number(plan.multiplier));
    }
}

void ConfigurePage::linkChip()
{
    // What a simulated chip latched follows every load while the page is seen.
    const auto showLatched = [this] {
        if (isVisible())
            showPortDevices();
    };
    for (const auto loaded : {&TDdsChip::frequency1Changed, &TDdsChip::frequency0Changed})
        connect(&m_chip, loaded, this, showLatched);
    connect(&m_chip, &TDdsChip::transmittingChanged, this, showLatched);
    connect(&m_chip, &TDdsChip::clockChanged, this, showLatched);
    connect(&m_chip, &TDdsChip::modelChanged, this, [this](ChipModel model) {
        m_modelChoice->setCurrentIndex(m_modelChoice->findData(static_cast<int>(model)));
    });
    connect(&m_chip, &TDdsChip::plansChanged, this, &ConfigurePage::showPlans);
    showPlans();
    connect(&m_chip, &TDdsChip::quartzChanged, this,
            [this](long double quartz) { m_quartzField->setText(m_chip.FreqToStr(quartz)); });
    connect(&m_chip, &TDdsChip::dividerChanged, this,
            [this](qint32 divider) { m_dividerField->setText(QString::number(divider)); });
    connect(&m_chip, &TDdsChip::bitsChanged, this,
            [this](qint32 bits) { m_bitsField->setText(QString::number(bits)); });
    connect(&m_chip, &TDdsChip::clockChanged, this,
            [this](long double clock) { m_clockLabel->setText(m_chip.FreqToStr(clock)); });
    connect(&m_chip, &TDdsChip::hardwareLimitsChanged, this,
            [this](long double minimum, long double maximum) {
                m_hardwareMinLabel->setText(m_chip.FreqToStr(minimum));
                m_hardwareMaxLabel->setText(m_chip.FreqToStr(maximum));
            });
}

void ConfigurePage::addPortEntries()
{
    m_portChoice->addItem(QStringLiteral("LPT1"));
    m_portChoice->addItem(QStringLiteral("LPT2"));
}

int ConfigurePage::portIndex() const
{
    return m_portChoice->itemIndex();
}

void ConfigurePage::choosePort(int index)
{
    m_portChoice->setItemIndex(index);
}

void ConfigurePage::showDivMul(int index)
{
    m_divMulChoice->setItemIndex(index);
}

void ConfigurePage::showKeyingBit(int bit)
{
    m_keyingChoice->setCurrentIndex(std::max(0, m_keyingChoice->findData(bit)));
}

void ConfigurePage::RadioGroupLPTClick()
{
    const int port = m_portChoice->itemIndex() + 1;
    // The device first: a model's start on the port choice must reach it, not a stand-in.
    m_ports.open(port);
    m_chip.SetLptPort(port);
    showPortDevices();
    showKeyingChoice();
}

// Every value is read and the whole configuration is checked before anything is applied: a
// value that cannot be read, a clock the model cannot make and plans the chip could not follow
// change nothing.
void ConfigurePage::ButConfigNowClick()
{
    const std::optional<ChipConfiguration> configuration = typedConfiguration();
    if (!configuration)
        return;
    if (const QString refusal = configuration->refusal(); !refusal.isEmpty()) {
        m_dialogs.showError(refusal);
        return;
    }
    m_chip.setKeyingBit(m_keyingChoice->currentData().toInt());
    m_chip.applyConfiguration(*configuration, TDdsChip::ClockOrder::FromThePage);
    showPlans(); // as applied, also where the typed text differs in form only
    takeSnapshot();
}

std::optional<ChipConfiguration> ConfigurePage::typedConfiguration() const
{
    ChipConfiguration configuration = m_chip.configuration();
    const std::optional<long double> quartz = m_numbers.typedDecimal(m_quartzField->text());
    if (!quartz) {
        refocus(m_quartzField);
        return std::nullopt;
    }
    const std::optional<qint32> bits = m_numbers.typedInteger(m_bitsField->text());
    if (!bits) {
        refocus(m_bitsField);
        return std::nullopt;
    }
    const std::optional<qint32> divider = m_numbers.typedInteger(m_dividerField->text());
    if (!divider) {
        refocus(m_dividerField);
        return std::nullopt;
    }
    if (*divider < TDdsChip::MinDivider || *divider > TDdsChip::MaxDivider)
        m_dialogs.showError(
            NumberConverter::rangeNeeded(TDdsChip::MinDivider, TDdsChip::MaxDivider));
    const std::optional<FrequencyPlans> plans = typedPlans();
    if (!plans)
        return std::nullopt;
    const int divMulIndex = m_divMulChoice->itemIndex();
    configuration.model = chosenModel();
    configuration.quartz = *quartz;
    configuration.bits = *bits;
    if (divMulIndex == 0 || divMulIndex == 1)
        configuration.divMul = divMulIndex == 0 ? tDivMul::Divide : tDivMul::Multiply;
    configuration.divider = std::clamp(*divider, TDdsChip::MinDivider, TDdsChip::MaxDivider);
    configuration.plans = *plans;
    return configuration;
}

std::optional<FrequencyPlans> ConfigurePage::typedPlans() const
{
    const auto typed = [this](int index) {
        return PlanTexts{m_signButtons[index]->isChecked() ? QStringLiteral("-1")
                                                           : QStringLiteral("1"),
                         m_offsetFields[index]->text(), m_multiplierFields[index]->text()};
    };
    const PlanReading reading = readPlans(typed(0), typed(1));
    if (reading.refusals.isEmpty())
        return reading.plans;
    // The sign comes from a button and is never refused.
    const PlanRefusal &first = reading.refusals.front();
    const int index = first.registerNumber == 1 ? 0 : 1;
    refuseField(first.field == PlanRefusal::Offset ? m_offsetFields[index]
                                                   : m_multiplierFields[index],
                first.fieldName(), first.reason);
    return std::nullopt;
}

// The message names the field, and the field takes the focus for the correction.
void ConfigurePage::refuseField(TEnterEdit *field, const QString &name, const QString &why) const
{
    m_dialogs.showError(tr("%1: %2").arg(name, why));
    refocus(field);
}

void ConfigurePage::refocus(TEnterEdit *field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

// What the page holds and was not applied is dropped, as on leaving the page: the measurement
// was made with what the chip runs.
void ConfigurePage::calibrateQuartz()
{
    CalibrationDialog dialog(m_chip, m_dialogs, this);
    if (m_modal.run(dialog) != QDialog::Accepted)
        return;
    restoreSnapshot();
    if (const QString refusal = m_chip.calibrate(dialog.correction().quartz); !refusal.isEmpty()) {
        m_dialogs.showError(refusal);
        return;
    }
    takeSnapshot();
}

void ConfigurePage::takeSnapshot()
{
    m_snapshot.savedModelIndex = m_modelChoice->currentIndex();
    m_snapshot.savedKeyingIndex = m_keyingChoice->currentIndex();
    m_snapshot.SavedQuartzText = m_quartzField->text();
    m_snapshot.SavedBitsText = m_bitsField->text();
    m_snapshot.SavedDividerText = m_dividerField->text();
    m_snapshot.SavedDivMulIndex = m_divMulChoice->itemIndex();
    for (int index : {0, 1}) {
        m_snapshot.savedOffsetText[index] = m_offsetFields[index]->text();
        m_snapshot.savedMultiplierText[index] = m_multiplierFields[index]->text();
        m_snapshot.savedInverted[index] = m_signButtons[index]->isChecked();
    }
}

void ConfigurePage::restoreSnapshot()
{
    m_modelChoice->setCurrentIndex(m_snapshot.savedModelIndex);
    m_keyingChoice->setCurrentIndex(m_snapshot.savedKeyingIndex);
    m_quartzField->setText(m_snapshot.SavedQuartzText);
    m_bitsField->setText(m_snapshot.SavedBitsText);
    m_dividerField->setText(m_snapshot.SavedDividerText);
    m_divMulChoice->setItemIndex(m_snapshot.SavedDivMulIndex);
    for (int index : {0, 1}) {
        m_offsetFields[index]->setText(m_snapshot.savedOffsetText[index]);
        m_multiplierFields[index]->setText(m_snapshot.savedMultiplierText[index]);
        m_signButtons[index]->setChecked(m_snapshot.savedInverted[index]);
    }
}

// A long device value is cut in its middle to fit the page, never what a simulated chip
// latched; the hint shows it whole.
void ConfigurePage::showPortDevices()
{
    QStringList lines;
    QStringList shown;
    const QFontMetrics metrics(m_portDevices->font());
    for (int port = 1; port <= PortDevices::Count; ++port) {
        const QString name = QStringLiteral("LPT%1: ").arg(port);
        const QString device = m_ports.describe(port);
        const SimulatedChip *simulation = m_ports.simulation(port);
        const QString latched =
            simulation
                ? QStringLiteral(": ") + latchedText(*simulation, m_chip.model(), m_chip.Clock(),
                                                     m_chip.decimalSeparator())
                : QString();
        lines << name + device + latched;
        const int room = m_portDevices->width() - metrics.horizontalAdvance(name + latched);
        shown << name + metrics.elidedText(device, Qt::ElideMiddle, std::max(room, 0)) + latched;
    }
    m_portDevices->setText(shown.join(QLatin1Char('\n')));
    m_portDevices->setToolTip(portDevicesHint() +
                              (shown == lines ? QString() : u'\n' + lines.join(u'\n')));
}

void ConfigurePage::showEvent(QShowEvent *event)
{
    showPortDevices();
    showKeyingChoice();
    QFrame::showEvent(event);
}
