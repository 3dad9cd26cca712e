// Identity-card data kept with an athlete, the first-registration declaration, the campus card
// and the sound cues.

#include "DmDevices.h"
#include "IdCardData.h"

#include "platform/media/SoundPlayer.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString AthleteInfoFunction = QStringLiteral("Interface_Athlete_Info_Function");

// The card texts in the order the server's store and registration take them. The address key
// "adress" is the server's own spelling.
void addCardTexts(JsonValue &body, const IDCardDataStru &card) {
    // The texts are added even when empty; a card without a photo sends an empty "photo". Each
    // call returns the body, so the chain fixes the key order.
    body.add("name", card.Name)
        .add("idcard", card.IDNumber)
        .add("birthday", card.BirthDay)
        .add("nation", card.Nation)
        .add("gender", card.Gender)
        .add("org", card.IssuingOffice)
        .add("term", card.Validity)
        .add("adress", card.Address)
        .add("photo", QString::fromLatin1(card.Photo.toBase64()));
}

} // namespace

int TDMDevices::LoadIDCardInfo(const QString &athleteId, IDCardDataStru &card, QString &error) {
    // Clearing comes before the request, so it happens on a failed load too.
    card.Clear();
    JsonValue body = sessionBody();
    body.add("athleteid", athleteId)
        .add("functionpass", FunctionPass)
        .add("functitle", "idcardinfo");
    const Answer answer = CallInterface(AthleteInfoFunction, {}, &body);
    if (!answer) {
        // The error text goes both to the caller and into the card's own status.
        error = card.StatusText = GetLastErrorText();
        return GetLastErrorCode();
    }
    // Reads one field from row 0 of the answer, the only row used here.
    const auto text = [this, answer](const char *field) {
        return GetResultText(answer, 0, QString::fromLatin1(field));
    };
    card.AthleteID = text("athleteid");
    card.Name = text("name");
    card.Gender = text("gender");
    card.Nation = text("nation");
    card.BirthDay = text("birthday");
    // The reply names differ from those sent when saving: "address" here against "adress" there,
    // and "photostr" against "photo".
    card.Address = text("address");
    card.IDNumber = text("idcard");
    card.IssuingOffice = text("org");
    card.Validity = text("term");
    if (const QString photo = text("photostr"); !photo.isEmpty())
        card.Photo = QByteArray::fromBase64(photo.toLatin1());
    return 0;
}

// The athlete type and the last argument are ignored; they stay unnamed for that reason.
int TDMDevices::SaveIDCardInfo(const IDCardDataStru &card, int, const QString &athleteId, int) {
    // The refresh must precede the add of FunctionPass below, which reads the field. Loading the
    // card sends the pass as it stands.
    RefreshFunctionPass();
    JsonValue body = sessionBody();
    body.add("athleteid", athleteId);
    addCardTexts(body, card);
    body.add("functionpass", FunctionPass).add("functitle", "idcardsave");
    if (!CallInterface(AthleteInfoFunction, {}, &body)) {
        showMessage(GetLastErrorText());
        return GetLastErrorCode();
    }
    return 0;
}

int TDMDevices::RegisterAthleteFromCard(IDCardDataStru &card, int athleteType, const QString &unit,
                                        const QString &sport, QString &newAthleteId) {
    // Emptied first, so every failing path hands back an empty id.
    newAthleteId.clear();
    // A sport of blanks alone is refused before any request goes out, but an accepted one is sent
    // untrimmed.
    if (sport.trimmed().isEmpty()) {
        showMessage(QStringLiteral("需要明确注册项目！"));
        return NoSport;
    }
    JsonValue body = sessionBody();
    body.add("type", QString::number(athleteType)).add("unit", unit).add("sport", sport);
    addCardTexts(body, card);
    body.add("functionpass", RefreshFunctionPass()).add("functype", "10");
    const Answer answer = CallInterface(AthleteInfoFunction, {}, &body);
    // A failed call is not tested separately: the answer goes straight to NewRecordId, and an
    // empty id leads to the error path.
    const QString registered = NewRecordId(answer, QStringLiteral("athleteid"));
    if (registered.isEmpty()) {
        showMessage(GetLastErrorText());
        return GetLastErrorCode();
    }
    // The caller's card is updated as well, so a later save or display can use its new id.
    newAthleteId = card.AthleteID = registered;
    return 0;
}

int TDMDevices::DeclareNewRegistration(const QString &athleteId) {
    JsonValue body = sessionBody();
    body.add("athleteid", athleteId)
        .add("functionpass", FunctionPass)
        .add("functitle", "declarenew")
        .add("phototype", "0");
    return CallInterface(QStringLiteral("Interface_Athlete_Enroll_Function"), {}, &body)
               ? 0
               : GetLastErrorCode();
}

QString TDMDevices::CampusCardNumber(const QString &typed) {
    const QString text = typed.trimmed();
    bool isNumber = false;
    // Signed decimal is parsed, and the cast to quint32 below keeps the bit pattern: "-1" becomes
    // "00FFFFFFFF", and " 255 " is trimmed and becomes "00000000FF". Empty text is no number, so
    // it passes through as empty and unlinks the card.
    const qint32 number = text.toInt(&isNumber);
    if (!isNumber)
        return text;
    return QStringLiteral("00") +
           QStringLiteral("%1").arg(quint32(number), 8, 16, QLatin1Char('0')).toUpper();
}

int TDMDevices::SetAthleteSchoolCardNo(const QString &athleteId, const QString &typed) {
    // The parameters are positional. Staff id and function pass share the second one, joined by a
    // bar.
    const QStringList params{OrgID, StaffID + u'|' + FunctionPass, athleteId,
                             CampusCardNumber(typed)};
    return CallApp(QStringLiteral("APP_Set_Athlete_SchoolCardNo"), params) ? 0 : GetLastErrorCode();
}

void TDMDevices::PlaySoundFile(const QString &fileName) {
    const QDir folder(BaseFolder);
    QString path = folder.filePath(fileName);
    // The exact name is tried first; the folder is scanned only when that finds no file.
    if (!QFileInfo(path).isFile()) {
        // Sound files ship with names in any case.
        path.clear();
        // The loop runs to the end, so among names that differ only in case the last one listed is
        // played.
        for (const QString &entry : folder.entryList(QDir::Files))
            if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
                path = folder.filePath(entry);
    }
    // A sound that was not found is skipped silently, without a message.
    if (!path.isEmpty())
        platform::SoundPlayer::instance().playToEnd(path);
}
