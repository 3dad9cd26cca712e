// The entry summary of a game: a row per sport (or judge game), a column per delegation (or judge
// class), each row's numbers counted by the server.
#include "EntrySummary.h"
#include "EntryTotals.h"
#include "GameReportFrame.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>

using namespace EntrySummary;
using namespace ReportGen;

namespace {

// The name of a game; none when the server has no row of it.
std::optional<QString> gameNameOf(TRVE_Frame &f, const QString &orgId, int gameId) {
    const QJsonArray *rows =
        f.OpenSql(QStringLiteral("GameName"),
                  QStringLiteral("select GameName from Info_Games where OrgID=%1 and GameID=%2")
                      .arg(sqlText(orgId))
                      .arg(gameId));
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return TRVE_Frame::GetRowText(rows, 0, QStringLiteral("GameName"));
}

} // namespace

// Columns are settled first, then the row keys, and only then is the paper touched; after that one
// server call per row fills the table. The early returns for an unknown game or judge game come
// before ClearDocument, so the frame still holds its previous document when they are taken.
void TReportForm::BuildEntrySummary(const QString &orgId, int gameId, int kind, bool closedOnly,
                                    bool shortForm) {
    // Checked before anything is queried or drawn. The object lives until the function ends, so it
    // also spans the pumpEvents calls between rows.
    const GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &f = *myRVE;
    const GameReport::Flavour flavour = GameReport::flavourOf(*this);
    const Form form = formOf(kind, closedOnly, shortForm);
    // The report library's judge summary has a row per judge game; the print library's a row per
    // sport of the game, as the other summaries.
    const bool judgeGames = form.mode == Mode::Judges && flavour == GameReport::Flavour::Docsmith;
    const GameReport::EntrySourceTables &tables = GameReport::entrySourceTables(form.selector);
    const QString game =
        QStringLiteral("a.OrgID=%1 and a.GameID=%2").arg(sqlText(orgId)).arg(gameId);

    // Two parallel lists: captions go into the table head, columnKeys into the functions that pick
    // each row's cells. They must stay equal in length and order, or numbers land under the wrong
    // heading.
    QStringList captions, columnKeys;
    if (form.mode == Mode::Judges) {
        const std::optional<QJsonArray> classes = f.GetAnswerRows(
            f.CallServerFunction(QStringLiteral("APP_Get_CoachClass_List"), QStringLiteral("1")));
        // A failed or empty class list doesn't stop the summary: the loop runs zero times and the
        // table keeps only the columns that `columns` puts around the middle ones.
        for (qsizetype r = 0; classes && r < classes->size(); ++r) {
            const QString name = classes->at(r)
                                     .toObject()
                                     .value(QStringLiteral("coachclass"))
                                     .toVariant()
                                     .toString();
            // Only the caption is trimmed here. The key keeps the class name exactly as the server
            // sent it, unlike the delegation branch, where caption and key are both trimmed.
            captions << name.trimmed();
            columnKeys << name;
        }
    } else {
        // Only delegations that have athletes entered in events of the chosen source get a column,
        // since the query starts from that table. The left join keeps a delegation whose own
        // record is missing.
        const QJsonArray *delegations = f.OpenSql(
            QStringLiteral("ShowOrder;DelegationID;DelegationName"),
            QStringLiteral("select distinct e.ShowOrder,a.DelegationID,e.DelegationName from %1 a "
                           "left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and "
                           "a.GameID=e.GameID and a.DelegationID=e.DelegationID where ")
                    .arg(QLatin1String(tables.eventAthletes)) +
                game + QStringLiteral(" order by e.ShowOrder,a.DelegationID"));
        for (int r = 0; delegations && r < delegations->size(); ++r) {
            const QString name =
                TRVE_Frame::GetRowText(delegations, r, QStringLiteral("DelegationName")).trimmed();
            captions << name;
            columnKeys << name;
        }
    }

    QStringList rowKeys, rowLabels; // a row's label names it when its counts fail
    QString gameName;
    // A judge game with FromGameID below 1 stands alone and gives one row under its own name. With
    // FromGameID 5, say, each judge game that also has 5 there gives a row, and the title takes
    // the name of game 5 from Info_Games.
    if (judgeGames) {
        const QString judgeFields = QStringLiteral("OrgID;JudgeGameID;FromGameID;GameName");
        const QJsonArray *record = f.OpenSql(
            judgeFields, QStringLiteral("select * from Info_Games_Judge where OrgID=%1 and "
                                        "JudgeGameID=%2")
                             .arg(sqlText(orgId))
                             .arg(gameId));
        if (!record || record->isEmpty())
            return;
        const int source = TRVE_Frame::GetRowInt(record, 0, QStringLiteral("FromGameID"));
        gameName = TRVE_Frame::GetRowText(record, 0, QStringLiteral("GameName"));
        if (source < 1) {
            rowKeys << QString::number(gameId);
            rowLabels << gameName.trimmed();
        } else {
            const QJsonArray *games = f.OpenSql(
                judgeFields,
                QStringLiteral("select * from Info_Games_Judge where OrgID=%1 and FromGameID=%2")
                    .arg(sqlText(orgId))
                    .arg(source));
            for (int r = 0; games && r < games->size(); ++r) {
                rowKeys
                    << TRVE_Frame::GetRowText(games, r, QStringLiteral("JudgeGameID")).trimmed();
                rowLabels << TRVE_Frame::GetRowText(games, r, QStringLiteral("GameName")).trimmed();
            }
            const std::optional<QString> name = gameNameOf(f, orgId, source);
            if (!name)
                return;
            gameName = *name;
        }
    } else {
        // Sports come from the event entries too, so a sport without entries gets no row. One
        // without a record in Info_Game_Sports stays, with an empty label.
        const QJsonArray *sports = f.OpenSql(
            QStringLiteral("SportID;SportName"),
            QStringLiteral("select distinct a.SportID,b.SportName from %1 a left outer join "
                           "Info_Game_Sports b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
                           "a.SportID=b.SportID where ")
                    .arg(QLatin1String(tables.eventAthletes)) +
                game + QStringLiteral(" order by b.SportName,a.SportID"));
        for (int r = 0; sports && r < sports->size(); ++r) {
            rowKeys << TRVE_Frame::GetRowText(sports, r, QStringLiteral("SportID")).trimmed();
            rowLabels << TRVE_Frame::GetRowText(sports, r, QStringLiteral("SportName")).trimmed();
        }
        const std::optional<QString> name = gameNameOf(f, orgId, gameId);
        if (!name)
            return;
        gameName = *name;
    }
    gameName = gameName.trimmed();

    f.SetPrnTitle(printTitle(form, gameName, flavour));
    f.ClearDocument();
    // Title, heading and table head all need the trimmed game name and the finished column list,
    // which is why nothing is drawn before this point.
    f.AddTextLineToPaper(heading(form, gameName, flavour), 8, 1);
    const Columns c = columns(form.mode, captions, flavour);
    f.BeginTitledTable(c.captions, c.specs, textStyle(int(columnKeys.size())), 1, 3);
    // The delegation tables are landscape (1); the judge summary uses orientation 0.
    f.SetPageOrientation(form.mode == Mode::Judges ? 0 : 1);

    // One collector serves the whole table, so the note written at the end names the failed
    // requests of sport, total and staff rows together.
    EntryTotals counts(f);
    // Requests one row and appends it only when an answer came back, so a failed row leaves no
    // blank line. `cells` is a generic parameter because each kind of row brings its own lambda.
    // RowCells is the form's shared buffer and is overwritten for each row.
    auto addRow = [&](const QString &path, const QString &label, const auto &cells) {
        const std::optional<QJsonObject> answer = counts.firstRow(path, label);
        if (!answer)
            return;
        RowCells = cells(*answer);
        f.AddRowToTable(&RowCells, 1);
    };
    for (qsizetype r = 0; r < rowKeys.size(); ++r) {
        const QString &key = rowKeys.at(r);
        const QString path = judgeGames ? judgeGameRowPath(form, orgId, key.toInt())
                                        : sportRowPath(form, orgId, gameId, key);
        // A failure note must be able to name its row: a sport with ID "12" and no name is
        // reported as "12".
        const QString label = rowLabels.at(r).isEmpty() ? key : rowLabels.at(r);
        addRow(path, label,
               [&](const QJsonObject &a) { return sportRowCells(form.mode, a, columnKeys); });
        // Each row waits for a server call, so events are handled between rows.
        pumpEvents(f);
    }
    // The closing rows depend on the mode: judges get one total row, athletes a total row and then
    // the four staff rows, staff only the four staff rows.
    if (form.mode == Mode::Judges) {
        addRow(judgeTotalPath(form, orgId, gameId, flavour), judgeTotalLabel(flavour),
               [&](const QJsonObject &a) { return judgeTotalCells(a, columnKeys, flavour); });
    } else {
        if (form.mode == Mode::Athletes)
            addRow(athleteTotalPath(form, orgId, gameId), athleteTotalLabel(),
                   [&](const QJsonObject &a) { return athleteTotalCells(a, columnKeys); });
        // The bound 4 is the length of kStaffRows; an entry added there is not printed until this
        // number changes as well. The index is handed on so that staffRowCells can find the same
        // entry.
        for (int i = 0; i < 4; ++i)
            addRow(staffRowPath(form, orgId, gameId, QString::fromUtf8(kStaffRows[i].category)),
                   QString::fromUtf8(kStaffRows[i].label), [&](const QJsonObject &a) {
                       return staffRowCells(form.mode, i, a, columnKeys);
                   });
    }
    counts.writeFailureNote();
    f.WriteTableToPaper(1);
    // The full form always ends with a spacer line and the legend. The short form adds a line only
    // when briefLegend gives text for this mode and flavour.
    if (!form.shortForm) {
        f.AddTextLineToPaper(QStringLiteral(" "), 31, 1);
        f.AddTextLineToPaper(legend(form.mode, flavour), 4, 1);
    } else if (const QString brief = briefLegend(form.mode, flavour); !brief.isEmpty()) {
        f.AddTextLineToPaper(brief, 4, 1);
    }
    f.FinishReport();
    MoveToTop();
}
