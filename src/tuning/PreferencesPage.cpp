/*
 * Builds a raised panel with four delay rows and an up/down mode choice. Each row holds a range
 * label, an edit for milliseconds and an "ms" label; the edits are stored in SpeedEdits in row
 * order. The radio group starts with its first mode chosen.
 */
#include "tuning/PreferencesPage.h"

#include "inputs/EnterEdit.h"
#include "inputs/RadioGroup.h"

#include <QLabel>

namespace {

struct DelayField {
    const char *range;
    const char *initialText;
};

// One entry per row, in the order shown; the loop indexes this table by SpeedEdits' size, so it
// must hold at least that many entries.
constexpr DelayField DelayFields[] = {{"0..<0,1 kHz", "50"},
                                      {"0,1..<1,0 kHz", "250"},
                                      {"1,0..<10,0 kHz", "500"},
                                      {"> 10 kHz", "1000"}};

} // namespace

PreferencesPage::PreferencesPage(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    setToolTip(QStringLiteral("Enter your persolally preferences"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);

    auto *title = new QLabel(QStringLiteral("Delay times for Up/Down buttons"), this);
    title->setObjectName(QStringLiteral("Label11"));
    title->move(16, 12);
    for (std::size_t i = 0; i < SpeedEdits.size(); ++i) {
        // Rows sit 28 pixels apart from 36: row i = 2 lands at y = 92, and its labels at 95 line
        // up with the edit's text.
        const int y = 36 + static_cast<int>(i) * 28;
        (new QLabel(QString::fromUtf8(DelayFields[i].range), this))->move(16, y + 3);
        auto *edit = new TEnterEdit(this);
        edit->setObjectName(QStringLiteral("SpeedEdit%1").arg(i + 1));
        edit->setText(QString::fromLatin1(DelayFields[i].initialText));
        edit->setMaxLength(5);
        edit->setToolTip(QStringLiteral("A delay time in milliseconds"));
        edit->setGeometry(120, y, 60, 21);
        (new QLabel(QStringLiteral("ms"), this))->move(186, y + 3);
        SpeedEdits[i] = edit;
    }

    RadioGroupUpDown = new TRadioGroup(QStringLiteral("Up/Down mode"), this);
    RadioGroupUpDown->setObjectName(QStringLiteral("RadioGroupUpDown"));
    for (const char *mode : {"Single sweep", "Continuous ramp", "Continuous triangle"})
        RadioGroupUpDown->addItem(QString::fromLatin1(mode));
    // The first mode, single sweep, is the default.
    RadioGroupUpDown->SetItemIndex(0);
    RadioGroupUpDown->setGeometry(260, 30, 170, 90);
}
