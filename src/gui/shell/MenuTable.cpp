// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/MenuTable.h"

#include <QCoreApplication>
#include <QMenuBar>

void addMenus(QMenuBar &bar, QObject &receiver, std::initializer_list<MenuEntry> entries)
{
    const char *context = receiver.metaObject()->className();
    const auto translated = [context](const char *text) {
        return QCoreApplication::translate(context, text);
    };
    QMenu *menu = nullptr;
    for (const MenuEntry &entry : entries) {
        if (!menu || menu->title() != translated(entry.menu))
            menu = bar.addMenu(translated(entry.menu));
        if (!*entry.text) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(translated(entry.text), &receiver, entry.handler);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setShortcut(entry.shortcut);
    }
}
