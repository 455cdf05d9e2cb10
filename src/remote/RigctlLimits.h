// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <chrono>

// What the rigctld server grants its clients: far above what a station uses, low enough that no
// number or behaviour of clients can exhaust the program's files, memory or time. Tests shorten
// some of them; the program uses them as they stand.
struct RigctlLimits {
    // Clients at once; one more is closed as soon as it connects.
    int maxClients = 32;
    // A client that sends nothing for this long is closed.
    std::chrono::milliseconds idleTimeout = std::chrono::minutes(10);
    // When accepting fails (no file descriptor left), the server stops listening until a client
    // leaves or this time has passed.
    std::chrono::milliseconds acceptRetry = std::chrono::seconds(1);
    // Replies a client has not taken yet: past this, the server reads nothing more from it.
    qint64 maxUnsentBytes = 64 * 1024;
    // Input taken from one client's connection ahead of running it.
    qint64 inputSliceBytes = 4 * 1024;
    // Commands (a line without any counts as one) run for one client in one turn of the event
    // loop, so that the window and the other clients take their turns in between.
    int commandsPerTurn = 64;
    // A longer line is answered with an error and dropped.
    qsizetype maxLineLength = 1024;
    // No single command answers more than this.
    qint64 maxReplyBytes = 1024;

    // The most the server holds for one client, whatever it sends or leaves unread: unsent
    // replies up to the bound plus one turn's replies, and its input: the slice read from the
    // socket, the slice being run and a line still arriving.
    constexpr qint64 heldBytesPerClient() const
    {
        return maxUnsentBytes + commandsPerTurn * maxReplyBytes + 2 * inputSliceBytes +
               maxLineLength;
    }
};
