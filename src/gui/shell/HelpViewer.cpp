// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/HelpViewer.h"

#include <QFile>
#include <QTextBrowser>

HelpViewer::~HelpViewer()
{
    quit();
}

QString HelpViewer::anchorFor(int context)
{
    return QStringLiteral("context-%1").arg(context);
}

void HelpViewer::showContents()
{
    show(QString());
}

void HelpViewer::showContext(int context)
{
    show(anchorFor(context));
}

void HelpViewer::quit()
{
    delete m_browser;
}

void HelpViewer::show(const QString &anchor)
{
    if (m_helpFile.isEmpty())
        return;
    if (!m_browser) {
        m_browser = new QTextBrowser;
        m_browser->setObjectName(QStringLiteral("HelpViewer"));
        m_browser->setAttribute(Qt::WA_DeleteOnClose);
        m_browser->setAttribute(Qt::WA_QuitOnClose, false); // the program ends with its main window
        m_browser->setWindowTitle(tr("QUILMO Help"));
        m_browser->setOpenExternalLinks(true);
        // A caret the arrow keys move, so that a screen reader reads the help line by line.
        m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction |
                                           Qt::TextSelectableByKeyboard);
        m_browser->resize(620, 560);
    }
    // Read anew each time, so that the newest help shows.
    QFile file(m_helpFile);
    if (file.open(QIODevice::ReadOnly)) {
        m_browser->setHtml(QString::fromUtf8(file.readAll()));
    } else {
        m_browser->setPlainText(
            tr("The help file %1 cannot be opened: %2.").arg(m_helpFile, file.errorString()));
    }
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
    if (anchor.isEmpty())
        m_browser->moveCursor(QTextCursor::Start);
    else
        m_browser->scrollToAnchor(anchor);
}
