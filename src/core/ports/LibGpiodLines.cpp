// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/LibGpiodLines.h"

#include <QDir>

#include <gpiod.h>

#include <cerrno>
#include <vector>

LibGpiodLines::LibGpiodLines() : m_bulk(std::make_unique<gpiod_line_bulk>())
{
    gpiod_line_bulk_init(m_bulk.get());
}

LibGpiodLines::~LibGpiodLines()
{
    release();
    if (m_chip)
        gpiod_chip_close(m_chip);
}

int LibGpiodLines::openChip(const QString &name)
{
    m_chip = gpiod_chip_open_lookup(name.toLocal8Bit().constData());
    if (m_chip)
        return 0;
    const int error = errno;
    if (error != ENOENT || name.startsWith(QStringLiteral("/dev/")))
        return error;
    // libgpiod's lookup by label gives up at the first chip the user may not open and then
    // calls the name missing: look among the chips the user may open, and name a chip that
    // could not be opened as the likelier cause.
    bool denied = false;
    const QDir devices(QStringLiteral("/dev"));
    for (const QString &node : devices.entryList({QStringLiteral("gpiochip*")}, QDir::System)) {
        gpiod_chip *candidate = gpiod_chip_open(devices.filePath(node).toLocal8Bit().constData());
        if (!candidate) {
            denied = denied || errno == EACCES || errno == EPERM;
            continue;
        }
        if (name == QString::fromLocal8Bit(gpiod_chip_label(candidate))) {
            m_chip = candidate;
            return 0;
        }
        gpiod_chip_close(candidate);
    }
    return denied ? EACCES : error;
}

int LibGpiodLines::getLines(const Offsets &offsets)
{
    Offsets copy = offsets;
    return gpiod_chip_get_lines(m_chip, copy.data(), copy.size(), m_bulk.get()) == 0 ? 0 : errno;
}

bool LibGpiodLines::isUsed(int line)
{
    return gpiod_line_is_used(gpiod_line_bulk_get_line(m_bulk.get(), line));
}

QString LibGpiodLines::consumer(int line)
{
    const char *name = gpiod_line_consumer(gpiod_line_bulk_get_line(m_bulk.get(), line));
    return name ? QString::fromLocal8Bit(name) : QString();
}

int LibGpiodLines::requestOutputs(const char *consumer)
{
    const std::vector<int> low(gpiod_line_bulk_num_lines(m_bulk.get()), 0);
    if (gpiod_line_request_bulk_output(m_bulk.get(), consumer, low.data()) != 0)
        return errno;
    m_requested = true;
    return 0;
}

int LibGpiodLines::setValues(const Values &values)
{
    return gpiod_line_set_value_bulk(m_bulk.get(), values.data()) == 0 ? 0 : errno;
}

void LibGpiodLines::release()
{
    if (m_requested)
        gpiod_line_release_bulk(m_bulk.get());
    m_requested = false;
}
