// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/PageBook.h"

#include "gui/chip/ConfigurePage.h"
#include "gui/inputs/PixelFont.h"
#include "gui/inputs/TabSet.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize(493, 229);
constexpr int TabStripHeight = 18;

} // namespace

PageBook::PageBook(QWidget *ddsControl, ConfigurePage *configure, QWidget *preferences,
                   QWidget *parent)
    : QWidget(parent), m_configurePage(configure), m_tabs(new TabSet),
      m_notebook(new QStackedWidget)
{
    setFixedSize(ClientSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_notebook->setObjectName(QStringLiteral("Notebook1"));
    for (QWidget *page : {ddsControl, static_cast<QWidget *>(configure), preferences})
        m_notebook->addWidget(page);
    layout->addWidget(m_notebook);

    m_tabs->setObjectName(QStringLiteral("TabSet1"));
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    m_tabs->setToolTip(tr("Select a control page"));
    m_tabs->setFixedHeight(TabStripHeight);
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    for (const char *tab :
         {QT_TR_NOOP("DDS-Control"), QT_TR_NOOP("Configure"), QT_TR_NOOP("Preferences")})
        m_tabs->addTab(tr(tab));
    layout->addWidget(m_tabs);
}

void PageBook::selectFirstPage()
{
    m_tabs->setCurrentIndex(DdsControl);
    m_notebook->setCurrentIndex(DdsControl);
    connect(m_tabs, &QTabBar::currentChanged, this, &PageBook::TabSet1Click, Qt::UniqueConnection);
}

void PageBook::TabSet1Click()
{
    const int oldPage = m_notebook->currentIndex();
    const int newPage = m_tabs->currentIndex();
    if (oldPage != Configure && newPage == Configure)
        m_configurePage->takeSnapshot();
    if (oldPage == Configure && newPage != Configure)
        m_configurePage->restoreSnapshot();
    m_notebook->setCurrentIndex(newPage);
}
