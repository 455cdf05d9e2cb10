// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tuning/PreferencesPage.h"

#include "core/files/SettingsTable.h"
#include "core/language/Languages.h"
#include "gui/inputs/ChoiceBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/RadioGroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The step sizes each delay field is for, numbers shown with the frequencies' decimal mark; the
// fields start with the settings' defaults.
constexpr const char *DelayRanges[] = {"0..<0,1 kHz", "0,1..<1,0 kHz", "1,0..<10,0 kHz",
                                       "> 10 kHz"};
// The same ranges as a screen reader says them: the four fields look alike.
constexpr const char *DelayNames[] = {
    QT_TRANSLATE_NOOP("PreferencesPage", "Delay for steps below 0,1 kHz"),
    QT_TRANSLATE_NOOP("PreferencesPage", "Delay for steps of 0,1 to 1 kHz"),
    QT_TRANSLATE_NOOP("PreferencesPage", "Delay for steps of 1 to 10 kHz"),
    QT_TRANSLATE_NOOP("PreferencesPage", "Delay for steps of 10 kHz and more")};

} // namespace

// The page is laid out at fixed positions. Each number in the delay captions and their spoken
// names is shown with the decimal mark passed in.
PreferencesPage::PreferencesPage(QChar decimalSeparator, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    setToolTip(tr("Enter your persolally preferences"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);

    auto *title = new QLabel(tr("Delay times for Up/Down buttons"), this);
    title->setObjectName(QStringLiteral("Label11"));
    title->move(16, 12);
    // One row per delay field: y = 36 + i * 28 gives rows at 36, 64, 92 and 120, each caption 3
    // pixels lower so its text lines up with the field's.
    for (std::size_t i = 0; i < m_delayFields.size(); ++i) {
        const int y = 36 + static_cast<int>(i) * 28;
        const QString range =
            QString::fromLatin1(DelayRanges[i]).replace(QLatin1Char(','), decimalSeparator);
        auto *rangeCaption = new QLabel(range, this);
        rangeCaption->move(16, y + 3);
        auto *edit = new TEnterEdit(this);
        rangeCaption->setBuddy(edit);
        // A screen reader reads the caption tied to a field as its name.
        const QString name = tr(DelayNames[i]).replace(QLatin1Char(','), decimalSeparator);
        rangeCaption->setAccessibleName(name);
        edit->setAccessibleName(name);
        edit->setObjectName(QStringLiteral("SpeedEdit%1").arg(i + 1));
        // Each field starts with its setting's default and keeps it until showDelayText gives it
        // the stored text.
        edit->setText(Settings::Time[i].defaultValue);
        // At most 5 characters fit a delay.
        edit->setMaxLength(5);
        edit->setToolTip(tr("A delay time in milliseconds"));
        edit->setGeometry(120, y, 60, 21);
        (new QLabel(QStringLiteral("ms"), this))->move(186, y + 3);
        m_delayFields[i] = edit;
    }

    m_upDownMode = new RadioGroup(tr("Up/Down mode"), this);
    m_upDownMode->setObjectName(QStringLiteral("RadioGroupUpDown"));
    for (const char *mode : {QT_TR_NOOP("Single sweep"), QT_TR_NOOP("Continuous ramp"),
                             QT_TR_NOOP("Continuous triangle")})
        m_upDownMode->addItem(tr(mode));
    // The first mode is selected before the connection below is made, so this first selection
    // reaches no upDownModeSelected handler.
    m_upDownMode->setItemIndex(0);
    m_upDownMode->setGeometry(260, 30, 170, 90);
    connect(m_upDownMode, &RadioGroup::itemSelected, this, &PreferencesPage::upDownModeSelected);

    auto *remote = new QGroupBox(tr("Remote control"), this);
    remote->setObjectName(QStringLiteral("GroupRemote"));
    remote->setToolTip(tr("Lets logging and digital-mode programs tune QUILMO over "
                          "Hamlib's rigctld protocol (NET rigctl, model 2)"));
    remote->setGeometry(260, 126, 222, 76);
    // Qt gives a group box's title to each control right inside it as its caption, and a screen
    // reader would call both "Remote control": inside a plain panel each keeps its own name.
    auto *controls = new QWidget(remote);
    // The inner panel covers the whole group box, and the switch, port and status are placed in
    // its coordinates.
    controls->setGeometry(remote->rect());
    m_remoteSwitch = new QCheckBox(tr("rigctld on port"), controls);
    m_remoteSwitch->setObjectName(QStringLiteral("CheckRemote"));
    m_remoteSwitch->setGeometry(8, 20, 120, 21);
    m_remotePort = new TEnterEdit(controls);
    m_remotePort->setObjectName(QStringLiteral("EditRemotePort"));
    m_remotePort->setMaxLength(5);
    m_remotePort->setToolTip(tr("The TCP port on 127.0.0.1 (4532 as rigctld)"));
    m_remotePort->setAccessibleName(tr("rigctld port"));
    m_remotePort->setGeometry(130, 20, 60, 21);
    m_remoteStatus = new QLabel(controls);
    m_remoteStatus->setObjectName(QStringLiteral("LabelRemoteStatus"));
    m_remoteStatus->setGeometry(8, 46, 206, 18);
    // The switch's state is passed on unchanged; showRemoteEnabled blocks this signal, so only the
    // user's toggle reports.
    connect(m_remoteSwitch, &QCheckBox::toggled, this, &PreferencesPage::remoteSwitched);
    // Enter and leaving the field both emit remotePortEntered, so one edit confirmed with Enter
    // and then left reports twice.
    connect(m_remotePort, &TEnterEdit::OnKbEnter, this, &PreferencesPage::remotePortEntered);
    connect(m_remotePort, &TEnterEdit::OnExit, this, &PreferencesPage::remotePortEntered);
    // The language row sits below the delay rows, from y 155 down to the note at 184.
    buildLanguageChoice();
}

// Under the delays. The texts are built in their language at the start, so that a new choice
// shows from the next start on, and the page says so.
void PreferencesPage::buildLanguageChoice()
{
    auto *caption = new QLabel(tr("Language"), this);
    caption->setObjectName(QStringLiteral("LabelLanguage"));
    caption->move(16, 159);
    m_languageChoice = new ChoiceBox(this);
    m_languageChoice->setObjectName(QStringLiteral("ComboLanguage"));
    m_languageChoice->setToolTip(tr("The language of QUILMO's texts and help; the system's "
                                    "follows LANGUAGE, LC_MESSAGES and LANG"));
    // The system item is always first, with SystemLanguage as its data; every language row follows
    // with its code as data.
    m_languageChoice->addItem(tr("System language"), QString(SystemLanguage));
    for (const LanguageRow &language : languages())
        m_languageChoice->addItem(language.name, QString(language.code));
    m_languageChoice->setGeometry(120, 155, 130, 23);
    caption->setBuddy(m_languageChoice);
    m_languageNote = new QLabel(tr("From the next start on"), this);
    m_languageNote->setObjectName(QStringLiteral("LabelLanguageNote"));
    m_languageNote->setGeometry(16, 184, 234, 16);
    // The note stays hidden until a choice other than the one the program started with is made.
    m_languageNote->hide();
    // showLanguage sets m_startIndex before it changes the current item, so showing the start
    // choice keeps the note hidden, and going back to it hides the note again.
    connect(m_languageChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_languageNote->setVisible(index != m_startIndex); });
}

QString PreferencesPage::language() const
{
    // The item's data is returned, not its text, so a translated name never reaches the settings.
    return m_languageChoice->currentData().toString();
}

void PreferencesPage::showLanguage(const QString &setting)
{
    // The setting is trimmed and lowered before the search, and findData matches exactly: " DE "
    // finds only an item stored as "de". A value no item holds gives -1, which max turns into 0,
    // the system item.
    const int index = m_languageChoice->findData(setting.trimmed().toLower());
    m_startIndex = std::max(index, 0);
    m_languageChoice->setCurrentIndex(m_startIndex);
}

QString PreferencesPage::delayText(int field) const
{
    // at() throws std::out_of_range for a field outside 0 to DelayFields - 1.
    return m_delayFields.at(field)->text();
}

void PreferencesPage::showDelayText(int field, const QString &text)
{
    m_delayFields.at(field)->setText(text);
}

int PreferencesPage::upDownMode() const
{
    return m_upDownMode->itemIndex();
}

void PreferencesPage::selectUpDownMode(int index)
{
    m_upDownMode->setItemIndex(index);
}

bool PreferencesPage::remoteEnabled() const
{
    return m_remoteSwitch->isChecked();
}

void PreferencesPage::showRemoteEnabled(bool enabled)
{
    // The blocker stops toggled from reaching remoteSwitched while the stored state is shown, and
    // releases the switch when it goes out of scope.
    const QSignalBlocker quiet(m_remoteSwitch);
    m_remoteSwitch->setChecked(enabled);
}

QString PreferencesPage::remotePortText() const
{
    return m_remotePort->text();
}

void PreferencesPage::showRemotePort(const QString &text)
{
    m_remotePort->setText(text);
}

void PreferencesPage::showRemoteStatus(const QString &status)
{
    m_remoteStatus->setText(status);
}
