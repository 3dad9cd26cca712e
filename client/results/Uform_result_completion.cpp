// The result-processing statistics of the chosen game: the completion table of a sport or of
// every sport in one document, and the top-eight athlete lists.
#include "Uform_result.h"

#include "CompletionRules.h"
#include "Datamodule.h"
#include "RankSummaryRules.h"
#include "UserKinds.h"
#include "shared/Interface_function.h"

namespace cp = results::completion;

namespace {

// The first row's texts of a heading query; empty when it failed or found nothing.
QStringList headingOf(TDM &dm, const QString &fields, const QString &sql) {
    // The same field list goes to the query and to the reading loop, so a filled result has one
    // text per field, in that order: "OrgName;GameName;SportName" gives indexes 0 to 2. Callers
    // need only test for an empty list before indexing.
    const JsonValue *rows = dm.OpenSql(fields, sql);
    QStringList texts;
    if (rows && rows->isArray() && rows->size() > 0)
        for (const QString &field : fields.split(u';'))
            texts << dm.GetJsonArrayText(rows, 0, field);
    return texts;
}

} // namespace

// The counts live in a server table of their own for the one report call; it is dropped
// whatever the report did.
void TFrmResult::PrintResultCompletionTable(const QString &orgId, const QString &gameId,
                                            const QString &sportId, int append) {
    const int game = gameId.toInt();
    const QStringList heading = headingOf(m_dm, QStringLiteral("OrgName;GameName;SportName"),
                                          cp::SportHeadingSql(orgId, game, sportId));
    // Leaving here is harmless to the server, because the count table has not been created yet and
    // there is nothing to drop.
    if (heading.isEmpty())
        return;
    // One generated name links the three statements that follow: the first fills the table, the
    // report reads it and the last drops it, so their order is fixed.
    const QString table = TInterfaceFunc::NewGuidFileName();
    m_dm.ExecSql(cp::CountSql(table, orgId, game, sportId));
    m_dm.StandardCommonTableEx(cp::ReportSql(table, orgId, game, sportId),
                               QString::fromUtf8(cp::Fields), QString::fromUtf8(cp::Captions),
                               QString::fromUtf8(cp::Specs), QString(),
                               heading[0] + heading[1] + QStringLiteral("成绩上传完成情况统计表"),
                               heading[2], QString(), append, 1, 32);
    m_dm.ExecSql(cp::DropSql(table));
}

void TFrmResult::mResultTotal_SportClick() {
    if (!ScoreSportID().isEmpty())
        PrintResultCompletionTable(GameOrgID(), QString::number(EntryGameID), ScoreSportID(), 0);
}

// Prints one table per sport into a single report. Only this path sets the print title and calls
// FinishReport; the single-sport entry leaves both out.
void TFrmResult::mResultTotalClick() {
    const QString gameId = QString::number(EntryGameID);
    QString title = QStringLiteral("成绩上传完成情况统计表-全部项目汇总");
    const QStringList heading = headingOf(m_dm, QStringLiteral("OrgName;GameName"),
                                          results::ranksummary::TitleSql(GameOrgID(), gameId));
    // Without a heading row the general title is still used, just without the organisation and
    // game names in front.
    if (!heading.isEmpty())
        title = heading[0] + heading[1] + title;
    const JsonValue *rows =
        m_dm.OpenSql(QStringLiteral("SportID"), cp::SportsSql(GameOrgID(), EntryGameID));
    // The ids are copied out first because printing runs further queries through the same data
    // module; after this loop, rows is not read again.
    QStringList sports;
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i)
        sports << m_dm.GetJsonArrayText(rows, i, QStringLiteral("SportID"));
    // The first sport passes 0 and each later one passes 1 to be appended, so three sports give 0,
    // 1, 1.
    for (int i = 0; i < sports.size(); ++i)
        PrintResultCompletionTable(GameOrgID(), gameId, sports[i], i == 0 ? 0 : 1);
    m_dm.ReportSetPrnTitle(title);
    m_dm.FinishReport();
}

// A national registration counts as valid from the server's current year on.
void TFrmResult::PrintTopEight(const QString &sportId) {
    const QStringList heading =
        headingOf(m_dm, QStringLiteral("OrgName;GameName"),
                  results::ranksummary::TitleSql(GameOrgID(), QString::number(EntryGameID)));
    if (heading.isEmpty())
        return;
    const QString title = heading[0] + heading[1] + QStringLiteral("获得前8名的运动员名单");
    // A declaring unit passes its own name to the query; for other kinds of user the text is
    // empty.
    const QString unit = m_dm.UserFlag == UserKind::DeclaringUnit ? m_dm.Unit : QString();
    // The first four characters are the year: "2025-03-09" gives "2025".
    const QString year = m_dm.GetServerDate(u'-').left(4);
    const QString sql = cp::TopEightSql(GameOrgID(), EntryGameID, sportId, unit, year);
    const QString fields = QString::fromUtf8(cp::TopEightFields),
                  captions = QString::fromUtf8(cp::TopEightCaptions),
                  specs = QString::fromUtf8(cp::TopEightSpecs);
    // An empty sport id means the whole game, and the list is then grouped by delegation; a single
    // sport prints as one plain table.
    if (sportId.isEmpty())
        m_dm.StandardCommonTableGrouped(sql, fields, captions, specs,
                                        QStringLiteral("DelegationName"), title, QString(), 0);
    else
        m_dm.StandardCommonTable(sql, fields, captions, specs, title, QString(), 0);
}

void TFrmResult::mResultAthleteList_SportClick() {
    if (!ScoreSportID().isEmpty())
        PrintTopEight(ScoreSportID());
}

// The empty id selects the whole-game list in PrintTopEight.
void TFrmResult::mResultAthleteListClick() {
    PrintTopEight(QString());
}
