// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/PortProblem.h"

#include <QCoreApplication>

QString portProblem(const QString &fact, const QString &remedy)
{
    if (remedy.isEmpty())
        return fact + QCoreApplication::translate("PortProblem",
                                                  " QUILMO drives a simulated chip in its place.");
    return fact + u'\n' + remedy +
           QCoreApplication::translate("PortProblem",
                                       " Until then QUILMO drives a simulated chip in its place.");
}
