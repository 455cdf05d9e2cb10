#include "bands/BandFile.h"

#include <QFile>

namespace {

constexpr int MaxLineLength = 255;

} // namespace

QStringList bandLines(const QByteArray &text)
{
    qsizetype end = text.size();
    for (const char terminator : {'\0', '\x1a'}) {
        const qsizetype at = text.indexOf(terminator);
        if (at >= 0 && at < end)
            end = at;
    }
    QStringList lines;
    qsizetype start = 0;
    while (start < end) {
        qsizetype stop = start;
        while (stop < end && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        lines << QString::fromUtf8(text.mid(start, stop - start)).left(MaxLineLength);
        if (stop < end && text[stop] == '\r' && stop + 1 < end && text[stop + 1] == '\n')
            ++stop;
        start = stop + 1;
    }
    return lines;
}

BandFileReading readBandFile(const QString &path)
{
    BandFileReading reading;
    QFile file(path);
    reading.exists = file.exists();
    if (!file.open(QIODevice::ReadOnly))
        return reading;
    reading.opened = true;
    const QByteArray text = file.readAll();
    reading.complete = file.error() == QFileDevice::NoError;
    reading.lines = bandLines(text);
    return reading;
}

QByteArray bandFileText(const QStringList &bands)
{
    QByteArray text;
    for (const QString &band : bands)
        text += band.toUtf8() + "\r\n";
    return text;
}

QStringList builtInBands()
{
    return {
        QStringLiteral("    1-20"),    QStringLiteral("    1-22000"), QStringLiteral(" 1500-2000"),
        QStringLiteral(" 3500-4000"),  QStringLiteral(" 6001-6900"),  QStringLiteral(" 7000-7200"),
        QStringLiteral(" 8000-8500"),  QStringLiteral("14000-14350"), QStringLiteral("17000-22000"),
        QStringLiteral("18000-18200"), QStringLiteral("21000-21450")};
}
