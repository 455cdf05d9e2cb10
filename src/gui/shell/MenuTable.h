// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

#include <functional>
#include <initializer_list>

class QMenuBar;
class QObject;

// One entry of a menu bar: the menu's title, the entry's text (UTF-8; empty for a separator), its
// object name, shortcut and handler. Titles and texts are marked with QT_TR_NOOP in the class of
// the receiver, whose translations they take.
struct MenuEntry {
    const char *menu;
    const char *text;
    const char *name;
    QKeySequence shortcut;
    std::function<void()> handler;
};

// Adds the entries in order; neighbouring entries of the same menu share it.
void addMenus(QMenuBar &bar, QObject &receiver, std::initializer_list<MenuEntry> entries);
