#include "FuzzCheck.h"
#include "core/database/DatabaseText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList lines = databaseFileLines(fuzzBytes(data, size));
    for (QString &line : lines) {
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
        FUZZ_CHECK(line.toUcs4().size() <= 255);
        line = normalisedDatabaseLine(line);
    }
    // What the program saves loads back line for line.
    QStringList loaded = databaseFileLines(databaseFileText(lines));
    FUZZ_CHECK(loaded.size() == lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].toUcs4().size() <= 255)
            FUZZ_CHECK(normalisedDatabaseLine(loaded[i]) == normalisedDatabaseLine(lines[i]));
    }
    return 0;
}
