// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/SettingsTable.h"
#include "core/files/TextLines.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A settings file of sections and key=value lines. Section and key names compare without
// regard to case; the first of doubled sections or keys counts. A write replaces a key's value
// in place or adds the key at the end of its section, and a missing section at the end of the
// file. Lines the program does not touch (unknown sections and keys, comments, blank lines,
// bytes that are no valid text) are saved exactly as they were read; a UTF-8 byte order mark at
// the start is read past and not written.
class IniFile {
public:
    static constexpr int MaxTextLength = MaxLineLength;

    // Reads the file; a missing file gives an empty one. Returns nothing when the file exists
    // but cannot be read, with the reason in error.
    static std::optional<IniFile> load(const QString &path, QString *error = nullptr);

    explicit IniFile(QString path = {}) : m_path(std::move(path)) {}
    // The settings of a file's contents, bound to no file.
    static IniFile fromContents(const QByteArray &contents);

    // The value as it stands, cut to 255 characters; the default when the key is missing.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    // A 16-bit value written in decimal with an optional sign or as 0x and hexadecimal
    // digits; anything else, or a value beyond 16 bits, reads as the default.
    qint16 readInteger(const QString &section, const QString &key, qint16 defaultValue) const;
    // An integer; any value other than 0 is true.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    bool hasSection(const QString &section) const { return findSection(section) >= 0; }
    // Whether the file has the key at all, whatever its value.
    template <typename Value> bool has(const Setting<Value> &setting) const
    {
        return value(setting.section, setting.key).has_value();
    }

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    // The same by a row of the settings table, whose default a missing or bad value gives.
    QString read(const TextSetting &setting) const
    {
        return readString(setting.section, setting.key, setting.defaultValue);
    }
    qint16 read(const IntegerSetting &setting) const
    {
        return readInteger(setting.section, setting.key, setting.defaultValue);
    }
    bool read(const BooleanSetting &setting) const
    {
        return readBool(setting.section, setting.key, setting.defaultValue);
    }
    // A write goes into the file by the row's rule (Written).
    void write(const TextSetting &setting, const QString &value)
    {
        if (takes(setting, value == setting.defaultValue))
            writeString(setting.section, setting.key, value);
    }
    void write(const IntegerSetting &setting, int value)
    {
        if (takes(setting, value == setting.defaultValue))
            writeInteger(setting.section, setting.key, value);
    }
    void write(const BooleanSetting &setting, bool value)
    {
        if (takes(setting, value == setting.defaultValue))
            writeBool(setting.section, setting.key, value);
    }
    // The rows of one section written with it as a whole (Written::WithSection), in this
    // order. Whether they are the defaults their owner tells when it knows them by value: a
    // frequency text says the same with either decimal mark.
    void writeSection(const QList<std::pair<IntegerSetting, int>> &rows);
    void writeSection(const QList<std::pair<TextSetting, QString>> &rows, bool defaults);

    // Replaces the file atomically; false with the reason in error when that fails.
    bool save(QString *error = nullptr) const;

    QByteArray contents() const;

private:
    template <typename Value> bool takes(const Setting<Value> &setting, bool isDefault) const
    {
        switch (setting.written) {
        case Written::Always:
            return true;
        case Written::OnceChanged:
            return !isDefault || has(setting);
        case Written::WithSection:
            return !isDefault || hasSection(setting.section);
        }
        return true;
    }

    struct Line {
        QByteArray raw;
        QString section; // set on a section header
        QString key;     // set on a key line
    };

    void parse(QByteArrayView data);
    static Line makeLine(QByteArray raw);
    qsizetype findSection(const QString &section) const;
    qsizetype findKey(qsizetype sectionLine, const QString &key) const;
    std::optional<QString> value(const QString &section, const QString &key) const;

    QString m_path;
    QList<Line> m_lines;
    QByteArray m_lineEnd = "\n";
};
