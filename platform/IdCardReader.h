#pragma once
// The resident-identity-card reader as the card frame drives it: the calls of the reader
// vendor's library, one port at a time, and the 547-byte record its read call fills. Three
// readers stand behind it: the vendor's libSYNIDCARDAPI.so in the program's folder, a simulator
// that plays card records from a folder (ARENADESK_IDCARD_FOLDER), and, without either, a
// reader that is never found.

#include "platform/ServiceSlot.h"

#include <QByteArray>
#include <QString>

namespace platform {

// The nine texts of one card, as the reader gives them.
struct IdCardTexts {
    QString name, gender, nation, birthDate, address, idNumber, issuingOffice, validFrom, validTo;
};

// The record the read call fills: nine zero-terminated GBK texts at fixed places.
namespace IdCardRecord {
constexpr int Size = 547;
struct Field {
    int offset;
    int bytes;
    QString IdCardTexts::*text;
};
inline constexpr Field Fields[] = {
    {0, 32, &IdCardTexts::name},
    {32, 6, &IdCardTexts::gender},
    {38, 20, &IdCardTexts::nation},
    {58, 18, &IdCardTexts::birthDate},
    {76, 72, &IdCardTexts::address},
    {148, 38, &IdCardTexts::idNumber},
    {186, 32, &IdCardTexts::issuingOffice},
    {218, 18, &IdCardTexts::validFrom},
    {236, 18, &IdCardTexts::validTo},
};
// Each text up to its zero (or the end of its place), decoded from GBK and trimmed.
IdCardTexts parse(const QByteArray &record);
// The record of these texts; a text too long for its place is cut on a character boundary.
QByteArray build(const IdCardTexts &texts);
} // namespace IdCardRecord

class IdCardReader {
public:
    virtual ~IdCardReader() = default;

    // The reader's port, 0 when no reader is attached.
    virtual int FindReader() = 0;
    virtual int SetPhotoType(int) { return 0; }
    virtual int SetPhotoName(int) { return 0; }
    // Option 1: the photo of a read card lands in `folder` as "tmp.JPG".
    virtual int SetPhotoPath(int option, const QString &folder) = 0;
    virtual int SetSexType(int) { return 0; }
    virtual int SetNationType(int) { return 0; }
    virtual int SetBornType(int) { return 0; }
    virtual int SetUserLifeBType(int) { return 0; }
    virtual int SetUserLifeEType(int, int) { return 0; }
    // Low 16 bits 0: open.
    virtual int OpenPort(int port) = 0;
    virtual int ClosePort(int port) = 0;
    virtual int SetMaxRFByte(int port, int bytes, int ifOpen) = 0;
    // 0: a card lies on the reader.
    virtual int StartFindIDCard(int port, int ifOpen) = 0;
    // 0: the card is selected.
    virtual int SelectIDCard(int port, int ifOpen) = 0;
    // 0: `record` holds IdCardRecord::Size bytes of the card's texts.
    virtual int ReadMsg(int port, int ifOpen, QByteArray &record) = 0;

    static IdCardReader &instance() { return ServiceSlot<IdCardReader>::get(); }
    static IdCardReader *install(IdCardReader *reader) {
        return ServiceSlot<IdCardReader>::install(reader);
    }
    // The simulator when ARENADESK_IDCARD_FOLDER names a folder, else the vendor's library when
    // it loads from the program's folder, else a reader that is never found.
    static IdCardReader &fallback();
};

} // namespace platform
