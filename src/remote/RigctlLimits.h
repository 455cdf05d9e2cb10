#pragma once

#include <QtGlobal>

// What the rigctld server grants its clients.
struct RigctlLimits {
    // A longer line is answered with an error and dropped.
    qsizetype maxLineLength = 1024;
    // No single command answers more than this.
    qint64 maxReplyBytes = 1024;
};
