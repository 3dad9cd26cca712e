#include "GameResults.h"

#include "AthleteDateBoxes.h"
#include "FormKit.h"
#include "shared/SqlText.h"

namespace athleteform {

namespace {

QString column(const char *name) {
    return QString::fromLatin1(name);
}

// The columns both list statements of the platform table select, with the athlete's name.
QString platformSelect() {
    return QStringLiteral(
        "select a.Type,a.athleteID,b.fxm as Name,a.ResultID,a.gameClass,a.gameName,a.gameDate,"
        "a.gameAddr,a.GameGroup,a.EventName,a.GameGroup+a.EventName as EventName1,a.gameResult,"
        "a.gameRank,a.RecordType,a.Ismain,a.Remark,a.SchoolID,a.SportName "
        "from IRS_GameResult_Athlete a left outer join tbAthlete_info b "
        "on a.OrgID=b.OrgID and a.AthleteID=b.fGlid ");
}

QString schoolSelect() {
    return QStringLiteral(
        "select 0 as Type,a.athleteID,b.fxm as Name,a.id as ResultID,a.gameClass,a.gameName,"
        "a.gameDate,a.gameAddr,a.GameGroup,a.EventName,a.GameGroup+a.EventName as EventName1,"
        "a.gameResult,a.gameRank,a.RecordType,a.Ismain,a.Remark,a.SchoolID,c.TeamName as SportName "
        "from school..Result_Game a left outer join tbAthlete_info b "
        "on a.SchoolID=b.SchoolID and a.AthleteID=b.fGlid "
        "left outer join school..Info_Team c on a.SchoolID=c.SchoolID and a.TeamID=c.TeamID ");
}

const char *kResultKeys[][2] = {
    {"athleteid", "athleteID"},   {"athletename", "Name"},    {"resultid", "ResultID"},
    {"schoolid", "SchoolID"},     {"gamename", "gameName"},   {"gameclass", "gameClass"},
    {"gamedate", "gameDate"},     {"gameaddr", "gameAddr"},   {"resulttype", "Type"},
    {"gamegroup", "GameGroup"},   {"eventname", "EventName"}, {"recordtype", "RecordType"},
    {"gameresult", "gameResult"}, {"gamerank", "gameRank"},   {"sportname", "SportName"},
    {"remark", "Remark"},
};

// A result saved without a place has none to show, not a bare "第名".
QString rankText(const QString &rank) {
    return rank.trimmed().isEmpty() ? QString()
                                    : QStringLiteral("第") + rank + QStringLiteral("名");
}

int typeOf(const RowColumn &c) {
    bool ok = false;
    const int type = c(column("Type")).trimmed().toInt(&ok);
    return ok ? type : 0;
}

bool matches(const GameClassRule &rule, const QString &name) {
    for (const QString &word : rule.all)
        if (!name.contains(word))
            return false;
    if (rule.either.isEmpty())
        return true;
    for (const QString &word : rule.either)
        if (name.contains(word))
            return true;
    return false;
}

} // namespace

QString gameResultFields() {
    return QStringLiteral("gameClass;gameName;gameDate;gameAddr;GameGroup;EventName;EventName1;"
                          "gameResult;gameRank;RecordType;Ismain;ResultID;SchoolID;athleteID;Name;"
                          "Type;SportName;Remark");
}

QString gameResultsSql(const GameResultQuery &q) {
    if (q.athleteId.isEmpty() && q.condition.isEmpty())
        return {};
    QString sql;
    if (q.schoolOnly)
        sql = platformSelect() + QStringLiteral("where a.OrgID=%1 and a.SchoolID=%2 and a.Type in "
                                                "(0,1)")
                                     .arg(sqlText(q.orgId), sqlText(q.schoolId));
    else
        sql = schoolSelect() + QStringLiteral("where a.SchoolID=") + sqlText(q.schoolId);
    if (!q.athleteId.isEmpty())
        sql += QStringLiteral(" and a.AthleteID=") + sqlText(q.athleteId);
    else
        sql += QStringLiteral(" and ") + q.condition;
    if (!q.athleteId.isEmpty() && !q.idCardNo.isEmpty())
        sql += QStringLiteral(" union ") + platformSelect() +
               QStringLiteral("where a.OrgID=%1 and a.IDCardNo=%2 and a.AthleteID<>%3 and ")
                   .arg(sqlText(q.orgId), sqlText(q.idCardNo), sqlText(q.athleteId)) +
               (q.schoolOnly ? QStringLiteral("a.Type=2") : QStringLiteral("a.Type in (1,2)"));
    sql += q.schoolOnly ? QStringLiteral(" order by ResultID desc")
                        : QStringLiteral(" order by gameDate desc,ResultID desc");
    return sql;
}

QString linkableResultFields() {
    return QStringLiteral("gameClass;gameName;gameDate;gameAddr;EventName;gameResult;gameRank;"
                          "RecordType;Ismain;ResultID;SchoolID;athleteID;Type;SportName");
}

QString linkableResultsSql(const QString &orgId, const QString &idCardNo, const QString &athleteId,
                           bool schoolOnly) {
    QString sql =
        QStringLiteral("select Type,athleteID,ResultID,gameClass,gameName,gameDate,gameAddr,"
                       "GameGroup+EventName as EventName,gameResult,gameRank,RecordType,Ismain,"
                       "SchoolID,SportName from IRS_GameResult_Athlete where OrgID=%1 and "
                       "IDCardNo=%2 and Type in (1,2)")
            .arg(sqlText(orgId), sqlText(idCardNo));
    if (schoolOnly)
        sql += QStringLiteral(" and AthleteID<>") + sqlText(athleteId);
    return sql + QStringLiteral(" order by ResultID desc");
}

std::optional<QString> resultCoachesSql(const QString &orgId, const QString &schoolId,
                                        const QString &resultId, bool schoolOnly) {
    const auto id = sqlValue(resultId, SqlValueKind::Integer);
    if (!id)
        return std::nullopt;
    if (schoolOnly)
        return QStringLiteral("select b.StaffID,b.Name from IRS_GameResult_Athlete_Coach a left "
                              "outer join Info_Staff b on a.StaffID=b.StaffID and a.OrgID=b.OrgID "
                              "and b.StaffType=23 where a.OrgID=%1 and a.ResultID=%2")
            .arg(sqlText(orgId), *id);
    return QStringLiteral("select b.StaffID,b.Name from school..Result_Game_Master a left outer "
                          "join Info_Staff b on a.masterID=b.StaffID and b.OrgID=%1 and "
                          "b.StaffType=23 where a.SchoolID=%2 and a.ID=%3")
        .arg(sqlText(orgId), sqlText(schoolId), *id);
}

QString savedGameCondition(const QString &gameName, const QString &gameClass) {
    return QStringLiteral("GameName=%1 and GameClass=%2")
        .arg(sqlText(gameName), sqlText(gameClass));
}

QString gameResultButton(int type) {
    switch (type) {
    case 0:
        return QStringLiteral("删除");
    case 1:
        return QStringLiteral("外部成绩");
    default:
        return QStringLiteral("解除");
    }
}

RecordRow gameResultRow(const RowColumn &c) {
    RecordRow row;
    row.text = QStringList{c(column("gameName")), c(column("gameClass")), c(column("gameDate")),
                           c(column("gameAddr"))}
                   .join(u'\t');
    const QString remark = c(column("Remark"));
    if (!remark.isEmpty())
        row.text += QStringLiteral("\t【") + remark + QStringLiteral("】");
    row.detail =
        QStringList{
            c(column("Name")),       c(column("SportName")),          c(column("EventName1")),
            c(column("gameResult")), rankText(c(column("gameRank"))), c(column("RecordType"))}
            .join(u'\t');
    row.button = gameResultButton(typeOf(c));
    for (const auto &[key, col] : kResultKeys)
        row.data.append({QString::fromLatin1(key), c(QString::fromLatin1(col))});
    return row;
}

RowFilter rowsNaming(const QString &idColumn, const QString &athleteId) {
    return [idColumn, athleteId](const RowColumn &c) {
        return kit::answerIsFor(c(idColumn), athleteId);
    };
}

bool gameResultIsFor(const RowColumn &c, const QString &athleteId) {
    return typeOf(c) != 0 || kit::answerIsFor(c(column("athleteID")), athleteId);
}

RecordRow linkableResultRow(const RowColumn &c) {
    RecordRow row;
    row.text =
        QStringList{c(column("gameName")), c(column("gameClass")), c(column("gameDate"))}.join(
            u'\t');
    // The statement already joins group and event into EventName.
    row.detail =
        QStringList{c(column("SportName")), c(column("EventName")), c(column("gameResult")),
                    rankText(c(column("gameRank"))), c(column("RecordType"))}
            .join(u'\t');
    row.button = typeOf(c) == 1 ? QStringLiteral("关联") : QStringLiteral("解除");
    const char *keys[][2] = {{"athleteid", "athleteID"}, {"resultid", "ResultID"},
                             {"schoolid", "SchoolID"},   {"gamename", "gameName"},
                             {"gameclass", "gameClass"}, {"gamedate", "gameDate"},
                             {"gameaddr", "gameAddr"},   {"resulttype", "Type"}};
    for (const auto &[key, col] : keys)
        row.data.append({QString::fromLatin1(key), c(QString::fromLatin1(col))});
    return row;
}

JsonValue addResultBody(const GameResultEntry &e, const GameResultSession &s) {
    JsonValue body = JsonValue::object();
    body.add("functype", "3")
        .add("datatype", s.schoolOnly ? "1" : "0")
        .add("orgid", s.orgId)
        .add("athleteid", e.athlete);
    const QString sport = e.sport.isEmpty() ? s.sportName : e.sport;
    if (!sport.isEmpty())
        body.add("sportname", sport);
    body.add("gamename", e.gameName)
        .add("gameclass", e.gameClass)
        .add("gameaddress", e.gameAddress)
        .add("gamedate", e.gameDate)
        .add("groupname", e.group)
        .add("eventname", e.event)
        .add("result", e.result)
        .add("place", e.place)
        .add("recordtype", e.recordType)
        .add("remark", e.remark)
        .add("coach", e.coach)
        .add("gender", e.gender)
        .add("functionpass", s.functionPass)
        .add("schoolid", s.schoolId);
    return body;
}

int savedResultRow(int rowCount, const std::function<QString(int, const QString &)> &value,
                   const GameResultEntry &e) {
    // The panel sends the athlete as name "|" id; a bare name is the server's to resolve.
    const qsizetype bar = e.athlete.lastIndexOf(u'|');
    const QString athleteKey =
        bar < 0 ? QStringLiteral("athletename") : QStringLiteral("athleteid");
    const QString athlete = bar < 0 ? e.athlete : e.athlete.mid(bar + 1).trimmed();
    const QPair<const char *, QString> wanted[] = {{"resulttype", QStringLiteral("0")},
                                                   {"gamename", e.gameName},
                                                   {"gameclass", e.gameClass},
                                                   {"gameaddr", e.gameAddress},
                                                   {"gamedate", e.gameDate},
                                                   {"gamegroup", e.group},
                                                   {"eventname", e.event},
                                                   {"gameresult", e.result},
                                                   {"gamerank", e.place},
                                                   {"recordtype", e.recordType},
                                                   {"remark", e.remark}};
    int found = -1;
    qlonglong newest = 0;
    for (int row = 0; row < rowCount; ++row) {
        bool same = value(row, athleteKey).trimmed() == athlete;
        for (const auto &[key, text] : wanted)
            same = same && value(row, QString::fromLatin1(key)).trimmed() == text;
        const qlonglong id = value(row, QStringLiteral("resultid")).trimmed().toLongLong();
        if (same && (found < 0 || id > newest)) {
            found = row;
            newest = id;
        }
    }
    return found;
}

QString gameResultRefusal(const GameResultEntry &e) {
    if (e.gameName.isEmpty())
        return QStringLiteral("请输入参加赛事名称！");
    if (QString date = kit::dateRefusal(athleteDateRule("edtResult_GameDate"), e.gameDate);
        !date.isEmpty())
        return date;
    if (e.event.isEmpty())
        return QStringLiteral("请输入比赛小项！");
    if (e.athlete.isEmpty())
        return QStringLiteral("请输入运动员姓名！");
    if (e.result.isEmpty() && e.place.isEmpty())
        return QStringLiteral("请输入获得成绩或名次！");
    return {};
}

const QList<GameClassRule> &gameClassKeywords() {
    auto r = [](QStringList all, QStringList either, const char *cls) {
        return GameClassRule{std::move(all), std::move(either), QString::fromUtf8(cls)};
    };
    static const QList<GameClassRule> rules = {
        r({}, {"奥运"}, "奥运会"),
        r({"世界", "青年"}, {}, "世界青年锦标赛"),
        r({"世界", "锦标"}, {}, "世界锦标赛"),
        r({"世界", "杯"}, {}, "世界杯决赛"),
        r({}, {"亚运", "亚洲运"}, "亚运会"),
        r({"亚", "锦标"}, {}, "亚洲锦标赛"),
        r({"亚洲", "杯"}, {}, "亚洲杯"),
        r({}, {"全运", "全国运"}, "全运会"),
        r({"全国", "锦标"}, {}, "全国锦标赛"),
        r({"全国", "冠军"}, {}, "全国冠军赛"),
        r({}, {"青奥", "青年奥"}, "青奥会"),
        r({"全国", "分站赛"}, {}, "全国分站赛"),
        r({"国", "分站赛"}, {}, "国际分站赛"),
        r({"省", "运"}, {}, "省运会"),
        r({"省", "锦标"}, {}, "省级锦标赛"),
        r({"省", "冠军"}, {}, "省级冠军赛"),
        r({"市", "运"}, {}, "市运会"),
        r({"市", "赛"}, {}, "市级比赛"),
    };
    return rules;
}

QString gameClassFor(const QString &gameName) {
    for (const GameClassRule &rule : gameClassKeywords())
        if (matches(rule, gameName))
            return rule.gameClass;
    return {};
}

std::optional<QString> coachText(const QStringList &lines) {
    QStringList names;
    for (const QString &line : lines) {
        if (line.contains(QStringLiteral("【")) || line.trimmed().isEmpty())
            continue;
        if (line.contains(u';')) // separates the names; a "/" travels inside its path value
            return std::nullopt;
        names << line;
    }
    return names.join(u';');
}

} // namespace athleteform
