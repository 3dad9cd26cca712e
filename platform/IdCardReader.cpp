/*
 * Gives access to an identity card reader through the vendor's library, a simulator or a reader
 * that fails, and converts card records between bytes and texts. chooseReader() picks one of the
 * three on first use, and fallback() keeps that choice until the program ends. LibraryReader looks
 * up each vendor function by name when it is called and turns a missing one into a fixed result.
 * parse() and build() share the Fields table, so both follow the same layout.
 */
#include "platform/IdCardReader.h"
#include "platform/IdCardSimulator.h"

#include "shared/GbkCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <memory>

namespace platform {

namespace IdCardRecord {

// Each field ends at its first zero byte or at its full width. A record that is too short yields
// empty texts for the fields beyond its end.
IdCardTexts parse(const QByteArray &record) {
    IdCardTexts texts;
    for (const Field &field : Fields) {
        QByteArray bytes = record.mid(field.offset, field.bytes);
        if (const int zero = bytes.indexOf('\0'); zero >= 0)
            bytes.truncate(zero);
        texts.*field.text = fromGbk(bytes).trimmed();
    }
    return texts;
}

// The record starts as all zeros and equal lengths are replaced, so its size and the later offsets
// stay put. In a field of 5 bytes two Chinese characters take 4 and leave the terminating zero; a
// third would need 6 and is dropped with all that follows.
QByteArray build(const IdCardTexts &texts) {
    QByteArray record(Size, '\0');
    for (const Field &field : Fields) {
        // Whole characters only, and room for the terminating zero.
        QByteArray bytes;
        for (const QChar c : texts.*field.text) {
            const QByteArray one = toGbk(QString(c));
            if (bytes.size() + one.size() > field.bytes - 1)
                break;
            bytes += one;
        }
        record.replace(field.offset, bytes.size(), bytes);
    }
    return record;
}

} // namespace IdCardRecord

namespace {

// Answers as LibraryReader does for missing exports: no port is found, options and closing give 0,
// and anything that needs the device gives -1.
class NoReader final : public IdCardReader {
public:
    int FindReader() override { return 0; }
    int SetPhotoPath(int, const QString &) override { return 0; }
    int OpenPort(int) override { return -1; }
    int ClosePort(int) override { return 0; }
    int SetMaxRFByte(int, int, int) override { return -1; }
    int StartFindIDCard(int, int) override { return -1; }
    int SelectIDCard(int, int) override { return -1; }
    int ReadMsg(int, int, QByteArray &) override { return -1; }
};

// The vendor's library, opened by absolute path from the program's folder only; a missing
// export makes its call fail (or do nothing for the option setters).
class LibraryReader final : public IdCardReader {
public:
    // Takes over the handle, which the destructor closes, so no other code may close it.
    explicit LibraryReader(void *handle) : m_handle(handle) {}
    ~LibraryReader() override { dlclose(m_handle); }

    int FindReader() override { return call<int (*)()>("Syn_FindReader", 0); }
    int SetPhotoType(int v) override { return call<int (*)(int)>("Syn_SetPhotoType", 0, v); }
    int SetPhotoName(int v) override { return call<int (*)(int)>("Syn_SetPhotoName", 0, v); }
    int SetPhotoPath(int option, const QString &folder) override {
        // The vendor function takes a writable char pointer, hence the local copy, which lives
        // until the call returns. The path is made absolute and ends in a slash.
        QByteArray path = QFile::encodeName(QDir(folder).absolutePath() + QLatin1Char('/'));
        return call<int (*)(int, char *)>("Syn_SetPhotoPath", 0, option, path.data());
    }
    int SetSexType(int v) override { return call<int (*)(int)>("Syn_SetSexType", 0, v); }
    int SetNationType(int v) override { return call<int (*)(int)>("Syn_SetNationType", 0, v); }
    int SetBornType(int v) override { return call<int (*)(int)>("Syn_SetBornType", 0, v); }
    int SetUserLifeBType(int v) override {
        return call<int (*)(int)>("Syn_SetUserLifeBType", 0, v);
    }
    int SetUserLifeEType(int v, int w) override {
        return call<int (*)(int, int)>("Syn_SetUserLifeEType", 0, v, w);
    }
    int OpenPort(int port) override { return call<int (*)(int)>("Syn_OpenPort", -1, port); }
    int ClosePort(int port) override { return call<int (*)(int)>("Syn_ClosePort", 0, port); }
    int SetMaxRFByte(int port, int bytes, int ifOpen) override {
        // Only the low 8 bits of the byte count reach the library, so values from 0 to 255 arrive
        // unchanged.
        return call<int (*)(int, unsigned char, int)>("Syn_SetMaxRFByte", -1, port,
                                                      static_cast<unsigned char>(bytes), ifOpen);
    }
    int StartFindIDCard(int port, int ifOpen) override {
        unsigned char info[4] = {};
        return call<int (*)(int, unsigned char *, int)>("Syn_StartFindIDCard", -1, port, info,
                                                        ifOpen);
    }
    int SelectIDCard(int port, int ifOpen) override {
        unsigned char info[8] = {};
        return call<int (*)(int, unsigned char *, int)>("Syn_SelectIDCard", -1, port, info, ifOpen);
    }
    int ReadMsg(int port, int ifOpen, QByteArray &record) override {
        // The library writes through a bare pointer and is given no size, so the full record must
        // be allocated before the call. Old content is gone even when the call fails.
        record = QByteArray(IdCardRecord::Size, '\0');
        return call<int (*)(int, int, void *)>("Syn_ReadMsg", -1, port, ifOpen, record.data());
    }

private:
    // Fn must match the vendor's signature exactly: the cast hides a mismatch from the compiler.
    // The value of missing is returned when the export is not found.
    template <class Fn, class... Args> int call(const char *name, int missing, Args... args) {
        const auto fn = reinterpret_cast<Fn>(dlsym(m_handle, name));
        return fn ? fn(args...) : missing;
    }

    void *m_handle;
};

std::unique_ptr<IdCardReader> chooseReader() {
    const QString folder = qEnvironmentVariable("ARENADESK_IDCARD_FOLDER");
    if (!folder.isEmpty())
        return std::make_unique<IdCardSimulator>(folder);
    const QString library =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libSYNIDCARDAPI.so"));
    if (QFileInfo::exists(library)) {
        // RTLD_NOW makes a library with unresolved functions fail here rather than in the middle
        // of a read. A failed load falls through to NoReader.
        if (void *handle = dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_LOCAL))
            return std::make_unique<LibraryReader>(handle);
    }
    return std::make_unique<NoReader>();
}

} // namespace

IdCardReader &IdCardReader::fallback() {
    // Chosen once, so a later change to the environment variable has no effect. The application
    // object must exist before the first call, because the library is sought beside the program.
    static const std::unique_ptr<IdCardReader> chosen = chooseReader();
    return *chosen;
}

} // namespace platform
