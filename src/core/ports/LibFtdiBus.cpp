// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/LibFtdiBus.h"

#include <QCoreApplication>

#include <ftdi.h>

namespace {
// ftdi_context is null when ftdi_new fails (libusb would not start, or no memory): every call
// then reports that.
constexpr int NoContext = -11;
} // namespace

LibFtdiBus::LibFtdiBus() : m_context(ftdi_new())
{
    // The serial driver ftdi_sio holds the adapter as /dev/ttyUSBn: take it over on open and
    // hand it back on close, so that /dev/ttyUSBn is there again once QUILMO ends.
    if (m_context)
        m_context->module_detach_mode = AUTO_DETACH_REATACH_SIO_MODULE;
}

LibFtdiBus::~LibFtdiBus()
{
    if (!m_context)
        return;
    if (m_opened)
        ftdi_usb_close(m_context);
    ftdi_free(m_context);
}

int LibFtdiBus::open(int vendor, int product, const QByteArray &serial, int index)
{
    if (!m_context)
        return NoContext;
    const int rc = ftdi_usb_open_desc_index(m_context, vendor, product, nullptr,
                                            serial.isEmpty() ? nullptr : serial.constData(),
                                            static_cast<unsigned>(index));
    m_opened = rc == 0;
    return rc;
}

int LibFtdiBus::setBitbang(quint8 outputMask)
{
    return m_context ? ftdi_set_bitmode(m_context, outputMask, BITMODE_BITBANG) : NoContext;
}

int LibFtdiBus::setBaudrate(int baud)
{
    return m_context ? ftdi_set_baudrate(m_context, baud) : NoContext;
}

int LibFtdiBus::write(const QByteArray &data)
{
    if (!m_context)
        return NoContext;
    return ftdi_write_data(m_context, reinterpret_cast<const unsigned char *>(data.constData()),
                           static_cast<int>(data.size()));
}

QString LibFtdiBus::errorString() const
{
    return m_context ? QString::fromLocal8Bit(ftdi_get_error_string(m_context))
                     : QCoreApplication::translate("LibFtdiBus", "libftdi could not start libusb");
}
