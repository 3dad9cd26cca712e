#pragma once
// One identity-card reading: filled by the card reader, from the server, or copied by the card
// processing. The photo is the photo file's bytes (JPEG from the reader).

#include <QByteArray>
#include <QString>

struct IDCardDataStru {
    QString AthleteID;
    QString Name;
    QString Gender;
    QString Nation;
    QString BirthDay;
    QString Address;
    QString IDNumber;
    QString IssuingOffice;
    QString Validity; // start date, "-", end date
    QString StatusText;
    qint32 MissCount = 0;
    QByteArray Photo;
    bool ReadOk = false;

    // Empties the ten texts and the photo; the miss count stays.
    void Clear() {
        const qint32 misses = MissCount;
        *this = IDCardDataStru();
        MissCount = misses;
    }
};
