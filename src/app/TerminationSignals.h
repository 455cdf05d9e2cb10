// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGINT, SIGHUP and SIGQUIT (the session ending, Ctrl+C and Ctrl+\ in a
// terminal) into a call of endRequest on the user-interface thread, also while a modal dialog
// waits for an answer.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> endRequest, QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    std::function<void()> endRequest;
    QSocketNotifier *m_notifier = nullptr;
};
