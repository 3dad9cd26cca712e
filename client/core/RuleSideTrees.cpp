/*
 * Turns two server answers into Node trees for display and builds the requests that fetch them.
 * ScoreTypeTree takes flat rows, one per place, and groups them in a single pass, so it depends on
 * the "order by" that ScoreTypeTreeSql puts in the query. GroupAgeTree gets data that is already
 * nested and walks it from groups to segments to delegations, handing the first row and the group
 * down so that lower records can carry their keys. Both read rows through FieldText, where a
 * missing field becomes empty text.
 */
#include "RuleSideTrees.h"

#include "shared/SqlText.h"

namespace RuleTree {
namespace {

// Scores and medal amounts show one decimal; a missing or bad number reads as 0.
QString oneDecimal(const QString &text) {
    return QString::number(parseFiniteNumber(text).value_or(0.0), 'f', 1);
}

// Takes whole numbers only: " 2 " gives 2, while "" or "1.5" gives 0.
int integerOf(const QString &text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString medalPart(const JsonValue &row) {
    // The null entry lets the type serve as the index itself. It is never read, because type 0
    // returns first and the range test below comes before the lookup.
    static const char *const kinds[] = {nullptr, "计金牌", "计银牌", "计铜牌"};
    const int type = integerOf(FieldText(row, "MedalType"));
    if (type == 0)
        return QStringLiteral("默认方式计牌");
    const QString kind =
        type >= 1 && type <= 3 ? QString::fromUtf8(kinds[type]) : QStringLiteral("无效计牌类别");
    return kind + oneDecimal(FieldText(row, "MedalAmount")) + QStringLiteral("枚");
}

Node placeNode(const JsonValue &row, const JsonValue &typeRecord) {
    // A place's record starts with its type's keys and then gets its own four fields. These keep
    // the text as received; only the node's text is rounded.
    JsonValue r = typeRecord;
    for (const char *key : {"Place", "Score", "MedalType", "MedalAmount"})
        r.add(QString::fromLatin1(key), FieldText(row, key));
    // Place 2 with score 7, medal type 1 and amount 1 reads "第2名:计7.0分;计金牌1.0枚".
    return {QStringLiteral("第") + FieldText(row, "Place") + QStringLiteral("名:计") +
                oneDecimal(FieldText(row, "Score")) + QStringLiteral("分;") + medalPart(row),
            r,
            {}};
}

// The places counted under their type: "-" n "项" once the type has any.
void closeType(Node &root) {
    // ScoreTypeTree also calls this before its first type exists, and last() needs a non-empty
    // list.
    if (root.children.isEmpty())
        return;
    // Only the last type is touched, so the call must come after its final place and before the
    // next type is appended. A second call for the same type would add the suffix again.
    Node &type = root.children.last();
    if (!type.children.isEmpty())
        type.text += u'-' + QString::number(type.children.size()) + QStringLiteral("项");
}

// Organisation, game and sport come from the answer's first row; only the group's id and name come
// from the group itself.
JsonValue groupKeys(const JsonValue &first, const JsonValue &group) {
    return Record({{"OrgID", FieldText(first, "orgid")},
                   {"GameID", FieldText(first, "gameid")},
                   {"SportID", FieldText(first, "sportid")},
                   {"GroupID", FieldText(group, "groupid")},
                   {"GroupName", FieldText(group, "groupname")}});
}

void addTexts(JsonValue &r, const JsonValue &row, std::initializer_list<const char *> keys) {
    // The record gets the key as written, but the row is searched with its lower-case form:
    // "StartBirthYear" is filled from "startbirthyear". The lowered byte array lives until the
    // full expression ends, long enough for FieldText to use its pointer.
    for (const char *key : keys)
        r.add(QString::fromLatin1(key), FieldText(row, QByteArray(key).toLower().constData()));
}

Node delegationNode(const JsonValue &first, const JsonValue &group, const JsonValue &row) {
    JsonValue r = groupKeys(first, group);
    r.add(QStringLiteral("GroupGender"), FieldText(group, "groupgender"));
    addTexts(r, row,
             {"StartBirthYear", "EndBirthYear", "DelegationAthletes", "DelegationEvents",
              "DelegationID", "DelegationName"});
    return {FieldText(row, "delegationtitle"), r, {}};
}

Node segmentNode(const JsonValue &first, const JsonValue &group, const JsonValue &row) {
    JsonValue r = groupKeys(first, group);
    r.add(QStringLiteral("GroupGender"), FieldText(group, "groupgender"));
    // "Gender" here is the segment's own and stands beside the group's "GroupGender".
    addTexts(r, row,
             {"StartBirthYear", "EndBirthYear", "AthletesLimited", "EventAthletesLimited",
              "EventsLimited", "AthletesPercent", "Gender"});
    // The mark shows the row's "delegationcounts" field, not the number of children added below.
    Node node{FieldText(row, "groupagetitle") +
                  CountMark(row, "delegationcounts", QStringLiteral("代表团分段")),
              r,
              {}};
    for (const JsonValue *delegation : FieldRows(row, "delegations"))
        node.children << delegationNode(first, group, *delegation);
    return node;
}

Node groupNode(const JsonValue &first, const JsonValue &group) {
    JsonValue r = groupKeys(first, group);
    addTexts(r, group, {"GroupTitle", "GroupGender", "GenderTitle"});
    Node node{FieldText(group, "grouptitle") +
                  CountMark(group, "groupagecounts", QStringLiteral("段")),
              r,
              {}};
    for (const JsonValue *segment : FieldRows(group, "groupages"))
        node.children << segmentNode(first, group, *segment);
    return node;
}

} // namespace

Node ScoreTypeTree(const JsonValue &rows, const QString &orgId) {
    Node root{QStringLiteral("计分模式设置"), JsonValue::object(), {}};
    // Starts without a value, which differs from every int, so the first row opens a type even
    // when its number is 0.
    std::optional<int> current;
    for (int i = 0; rows.isArray() && i < rows.size(); ++i) {
        const JsonValue &row = rows.at(i);
        const int number = integerOf(FieldText(row, "ScoreTypeNo"));
        // Only neighbouring rows are compared. Rows numbered 1, 1, 2 give two types, but 1, 2, 1
        // would give three.
        if (number != current) {
            closeType(root);
            current = number;
            root.children << Node{FieldText(row, "ScoreTypeName") + u'(' +
                                      FieldText(row, "ScoreTypeNo") + u')',
                                  Record({{"OrgID", orgId},
                                          {"GameID", FieldText(row, "GameID")},
                                          {"ScoreTypeName", FieldText(row, "ScoreTypeName")},
                                          {"ScoreTypeNo", FieldText(row, "ScoreTypeNo")}}),
                                  {}};
        }
        // The first row has always opened a type by now, so last() is valid here.
        if (!FieldText(row, "Place").isEmpty())
            root.children.last().children << placeNode(row, root.children.last().record);
    }
    // No later row closes the last type, so its count is added here.
    closeType(root);
    return root;
}

// OrgID is not in this list; ScoreTypeTree takes it from its argument instead.
QString ScoreTypeTreeFields() {
    return QStringLiteral("GameID;ScoreTypeNo;ScoreTypeName;Place;Score;MedalType;MedalAmount;"
                          "MaxRank;ScoreRank1;ScoreDiff1;ScoreDiff2;ScoreMulti;MedalRatio;"
                          "TiedScoreType;AgreementScoreType;AgreementScore;AgreementMedal;"
                          "DoubleScoreType;DoubleScore;DoubleMedal");
}

// The left outer join keeps types that have no places. Both values go into one arg() call, so a
// "%2" inside the first would not be taken for a placeholder.
QString ScoreTypeTreeSql(const QString &orgId, int gameId) {
    return QStringLiteral("select a.*,b.Place,b.Score,b.MedalType,b.MedalAmount from "
                          "Info_Rank_ScoreType a left outer join Info_Rank_Score b on "
                          "a.OrgID=b.OrgID and a.GameID=b.GameID and a.ScoreTypeNo=b.ScoreTypeNo "
                          "where a.OrgID=%1 and a.GameID=%2 order by a.ScoreTypeNo,b.Place")
        .arg(sqlText(orgId), QString::number(gameId));
}

Node GroupAgeTree(const JsonValue &rows) {
    // An answer that is not an array gives a root reading "【0组】" with no children.
    const int groups = rows.isArray() ? rows.size() : 0;
    Node root{QStringLiteral("年龄组分段设置【%1组】").arg(groups), JsonValue::object(), {}};
    for (int i = 0; i < groups; ++i)
        if (rows.at(i).isObject())
            root.children << groupNode(rows.at(0), rows.at(i));
    return root;
}

JsonValue GroupAgeTreeRequest(const QString &orgId, int gameId, const QString &sportId,
                              const QString &functionPass, const QString &userId,
                              const QString &staffId) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), orgId)
        .add(QStringLiteral("functitle"), "groupagetree")
        .add(QStringLiteral("gameid"), QString::number(gameId))
        .add(QStringLiteral("sportid"), sportId)
        .add(QStringLiteral("functionpass"), functionPass)
        .add(QStringLiteral("userid"), userId)
        .add(QStringLiteral("mstaffid"), staffId);
    return body;
}

} // namespace RuleTree
