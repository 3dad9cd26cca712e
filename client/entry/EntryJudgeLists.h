#pragma once
// The judge lists of the judge pages as data and query texts: the recommended, not
// recommended, approved and registered judges of a sport in a judge game, and the two
// announcement lists. Every value goes into the text through sqlText.

#include <QList>
#include <QString>

#include <optional>

namespace entrypage {

// A judge entry's label ("类别") by its status: the first rule that holds gives the label.
struct JudgeLabelRule {
    const char *column; // "ApproveStatus" or "Status" of the entry
    int value;
    const char16_t *label;      // the label, or the fallback when the duty name is used
    bool dutyName = false;      // the duty's name when there is one, else the label
    const char16_t *tail = u""; // written after the name or the label
};
enum class JudgeLabels { Recommendation, Assignment, Register };
const QList<JudgeLabelRule> &judgeLabelRules(JudgeLabels labels);
// The "Type" column of the labels: a case over a.Status and a.ApproveStatus, the duty in c.
QString judgeTypeSql(JudgeLabels labels);
// "女子" for "F" or "女" in any case, else "男子".
QString gender1Sql(const QString &column);

struct JudgeListQuery {
    QString orgId;
    int judgeGameId = 0;
    QString sportEnroll;
    std::optional<QString> unit; // user kinds 20 and 30 see their own unit only
};
QString recommendedJudgesSql(const JudgeListQuery &q);
QString approvedJudgesSql(const JudgeListQuery &q);
QString judgesNotRecommendedSql(const JudgeListQuery &q);
QString registeredJudgesSql(const JudgeListQuery &q);
// The recommended judges of every judge game made from a source game (or of the judge game
// alone when there is none); with a staff id, only the sports he handles.
QString sourceGameJudgesSql(const JudgeListQuery &q, int fromGameId,
                            const std::optional<QString> &sportsOfStaff);

// The lookups of the summary list.
QString judgeGameSql(const QString &orgId, int judgeGameId);
QString sourceGameSql(const QString &orgId, int gameId);
QString staffSportCountSql(const QString &orgId, const QString &staffId);

// The six lists of the judge menu.
enum class JudgeListNeed { JudgeGame, Sport };
enum class JudgeSubtitle { UnitOrSport, Sport, SourceGame };
struct JudgeListSpec {
    const char *item;
    JudgeListNeed need;
    const char16_t *titleWords;
    JudgeSubtitle subtitle;
    bool fieldsA; // fields A, else fields B
    bool spec100; // spec 100, else spec 80
    bool bySport; // a section per sport
    int numberWidth;
    // The list's query; null for the summary list, whose query needs its lookups first.
    QString (*sql)(const JudgeListQuery &q);
};
const QList<JudgeListSpec> &judgeListSpecs();
QString judgeListFields(bool fieldsA);
QString judgeListCaptions();
QString judgeListColumnSpec(bool spec100);

} // namespace entrypage
