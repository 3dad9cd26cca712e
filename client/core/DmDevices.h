#pragma once
// The data module's device services: photos, logos and medical texts that travel as Base64
// pictures, the identity-card data kept with an athlete, the first-registration declaration,
// the campus card and the sound cues of the device frames. Every operation runs on the
// user-interface thread and answers 0 for done or a code below.

#include "DmServices.h"

#include <optional>

class QLabel;
struct IDCardDataStru;

class TDMDevices : public virtual TDMServices {
public:
    // Result codes besides 0 and the request engine's codes.
    static constexpr int NoPicture = 1;        // the server holds no picture for the person
    static constexpr int BadArguments = -1;    // no text list, or a section outside 1..6
    static constexpr int FileNotWritten = -91; // the picture could not be written to the file
    static constexpr int FileNotRead = -92;    // the logo file could not be read
    static constexpr int NoStream = -96;       // no buffer given to a stream loader
    static constexpr int NotAPicture = -97;    // the server's picture text is no picture
    static constexpr int NoSport = -2;         // a registration from a card needs a sport

    // Athlete and staff photos. The image may be null; the buffer ("stream") receives the
    // picture file's bytes and is emptied first.
    int LoadAthletePhoto(const QString &athleteId, int photoKind, QLabel *image);
    int LoadAthleteGamePhotoStream(const QString &athleteId, QByteArray *stream, QLabel *image);
    int LoadAthleteRefreshedPhotoStream(const QString &athleteId, QByteArray *stream,
                                        QLabel *image);
    int SaveAthleteGamePhotoToFile(const QString &athleteId, const QString &path, QLabel *image);
    int SaveAthleteRefreshedPhotoToFile(const QString &athleteId, const QString &path,
                                        QLabel *image);
    int LoadStaffPhoto(const QString &staffId, QLabel *image, int photoKind,
                       const QString &photoId);
    int LoadStaffPhotoStream(const QString &staffId, QByteArray *stream, QLabel *image);
    int SaveStaffPhotoToFile(const QString &staffId, const QString &path, QLabel *image);

    // The six text sections of a medical record, as GBK lines ended by CR LF.
    int SaveMedicalRecordImage(const QString &athleteId, const QString &recordDate, int section,
                               const QStringList *lines);
    int LoadMedicalRecordImage(const QString &athleteId, const QString &recordDate, int section,
                               QStringList *lines);
    static QString MedicalSectionField(int section); // "" outside 1..6
    // The stored form of a text: GBK lines each ended by CR LF; read back, a byte-order mark
    // selects UTF-8 or UTF-16 (texts other clients stored).
    static QByteArray MedicalTextBytes(const QStringList &lines);
    static QStringList MedicalTextLines(const QByteArray &bytes);

    // An empty text leaves the image as it is.
    int LoadImageFromBase64(const QString &base64, QLabel *image);

    // Organisation, game and sport logos. The loaders and the download answer 0 whatever
    // came back; the setters and clearers hand the error text back in `message`.
    int DownloadOrgLogoFile(const QString &orgId, int pictureKind, QString &path);
    int LoadOrgLogo(const QString &orgId, int pictureKind, QLabel *image);
    int SetOrgLogo(const QString &orgId, const QString &userOrgId, const QString &path,
                   int pictureKind, QString &message);
    int ClearOrgLogo(const QString &orgId, int pictureKind, QString &message);
    int SetGameLogo(const QString &orgId, const QString &gameId, const QString &path,
                    int pictureKind, QString &message);
    int ClearGameLogo(const QString &orgId, const QString &gameId, int pictureKind,
                      QString &message);
    int SetSportLogo(const QString &orgId, const QString &gameId, const QString &sportId,
                     const QString &path, QString &message);
    int ClearSportLogo(const QString &orgId, const QString &gameId, const QString &sportId,
                       QString &message);
    int LoadSportLogo(const QString &orgId, const QString &gameId, const QString &sportId,
                      QLabel *image);
    int LoadGameLogo(const QString &orgId, const QString &gameId, int logoKind, QLabel *image);
    // Where an organisation's logo of a kind is kept between runs: the user's cache folder.
    static QString OrgLogoCacheFile(const QString &orgId, int pictureKind);

    int DeclareNewRegistration(const QString &athleteId);

    // The card data the server keeps with an athlete.
    int LoadIDCardInfo(const QString &athleteId, IDCardDataStru &card, QString &error);
    int SaveIDCardInfo(const IDCardDataStru &card, int athleteType, const QString &athleteId,
                       int unused);
    int RegisterAthleteFromCard(IDCardDataStru &card, int athleteType, const QString &unit,
                                const QString &sport, QString &newAthleteId);

    // A campus card number as typed by its reader: a 32-bit integer becomes "00" and eight
    // upper-case hex digits (255 -> "00000000FF"); any other text is sent trimmed.
    static QString CampusCardNumber(const QString &typed);
    // Links the typed campus card to the athlete, or unlinks it for an empty text.
    int SetAthleteSchoolCardNo(const QString &athleteId, const QString &typed);

    // Plays a WAV file of the base folder (its name in any case) to its end.
    void PlaySoundFile(const QString &fileName);

private:
    // A request body that begins with the session's "orgid", "userid" and "mstaffid".
    JsonValue sessionBody() const;
    int loadPhoto(const QString &function, const JsonValue &body, QByteArray *stream,
                  QLabel *image);
    int savePhotoToFile(int loaded, const QByteArray &bytes, const QString &path);
    JsonValue athletePhotoBody(const QString &athleteId, const QString &kind,
                               const QString &title) const;
    int uploadLogo(const QString &function, const QString &path, const JsonValue &body,
                   bool showProgress, QString &message);
    int clearLogo(const QString &function, const JsonValue &body, bool toPlatform,
                  QString &message);
    void loadLogo(const QString &function, const JsonValue &body, const QString &field,
                  QLabel *image, bool showProgress);
    // A game's logo, or with a sport id a sport's logo of the game, up to the server.
    int uploadGameLogo(const QString &orgId, const QString &gameId,
                       const std::optional<QString> &sportId, const QString &pictureKind,
                       const QString &path, bool showProgress, QString &message);
    // An organisation logo's request body up to its "functype".
    static JsonValue orgLogoBody(const QString &orgId, int pictureKind, const char *functype);
    // The session keys "functionpass", "userid" and "mstaffid", in that order.
    JsonValue &addSessionKeys(JsonValue &body) const;
};
