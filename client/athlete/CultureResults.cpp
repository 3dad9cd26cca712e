/*
 * Builds the SQL texts, field lists and display rows for two kinds of marks: a school's course
 * results and the yearly culture tests. The two row builders read columns by name through the
 * RowColumn callback and fill the text line, the detail line, the delete button and the key
 * values. Each field list must therefore name every column that its row builder reads. Texts
 * placed in SQL go through sqlText first.
 */
#include "CultureResults.h"

#include "shared/SqlText.h"

#include <QLocale>

namespace athleteform {

namespace {

// A score in its shortest decimal form (90, 85.5); 0 for a text that is no number.
QString score(const QString &text) {
    // An empty text also becomes 0, which enrollCultureRow uses to recognise a mark that is not
    // there.
    const double value = parseFiniteNumber(text).value_or(0.0);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// Courses C1 and C2 give "AthleteID;CourseYear;Term;SchoolID;C1;C2". The four fixed columns are
// the ones cultureCourseRow stores as keys.
QString cultureResultFields(const QStringList &courseFields) {
    QStringList fields{"AthleteID", "CourseYear", "Term", "SchoolID"};
    return (fields + courseFields).join(u';');
}

// Both values go into one arg() call, which replaces the placeholders in a single pass; a "%2"
// inside the first value is thus not taken for a placeholder.
QString cultureResultsSql(const QString &athleteId, const QString &schoolId) {
    return QStringLiteral("select * from school..Result_Achievement where AthleteID=%1 and "
                          "SchoolID=%2 order by CourseYear desc,Term desc")
        .arg(sqlText(athleteId), sqlText(schoolId));
}

// names and fields run in parallel by index. A field without a name still shows its mark, since
// value() returns an empty text past the end of the list.
RecordRow cultureCourseRow(const RowColumn &c, const QStringList &names,
                           const QStringList &fields) {
    RecordRow row;
    row.text = c(QStringLiteral("CourseYear")) + QStringLiteral("年\t");
    row.detail = c(QStringLiteral("Term")) + u'\t';
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString mark = c(fields.at(i));
        if (mark.isEmpty())
            continue;
        // The side depends on the index in the full list, not on the marks shown: with 90, empty
        // and 80, both marks land in the text line and the detail line has none. A course so keeps
        // its line from term to term.
        QString &line = i % 2 == 0 ? row.text : row.detail;
        line += u' ' + names.value(i) + u':' + mark;
    }
    row.button = QStringLiteral("删除");
    const char *keys[][2] = {{"athleteid", "AthleteID"},
                             {"courseyear", "CourseYear"},
                             {"term", "Term"},
                             {"schoolid", "SchoolID"}};
    // Stores lower-case keys with the values of the mixed-case columns; code that reads row.data
    // has to use the lower-case names.
    for (const auto &[key, col] : keys)
        row.data.append({QString::fromLatin1(key), c(QString::fromLatin1(col))});
    return row;
}

// A positive pageGameId picks that one game whatever its year, type or state.
QString cultureGamesSql(const QString &orgId, int pageGameId, int currentYear, int userPower) {
    QString sql = QStringLiteral("select GameID,GameName,EnrollYear from Info_Games where OrgID=") +
                  sqlText(orgId);
    if (pageGameId > 0)
        sql += QStringLiteral(" and GameID=%1").arg(pageGameId);
    else {
        // Reaches back one year: with currentYear 2025, games from 2024 on qualify.
        sql += QStringLiteral(" and EnrollYear>=%1 and Status<>0 and GameType=48")
                   .arg(currentYear - 1);
        // Users above 9 also get games whose EntryStatus is 0.
        if (userPower <= 9)
            sql += QStringLiteral(" and EntryStatus<>0");
    }
    return sql + QStringLiteral(" order by GameID desc");
}

QString enrollCultureFields() {
    return QStringLiteral("AthleteID;EnrollYear;GameID;GameName;Score_Total;Score_Chinese;"
                          "Score_Maths;Score_English;Score_Chinese_Makeup;Score_Maths_Makeup;"
                          "Score_English_Makeup;Evaluation");
}

// The left outer join keeps a result whose game has no record in info_games; its GameName is then
// null. The join needs OrgID as well as GameID, so a game of another organisation with the same
// number does not match.
QString enrollCultureSql(const QString &orgId, const QString &athleteId) {
    return QStringLiteral("select a.*,b.GameName from tbAthlete_Culture_Results a left outer join "
                          "info_games b on a.OrgID=b.OrgID and a.GameID=b.GameID where a.OrgID=%1 "
                          "and a.AthleteID=%2 order by a.EnrollYear desc,a.GameID desc")
        .arg(sqlText(orgId), sqlText(athleteId));
}

// The total is shown even when it is 0, whereas the single subjects are left out at 0.
RecordRow enrollCultureRow(const RowColumn &c) {
    RecordRow row;
    row.text = c(QStringLiteral("GameName")) + u'\t' + c(QStringLiteral("EnrollYear")) +
               QStringLiteral("年\t总分:") + score(c(QStringLiteral("Score_Total"))) + u'\t' +
               c(QStringLiteral("Evaluation"));
    const char *scores[][2] = {
        {"Score_Chinese", "语文:"},          {"Score_Maths", "数学:"},
        {"Score_English", "英语:"},          {"Score_Chinese_Makeup", "语文补考:"},
        {"Score_Maths_Makeup", "数学补考:"}, {"Score_English_Makeup", "英语补考:"}};
    for (const auto &[col, label] : scores) {
        const QString value = score(c(QString::fromLatin1(col)));
        // Works on the normalised text: "", "0.00" and a text that is no number all come out of
        // score() as "0", so one comparison drops them all. A real mark of 0 is not shown either.
        if (value != QLatin1String("0"))
            row.detail += QString::fromUtf8(label) + value + u'\t';
    }
    row.button = QStringLiteral("删除");
    const char *keys[][2] = {
        {"athleteid", "AthleteID"}, {"enrollyear", "EnrollYear"}, {"gameid", "GameID"}};
    for (const auto &[key, col] : keys)
        row.data.append({QString::fromLatin1(key), c(QString::fromLatin1(col))});
    return row;
}

// Built on the first call and kept for the whole run, so callers may hold the reference. The order
// is the same as that of the scores in enrollCultureRow.
const QList<CultureSubject> &cultureSubjects() {
    static const QList<CultureSubject> subjects = {
        {"语文", "chkChinese"},      {"数学", "chkMaths"},      {"英语", "chkEnglish"},
        {"语文补考", "chkChineseM"}, {"数学补考", "chkMathsM"}, {"英语补考", "chkEnglishM"},
    };
    return subjects;
}

} // namespace athleteform
