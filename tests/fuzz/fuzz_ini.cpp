// The INI reader and writer: any bytes as a settings file, read, then one value changed, one key
// added and the file saved. Afterwards the file reads as before but for those two entries (the
// encoding it is then taken in may differ only where that changes no reading, as in a file of
// plain ASCII), or, when the save is refused, is left as it was.
#include "FuzzSupport.h"

#include "platform/IniFile.h"

#include <QFile>
#include <QStringList>

namespace {

// Section, key and value of every entry.
QList<QStringList> readings(const platform::IniFile &ini) {
    QList<QStringList> out;
    for (const QString &section : ini.sectionNames())
        for (const QString &key : ini.keyNames(section))
            out << QStringList{section, key, ini.value(section, key)};
    return out;
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = fuzz::inputFile(input, ".ini");
    platform::IniFile ini(path);
    if (!ini.load())
        fuzz::broken("an existing file did not load");
    const QList<QStringList> before = readings(ini);
    for (const QString &section : ini.sectionNames())
        for (const QString &key : ini.keyNames(section))
            (void)ini.intValue(section, key, 0);
    if (before.isEmpty())
        return 0;
    const QString section = before.first()[0], key = before.first()[1];
    const QString added = key.compare(QStringLiteral("FuzzAdded"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("FuzzAdded2")
                              : QStringLiteral("FuzzAdded");
    if (!ini.setValue(section, key, QStringLiteral("fuzz value")) ||
        !ini.setValue(section, added, QStringLiteral("1")))
        return 0; // names the file holds but no edit may write, or a UTF-16 file
    if (!ini.save()) {
        if (fileBytes(path) != input)
            fuzz::broken("a refused save changed the file");
        return 0;
    }
    platform::IniFile again(path);
    if (!again.load())
        fuzz::broken("the saved file does not load");
    if (again.value(section, key) != QStringLiteral("fuzz value") ||
        again.value(section, added) != QStringLiteral("1"))
        fuzz::broken("the saved values do not read back");
    // Every entry read before reads the same, but for the two that were set.
    for (const QStringList &entry : before) {
        const bool edited = entry[0] == section &&
                            (entry[1] == key || entry[1].compare(added, Qt::CaseInsensitive) == 0);
        if (!edited && again.value(entry[0], entry[1], QStringLiteral("\x01missing")) != entry[2])
            fuzz::broken("an edit changed how another entry reads");
    }
    return 0;
}
