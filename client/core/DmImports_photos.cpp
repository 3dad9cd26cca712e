// Picture uploads: one file per call, its bytes as Base64 beside a request that names the file,
// through "Interface_Photo_Function" with the waiting panel shown.

#include "DmImports.h"
#include "DmImports_rows.h"

#include "platform/Dialogs.h"

#include <QFile>
#include <QFileInfo>

using namespace imports;

namespace {

// Result of each refusal made before the server is called: a file that cannot be opened or read,
// one that is too large, or one with the wrong signature.
constexpr int kUnreadable = -92;

// Opening bytes of JPEG and PNG data. The check goes by content, so a PNG named .jpg passes and a
// text file named .jpg does not.
const QByteArray kJpegMagic("\xFF\xD8\xFF", 3);
const QByteArray kPngMagic("\x89PNG\r\n\x1A\n", 8);

// The file name after the last folder separator of the trimmed path, extension and case kept.
QString bareFileName(const QString &path) {
    return QFileInfo(path.trimmed()).fileName();
}

// Values common to the upload requests. Callers insert their own on top, and an insert with the
// same key would replace the one set here. Order does not matter, since orderedBody takes it from
// its key list.
QHash<QString, QString> sessionValues(const TDMImports &dm, const QString &orgId,
                                      const QString &file) {
    return {{"orgid", orgId},
            {"userid", dm.UserID},
            {"mstaffid", dm.StaffID},
            {"functionpass", dm.FunctionPass},
            {"filename", bareFileName(file)},
            {"importflag", "1"}};
}

} // namespace

// Checks the file locally from cheapest to dearest, then makes one server call. Gives 0 on
// success, kUnreadable for a local refusal, otherwise the engine's last error code. A failure has
// already been shown to the user when this returns, so callers need no message of their own.
int TDMImports::uploadPhoto(const QString &file, const JsonValue &request) {
    auto refuse = [&file](const QString &why) {
        platform::Dialogs::instance().information(file + why);
        return kUnreadable;
    };
    QFile picture(file);
    if (!picture.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("-读取文件出错！"));
    // Tested before reading, so that a huge file is never loaded just to be refused.
    if (picture.size() > MaxPhotoBytes)
        return refuse(
            QStringLiteral("-图片文件超过%1MB，无法上传！").arg(MaxPhotoBytes / (1024 * 1024)));
    // The read has its own bound, so memory use stays limited even if the file has grown since its
    // size was taken.
    const QByteArray bytes = picture.read(MaxPhotoBytes + 1);
    // A failed read gives a short or empty array rather than a failure value, so the error state
    // has to be asked for separately.
    if (picture.error() != QFileDevice::NoError)
        return refuse(QStringLiteral("-读取文件出错！"));
    picture.close();
    // An empty file passes the steps above and is refused here, because it starts with neither
    // signature.
    if (!bytes.startsWith(kJpegMagic) && !bytes.startsWith(kPngMagic))
        return refuse(QStringLiteral("-不是JPG或PNG格式的图片，无法上传！"));
    // Base64 is plain ASCII, so fromLatin1 loses nothing. The text is about a third longer than
    // the picture: 3 MB of bytes become 4 MB.
    if (CallInterfaceWithExtra(QStringLiteral("Interface_Photo_Function"), QString(), &request,
                               QString::fromLatin1(bytes.toBase64()), true))
        return 0;
    platform::Dialogs::instance().information(file + u'-' + GetLastErrorText());
    return GetLastErrorCode();
}

int TDMImports::ImportStaffPhotoFiles(const QString &file, const QString &orgId,
                                      const QString &schoolId, const QString &personId,
                                      int staffKind) {
    QHash<QString, QString> values = sessionValues(*this, orgId, file);
    values.insert({{"stafftype", QString::number(staffKind)},
                   {"athletetype", "0"},
                   {"schoolid", schoolId},
                   {"athleteid", personId},
                   {"phototype", "20"}});
    // "sport", "addon", "name" and "idcard" are listed without a value, so orderedBody sends them
    // as empty strings.
    return uploadPhoto(file,
                       orderedBody({"orgid", "userid", "mstaffid", "functionpass", "stafftype",
                                    "athletetype", "schoolid", "sport", "addon", "name", "idcard",
                                    "athleteid", "phototype", "filename", "importflag"},
                                   values));
}

// The same upload with the arguments in another order; the position of the int picks the overload.
// School and person are swapped between the two and both are strings, so the compiler does not
// notice a mix-up.
int TDMImports::ImportStaffPhotoFiles(const QString &file, const QString &orgId, int staffKind,
                                      const QString &personId, const QString &schoolId) {
    return ImportStaffPhotoFiles(file, orgId, schoolId, personId, staffKind);
}

int TDMImports::ImportGamePhotoFiles(const QString &file, const QString &orgId,
                                     const QString &gameId) {
    QHash<QString, QString> values = sessionValues(*this, orgId, file);
    values.insert({{"stafftype", "21"},
                   {"gameid", gameId},
                   {"phototype", "0"},
                   {"functype", "1"},
                   {"functitle", "athletephoto"}});
    // Within one game and session the file name is the only value that differs from picture to
    // picture; the name, identity and athlete keys go out empty.
    return uploadPhoto(
        file, orderedBody({"orgid", "stafftype", "gameid", "sport", "addon", "name", "idcard",
                           "athleteid", "phototype", "filename", "userid", "mstaffid",
                           "functionpass", "importflag", "functype", "functitle"},
                          values));
}

int TDMImports::ImportAthletePhotoFiles(const QString &file, const QString &orgId,
                                        const QString &schoolId, int athleteKind) {
    QHash<QString, QString> values = sessionValues(*this, orgId, file);
    values.insert({{"stafftype", "21"},
                   {"athletetype", QString::number(athleteKind)},
                   {"schoolid", schoolId},
                   {"phototype", "0"}});
    // Here too the person keys are empty, and the school and athlete kind narrow the request
    // instead of a game.
    return uploadPhoto(file,
                       orderedBody({"orgid", "stafftype", "athletetype", "schoolid", "sport",
                                    "addon", "name", "idcard", "athleteid", "phototype", "filename",
                                    "userid", "mstaffid", "functionpass", "importflag"},
                                   values));
}
