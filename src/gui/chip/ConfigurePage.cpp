#include "gui/chip/ConfigurePage.h"

#include "core/Dialogs.h"
#include "core/chip/DdsChip.h"
#include "core/chip/LptPorts.h"
#include "core/tuning/NumberConverter.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/RadioGroup.h"

#include <QLabel>
#include <QPushButton>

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

} // namespace

ConfigurePage::ConfigurePage(TDdsChip &chip, LptPorts &ports, const NumberConverter &numbers,
                             Dialogs &dialogs, QWidget *parent)
    : QFrame(parent), chip(chip), ports(ports), numbers(numbers), dialogs(dialogs)
{
    setObjectName(QStringLiteral("PanelConfig"));
    setToolTip(QStringLiteral("Enter your hardware configuration"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);

    RadioGroupLPT = new TRadioGroup(QStringLiteral("DDS connects to"), this);
    RadioGroupLPT->setObjectName(QStringLiteral("RadioGroupLPT"));
    RadioGroupLPT->setToolTip(
        QStringLiteral("Select the printer port the DDS chip is connected to"));
    RadioGroupLPT->setGeometry(8, 8, 110, 64);
    connect(RadioGroupLPT, &TRadioGroup::OnClick, this, &ConfigurePage::RadioGroupLPTClick);

    LabelPortDevices = new QLabel(this);
    LabelPortDevices->setObjectName(QStringLiteral("LabelPortDevices"));
    LabelPortDevices->setGeometry(8, 172, 360, 34);
    LabelPortDevices->setToolTip(
        QStringLiteral("The devices behind LPT1 and LPT2 (section PORT of the settings file)"));

    auto *panel4 = new QFrame(this);
    panel4->setObjectName(QStringLiteral("Panel4"));
    panel4->setToolTip(QStringLiteral("Enter the DDS chips settings"));
    panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel4->setGeometry(126, 8, 359, 132);
    buildChipSettings(panel4);

    ButConfigNow = new QPushButton(QStringLiteral("Configure now"), this);
    ButConfigNow->setObjectName(QStringLiteral("ButConfigNow"));
    ButConfigNow->setToolTip(QStringLiteral("Let these settings take effect"));
    ButConfigNow->setGeometry(375, 148, 110, 27);
    ButConfigNow->setAutoDefault(true); // Enter clicks it while it has the focus
    connect(ButConfigNow, &QPushButton::clicked, this, &ConfigurePage::ButConfigNowClick);
}

void ConfigurePage::buildChipSettings(QWidget *panel)
{
    caption(QStringLiteral("Quartz"), panel, 8, 12);
    EditQuartz = edit(QStringLiteral("EditQuartz"), QStringLiteral("55000,000"),
                      QStringLiteral("This frequency operates your dds hardware"), 10, panel,
                      {60, 8, 90, 21});
    caption(QStringLiteral("kHz"), panel, 154, 12);

    caption(QStringLiteral("Bits"), panel, 8, 38);
    EditBits =
        edit(QStringLiteral("EditBits"), QStringLiteral("32"),
             QStringLiteral("The dds chips phase accumulator length"), 2, panel, {60, 34, 30, 21});

    RadioDivMul = new TRadioGroup(QString(), panel);
    RadioDivMul->setObjectName(QStringLiteral("RadioDivMul"));
    RadioDivMul->setToolTip(QStringLiteral("Divider/multiplier in your hardware"));
    RadioDivMul->addItem(QStringLiteral("Divider"));
    RadioDivMul->addItem(QStringLiteral("Multiplier"));
    RadioDivMul->SetItemIndex(0);
    RadioDivMul->setGeometry(196, 4, 96, 50);
    EditDivider = edit(QStringLiteral("EditDivider"), QStringLiteral("1"),
                       QStringLiteral("By this number the Quartz frequency is divided or "
                                      "multiplied by"),
                       3, panel, {298, 18, 50, 21});

    caption(QStringLiteral("Clock"), panel, 8, 66);
    LabelClock = valueLabel(QStringLiteral("LabelClock"),
                            QStringLiteral("The dds chips clock frequency"), panel, 60, 66);
    caption(QStringLiteral("Fmin"), panel, 8, 86);
    LabelHardwareMin =
        valueLabel(QStringLiteral("LabelHardwareMin"),
                   QStringLiteral("The hardware minimum output frequency"), panel, 60, 86);
    caption(QStringLiteral("Fmax"), panel, 8, 106);
    LabelHardwareMax =
        valueLabel(QStringLiteral("LabelHardwareMax"),
                   QStringLiteral("The hardware maximum output frequency"), panel, 60, 106);
    for (int y : {66, 86, 106})
        caption(QStringLiteral("kHz"), panel, 154, y);
    LabelClock->setText(QStringLiteral("55000,000"));
    LabelHardwareMin->setText(QStringLiteral("0,000"));
    LabelHardwareMax->setText(QStringLiteral("22000,000"));
}

void ConfigurePage::linkChip()
{
    chip.QuartzEdit = [this](const QString &text) { EditQuartz->setText(text); };
    chip.DividerEdit = [this](const QString &text) { EditDivider->setText(text); };
    chip.BitsEdit = [this](const QString &text) { EditBits->setText(text); };
    chip.ClockLabel = [this](const QString &text) { LabelClock->setText(text); };
    chip.HardwareMinLabel = [this](const QString &text) { LabelHardwareMin->setText(text); };
    chip.HardwareMaxLabel = [this](const QString &text) { LabelHardwareMax->setText(text); };
}

void ConfigurePage::addPortEntries()
{
    RadioGroupLPT->addItem(QStringLiteral("LPT1"));
    RadioGroupLPT->addItem(QStringLiteral("LPT2"));
}

void ConfigurePage::RadioGroupLPTClick()
{
    const int port = RadioGroupLPT->ItemIndex() + 1;
    chip.SetLptPort(port);
    ports.open(port);
    showPortDevices();
}

void ConfigurePage::ButConfigNowClick()
{
    long double quartz = 0;
    numbers.ParseDecimal(EditQuartz->text(), quartz);
    chip.SetQuartz(quartz);

    qint32 bits = 0;
    numbers.ParseInteger(EditBits->text(), bits);
    chip.SetBits(bits);

    if (RadioDivMul->ItemIndex() == 0)
        chip.SetDivMul(tDivMul::Divide);
    else if (RadioDivMul->ItemIndex() == 1)
        chip.SetDivMul(tDivMul::Multiply);

    qint32 divider = 0;
    numbers.ParseInteger(EditDivider->text(), divider);
    if (divider < TDdsChip::MinDivider || divider > TDdsChip::MaxDivider)
        dialogs.showError(QStringLiteral("Number must be in the range %1..%2")
                              .arg(TDdsChip::MinDivider)
                              .arg(TDdsChip::MaxDivider));
    chip.SetDivider(divider);

    takeSnapshot();
}

void ConfigurePage::takeSnapshot()
{
    snapshot = {EditQuartz->text(), EditBits->text(), EditDivider->text(),
                RadioDivMul->ItemIndex()};
}

void ConfigurePage::restoreSnapshot()
{
    EditQuartz->setText(snapshot.SavedQuartzText);
    EditBits->setText(snapshot.SavedBitsText);
    EditDivider->setText(snapshot.SavedDividerText);
    RadioDivMul->SetItemIndex(snapshot.SavedDivMulIndex);
}

void ConfigurePage::showPortDevices()
{
    QStringList lines;
    for (int port = 1; port <= LptPorts::Count; ++port)
        lines << QStringLiteral("LPT%1: %2").arg(port).arg(ports.describe(port));
    LabelPortDevices->setText(lines.join(QLatin1Char('\n')));
}

void ConfigurePage::showEvent(QShowEvent *event)
{
    showPortDevices();
    QFrame::showEvent(event);
}
