// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/PpdevPort.h"

#include "core/SystemError.h"
#include "core/ports/PortProblem.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <linux/ppdev.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <future>
#include <thread>

namespace {

// Interrupts a claim that sleeps in the kernel; installed without SA_RESTART.
constexpr int ClaimInterruptSignal = SIGURG;

void ignoreSignal(int) {}

void installClaimInterruptHandler()
{
    static const bool Installed = [] {
        struct sigaction action {};
        action.sa_handler = ignoreSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        return sigaction(ClaimInterruptSignal, &action, nullptr) == 0;
    }();
    (void)Installed;
}

// PPCLAIM sleeps while another driver holds the port; give up after the timeout.
int claimWithin(int fd, std::chrono::milliseconds timeout)
{
    installClaimInterruptHandler();
    std::promise<int> result;
    std::future<int> done = result.get_future();
    std::thread claimer([fd, &result] {
        const int rc = ioctl(fd, PPCLAIM);
        result.set_value(rc == 0 ? 0 : errno);
    });
    if (done.wait_for(timeout) != std::future_status::ready) {
        while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            pthread_kill(claimer.native_handle(), ClaimInterruptSignal);
    }
    claimer.join();
    return done.get();
}

QString remedyFor(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("PpdevPort",
                                           "Add your user to the group lp (sudo adduser $USER "
                                           "lp), then log out and in again.");
    case EWOULDBLOCK:
        return QCoreApplication::translate("PpdevPort",
                                           "Another program, perhaps a second copy of QUILMO, "
                                           "uses the port. Close it and start QUILMO again.");
    case EINTR:
        return QCoreApplication::translate("PpdevPort",
                                           "Another driver holds the port (a printer job?). Wait "
                                           "until it is done and start QUILMO again.");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate(
            "PpdevPort", "The port has no driver: load it with sudo modprobe ppdev parport_pc.");
    case ENOTTY:
        return QCoreApplication::translate("PpdevPort",
                                           "This is not a parallel port device: correct the name "
                                           "in the section PORT of the settings file.");
    default:
        return QCoreApplication::translate("PpdevPort", "Check the port and its settings.");
    }
}

QString problemText(const QString &path, const QString &what, int error)
{
    return portProblem(QCoreApplication::translate("PpdevPort", "The parallel port %1 %2: %3.")
                           .arg(path, what, systemErrorText(error)),
                       remedyFor(error));
}

} // namespace

std::unique_ptr<PpdevPort> PpdevPort::open(const QString &path, QString &problem,
                                           std::chrono::milliseconds claimTimeout)
{
    const QByteArray name = path.toLocal8Bit();
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem =
            problemText(path, QCoreApplication::translate("PpdevPort", "cannot be opened"), errno);
        return nullptr;
    }
    // A second copy of the program must not share the port.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        problem = problemText(path, QCoreApplication::translate("PpdevPort", "is in use"), errno);
        ::close(fd);
        return nullptr;
    }
    if (const int error = claimWithin(fd, claimTimeout); error != 0) {
        const QString what =
            error == EINTR
                ? QCoreApplication::translate("PpdevPort", "could not be claimed in time")
                : QCoreApplication::translate("PpdevPort", "cannot be claimed");
        problem = problemText(path, what, error);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<PpdevPort>(new PpdevPort(path, fd));
}

PpdevPort::PpdevPort(const QString &path, int fd) : m_path(path), m_fd(fd) {}

// No PPRELEASE: it waits for ppdev's one mutex, which another process sleeping in PPCLAIM
// holds, and could never return. Closing releases the claim without that mutex.
PpdevPort::~PpdevPort()
{
    ::close(m_fd);
}

bool PpdevPort::write(quint8 value)
{
    unsigned char data = value;
    int rc;
    do {
        rc = ioctl(m_fd, PPWDATA, &data);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        m_lastError = systemErrorText(errno);
        return false;
    }
    return true;
}

QString PpdevPort::description() const
{
    return QCoreApplication::translate("PpdevPort", "parallel port %1").arg(m_path);
}
