// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

// The program's help: a window that shows the help file, at its contents or at the topic
// of a context number. It reports a missing or unreadable file itself.
class HelpViewer {
    Q_DECLARE_TR_FUNCTIONS(HelpViewer)

public:
    HelpViewer() = default;
    ~HelpViewer();
    HelpViewer(const HelpViewer &) = delete;
    HelpViewer &operator=(const HelpViewer &) = delete;

    void setHelpFile(const QString &path) { m_helpFile = path; }

    void showContents();
    void showContext(int context);
    // The program needs no help any more: the help window closes.
    void quit();

    // The window, while one is open.
    QTextBrowser *window() const { return m_browser; }

    // The anchor in the help file that a context number names.
    static QString anchorFor(int context);

private:
    void show(const QString &anchor);

    QString m_helpFile;
    QPointer<QTextBrowser> m_browser;
};
