// The order-of-play booklet of a sport: the entry lists of the delegations and of the events, the
// head counts, the entry statistics and, for the organiser, the contact list of the units.
#include "OrderOfPlay.h"
#include "GameReportFrame.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>
#include <QtDebug>

using namespace GameReport;
using namespace ReportGen;

namespace {

// The registered units of the sport's entries, read from the live entries.
QString contactUnits(const QString &orgId, int gameId, const QString &sportId) {
    // The text starts at the table name and runs to the end of the condition, so a caller can put
    // its own select in front. BuildContactList also cuts it at the first " where ", which must
    // stay the one right after "Info_Unit a"; the subselect holds a second one further on. Units
    // are matched to delegations by name, not by an id.
    return QStringLiteral("Info_Unit a where a.OrgID=%1 and a.Type=4 and a.fUnitName in (select "
                          "distinct d.DelegationEnroll from Entry_Game_AthleteInfo c left outer "
                          "join Info_Game_Delegations d on c.OrgID=d.OrgID and c.GameID=d.GameID "
                          "and c.DelegationID=d.DelegationID where c.OrgID=%1 and c.GameID=%2 and "
                          "c.SportID=%3)")
        .arg(sqlText(orgId))
        .arg(gameId)
        .arg(sqlText(sportId));
}

} // namespace

namespace OrderOfPlay {

// For game "Cup", sport "Judo" and a blank unit the title is "Cup_Judo_报名秩序单" plus the tag; if
// sportInGameName finds the sport in the game's name, the "Judo_" part drops out.
QString bookletTitle(const QString &gameName, const QString &sportName, const QString &unit,
                     int selector, Flavour) {
    QString title = gameName + QLatin1Char('_');
    if (!sportInGameName(gameName, sportName))
        title += sportName + QLatin1Char('_');
    if (!unit.trimmed().isEmpty())
        title += unit.trimmed() + QLatin1Char('_');
    return title + QStringLiteral("报名秩序单") +
           QString::fromUtf8(entrySourceTables(selector).printTitleTag);
}

} // namespace OrderOfPlay

namespace {
// Declared ahead because BuildOrderOfPlay calls it before its definition further down.
void writeOrderOfPlay(TReportForm &w, const QString &orgId, int gameId, const QString &sportId,
                      int entrySource);
} // namespace

void TReportForm::BuildOrderOfPlay(const QString &orgId, int gameId, const QString &sportId,
                                   int entrySource) {
    try {
        // The wait cursor set inside is already restored when the handler runs, since unwinding
        // destroys it first. Exceptions of other types pass on to the caller.
        writeOrderOfPlay(*this, orgId, gameId, sportId, entrySource);
    } catch (const ConversionError &error) {
        // A number the booklet needs could not be read: it ends there, keeping what it wrote,
        // and says so instead of ending without a word.
        const QString reason = QString::fromStdString(error.what());
        qWarning().noquote() << "order of play left unfinished:" << reason;
        myRVE->AddTextLineToPaper(QStringLiteral("报名秩序单未完整生成：") + reason, 11, 0);
        myRVE->FinishReport();
    }
}

namespace {

// Checks that it may run, reads the operator and the game, runs the entry check for source 0, then
// has the window's section builders write one after another into the same document. An early
// return before the sections leaves the document cleared, except for the refusal, which comes
// before the clearing.
void writeOrderOfPlay(TReportForm &w, const QString &orgId, int gameId, const QString &sportId,
                      int entrySource) {
    {
        // The sections guard themselves; none may start while another generator runs.
        const GeneratorRun probe;
        // The probe lives in its own block because just its answer is needed; it reads the flag
        // and does not set it, so it cannot cause the sections below to be refused.
        if (probe.refused())
            return;
    }
    const WaitCursor wait; // for the whole booklet, also between its sections
    TRVE_Frame &f = *w.myRVE;
    const BookletRules &rules = bookletRules(flavourOf(w));
    f.ClearDocument();
    if (sportId.isEmpty())
        return;
    // Without an operator row the booklet is built as for type 22: no unit in the title, and the
    // contact list is possible.
    int kind = 22;
    QString unit;
    // When the rules demand an operator row, the query runs even for an empty staff id, and the
    // booklet stops if no row comes back.
    if (!f.StaffId().isEmpty() || rules.operatorRowRequired) {
        const QJsonArray *op =
            f.OpenSql(QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit"),
                      QStringLiteral("select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,"
                                     "Unit from Info_Staff where OrgID=%1 and StaffID=%2")
                          .arg(sqlText(orgId), sqlText(f.StaffId())));
        if (!op || op->isEmpty())
            return;
        kind = readNumber(TRVE_Frame::GetRowText(op, 0, QStringLiteral("StaffType")),
                          rules.lenientNumbers);
        if (kind != 22)
            unit = TRVE_Frame::GetRowText(op, 0, QStringLiteral("Unit")).trimmed();
    }
    // The query starts from the sport, so a sport without a matching game row still yields a row.
    const QJsonArray *game = f.OpenSql(
        QStringLiteral("GameName;SportName;NeedResult;SportEnroll;EntryListType;NeedBibID;"
                       "EntrySourceType"),
        QStringLiteral("select c.GameName,a.SportName,a.NeedResult,a.SportEnroll,"
                       "a.EntryListType,a.NeedBibID,c.EntrySourceType from Info_Game_Sports a "
                       "left outer join Info_Games c on a.OrgID=c.OrgID and a.GameID=c.GameID "
                       "where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
            .arg(sqlText(orgId))
            .arg(gameId)
            .arg(sqlText(sportId)));
    if (!game)
        return;
    QString gameName, sportName;
    int sourceType = 0;
    if (!game->isEmpty()) {
        gameName = TRVE_Frame::GetRowText(game, 0, QStringLiteral("GameName")).trimmed();
        sportName = TRVE_Frame::GetRowText(game, 0, QStringLiteral("SportName")).trimmed();
        const QString type =
            TRVE_Frame::GetRowText(game, 0, QStringLiteral("EntrySourceType")).trimmed();
        // A blank source type counts as 0 and never reaches readNumber.
        sourceType = type.isEmpty() ? 0 : readNumber(type, rules.lenientNumbers);
    }
    // Where the rules allow a missing game row, the booklet goes on with empty names and source
    // type 0.
    if (game->isEmpty() && rules.bookletNeedsGameRow)
        return;
    const QString title = OrderOfPlay::bookletTitle(gameName, sportName, unit, entrySource);
    const QString names = sportName + QLatin1Char('-') + gameName;

    bool append = false;
    // Only entry source 0 is checked against the entry rules. A failed check does not stop the
    // booklet: the title and the server's error text are written first, and append then tells the
    // delegation list that the document already holds text.
    if (entrySource == 0) {
        w.LogProgress(QStringLiteral("秩序单-开始报名规则检查-") + names);
        const auto answer =
            f.CallServerFunction(QStringLiteral("APP_Game_Check_Entry"),
                                 entryCheckPath(orgId, f.StaffId(), gameId, sportId));
        w.LogProgress(QStringLiteral("秩序单-完成报名规则检查-") + names);
        if (!answer) {
            f.SetPrnTitle(title);
            f.ClearDocument();
            f.AddTextLineToPaper(title, 6, 1);
            f.AddTextLineToPaper(f.GetLastErrorText(), 11, 0);
            f.AddTextLineToPaper(QStringLiteral("\r"), 11, 0);
            append = true;
        }
    }
    w.LogProgress(QStringLiteral("秩序单-开始运动员名单-") + names);
    // The order of these calls is the order of the sections in the booklet. The last argument is
    // true just for the call that closes the booklet: the contact list in the first branch below,
    // the event statistics in the other.
    w.BuildDelegationEntryList(orgId, gameId, sportId, entrySource, append, false);
    w.LogProgress(QStringLiteral("秩序单-开始报项名单-") + names);
    w.BuildEventEntryList(orgId, gameId, sportId, entrySource, true, false);
    w.LogProgress(QStringLiteral("秩序单-开始代表队统计-") + names);
    w.BuildEntryHeadcount(orgId, gameId, sportId, entrySource, true, false);
    w.LogProgress(QStringLiteral("秩序单-开始项目统计-") + names);
    if (sourceType != 0 && kind == 22) {
        w.BuildEventEntryStatistics(orgId, gameId, sportId, entrySource, true, false);
        w.LogProgress(QStringLiteral("秩序单-完成项目统计-") + names);
        w.BuildContactList(orgId, gameId, sportId, entrySource, true);
        w.LogProgress(QStringLiteral("秩序单-完成参赛单位联系表-") + names);
    } else {
        w.BuildEventEntryStatistics(orgId, gameId, sportId, entrySource, true, true);
        w.LogProgress(QStringLiteral("秩序单-已完成项目统计-") + names);
    }
    w.LogProgress(QStringLiteral("秩序单-完成-") + names);
    // Set after the sections, so the booklet's own title stands whatever title a section may have
    // set.
    f.SetPrnTitle(title);
    f.SetPageOrientation(0);
}

} // namespace

// The entry source is an unnamed parameter without effect, as contactUnits takes its units from
// fixed tables. Each missing precondition ends the method without a message, leaving the document
// as it was.
void TReportForm::BuildContactList(const QString &orgId, int gameId, const QString &sportId, int,
                                   bool moveToTop) {
    TRVE_Frame &f = *myRVE;
    if (sportId.isEmpty())
        return;
    const BookletRules &rules = bookletRules(flavourOf(*this));
    const std::optional<OperatorRow> op =
        readOperator(f, orgId, !rules.operatorRowRequired, rules.lenientNumbers);
    if (!op || op->staffType != 22)
        return;
    const QString units = contactUnits(orgId, gameId, sportId);
    const QJsonArray *count = f.OpenSql(QStringLiteral("Counts"),
                                        QStringLiteral("select count(*) as Counts from ") + units);
    // A list is written only for two or more units. The count runs without the staff join used
    // below, so several staff rows for one unit cannot raise it.
    if (!count || count->isEmpty() ||
        TRVE_Frame::GetRowInt(count, 0, QStringLiteral("Counts")) <= 1)
        return;
    const std::optional<SportSettings> sport = readSportSettings(f, orgId, gameId, sportId, false);
    if (!sport)
        return;
    const QString gameName = rules.storedContactNames ? sport->storedGameName : sport->gameName;
    const QString sportName = rules.storedContactNames ? sport->storedSportName : sport->sportName;
    // The staff join has to stand between the table and its condition, so the text is cut at the
    // first " where ": "Info_Unit a" goes before the join, " where a.OrgID=..." after it.
    // StaffType=24 belongs to the join and not to the condition; moved there, it would drop units
    // that have no contact person. The unit's mobile number is matched against the staff member's
    // user id.
    StandardCommonTableEx(
        QStringLiteral("select a.fUnitName,a.fUnitShortName,a.AdminMobile,b.Name from ") +
            units.left(units.indexOf(QStringLiteral(" where "))) +
            QStringLiteral(" left outer join Info_Staff b on a.OrgID=b.OrgID and "
                           "a.AdminMobile=b.OrgUserID and b.StaffType=24") +
            units.mid(units.indexOf(QStringLiteral(" where "))) +
            QStringLiteral(" order by a.fUnitName"),
        OrderOfPlay::kContactFields, OrderOfPlay::kContactCaptions, OrderOfPlay::kContactSpecs,
        QString(), gameName + QStringLiteral("参赛单位联系人名单"),
        QStringLiteral("项目：") + sportName + QLatin1Char(' '), QString(), 1, 1, 40,
        moveToTop ? 1 : 0);
}
