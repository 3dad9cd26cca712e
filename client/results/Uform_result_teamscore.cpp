// The team-score tables of the result-document page: the game, sport and places tables with
// their scoring details, the recount of a sport, and the school-group sync from the menu and
// from the five-minute timer.
#include "Uform_result.h"

#include "Datamodule.h"
#include "DocCatalog.h"
#include "TeamScoreRules.h"
#include "platform/Dialogs.h"

#include "TwoLineList.h"
#include <QCheckBox>
#include <QTimer>

namespace ts = results::teamscore;

namespace results {

// Returns 0 on success. On failure it shows the server's text itself, so callers need not report
// the error a second time.
int SyncSchoolScore(TDM &dm, const QString &orgId, const QString &gameId) {
    const QString path = ts::SchoolScorePath(orgId, gameId, dm.StaffID, dm.FunctionPass);
    if (dm.CallAppEx(QStringLiteral("APP_Get_SchoolScore"), path, true))
        return 0;
    platform::Dialogs::instance().information(dm.GetLastErrorText());
    return dm.GetLastErrorCode();
}

} // namespace results

// The clicked node's sport wins over the sport chosen for the page. An empty result means neither
// is set, and the callers that need a sport stop on it.
QString TFrmResult::ScoreSportID() const {
    return DocNodeSportID.isEmpty() ? DocSportID : DocNodeSportID;
}

// The name is known just for a clicked node. When ScoreSportID falls back to DocSportID, the
// titles get an empty sport name instead of one left from another node.
QString TFrmResult::ScoreSportName() const {
    return DocNodeSportID.isEmpty() ? QString() : DocNodeSportName;
}

// Makes two calls to the report window for one kind: the main table with its links, then the
// scoring details. Both queries take the same game, sport and kind, so the details belong to the
// rows above them.
void TFrmResult::PrintTeamScoreTable(const QString &sportId, const QString &sportName, int kind) {
    // Game ids start at 1 here; 0, which the identity-check page sets when it opens, and negative
    // values mean that no game is chosen.
    if (EntryGameID < 1)
        return;
    const ts::Layout &main = ts::MainLayout(kind);
    const QString title = ts::Title(kind, EntryGameName, sportName);
    // The layout texts are stored as UTF-8 char pointers, and reading them as Latin-1 would spoil
    // the Chinese captions.
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
    m_dm.StandardJumpTable(ts::MainSql(kind, GameOrgID(), EntryGameID, sportId), text(main.fields),
                           text(main.captions), text(main.specs), QString(), title, QString(),
                           QString(), 1, text(main.links));
    const ts::Layout &details = ts::DetailsLayout();
    m_dm.StandardDetailsPaper(ts::DetailsSql(kind, GameOrgID(), EntryGameID, sportId),
                              text(details.fields), text(details.captions), text(details.specs),
                              text(ts::DetailsOrderBy), text(ts::DetailsTitle), QString(), 1);
}

void TFrmResult::mScoreTableGeneralClick() {
    PrintTeamScoreTable(QString(), QString(), ts::GameTable);
}

void TFrmResult::mScoreTableSportClick() {
    if (!ScoreSportID().isEmpty())
        PrintTeamScoreTable(ScoreSportID(), ScoreSportName(), ts::SportTable);
}

// The sport table follows whatever the recount answered: it shows what the server now holds.
void TFrmResult::mTeamScoreSportClick() {
    if (ScoreSportID().isEmpty())
        return;
    m_dm.SumSportScore(GameOrgID(), QString::number(EntryGameID), ScoreSportID());
    PrintTeamScoreTable(ScoreSportID(), ScoreSportName(), ts::SportTable);
}

// The table is printed whatever code the sync returned; after a failure the user first sees the
// error and then the places table. An empty sport is not refused here, unlike in the sport table.
void TFrmResult::mSchoolScoreClick() {
    RunSchoolSync();
    PrintTeamScoreTable(ScoreSportID(), ScoreSportName(), ts::PlacesTable);
}

// The isActive tests matter because QTimer::start on a running timer begins its interval again.
// Three minutes into a five-minute wait, a repeated change signal would otherwise push the next
// tick back to five full minutes.
void TFrmResult::chkAutoSchoolScoreChange() {
    if (chkAutoSchoolScore->isChecked() && !TimerSchoolScore->isActive())
        TimerSchoolScore->start();
    else if (!chkAutoSchoolScore->isChecked() && TimerSchoolScore->isActive())
        TimerSchoolScore->stop();
}

// A tick while the last tick's error box is still open, or while an import runs, waits for the
// next one: the ticks never pile up boxes.
void TFrmResult::TimerSchoolScoreTimer() {
    if (SchoolSyncRunning || RankImportBusy)
        return;
    RunSchoolSync();
}

// The flag covers the whole call, including the error box that SyncSchoolScore may open, and
// TimerSchoolScoreTimer tests it before starting another sync. Any new exit added here has to
// reset it, or the timer would skip every later tick.
int TFrmResult::RunSchoolSync() {
    SchoolSyncRunning = true;
    const int code = results::SyncSchoolScore(m_dm, GameOrgID(), QString::number(EntryGameID));
    SchoolSyncRunning = false;
    return code;
}

// ---- medal-and-points details ----

void TFrmResult::PrintMedalDetails(int print) {
    const auto kind = static_cast<ts::MedalPrint>(print);
    const QString sportId = ScoreSportID();
    // The value that narrows the print is the event id for an event print and the game date
    // otherwise. The whole-sport print is the one kind that may go on with it empty; a date print
    // without a date stops at the next check.
    const QString value = kind == ts::EventPrint ? DocNodeEventID : DocNodeGameDate;
    if (sportId.isEmpty() || (kind != ts::SportPrint && value.isEmpty()))
        return;
    // The all-sports print always shows the sport and age-group columns.
    const bool groups =
        kind == ts::DatePrint || m_dm.CountSportGroups(GameOrgID(), EntryGameID, sportId) >= 2;
    // The same groups flag goes to the query and to the layout, because the selected fields and
    // the printed columns have to agree. One age group leaves those columns out, two or more bring
    // them in.
    const QString sql = ts::MedalDetailsSql(kind, GameOrgID(), EntryGameID, sportId, value, groups);
    const ts::MedalLayout l = ts::MedalDetailsLayout(kind, groups);
    const QString title = ts::MedalDetailsTitle(kind, EntryGameName, ScoreSportName(), value);
    // The date print goes to the PDF table call; the other kinds use the common table, with the
    // same arguments.
    if (kind == ts::DatePrint)
        m_dm.StandardTablePDF(sql, l.fields, l.captions, l.specs, title, QString(), 1);
    else
        m_dm.StandardCommonTable(sql, l.fields, l.captions, l.specs, title, QString(), 1);
}

void TFrmResult::mScoreDetailsSportClick() {
    PrintMedalDetails(ts::SportPrint);
}

void TFrmResult::mScoreDetailsDateSportClick() {
    PrintMedalDetails(ts::DateSportPrint);
}

void TFrmResult::mScoreDetailsEventClick() {
    PrintMedalDetails(ts::EventPrint);
}

void TFrmResult::mScoreDetailsDateClick() {
    PrintMedalDetails(ts::DatePrint);
}

// ---- county team scores ----

void TFrmResult::PrintCountyScoreTable(const QString &sportId, const QString &sportName, int kind) {
    if (EntryGameID < 1)
        return;
    // County tables share one layout; the kind changes the query and the title. A field added to
    // one of the queries therefore has to suit both.
    const ts::Layout &l = ts::CountyLayout();
    m_dm.StandardCommonTable(ts::CountySql(kind, GameOrgID(), EntryGameID, sportId),
                             QString::fromUtf8(l.fields), QString::fromUtf8(l.captions),
                             QString::fromUtf8(l.specs),
                             ts::CountyTitle(kind, EntryGameName, sportName), QString(), 1);
}

// Without a clicked node the recount goes for the chosen game and its organisation, never with
// empty keys.
void TFrmResult::mSumScoreCountyClick() {
    const QString sportId = ScoreSportID();
    if (sportId.isEmpty())
        return;
    if (m_dm.ConfirmYesNo(
            QStringLiteral("继续操作将重新统计项目县区总分。\r请谨慎操作！\r是否要继续操作？")) !=
        platform::Dialogs::Yes)
        return;
    // Each key falls back by itself: a node with an organisation but no game id keeps its
    // organisation and takes the game from EntryGameID.
    const QString orgId = DocNodeOrgID.isEmpty() ? GameOrgID() : DocNodeOrgID;
    const QString gameId = DocNodeGameID.isEmpty() ? QString::number(EntryGameID) : DocNodeGameID;
    const JsonValue body =
        ts::CountyRecountBody(orgId, gameId, sportId, m_dm.RefreshFunctionPass());
    // A failed recount shows the server's text and prints nothing, whereas mTeamScoreSportClick
    // prints its table whatever the recount answered.
    if (!m_dm.CallAppPost(QStringLiteral("APP_VRS_SumScore_County"), orgId + u'/' + m_dm.StaffID,
                          &body)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    PrintCountyScoreTable(sportId, ScoreSportName(), ts::SportTable);
}

void TFrmResult::mPrnScoreCountyClick() {
    if (!ScoreSportID().isEmpty())
        PrintCountyScoreTable(ScoreSportID(), ScoreSportName(), ts::SportTable);
}

// The game-wide table does not need a sport, so there is no check for an empty one;
// PrintCountyScoreTable still refuses when no game is chosen.
void TFrmResult::mPrnGeneralScoreCountyClick() {
    PrintCountyScoreTable(ScoreSportID(), ScoreSportName(), ts::GameTable);
}

// ---- award and contribution points ----

namespace results {

// Refills the list from the query. A null or non-array answer leaves it empty, and painting is
// still switched on again, since the loop is skipped without an early return.
void LoadAwardPointList(TDM &dm, TTwoLineList *list, const QString &orgId, const QString &gameId,
                        const QString &sportId) {
    list->setUpdatesEnabled(false);
    list->clear();
    const QString fields = QString::fromLatin1(ts::AwardPointFields);
    const JsonValue *rows = dm.OpenSql(fields, ts::AwardPointsSql(orgId, gameId, sportId));
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const auto text = [&](const char *field) {
            return dm.GetJsonArrayText(rows, i, QString::fromLatin1(field));
        };
        docs::ListRow row;
        row.text = text("DelegationName");
        // The two scores are read as numbers for the detail line, while the loop below stores the
        // same fields once more as text among the row's values.
        row.detail = ts::AwardDetail(dm.GetJsonArrayFloat(rows, i, QStringLiteral("AwardScore")),
                                     dm.GetJsonArrayFloat(rows, i, QStringLiteral("AwardGolden")));
        // Each pair holds the name under which the value is kept in the row, then the query field
        // it is read from. A new field must also be among AwardPointFields to be part of the
        // query.
        const char *keys[][2] = {{"orgid", "OrgID"},           {"gameid", "GameID"},
                                 {"sportid", "SportID"},       {"delegationid", "DelegationID"},
                                 {"awardscore", "AwardScore"}, {"awardgolden", "AwardGolden"}};
        for (const auto &[key, field] : keys)
            row.values.append({QString::fromLatin1(key), text(field)});
        AddListRow(list, row);
    }
    list->setUpdatesEnabled(true);
    // The first row is selected after painting is back on; an empty list has no row 0 to select.
    if (list->count() > 0)
        list->setCurrentRow(0);
}

} // namespace results

// Works on the selected document's keys, not on the clicked node's, and does nothing while no
// sport is selected.
void TFrmResult::mShowAwardSportClick() {
    if (!SelectedDocSportID.isEmpty())
        results::LoadAwardPointList(m_dm, ListResults, SelectedDocOrgID, SelectedDocGameID,
                                    SelectedDocSportID);
}

void TFrmResult::mDeleteAwardSportClick() {
    if (SelectedDocSportID.isEmpty())
        return;
    if (m_dm.ConfirmYesNo(
            QStringLiteral("继续操作将清除该单项的所有参赛分。\r请谨慎操作！\r是否要继续操作？")) !=
        platform::Dialogs::Yes)
        return;
    const JsonValue body = ts::AwardClearBody(SelectedDocOrgID, SelectedDocGameID,
                                              SelectedDocSportID, m_dm.RefreshFunctionPass());
    // On success the list is read again from the server, so it shows what is left there. On
    // failure the rows stay as they were and the error text is shown.
    if (m_dm.CallAppPost(QStringLiteral("APP_Delete_VRS_Temp"),
                         SelectedDocOrgID + u'/' + m_dm.StaffID, &body))
        mShowAwardSportClick();
    else
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
}

// The one flag picks layout, query and title together, so the columns cannot come from one table
// and the rows from the other.
void TFrmResult::PrintAwardTable(bool contribution) {
    const ts::Layout &l = ts::AwardTableLayout(contribution);
    m_dm.StandardCommonTable(ts::AwardTableSql(contribution, GameOrgID(), EntryGameID),
                             QString::fromUtf8(l.fields), QString::fromUtf8(l.captions),
                             QString::fromUtf8(l.specs),
                             ts::AwardTableTitle(contribution, EntryGameName), QString(), 1);
}

void TFrmResult::mListAwardScoreClick() {
    PrintAwardTable(false);
}

void TFrmResult::mListContributionClick() {
    PrintAwardTable(true);
}

// ---- result-document upload statistics ----

void TFrmResult::PrintUploadStatistics(bool details) {
    const QString sportId = ScoreSportID();
    if (sportId.isEmpty())
        return;
    // An empty DocNodeGameDate is handed on to the query builders, not refused; a missing sport is
    // what stops this print.
    const QString sql =
        details ? ts::UploadDetailsSql(GameOrgID(), EntryGameID, sportId, DocNodeGameDate)
                : ts::UploadTotalsSql(GameOrgID(), EntryGameID, sportId, DocNodeGameDate);
    // Must be chosen with the same flag as the query above, since the layout names the fields the
    // query has to deliver.
    const ts::Layout &l = ts::UploadLayout(details);
    m_dm.StandardCommonTable(sql, QString::fromUtf8(l.fields), QString::fromUtf8(l.captions),
                             QString::fromUtf8(l.specs),
                             EntryGameName + (details ? QStringLiteral("成绩上传明细表")
                                                      : QStringLiteral("成绩上传统计表")),
                             QString(), 1);
}

void TFrmResult::mDocTotalDateClick() {
    PrintUploadStatistics(false);
}

void TFrmResult::mDocDetailsDateClick() {
    PrintUploadStatistics(true);
}
