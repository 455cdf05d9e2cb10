// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Whether a data line went from low to high, or from high to low, between two port bytes: what
// a chip on the lines acts on.
constexpr bool rises(quint8 before, quint8 after, quint8 line)
{
    return !(before & line) && (after & line);
}

constexpr bool falls(quint8 before, quint8 after, quint8 line)
{
    return (before & line) && !(after & line);
}
