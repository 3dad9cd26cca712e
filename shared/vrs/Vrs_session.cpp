#include "shared/vrs/Vrs_function.h"

#include "shared/SqlText.h"
#include "shared/vrs/Vrs_private.h"

// The session comes from three tables through remote SQL: Info_Org on the platform server,
// Info_Games and Info_Game_Sports on the organisation's server. Every value from the caller or
// from an earlier answer enters the statements through sqlValue, never as raw text.

namespace {
const char kOrgFieldsByName[] =
    "OrgID;OrgName;OrgType;APP_Server_Address;APP_Server_Port;Info_Web_Address";
const char kOrgFieldsById[] = "OrgID;OrgName;APP_Server_Address;APP_Server_Port;Info_Web_Address";
const char kGameFields[] = "OrgID;GameID;GameName;LanguageType;ResultStatus;EndDate";
const char kSportFields[] = "OrgID;GameID;SportID;SportName;SportEnroll";
const char kGameColumns[] =
    "select OrgID,GameID,GameName,LanguageType,ResultStatus,EndDate from Info_Games where ";
const char kSportColumns[] =
    "select OrgID,GameID,SportID,SportName,SportEnroll from Info_Game_Sports where ";

// Organisation type whose games belong to its type-8 child organisations.
constexpr int kParentOrgType = 9;
constexpr int kChildOrgType = 8;

const JsonValue *firstRow(const JsonValue *rows) {
    return rows && rows->isArray() && rows->size() > 0 ? rows->item(0) : nullptr;
}

QString field(const JsonValue *row, const char *name) {
    const JsonValue *v = TInterfaceFunc::FindField(row, QString::fromLatin1(name));
    return v ? v->text() : QString();
}

int intField(const JsonValue *row, const char *name) {
    bool ok = false;
    const int n = field(row, name).trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString orgSql(const QString &orgId, bool withType) {
    return QStringLiteral("select OrgID,OrgName,%1APP_Server_Address,APP_Server_Port,"
                          "Info_Web_Address from Info_Org where OrgID=%2")
        .arg(withType ? QStringLiteral("OrgType,") : QString(), sqlText(orgId));
}

// A game id or number that the statements take as a number; nullopt for anything else.
std::optional<QString> sqlInteger(const QString &text) {
    return sqlValue(text, SqlValueKind::Integer);
}
} // namespace

QString TSQLServerFunc::ArrangeAddress(const QString &webAddress) const {
    return webAddress + QStringLiteral("/mainArrange?orgid=") + OrgID + QStringLiteral("&gameid=") +
           GameID;
}

const JsonValue *TSQLServerFunc::SessionSql(bool platform, const QString &fieldList,
                                            const QString &sql) {
    // A read that is never sent (no server address) leaves no reason of an earlier request.
    Engine->SetLastError(InterfaceErrorCodes::Success, QString());
    const JsonValue *rows = platform ? Engine->OpenPlatformSqlArray(fieldList, sql)
                                     : Engine->OpenSqlArray(fieldList, sql);
    if (!rows && Engine->GetLastErrorCode() != InterfaceErrorCodes::Success &&
        SessionFault.isEmpty())
        SessionFault = Engine->GetLastErrorText();
    return rows;
}

const JsonValue *TSQLServerFunc::QueryGame(const QString &condition) {
    return firstRow(SessionSql(false, QString::fromLatin1(kGameFields),
                               QString::fromLatin1(kGameColumns) + condition));
}

void TSQLServerFunc::ApplyGame(const JsonValue *row, const QString &webAddress) {
    GameID = field(row, "GameID");
    GameName = field(row, "GameName");
    LanguageType = intField(row, "LanguageType");
    ArrangeUrl = ArrangeAddress(webAddress);
}

bool TSQLServerFunc::FindSport(const QString &orgId, const QString &sportCondition) {
    const std::optional<QString> game = sqlInteger(GameID);
    const JsonValue *row =
        game ? firstRow(SessionSql(
                   false, QString::fromLatin1(kSportFields),
                   QString::fromLatin1(kSportColumns) +
                       QStringLiteral("OrgID=%1 and GameID=%2 and ").arg(sqlText(orgId), *game) +
                       sportCondition))
             : nullptr;
    if (!row)
        return false;
    SportID = field(row, "SportID");
    SportName = field(row, "SportName");
    SportEnroll = field(row, "SportEnroll");
    GameSet = true;
    return true;
}

QString TSQLServerFunc::SessionOpenFailure() const {
    if (GameSet)
        return {};
    if (!SessionFault.isEmpty())
        return SessionFault;
    return SessionGiven ? SessionRefusal : QString();
}

void TSQLServerFunc::ResetForSetUp() {
    SessionFault.clear();
    SessionRefusal.clear();
    SessionGiven = false;
    LiveBatchOpen = false;
    LaneBatchOpen = false;
    SportID.clear();
    SportName.clear();
    SportEnroll.clear();
    // A token belongs to one game; the owner hands the new game's token after the set-up.
    GameToken.clear();
}

// form 0: organisation, 1: game, 2: sport.
void TSQLServerFunc::FailByName(const QString &message, int form) {
    ServerAddress.clear();
    ServerPort.clear();
    OrgID.clear();
    GameID.clear();
    SportID.clear();
    SportName.clear();
    SportEnroll.clear();
    if (form == 1)
        LanguageType = 0;
    Refuse(VrsCodes::Refused, message);
    SessionRefusal = message;
    OrgSet = false;
    GameSet = false;
    if (form == 0)
        Engine->SetServer(ServerAddress, ServerPort);
}

void TSQLServerFunc::OpenGameSessionByName(const QString &orgId, const QString &game,
                                           const QString &sport) {
    ResetForSetUp();
    SessionGiven = !game.trimmed().isEmpty();
    ArrangeUrl.clear();
    const JsonValue *org =
        firstRow(SessionSql(true, QString::fromLatin1(kOrgFieldsByName), orgSql(orgId, true)));
    if (!org)
        return FailByName(vrsText(VrsTexts::OrgNotFound), 0);
    ServerAddress = field(org, "APP_Server_Address");
    ServerPort = field(org, "APP_Server_Port");
    OrgName = field(org, "OrgName");
    const QString webAddress = field(org, "Info_Web_Address");
    const int orgType = intField(org, "OrgType");

    Engine->SetServerForOrg(orgId, ServerAddress, ServerPort);
    Engine->SetUser(QString(), UserID, StaffID, FunctionPass);
    OrgID = orgId;
    OrgSet = true;

    // The conditions stand on the game query itself: Info_Org is on the platform server, not on
    // the organisation's server that runs this query.
    QString where = orgType == kParentOrgType
                        ? QStringLiteral("ParentOrgID=%1 and OrgType=%2")
                              .arg(sqlText(orgId), QString::number(kChildOrgType))
                        : QStringLiteral("OrgID=%1").arg(sqlText(orgId));
    bool ok = false;
    const int gameNumber = game.toInt(&ok);
    if (ok && gameNumber >= 1)
        where += QStringLiteral(" and (GameName=%1 or GameID=%2)")
                     .arg(sqlText(game), QString::number(gameNumber));
    else
        where += QStringLiteral(" and GameName=%1").arg(sqlText(game));
    const JsonValue *gameRow = QueryGame(where);
    if (!gameRow)
        return FailByName(vrsText(VrsTexts::GameNameNotFound), 1);
    OrgID = field(gameRow, "OrgID"); // for a type-9 organisation: the child that holds the game
    ApplyGame(gameRow, webAddress);

    if (sport.trimmed().isEmpty()) {
        GameSet = true;
        return;
    }
    // The sport is looked up under the organisation given, also for a type-9 organisation.
    if (!FindSport(orgId, QStringLiteral("(SportName=%1 or SportID=%1)").arg(sqlText(sport))))
        return FailByName(vrsText(VrsTexts::SportNameNotFound), 2);
}

void TSQLServerFunc::FailById(const QString &message, bool gameForm) {
    GameID.clear();
    SportID.clear();
    if (gameForm) {
        SportName.clear();
        SportEnroll.clear();
        LanguageType = 0;
    }
    Refuse(VrsCodes::Refused, message);
    SessionRefusal = message;
    OrgSet = false;
    GameSet = false;
}

void TSQLServerFunc::OpenGameSessionById(const QString &orgId, const QString &gameId,
                                         const QString &sportId) {
    ResetForSetUp();
    bool numeric = false;
    SessionGiven = gameId.trimmed().toLongLong(&numeric) > 0 && numeric;
    GameID.clear();
    const JsonValue *org =
        firstRow(SessionSql(true, QString::fromLatin1(kOrgFieldsById), orgSql(orgId, false)));
    QString webAddress;
    if (org) {
        ServerAddress = field(org, "APP_Server_Address");
        ServerPort = field(org, "APP_Server_Port");
        OrgName = field(org, "OrgName");
        webAddress = field(org, "Info_Web_Address");
        OrgID = orgId;
        OrgSet = true;
    } else {
        ServerAddress.clear();
        ServerPort.clear();
        OrgID.clear();
        OrgSet = false;
        GameSet = false;
    }
    Engine->SetServer(ServerAddress, ServerPort);

    const std::optional<QString> gameValue = sqlInteger(gameId);
    const JsonValue *gameRow =
        org && gameValue
            ? QueryGame(QStringLiteral("OrgID=%1 and GameID=%2").arg(sqlText(OrgID), *gameValue))
            : nullptr;
    if (!gameRow)
        return FailById(vrsText(VrsTexts::GameIdInvalid), true);
    ApplyGame(gameRow, webAddress);

    if (sportId.isEmpty() || sportId == u"XX") {
        GameSet = true;
        return;
    }
    if (!FindSport(OrgID, QStringLiteral("SportID=%1").arg(sqlText(sportId))))
        return FailById(vrsText(VrsTexts::SportIdInvalid), false);
}

void TSQLServerFunc::RetargetOrg(const QString &orgId) {
    Engine->LookupOrgServer(orgId);
    OrgID = orgId;
    OrgSet = Engine->ServerFixed;
    ServerAddress = Engine->GetHost();
    ServerPort = Engine->GetPort();
    OrgName = Engine->GetOrgName();
    ErrorText = Engine->GetLastErrorText();
}

void TSQLServerFunc::SetCredentials(const QString &orgId, const QString &userId,
                                    const QString &staffId, const QString &functionPass) {
    if (!orgId.isEmpty())
        RetargetOrg(orgId);
    UserID = userId;
    StaffID = staffId;
    FunctionPass = functionPass;
    // The look-up above already pointed the engine; an empty org id keeps its organisation.
    Engine->SetUser(QString(), userId, staffId, functionPass);
}
