// Organisation, game and sport logos: downloads into files and images, uploads and clearing.

#include "DmDevices.h"

#include "platform/Dialogs.h"
#include "shared/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString GameInfoFunction = QStringLiteral("Interface_Game_Info_Func");
const QString GameParaFunction = QStringLiteral("Interface_Game_Para_Function");
const QString OrgParaFunction = QStringLiteral("Interface_Org_Para_Function");

// The extension a downloaded picture takes from "addon": 1 to 5 letters or digits after an
// optional dot; anything else keeps the requested name.
QString pictureExtension(QString addon) {
    // Only one leading dot is dropped: ".jpg" gives "jpg", while "..jpg" keeps a dot and is
    // refused below.
    if (addon.startsWith(u'.'))
        addon.remove(0, 1);
    // "jpeg" passes with four characters; "jpeg2000" has eight and gives no extension.
    if (addon.isEmpty() || addon.size() > 5)
        return {};
    // The text becomes part of a file name, so separators and dots must not get through. The 127
    // limit is needed because isLetterOrNumber also accepts letters outside ASCII.
    for (const QChar c : addon)
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return {};
    return addon;
}

} // namespace

// The body stays open for more keys, which each caller appends in its own order.
JsonValue TDMDevices::orgLogoBody(const QString &orgId, int pictureKind, const char *functype) {
    JsonValue body = JsonValue::object();
    body.add("orgid", orgId)
        .add("phototype", QString::number(pictureKind))
        .add("functype", functype);
    return body;
}

// Returns the same body it was given, so that callers can go on chaining. The function pass is
// sent as it stands, without a refresh.
JsonValue &TDMDevices::addSessionKeys(JsonValue &body) const {
    return body.add("functionpass", FunctionPass).add("userid", UserID).add("mstaffid", StaffID);
}

QString TDMDevices::OrgLogoCacheFile(const QString &orgId, int pictureKind) {
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                               .filePath(QStringLiteral("org-logos"));
    // The folder is created even when the caller only wants to look for a file; an existing folder
    // is no error. For kind 2 the name ends in "-2.png".
    QDir().mkpath(folder);
    return QDir(folder).filePath(idFileNamePart(orgId) + u'-' + QString::number(pictureKind) +
                                 QStringLiteral(".png"));
}

// `path` is both input and output: it names the wanted file and is rewritten only after a
// completed save. As the result is 0 on every road, a caller cannot tell failure from it.
int TDMDevices::DownloadOrgLogoFile(const QString &orgId, int pictureKind, QString &path) {
    JsonValue body = orgLogoBody(orgId, pictureKind, "7");
    addSessionKeys(body.add("functitle", "orglogo").add("returndoc", "1"));
    const Answer answer = CallInterfaceEx(GameInfoFunction, {}, &body, true);
    if (!answer)
        return 0;
    const QByteArray picture =
        QByteArray::fromBase64(GetResultText(answer, 0, QStringLiteral("photo")).toLatin1());
    // With no picture in the reply, the function leaves before it touches a file already at the
    // target.
    if (picture.isEmpty())
        return 0;
    const QFileInfo target(path);
    const QString extension = pictureExtension(GetResultText(answer, 0, QStringLiteral("addon")));
    // Only the last suffix is replaced: "logo.v1.png" with the extension "jpg" becomes
    // "logo.v1.jpg". The saved name can thus differ from the one requested.
    const QString fileName =
        extension.isEmpty() ? target.fileName() : target.completeBaseName() + u'.' + extension;
    const QString saved = target.dir().filePath(fileName);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a short write or
    // a failed commit keeps the earlier picture.
    QSaveFile file(saved);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size() ||
        !file.commit()) {
        showMessage(QStringLiteral("保存图片文件失败！"));
        return 0;
    }
    path = saved;
    return 0;
}

void TDMDevices::loadLogo(const QString &function, const JsonValue &body, const QString &field,
                          QLabel *image, bool showProgress) {
    // Cleared before the request, so a failed call or an empty reply shows a blank image and not
    // the previous logo.
    if (image)
        image->clear();
    const Answer answer = CallInterfaceEx(function, {}, &body, showProgress);
    // Without an image the request has still gone out; only its result is dropped.
    if (!answer || !image)
        return;
    const QString picture = GetResultText(answer, 0, field);
    if (!picture.isEmpty())
        LoadImageFromBase64(picture, image);
}

int TDMDevices::LoadOrgLogo(const QString &orgId, int pictureKind, QLabel *image) {
    JsonValue body = orgLogoBody(orgId, pictureKind, "7");
    addSessionKeys(body).add("functitle", "orglogo").add("returndoc", "1");
    // The same request as the download, waiting panel included.
    loadLogo(GameInfoFunction, body, QStringLiteral("photo"), image, true);
    return 0;
}

// The organisation argument is ignored: the "orgid" sent is the session's, from sessionBody. The
// picture comes back in the field "sportlogo", not in "photo" as for the other logos.
int TDMDevices::LoadSportLogo(const QString &, const QString &gameId, const QString &sportId,
                              QLabel *image) {
    JsonValue body = sessionBody();
    body.add("functionpass", FunctionPass)
        .add("gameid", gameId)
        .add("sportid", sportId)
        .add("functitle", "sportlogo");
    loadLogo(GameInfoFunction, body, QStringLiteral("sportlogo"), image, false);
    return 0;
}

// Here too the organisation argument is unused and the session's own id is sent. The kind travels
// as "logotype", whereas setting and clearing a game logo call it "phototype".
int TDMDevices::LoadGameLogo(const QString &, const QString &gameId, int logoKind, QLabel *image) {
    JsonValue body = sessionBody();
    body.add("functionpass", FunctionPass)
        .add("gameid", gameId)
        .add("logotype", QString::number(logoKind))
        .add("returndoc", "1")
        .add("functitle", "gamelogo");
    loadLogo(GameInfoFunction, body, QStringLiteral("photo"), image, false);
    return 0;
}

int TDMDevices::uploadLogo(const QString &function, const QString &path, const JsonValue &body,
                           bool showProgress, QString &message) {
    message.clear();
    QFile file(path);
    // An unreadable file ends here with its own code and text, before the server is contacted.
    if (!file.open(QIODevice::ReadOnly)) {
        message = QStringLiteral("文件读入错误！");
        return FileNotRead;
    }
    // The whole file is held in memory and grows by a third as Base64: 3 bytes become 4
    // characters.
    const QString picture = QString::fromLatin1(file.readAll().toBase64());
    file.close();
    // The picture travels beside the body as a separate argument, so the body holds only the
    // describing keys.
    if (!CallInterfaceWithExtra(function, {}, &body, picture, showProgress)) {
        message = GetLastErrorText();
        return GetLastErrorCode();
    }
    return 0;
}

int TDMDevices::clearLogo(const QString &function, const JsonValue &body, bool toPlatform,
                          QString &message) {
    // Emptied first, so text left from an earlier call cannot pass for an error of this one.
    message.clear();
    // The flag selects the platform server or the session's ordinary road; both calls run without
    // the waiting panel.
    const Answer answer = toPlatform ? CallPlatformInterfaceEx(function, {}, &body, false)
                                     : CallInterfaceEx(function, {}, &body, false);
    if (!answer) {
        message = GetLastErrorText();
        return GetLastErrorCode();
    }
    return 0;
}

int TDMDevices::SetOrgLogo(const QString &orgId, const QString &userOrgId, const QString &path,
                           int pictureKind, QString &message) {
    JsonValue body = orgLogoBody(orgId, pictureKind, "31");
    // Only the bare file name is sent, never the local folder. "userorgid" is passed separately
    // from the "orgid" whose logo is set.
    body.add("filename", QFileInfo(path).fileName()).add("userorgid", userOrgId);
    addSessionKeys(body).add("functitle", "setorglogo");
    return uploadLogo(OrgParaFunction, path, body, true, message);
}

int TDMDevices::ClearOrgLogo(const QString &orgId, int pictureKind, QString &message) {
    JsonValue body = orgLogoBody(orgId, pictureKind, "32");
    addSessionKeys(body).add("functitle", "clearorglogo");
    // Among the clearing methods here, this one alone takes the platform road.
    return clearLogo(OrgParaFunction, body, true, message);
}

// Shared by the game and sport setters, which differ in the sport id, the picture kind and the
// progress flag.
int TDMDevices::uploadGameLogo(const QString &orgId, const QString &gameId,
                               const std::optional<QString> &sportId, const QString &pictureKind,
                               const QString &path, bool showProgress, QString &message) {
    JsonValue body = JsonValue::object();
    body.add("orgid", orgId).add("gameid", gameId);
    // For a game logo the key is left out entirely. A sport id that is present but empty would
    // still be sent.
    if (sportId)
        body.add("sportid", *sportId);
    body.add("phototype", pictureKind)
        .add("functype", "51")
        .add("filename", QFileInfo(path).fileName())
        .add("userid", UserID)
        .add("mstaffid", StaffID)
        .add("functitle", "setgamelogo")
        .add("functionpass", FunctionPass);
    return uploadLogo(GameParaFunction, path, body, showProgress, message);
}

int TDMDevices::SetGameLogo(const QString &orgId, const QString &gameId, const QString &path,
                            int pictureKind, QString &message) {
    return uploadGameLogo(orgId, gameId, std::nullopt, QString::number(pictureKind), path, true,
                          message);
}

int TDMDevices::ClearGameLogo(const QString &orgId, const QString &gameId, int pictureKind,
                              QString &message) {
    JsonValue body = JsonValue::object();
    body.add("orgid", orgId)
        .add("gameid", gameId)
        .add("phototype", QString::number(pictureKind))
        .add("functype", "52");
    addSessionKeys(body).add("functitle", "cleargamelogo");
    return clearLogo(GameParaFunction, body, false, message);
}

int TDMDevices::SetSportLogo(const QString &orgId, const QString &gameId, const QString &sportId,
                             const QString &path, QString &message) {
    // The fixed kind "9" must match the one in ClearSportLogo, or clearing would address another
    // picture than the one set.
    return uploadGameLogo(orgId, gameId, sportId, QStringLiteral("9"), path, false, message);
}

int TDMDevices::ClearSportLogo(const QString &orgId, const QString &gameId, const QString &sportId,
                               QString &message) {
    // The keys follow the order of uploadGameLogo, with the function pass last; addSessionKeys
    // would put it first. "functype" is "52" for clearing, against "51" for setting.
    JsonValue body = JsonValue::object();
    body.add("orgid", orgId)
        .add("gameid", gameId)
        .add("sportid", sportId)
        .add("phototype", "9")
        .add("functype", "52")
        .add("userid", UserID)
        .add("mstaffid", StaffID)
        .add("functitle", "cleargamelogo")
        .add("functionpass", FunctionPass);
    return clearLogo(GameParaFunction, body, false, message);
}
