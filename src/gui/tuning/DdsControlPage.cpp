// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tuning/DdsControlPage.h"

#include "core/tuning/SliderScale.h"
#include "gui/inputs/ClickLabel.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/KeySpeedButton.h"
#include "gui/inputs/MnemonicClick.h"
#include "gui/inputs/PixelFont.h"
#include "gui/inputs/ScrollBar.h"
#include "gui/inputs/WheelStepper.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

#include <functional>
#include <optional>

namespace {

const QColor FocusColour(255, 255, 0);
const QColor RefusedColour(255, 0, 0);
// kHz: a screen reader says the slider's frequency to the Hz, as the fields show it.
constexpr double SpokenResolution = 0.001;

// The colour behind a control's text, or its usual one.
void colourBase(QWidget &control, const std::optional<QColor> &colour)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base,
                     colour.value_or(QApplication::palette(&control).color(QPalette::Base)));
    control.setPalette(palette);
}

// A field shows a frequency with the caret at its start and nothing selected. A sweep's step
// leaves a text the user has typed alone, and a text selected whole stays selected.
void showFrequency(TEnterEdit &field, const QString &text, bool sweepStep)
{
    if (sweepStep && field.isModified())
        return;
    const bool wholeSelected =
        sweepStep && field.hasSelectedText() && field.selectedText() == field.text();
    field.setText(text);
    if (wholeSelected)
        field.selectAll();
    else
        field.setCursorPosition(0);
}

template <typename Widget> Widget *named(Widget *widget, const char *name, const QString &hint)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setToolTip(hint);
    return widget;
}

// A box that offers texts to pick or to type over, in a fixed pitch, taking the focus by a click.
TEnterComboBox *entryBox(QWidget *parent, const char *name, const QString &hint,
                         const QRect &geometry, int maxLength)
{
    auto *box = named(new TEnterComboBox(parent), name, hint);
    box->setGeometry(geometry);
    box->setFont(pixelFont(QStringLiteral("Courier New"), 12));
    box->setMaxLength(maxLength);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QLabel *caption(const QString &text, QWidget *parent, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->move(x, y);
    return label;
}

// A box named by its caption; its edit part, which a screen reader reads on its own, too.
void tieCaption(QLabel *label, TEnterComboBox *box)
{
    label->setBuddy(box);
    box->lineEdit()->setAccessibleName(QString(label->text()).remove(QLatin1Char('&')));
}

// A key of the window that does what a control without a caption does.
void addKey(QWidget *page, const QString &key, const std::function<void()> &action)
{
    auto *shortcut = new QShortcut(QKeySequence(key), page);
    QObject::connect(shortcut, &QShortcut::activated, page, action);
}

void arrow(QPainter &painter, QPointF tip, qreal direction)
{
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - 5, tip.y() - 6 * direction);
    head.lineTo(tip.x() + 5, tip.y() - 6 * direction);
    head.closeSubpath();
    painter.drawLine(tip, QPointF(tip.x(), tip.y() - 16 * direction));
    painter.fillPath(head, painter.pen().color());
}

QPixmap picture(QSize size, const QColor &colour, const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2));
    draw(painter);
    return pixmap;
}

// Two opposite arrows: Freq1 and Freq0 change places.
QPixmap swapPicture()
{
    return picture({21, 22}, QColor(0, 0, 128), [](QPainter &painter) {
        arrow(painter, {6, 20}, 1);
        arrow(painter, {15, 2}, -1);
    });
}

// An arrow from Freq1 down to Freq0 under an equals sign: Freq0 takes Freq1.
QPixmap copyPicture()
{
    return picture({20, 42}, QColor(128, 0, 0), [](QPainter &painter) {
        arrow(painter, {10, 40}, 1);
        painter.drawLine(QPointF(4, 8), QPointF(16, 8));
        painter.drawLine(QPointF(4, 13), QPointF(16, 13));
    });
}

} // namespace

DdsControlPage::DdsControlPage(QChar decimalSeparator, QWidget *parent) : QFrame(parent)
{
    named(this, "MainPanel", tr("This page controls the DDS chips operation"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    buildFrequencyFields();
    buildBandControls();
    buildStepControls(decimalSeparator);

    m_storeButton = named(new QPushButton(tr("> &Store"), this), "ButtonDbAdd",
                          tr("Copy Freq 1 to the data base"));
    m_storeButton->setGeometry(420, 150, 64, 25);
    m_storeButton->setAutoDefault(true); // Enter clicks it while it has the focus
    m_storeButton->setAccessibleName(tr("Store"));
    MnemonicClick::attach(*m_storeButton);
    connect(m_storeButton, &QPushButton::clicked, this, &DdsControlPage::storeClicked);
}

void DdsControlPage::buildFrequencyFields()
{
    m_freq1Field = named(new TEnterEdit(this), "Freq1", tr("Receiver frequency"));
    m_freq1Field->setGeometry(54, 34, 179, 41);
    m_freq1Field->setFont(pixelFont(QStringLiteral("Arial"), 29));
    m_freq1Field->setMaxLength(10);
    m_freq1Caption = new ClickLabel(tr("Freq 1"), this);
    m_freq1Caption->setObjectName(QStringLiteral("Label5"));
    m_freq1Caption->move(8, 48);
    m_freq1Caption->setBuddy(m_freq1Field);
    auto *kHz = new QLabel(QStringLiteral("kHz"), this);
    kHz->setObjectName(QStringLiteral("Label15"));
    kHz->setFont(pixelFont(QStringLiteral("Arial"), 29));
    kHz->setGeometry(238, 38, 60, 33);

    m_freq0Field = named(new TEnterEdit(this), "Freq0", tr("Transmitter frequency"));
    m_freq0Field->setGeometry(91, 167, 114, 24);
    m_freq0Field->setMaxLength(10);
    m_freq0Caption = new ClickLabel(tr("Freq 0"), this);
    m_freq0Caption->setObjectName(QStringLiteral("Label7"));
    m_freq0Caption->move(44, 171);
    m_freq0Caption->setBuddy(m_freq0Field);
    m_transmitSign =
        named(new QLabel(tr("TX"), this), "LabelTransmit", tr("Transmitting on Freq 0"));
    QFont bold = pixelFont(QStringLiteral("Arial"), 17);
    bold.setBold(true);
    m_transmitSign->setFont(bold);
    m_transmitSign->setStyleSheet(QStringLiteral("color: white; background: #d00000"));
    m_transmitSign->setAlignment(Qt::AlignCenter);
    m_transmitSign->setGeometry(8, 167, 32, 24);
    m_transmitSign->hide();

    m_swapButton = named(new QPushButton(this), "ButtonSwap", tr("Swap Freq1 with Freq0"));
    m_swapButton->setGeometry(150, 120, 29, 30);
    m_swapButton->setIcon(swapPicture());
    m_swapButton->setIconSize({21, 22});
    m_swapButton->setFocusPolicy(Qt::ClickFocus); // takes the focus, but is no tab stop
    m_swapButton->setAutoDefault(true);
    m_swapButton->setAccessibleName(tr("Swap Freq1 and Freq0"));
    // As a click: the field left commits first.
    addKey(this, tr("Alt+W", "key of the swap button"), [this] {
        m_swapButton->setFocus(Qt::ShortcutFocusReason);
        m_swapButton->click();
    });

    m_copyPanel = named(new QFrame(this), "PanelF0EqualF1", tr("Synchronyze Freq0 by Freq1"));
    m_copyPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_copyPanel->setGeometry(120, 114, 24, 46);
    m_copyPicture = named(new ClickLabel(m_copyPanel), "ImageF0EqualF1", tr("Copy Freq1 to Freq0"));
    m_copyPicture->setGeometry(2, 2, 20, 42);
    m_copyPicture->setPixmap(copyPicture());
    m_copyPicture->setAccessibleName(tr("Freq0 = Freq1"));
    addKey(this, tr("Alt+C", "key of the picture that copies Freq1 to Freq0"),
           [this] { emit copyClicked(); });
    connectFrequencyFields();
}

void DdsControlPage::showTransmitting(bool transmitting)
{
    m_transmitSign->setVisible(transmitting);
}

void DdsControlPage::connectFrequencyFields()
{
    connect(m_freq1Field, &TEnterEdit::OnKbEnter, this, &DdsControlPage::freq1EnterPressed);
    connect(m_freq1Field, &TEnterEdit::OnEnter, this, &DdsControlPage::freq1Entered);
    connect(m_freq1Field, &TEnterEdit::OnExit, this, &DdsControlPage::freq1Left);
    connect(m_freq1Field, &TEnterEdit::OnClick, this, &DdsControlPage::freq1Clicked);
    connect(m_freq0Field, &TEnterEdit::OnKbEnter, this, &DdsControlPage::freq0EnterPressed);
    connect(m_freq0Field, &TEnterEdit::OnEnter, this, &DdsControlPage::freq0Entered);
    connect(m_freq0Field, &TEnterEdit::OnExit, this, &DdsControlPage::freq0Left);
    connect(m_freq1Caption, &ClickLabel::clicked, this, &DdsControlPage::freq1CaptionClicked);
    connect(m_freq0Caption, &ClickLabel::clicked, this, &DdsControlPage::freq0CaptionClicked);
    connect(m_swapButton, &QPushButton::clicked, this, &DdsControlPage::swapClicked);
    connect(m_copyPicture, &ClickLabel::clicked, this, &DdsControlPage::copyClicked);
    new WheelStepper(*m_freq1Field, [this](int steps) { emit freq1Wheeled(steps); });
    new WheelStepper(*m_freq0Field, [this](int steps) { emit freq0Wheeled(steps); });
}

void DdsControlPage::buildBandControls()
{
    QLabel *bandCaption = caption(tr("&Band"), this, 332, 27);
    bandCaption->setObjectName(QStringLiteral("Label3"));
    m_bandBox = entryBox(this, "BandBox", tr("Frequency range for Freq1 and Freq0"),
                         {364, 23, 114, 22}, 21);
    tieCaption(bandCaption, m_bandBox);
    connect(m_bandBox, &TEnterComboBox::OnClick, this, &DdsControlPage::bandPicked);
    connect(m_bandBox, &TEnterComboBox::OnExit, this, &DdsControlPage::bandBoxLeft);
    connect(m_bandBox, &TEnterComboBox::OnKeyDown, this, &DdsControlPage::bandBoxKeyDown);

    m_slider =
        named(new ScrollBar(Qt::Horizontal, this), "FreqScrollBar", tr("Slider to control Freq1"));
    m_slider->setGeometry(8, 83, 478, 24);
    m_slider->setRange(1, 22000);
    m_slider->setValue(1);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(5);
    m_slider->setFocusPolicy(Qt::StrongFocus);
    m_slider->setAccessibleName(tr("Freq1 tuning"));
    const auto moved = [this] { emit sliderMoved(m_slider->sliderPosition()); };
    connect(m_slider, &QScrollBar::actionTriggered, this, moved);
    connect(m_slider, &QScrollBar::sliderReleased, this, moved);

    m_lowerLimit = named(new QLabel(this), "LowerLimit", tr("Lower limit for freq1 and freq0"));
    m_lowerLimit->setGeometry(7, 108, 90, 16);
    m_upperLimit = named(new QLabel(this), "UpperLimit", tr("Upper limit for freq1 and freq0"));
    m_upperLimit->setGeometry(396, 108, 90, 16);
    m_upperLimit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void DdsControlPage::buildStepControls(QChar decimalSeparator)
{
    m_stepDownButton =
        named(new QToolButton(this), "ButtonStepDown", tr("Step down Freq1 by step size"));
    m_stepDownButton->setText(QStringLiteral("&<"));
    m_stepDownButton->setGeometry(297, 55, 24, 22);
    m_stepUpButton = named(new QToolButton(this), "ButtonStepUp", tr("Step up Freq1 by step size"));
    m_stepUpButton->setText(QStringLiteral("&>"));
    m_stepUpButton->setGeometry(325, 55, 24, 22);
    m_stepDownButton->setAccessibleName(tr("Step down"));
    m_stepUpButton->setAccessibleName(tr("Step up"));
    for (QToolButton *button : {m_stepDownButton, m_stepUpButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        MnemonicClick::attach(*button);
    }
    connect(m_stepDownButton, &QToolButton::clicked, this, &DdsControlPage::stepDownClicked);
    connect(m_stepUpButton, &QToolButton::clicked, this, &DdsControlPage::stepUpClicked);

    m_sweepPanel = named(new QFrame(this), "Panel1", tr("Sweep control (also see Preferences)"));
    m_sweepPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_sweepPanel->setGeometry(228, 111, 184, 95);
    caption(tr("Sweep control"), m_sweepPanel, 6, 3)->setObjectName(QStringLiteral("Label22"));

    m_sweepDownButton = named(new TKeySpeedButton(m_sweepPanel), "SpeedButtonDown",
                              tr("Continuously step down Freq1 by step size"));
    m_sweepDownButton->setText(tr("&Down"));
    m_sweepDownButton->setAccessibleName(tr("Sweep down"));
    m_sweepDownButton->setGeometry(5, 21, 81, 36);
    m_sweepUpButton = named(new TKeySpeedButton(m_sweepPanel), "SpeedButtonUp",
                            tr("Continuously step up Freq1 by step size"));
    m_sweepUpButton->setText(tr("&Up"));
    m_sweepUpButton->setAccessibleName(tr("Sweep up"));
    m_sweepUpButton->setGeometry(97, 21, 81, 36);
    connect(m_sweepDownButton, &TKeySpeedButton::OnClick, this,
            [this] { emit sweepButtonClicked(SweepDirection::Down, m_sweepDownButton->Down()); });
    connect(m_sweepUpButton, &TKeySpeedButton::OnClick, this,
            [this] { emit sweepButtonClicked(SweepDirection::Up, m_sweepUpButton->Down()); });

    QLabel *stepCaption = caption(tr("S&tep size"), m_sweepPanel, 8, 70);
    stepCaption->setObjectName(QStringLiteral("Label8"));
    m_stepBox =
        entryBox(m_sweepPanel, "StepBox", tr("Select or enter a step size"), {75, 66, 100, 22}, 10);
    tieCaption(stepCaption, m_stepBox);
    // Numbers in kHz, in the frequencies' decimal mark: "1,000" beside "3703.000" reads as a
    // thousand.
    for (const char *step : {"    0,001", "    0,010", "    0,100", "    1,000", "    5,000",
                             "   10,000", "  100,000"})
        m_stepBox->addItem(QString::fromLatin1(step).replace(QLatin1Char(','), decimalSeparator));
    for (auto entered :
         {&TEnterComboBox::OnKbEnter, &TEnterComboBox::OnClick, &TEnterComboBox::OnExit})
        connect(m_stepBox, entered, this, &DdsControlPage::stepEntered);
}

QString DdsControlPage::freq1Text() const
{
    return m_freq1Field->text();
}

QString DdsControlPage::freq0Text() const
{
    return m_freq0Field->text();
}

void DdsControlPage::showFreq1(const QString &text, bool sweepStep)
{
    showFrequency(*m_freq1Field, text, sweepStep);
}

void DdsControlPage::showFreq0(const QString &text)
{
    showFrequency(*m_freq0Field, text, false);
}

void DdsControlPage::showFreq1Focused(bool focused)
{
    colourBase(*m_freq1Field, focused ? std::optional(FocusColour) : std::nullopt);
}

void DdsControlPage::showFreq0Focused(bool focused)
{
    colourBase(*m_freq0Field, focused ? std::optional(FocusColour) : std::nullopt);
}

void DdsControlPage::selectFreq1()
{
    m_freq1Field->setFocus(Qt::MouseFocusReason);
    m_freq1Field->selectAll();
}

void DdsControlPage::selectFreq0()
{
    m_freq0Field->setFocus(Qt::MouseFocusReason);
    m_freq0Field->selectAll();
}

void DdsControlPage::focusFreq1AtStart()
{
    m_freq1Field->setFocus(Qt::OtherFocusReason);
    m_freq1Field->deselect();
    m_freq1Field->setCursorPosition(0);
}

void DdsControlPage::showBands(const QStringList &bands)
{
    m_bandBox->clear();
    m_bandBox->addItems(bands);
    m_bandBox->setCurrentIndex(bands.isEmpty() ? -1 : 0);
    m_bandBox->setEditText(bands.isEmpty() ? QString() : bands.first());
}

void DdsControlPage::showBand(int item, const QString &text)
{
    m_bandBox->setCurrentIndex(item);
    m_bandBox->setEditText(text);
}

void DdsControlPage::showBandLimits(const QString &lower, const QString &upper)
{
    m_lowerLimit->setText(lower);
    m_upperLimit->setText(upper);
}

// The box's edit part takes the box's colours.
void DdsControlPage::showBandRefused(bool refused)
{
    QPalette palette = m_bandBox->palette();
    palette.setColor(QPalette::Base, refused
                                         ? RefusedColour
                                         : QApplication::palette(m_bandBox).color(QPalette::Base));
    m_bandBox->setPalette(palette);
    m_bandBox->lineEdit()->setPalette(palette);
}

QString DdsControlPage::bandText() const
{
    return m_bandBox->currentText();
}

int DdsControlPage::bandItem() const
{
    return m_bandBox->currentIndex();
}

void DdsControlPage::resetSliderScale()
{
    const QSignalBlocker programmatic(m_slider);
    m_slider->setRange(0, SliderSteps);
    m_slider->setValue(0);
}

void DdsControlPage::showSliderPosition(int position)
{
    const QSignalBlocker programmatic(m_slider);
    m_slider->setValue(position);
}

void DdsControlPage::showSliderFrequency(long double frequency, long double lower,
                                         long double upper)
{
    m_slider->setSpokenValue(double(frequency), double(lower), double(upper), SpokenResolution);
}

QString DdsControlPage::stepText() const
{
    return m_stepBox->currentText();
}

int DdsControlPage::stepItem() const
{
    return m_stepBox->itemIndex();
}

int DdsControlPage::stepItemCount() const
{
    return m_stepBox->count();
}

void DdsControlPage::showStepItem(int item)
{
    m_stepBox->setCurrentIndex(item);
}

void DdsControlPage::showStepText(const QString &text)
{
    m_stepBox->setEditText(text);
}

void DdsControlPage::releaseSweepButton(SweepDirection direction)
{
    (direction == SweepDirection::Down ? m_sweepDownButton : m_sweepUpButton)->SetDown(false);
}
