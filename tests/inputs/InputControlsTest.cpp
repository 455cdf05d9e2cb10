#include "inputs/EnterComboBox.h"
#include "inputs/EnterEdit.h"
#include "inputs/KeySpeedButton.h"
#include "inputs/RadioGroup.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class InputControlsTest : public QObject {
    Q_OBJECT

private slots:
    void enterEditRaisesOnKbEnterBeforeTheKeyGoesOn_data();
    void enterEditRaisesOnKbEnterBeforeTheKeyGoesOn();
    void enterEditWithoutHandlerStillHandsTheKeyOn();
    void enterEditReportsFocusMovesButNotWindowActivation();
    void enterComboBoxRaisesOnKbEnterAndKeepsItsList();
    void maximumLengthLimitsTypingButNotTheProgram();
    void speedButtonToggleTable_data();
    void speedButtonToggleTable();
    void speedButtonsOfOneGroupAreExclusiveAndMayAllBeUp();
    void speedButtonAcceleratorTogglesAndClicks();
    void speedButtonBuiltInCodeIsInTheSweepGroup();
    void radioGroupKeepsItsIndexInRangeAndClicksOnChange();
};

void InputControlsTest::enterEditRaisesOnKbEnterBeforeTheKeyGoesOn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("raised");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 0;
}

void InputControlsTest::enterEditRaisesOnKbEnterBeforeTheKeyGoesOn()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, raised);
    TEnterEdit edit;
    QStringList order;
    connect(&edit, &TEnterEdit::OnKbEnter, this, [&](QObject *sender) {
        QCOMPARE(sender, &edit);
        order << "OnKbEnter";
    });
    connect(&edit, &QLineEdit::returnPressed, this, [&] { order << "returnPressed"; });
    QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(order.count("OnKbEnter"), raised);
    if (raised)
        QCOMPARE(order, QStringList({"OnKbEnter", "returnPressed"}));
}

void InputControlsTest::enterEditWithoutHandlerStillHandsTheKeyOn()
{
    TEnterEdit edit;
    QSignalSpy returns(&edit, &QLineEdit::returnPressed);
    QTest::keyClicks(&edit, "12");
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(returns.count(), 1);
    QCOMPARE(edit.text(), QString("12"));
}

void InputControlsTest::enterEditReportsFocusMovesButNotWindowActivation()
{
    TEnterEdit edit;
    QStringList seen;
    connect(&edit, &TEnterEdit::OnEnter, this, [&] { seen << "enter"; });
    connect(&edit, &TEnterEdit::OnExit, this, [&] { seen << "exit"; });
    auto focus = [&](QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent event(type, reason);
        QApplication::sendEvent(&edit, &event);
    };
    // The window shows with the field focused, loses activation to a message box, gets it
    // back, and then the user tabs away and clicks back in.
    focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    focus(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    focus(QEvent::FocusOut, Qt::PopupFocusReason);
    focus(QEvent::FocusIn, Qt::PopupFocusReason);
    QCOMPARE(seen, QStringList{"enter"});
    focus(QEvent::FocusOut, Qt::TabFocusReason);
    focus(QEvent::FocusIn, Qt::MouseFocusReason);
    focus(QEvent::FocusOut, Qt::OtherFocusReason);
    QCOMPARE(seen, QStringList({"enter", "exit", "enter", "exit"}));
}

void InputControlsTest::enterComboBoxRaisesOnKbEnterAndKeepsItsList()
{
    TEnterComboBox box;
    box.addItems({"    0,001", "    1,000"});
    box.setMaxLength(10);
    QSignalSpy enters(&box, &TEnterComboBox::OnKbEnter);
    box.setEditText(QString());
    QTest::keyClicks(&box, "2,5");
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(enters.count(), 1);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.currentText(), QString("2,5"));
    QTest::keyClicks(&box, "123456789012");
    QCOMPARE(box.currentText().size(), 10);
}

void InputControlsTest::maximumLengthLimitsTypingButNotTheProgram()
{
    TEnterEdit edit;
    edit.setMaxLength(10);
    QTest::keyClicks(&edit, "123456789012");
    QCOMPARE(edit.text(), QString("1234567890"));

    edit.setText("46080000,000"); // a frequency the chip set
    QCOMPARE(edit.text(), QString("46080000,000"));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QString("46080000,00"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "55");
    QCOMPARE(edit.text(), QString("46080000,5"));

    QSignalSpy enters(&edit, &TEnterEdit::OnKbEnter);
    edit.setText("46080000,000");
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(enters.count(), 1);
}

void InputControlsTest::speedButtonToggleTable_data()
{
    QTest::addColumn<bool>("startDown");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("endDown");
    QTest::addColumn<int>("clicks");
    QTest::newRow("up, left click") << false << "click" << true << 1;
    QTest::newRow("down, left click") << true << "click" << false << 1;
    QTest::newRow("up, release outside") << false << "outside" << true << 0;
    QTest::newRow("down, release outside") << true << "outside" << false << 0;
    QTest::newRow("up, right press") << false << "right" << true << 0;
    QTest::newRow("down, middle press") << true << "middle" << false << 0;
}

void InputControlsTest::speedButtonToggleTable()
{
    QFETCH(bool, startDown);
    QFETCH(QString, action);
    QFETCH(bool, endDown);
    QFETCH(int, clicks);
    QWidget panel;
    auto *button = new TKeySpeedButton(&panel);
    button->setGeometry(0, 0, 80, 30);
    button->SetDown(startDown);
    QList<bool> seen;
    connect(button, &TKeySpeedButton::OnClick, this, [&] { seen << button->Down(); });

    const QPoint inside(40, 15);
    if (action == "click") {
        QTest::mousePress(button, Qt::LeftButton, {}, inside);
        QCOMPARE(button->Down(), !startDown); // shown in its new state while held
        QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
    } else if (action == "outside") {
        QTest::mousePress(button, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 200));
    } else {
        const Qt::MouseButton other = action == "right" ? Qt::RightButton : Qt::MiddleButton;
        QTest::mousePress(button, other, {}, inside);
        QTest::mouseRelease(button, other, {}, inside);
    }
    QCOMPARE(button->Down(), endDown);
    QCOMPARE(seen.size(), clicks);
    if (clicks)
        QCOMPARE(seen.front(), endDown);
}

void InputControlsTest::speedButtonsOfOneGroupAreExclusiveAndMayAllBeUp()
{
    QWidget panel;
    auto *down = new TKeySpeedButton(&panel);
    auto *up = new TKeySpeedButton(&panel);
    down->setGeometry(0, 0, 80, 30);
    up->setGeometry(90, 0, 80, 30);
    QList<std::pair<QObject *, bool>> clicks;
    for (TKeySpeedButton *b : {down, up})
        connect(b, &TKeySpeedButton::OnClick, this, [&, b](QObject *sender) {
            clicks.append({sender, b->Down()});
        });

    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QVERIFY(!down->Down());
    QVERIFY(up->Down());
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.back(), std::make_pair(static_cast<QObject *>(up), true));

    QTest::mouseClick(up, Qt::LeftButton);
    QVERIFY(!down->Down());
    QVERIFY(!up->Down());
    QCOMPARE(clicks.back(), std::make_pair(static_cast<QObject *>(up), false));
}

void InputControlsTest::speedButtonAcceleratorTogglesAndClicks()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new TKeySpeedButton;
    button->setText("&Down");
    layout->addWidget(button);
    auto *edit = new TEnterEdit;
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    QList<bool> seen;
    connect(button, &TKeySpeedButton::OnClick, this, [&] { seen << button->Down(); });
    QTest::keyClick(edit, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(seen, QList<bool>({true, false}));
}

void InputControlsTest::speedButtonBuiltInCodeIsInTheSweepGroup()
{
    TKeySpeedButton button;
    QCOMPARE(button.GroupIndex(), 1234);
    QVERIFY(button.AllowAllUp());
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
}

void InputControlsTest::radioGroupKeepsItsIndexInRangeAndClicksOnChange()
{
    TRadioGroup group("DDS connects to");
    group.addItem("LPT1");
    group.addItem("LPT2");
    QSignalSpy clicks(&group, &TRadioGroup::OnClick);
    const std::tuple<int, int, int> cases[] = {// set, index afterwards, clicks so far
                                               {0, 0, 1},   {0, 0, 1},   {5, 1, 2},
                                               {-1, -1, 2}, {-7, -1, 2}, {1, 1, 3}};
    for (const auto &[set, index, clicked] : cases) {
        group.SetItemIndex(set);
        QCOMPARE(group.ItemIndex(), index);
        QCOMPARE(clicks.count(), clicked);
    }
}

QTEST_MAIN(InputControlsTest)
#include "InputControlsTest.moc"
