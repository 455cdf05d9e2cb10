// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DecodedChip.h"
#include "FakeDialogs.h"
#include "FakeModalRunner.h"
#include "RecordingPort.h"
#include "app/MainForm.h"
#include "core/chip/DdsChip.h"
#include "core/language/Languages.h"
#include "core/language/Translations.h"
#include "core/ports/PortDevices.h"
#include "core/ports/SimulatedChip.h"
#include "gui/bands/FormEditBands.h"
#include "gui/database/FrequencyDataBase.h"
#include "gui/remote/RemoteControl.h"
#include "gui/shell/AboutBox.h"
#include "gui/tuning/FrequencyEntry.h"
#include "gui/tuning/SweepControl.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

// The whole main window against files in a temporary folder, the scripted dialog seam and
// recording devices behind LPT1 and LPT2.
class MainFormFixture {
public:
    QTemporaryDir folder;
    FakeDialogs dialogs;
    FakeModalRunner modal;
    // What the window really uses; a test may hand in Qt's own dialogs and modal runs.
    Dialogs *dialogsInUse = &dialogs;
    ModalRunner *modalInUse = &modal;
    QByteArray lptBytes[3]; // by port number; [0] is unused
    // The language of the texts; another than English puts its translations in place at start.
    QString language = SourceLanguage;
    std::unique_ptr<Translations> translations;
    std::unique_ptr<PortDevices> ports;
    std::unique_ptr<TMainForm> form;
    QChar separator = QLatin1Char(',');
    QString root = folder.path();  // where the program and its files lie
    int failLpt1FromWrite = -1;    // the LPT1 device fails from that write on
    PortDevices::DeviceOpener opener; // when set, opens the devices the settings name instead

    QString path(const QString &extension) const { return root + "/quilmo" + extension; }

    void writeFile(const QString &extension, const QByteArray &contents) const
    {
        QFile file(path(extension));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture file");
        file.write(contents);
    }

    QByteArray readFile(const QString &extension) const
    {
        QFile file(path(extension));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TMainForm &start()
    {
        ports = std::make_unique<PortDevices>(opener ? opener : [this](const QString &name) {
            PortDeviceOpening opening;
            const int port = name == PortDevices::defaultDeviceName(2) ? 2 : 1;
            opening.device = std::make_unique<RecordingDevice>(
                &lptBytes[port], port == 1 ? &failLpt1FromWrite : nullptr);
            return opening;
        });
        if (language != SourceLanguage && !translations)
            translations = std::make_unique<Translations>(language);
        form = std::make_unique<TMainForm>(MainFormContext{
            root + "/quilmo", dialogsInUse, ports.get(), modalInUse, separator, language});
        return *form;
    }

    // Shows the window and makes it active, so that focus changes reach its controls.
    void showActive()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the main window did not become active");
    }

    // Closes the window as the user would and destroys it: the settings are written.
    void stop()
    {
        form->close();
        form.reset();
    }

    void restart()
    {
        stop();
        start();
    }

    // The parts of the window, found as a person finds them: by what they are.
    TDdsChip &chip() const { return *part<TDdsChip>(); }
    FrequencyEntry &entry() const { return *part<FrequencyEntry>(); }
    SweepControl &sweep() const { return *part<SweepControl>(); }
    RemoteControl &remote() const { return *part<RemoteControl>(); }
    TFormEditBands &bandEditor() const { return *part<TFormEditBands>(); }
    TAboutBox &aboutBox() const { return *part<TAboutBox>(); }
    // The database window stands beside the main window, not inside it.
    TFrequencyDataBase &database() const
    {
        return *window<TFrequencyDataBase>("FrequencyDataBase");
    }
    // The help window, while one is open.
    QTextBrowser *helpWindow() const { return windowIfAny<QTextBrowser>("HelpViewer"); }
    // The bands the band box offers, in its order.
    QStringList bandItems() const
    {
        const auto *box = find<QComboBox>("BandBox");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    // Opens a menu of the menu bar and picks one of its entries by their underlined letters,
    // as typed on the active main window. False when no menu opened.
    bool chooseFromMenuBar(Qt::Key menuLetter, Qt::Key entryLetter)
    {
        QTest::keyClick(form.get(), menuLetter, Qt::AltModifier);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            return false;
        QTest::keyClick(QApplication::activePopupWidget(), entryLetter);
        return true;
    }

    // Right-clicks a point of the shown main window, in its coordinates, and returns the popup
    // menu once it shows. Sent to the window, as the window system does, so that it becomes a
    // context menu event.
    QMenu *rightClick(QPoint at)
    {
        auto *menu = find<QMenu>("PopupMenuMain");
        // A control's own menu would run modally inside the click: closed, so that the test
        // fails rather than hangs.
        QTimer foreignMenu;
        foreignMenu.setSingleShot(true);
        QObject::connect(&foreignMenu, &QTimer::timeout, [menu] {
            QWidget *open = QApplication::activePopupWidget();
            if (open && open != menu) {
                qWarning("a control opened a menu of its own");
                open->close();
            }
        });
        foreignMenu.start(500);
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
        return QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000) ? menu : nullptr;
    }

    // Right-clicks a free spot of the DDS page and clicks the named entry of the popup menu.
    bool chooseFromPopupMenu(const QString &entry)
    {
        QMenu *menu = rightClick(find<QWidget>("MainPanel")->mapTo(form.get(), QPoint(150, 110)));
        if (!menu)
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(find<QAction>(entry)).center());
        return true;
    }

    // Clicks the tab of that page in the strip along the bottom edge; true when the page shows.
    bool clickTab(int page)
    {
        auto *tabs = find<QTabBar>("TabSet1");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        return find<QStackedWidget>("Notebook1")->currentIndex() == page;
    }

    // Clicks the round indicator of a group's entry, as the user picks it; true when checked.
    static bool clickEntry(QWidget *group, int index)
    {
        QRadioButton *button =
            group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly).at(index);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
        return button->isChecked();
    }

    // The loads of a register so far, as a chip on that port would count its load strobes.
    int loads(int port = 1) const
    {
        int strobes = 0;
        quint8 previous = 0;
        for (const char byte : lptBytes[port]) {
            const auto value = static_cast<quint8>(byte);
            if ((value & 0x04) && !(previous & 0x04))
                ++strobes;
            previous = value;
        }
        return strobes;
    }

    template <typename Part> Part *part() const
    {
        Part *found = form->findChild<Part *>();
        if (!found)
            qFatal("the main window has no %s", Part::staticMetaObject.className());
        return found;
    }

    template <typename Window> Window *windowIfAny(const QString &name) const
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                return qobject_cast<Window *>(top);
        }
        return nullptr;
    }

    template <typename Window> Window *window(const QString &name) const
    {
        Window *found = windowIfAny<Window>(name);
        if (!found)
            qFatal("no window named %s", qPrintable(name));
        return found;
    }

    template <typename Widget> Widget *find(const QString &name) const
    {
        Widget *widget = form->findChild<Widget *>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }

    // The registers as a chip on that port decoded them from every byte so far.
    SimulatedChip decoded(int port = 1) const { return decodedChip(lptBytes[port]); }

    QString freq(const char *withComma) const
    {
        return QString::fromLatin1(withComma).replace(QLatin1Char(','), separator);
    }
};
