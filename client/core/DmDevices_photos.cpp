// Photos of athletes and staff, pictures from Base64 texts, and the medical text sections.

#include "DmDevices.h"

#include "shared/GbkCodec.h"
#include "shared/SqlText.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSaveFile>

namespace {

// Base64 is read leniently: line breaks and stray characters are skipped.
QByteArray decodeBase64(const QString &text) {
    return QByteArray::fromBase64(text.toLatin1());
}

const QString MedicalFields[] = {
    QStringLiteral("Described"),     QStringLiteral("Checked"),  QStringLiteral("Special"),
    QStringLiteral("Physiological"), QStringLiteral("Diagnose"), QStringLiteral("Adviced"),
};
} // namespace

JsonValue TDMDevices::sessionBody() const {
    JsonValue body = JsonValue::object();
    body.add("orgid", OrgID).add("userid", UserID).add("mstaffid", StaffID);
    return body;
}

JsonValue TDMDevices::athletePhotoBody(const QString &athleteId, const QString &kind,
                                       const QString &title) const {
    JsonValue body = sessionBody();
    body.add("athleteid", athleteId)
        .add("functionpass", FunctionPass)
        .add("phototype", kind)
        .add("functitle", title);
    return body;
}

int TDMDevices::loadPhoto(const QString &function, const JsonValue &body, QByteArray *stream,
                          QLabel *image) {
    if (stream)
        stream->clear();
    if (image)
        image->clear();
    const Answer answer = CallInterface(function, {}, &body);
    if (!answer)
        return GetLastErrorCode();
    const QString photo = GetResultText(answer, 0, QStringLiteral("photo"));
    if (photo.isEmpty() || photo == QLatin1String("0"))
        return NoPicture;
    const QByteArray bytes = decodeBase64(photo);
    QImage picture;
    if (!picture.loadFromData(bytes))
        return NotAPicture;
    if (stream)
        *stream = bytes;
    if (image)
        image->setPixmap(QPixmap::fromImage(picture));
    return 0;
}

int TDMDevices::savePhotoToFile(int loaded, const QByteArray &bytes, const QString &path) {
    if (loaded != 0)
        return loaded;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return FileNotWritten;
    return 0;
}

int TDMDevices::LoadAthletePhoto(const QString &athleteId, int photoKind, QLabel *image) {
    return loadPhoto(QStringLiteral("Interface_Athlete_Info_Function"),
                     athletePhotoBody(athleteId, QString::number(photoKind), "photo"), nullptr,
                     image);
}

int TDMDevices::LoadAthleteGamePhotoStream(const QString &athleteId, QByteArray *stream,
                                           QLabel *image) {
    if (!stream)
        return NoStream;
    return loadPhoto(QStringLiteral("Interface_Athlete_Info_Function"),
                     athletePhotoBody(athleteId, "0", "gamephoto"), stream, image);
}

int TDMDevices::LoadAthleteRefreshedPhotoStream(const QString &athleteId, QByteArray *stream,
                                                QLabel *image) {
    if (!stream)
        return NoStream;
    return loadPhoto(QStringLiteral("Interface_Athlete_Info_Function"),
                     athletePhotoBody(athleteId, "11", "gamephoto"), stream, image);
}

int TDMDevices::SaveAthleteGamePhotoToFile(const QString &athleteId, const QString &path,
                                           QLabel *image) {
    QByteArray bytes;
    return savePhotoToFile(LoadAthleteGamePhotoStream(athleteId, &bytes, image), bytes, path);
}

int TDMDevices::SaveAthleteRefreshedPhotoToFile(const QString &athleteId, const QString &path,
                                                QLabel *image) {
    QByteArray bytes;
    return savePhotoToFile(LoadAthleteRefreshedPhotoStream(athleteId, &bytes, image), bytes, path);
}

int TDMDevices::LoadStaffPhoto(const QString &staffId, QLabel *image, int photoKind,
                               const QString &photoId) {
    JsonValue body = sessionBody();
    body.add("staffid", staffId)
        .add("functionpass", FunctionPass)
        .add("phototype", QString::number(photoKind))
        .add("photoid", photoId)
        .add("functitle", "photo");
    return loadPhoto(QStringLiteral("Interface_Coach_Function"), body, nullptr, image);
}

int TDMDevices::LoadStaffPhotoStream(const QString &staffId, QByteArray *stream, QLabel *image) {
    if (!stream)
        return NoStream;
    // "phototid" is the server's own spelling for this request.
    JsonValue body = sessionBody();
    body.add("staffid", staffId)
        .add("functionpass", FunctionPass)
        .add("functitle", "photo")
        .add("phototype", "20")
        .add("phototid", "0");
    return loadPhoto(QStringLiteral("Interface_Coach_Function"), body, stream, image);
}

int TDMDevices::SaveStaffPhotoToFile(const QString &staffId, const QString &path, QLabel *image) {
    QByteArray bytes;
    return savePhotoToFile(LoadStaffPhotoStream(staffId, &bytes, image), bytes, path);
}

int TDMDevices::LoadImageFromBase64(const QString &base64, QLabel *image) {
    if (base64.isEmpty() || !image)
        return 0;
    QImage picture;
    if (!picture.loadFromData(decodeBase64(base64)))
        return NotAPicture;
    image->setPixmap(QPixmap::fromImage(picture));
    return 0;
}

QString TDMDevices::MedicalSectionField(int section) {
    return section >= 1 && section <= 6 ? MedicalFields[section - 1] : QString();
}

QStringList TDMDevices::MedicalTextLines(const QByteArray &bytes) {
    return textFileLines(bytes);
}

QByteArray TDMDevices::MedicalTextBytes(const QStringList &lines) {
    QByteArray text;
    for (const QString &line : lines)
        text += toGbk(line) + "\r\n";
    return text;
}

int TDMDevices::SaveMedicalRecordImage(const QString &athleteId, const QString &recordDate,
                                       int section, const QStringList *lines) {
    if (!lines || MedicalSectionField(section).isEmpty())
        return BadArguments;
    const QByteArray text = MedicalTextBytes(*lines);
    RefreshFunctionPass();
    const QStringList params = {OrgID, StaffID + u'|' + FunctionPass, athleteId, recordDate,
                                QString::number(section)};
    if (!CallAppWithExtra(QStringLiteral("APP_School_Save_Medical"), params,
                          QString::fromLatin1(text.toBase64()))) {
        showMessage(GetLastErrorText());
        return GetLastErrorCode();
    }
    return 0;
}

int TDMDevices::LoadMedicalRecordImage(const QString &athleteId, const QString &recordDate,
                                       int section, QStringList *lines) {
    if (!lines)
        return BadArguments;
    lines->clear();
    const QString field = MedicalSectionField(section);
    if (field.isEmpty())
        return BadArguments;
    const QString condition = QStringLiteral("OrgID=") + sqlText(OrgID) +
                              QStringLiteral(" and AthleteID=") + sqlText(athleteId) +
                              QStringLiteral(" and TrainingDate=") + sqlText(recordDate);
    JsonValue body = JsonValue::object();
    body.add("functype", "0")
        .add("orgid", OrgID)
        .add("userid", UserID)
        .add("mstaffid", StaffID)
        .add("functionpass", FunctionPass)
        .add("tablename", "tbAthlete_Medical")
        .add("imagefield", field)
        .add("addon", condition);
    const Answer answer = CallInterfaceEx(QStringLiteral("Interface_Image_Func"), {}, &body, false);
    if (!answer)
        return GetLastErrorCode();
    const QString photo = GetResultText(answer, 0, QStringLiteral("photo"));
    if (!photo.isEmpty())
        *lines = MedicalTextLines(decodeBase64(photo));
    return 0;
}
