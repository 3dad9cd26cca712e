/*
 * Turns a choice on the on-site page into one written LED page, in two phases. planFeed first
 * decides everything that depends on the feed and the selection: the guard, the query, the row
 * format, the titles and the template. RunLedFeed then carries the plan out in a fixed order:
 * guard, font, clearing the rows, refusals, query, rows, row-based titles, page. The query and the
 * row builders share the client's current record, so they must run one after another on the same
 * client. A new feed needs a case in planFeed and normally no change in RunLedFeed.
 */
#include "LedFeeds.h"

#include "Frame_led.h"
#include "platform/Dialogs.h"
#include "shared/vrs/Vrs_function.h"

#include <functional>
#include <vector>

namespace {

struct Cell {
    // Only the pointer is kept, and it is used later inside a row builder, so it must point to a
    // string literal or something equally long-lived.
    const char *field;
    int pad; // blanks for an empty value; 0: one blank
};
using Cells = std::vector<Cell>;
using RowBuilder = std::function<QString(TSQLServerFunc &, int k)>;
using Query = std::function<int(TSQLServerFunc &)>;

// What one click of a feed does, decided before the query.
struct Plan {
    // False by default, so a feed without a case in planFeed does nothing.
    bool Guard = false;
    bool OpeningStyle = false;
    bool NeedsFinalRound = false;
    bool Unsupported = false;
    Query Run;
    // May stay empty: RunLedFeed then reads no rows and passes an empty list to the page.
    RowBuilder Row;
    QString MainTitle2, Title, SubTitle, Template;
    int RowsToFit = 0;
    // Titles that come from the answer's first row, read after the rows.
    std::function<void(TSQLServerFunc &, Plan &)> RowTitles;
};

// A field the answer lacks reads as an empty string, which LedCellValue later turns into blanks,
// so the column survives.
QString field(TSQLServerFunc &client, const char *name) {
    const TSQLFieldFunc *value = client.FieldByName(QString::fromLatin1(name));
    return value ? value->AsString() : QString();
}

// "|" before every cell but the first; rows whose first cell is a place start with "|" too.
RowBuilder cellsRow(Cells cells, bool leadingSeparator = false) {
    // The cells move into the closure, which outlives this call. For lane 4 with an empty name,
    // two unpadded cells give "4| ", or "|4| " with the leading separator.
    return [cells = std::move(cells), leadingSeparator](TSQLServerFunc &client, int) {
        QString row;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0 || leadingSeparator)
                row += u'|';
            row += LedCellValue(field(client, cells[i].field), cells[i].pad);
        }
        return row;
    };
}

// The first cell is the running number k from RunLedFeed, not a database field. The event class is
// added in full-width brackets only when there is one, so no empty pair appears.
QString scheduleRow(TSQLServerFunc &client, int k) {
    QString event = field(client, "eventtitle") + field(client, "round");
    const QString eventClass = field(client, "eventclass");
    if (!eventClass.isEmpty())
        event += QStringLiteral("（") + eventClass + QStringLiteral("）");
    return QStringList{QString::number(k), LedCellValue(event),
                       LedCellValue(field(client, "heatcounts")),
                       LedCellValue(field(client, "starttime"))}
        .join(u'|');
}

bool heatOrLaps(int docType) {
    return docType == 6 || docType == 7;
}

bool heightOrDistance(int docType) {
    return docType == 12 || docType == 13;
}

// The confirmed results of the chosen heat, or of every heat ranked together.
void planConfirmedResults(const TLedSelection &s, bool allHeats, Plan &p) {
    // A heat of -1 asks for all heats together; the selection's own HeatNo is then ignored.
    const int schedule = s.ScheduleId, heat = allHeats ? -1 : s.HeatNo;
    // The rest of the plan is still filled in for an unsupported kind, but RunLedFeed refuses it
    // before the query runs.
    p.Unsupported = !heatOrLaps(s.DocType) && !heightOrDistance(s.DocType);
    p.Run = [=](TSQLServerFunc &c) { return c.GetEventResultlist(schedule, heat, {}, {}, {}); };
    // The condition groups as (allHeats or not heats/laps), so only a single heat of kind 6 or 7
    // gets 8 rows; the other cases get 6.
    p.RowsToFit = allHeats || !heatOrLaps(s.DocType) ? 6 : 8;
    if (!heatOrLaps(s.DocType)) {
        p.Row = cellsRow({{"place", 4},
                          {"athletenumbers", 0},
                          {"athletenames", 0},
                          {"delegation", 0},
                          {"result", 8},
                          {"resultdiff", 4},
                          {"remark", 0}},
                         true);
        p.Template = QStringLiteral("ShowResultHeight.lbl");
        return;
    }
    // These seven columns are common to both layouts. The ranking puts place and heat number in
    // front, making nine cells, while a single heat puts only its heat place there, making eight.
    // Cell order and template belong together, so change them together.
    Cells cells = {{"laneno", 0}, {"athletenames", 0}, {"delegation", 0}, {"reactiontime", 8},
                   {"result", 8}, {"resultdiff", 4},   {"remark", 0}};
    if (allHeats)
        cells.insert(cells.begin(), {{"place", 4}, {"heatno", 0}});
    else
        cells.insert(cells.begin(), {"heatplace", 4});
    p.Row = cellsRow(std::move(cells), true);
    p.Template =
        allHeats ? QStringLiteral("ShowResultRank.lbl") : QStringLiteral("ShowResultList.lbl");
}

QString distanceKindTitle(const TLedSelection &s) {
    // A title counts as a jump by the Chinese character or by "jump" in any letter case, so "Long
    // Jump" matches. Everything else is titled as a throw.
    const bool jump = s.EventTitle.contains(QStringLiteral("远")) ||
                      s.EventTitle.toLower().contains(QStringLiteral("jump"));
    // Groups 1 and 2 are matched exactly and any other number falls to the last text. A throw in
    // group 2 gives "-试掷成绩（第4-5轮）".
    const QString group = s.TrialNo == 1   ? QStringLiteral("（前3轮）")
                          : s.TrialNo == 2 ? QStringLiteral("（第4-5轮）")
                                           : QStringLiteral("（第6轮）");
    return (jump ? QStringLiteral("-试跳成绩") : QStringLiteral("-试掷成绩")) + group;
}

// Chooses query, columns and template by document kind for results still in progress. The heat
// title is set first, because the height and distance kinds append to it.
void planLiveResult(const TLedSelection &s, const QString &heat, Plan &p) {
    const int schedule = s.ScheduleId, h = s.HeatNo;
    p.SubTitle = heat;
    switch (s.DocType) {
    case 7:
        // Capturing by value copies the whole selection into the query, so the plan does not
        // depend on the caller's object staying alive.
        p.Run = [=](TSQLServerFunc &c) {
            return c.GetEventResultlistLap(schedule, h, s.LapNo, {}, {}, {});
        };
        p.Row = cellsRow({{"laneno", 0},
                          {"athletenames", 0},
                          {"delegation", 0},
                          {"lapno", 0},
                          {"result", 8},
                          {"remark", 0}});
        p.Template = QStringLiteral("ShowResultLap.lbl");
        return;
    case 6:
        // The start list query also carries the result, reaction time and heat place, so a heat in
        // progress needs no separate result query.
        p.Run = [=](TSQLServerFunc &c) { return c.GetEventStartlist(schedule, h, {}, {}, {}); };
        p.Row = cellsRow({{"laneno", 0},
                          {"athletenames", 0},
                          {"delegation", 0},
                          {"result", 8},
                          {"reactiontime", 8},
                          {"heatplace", 4},
                          {"remark", 0}});
        p.Template = QStringLiteral("ShowResultHeat.lbl");
        return;
    case 12:
        p.Run = [=](TSQLServerFunc &c) {
            return c.GetEventStartlistHeight(schedule, h, s.TrialNo, {}, {}, {});
        };
        p.Row = cellsRow({{"laneno", 0},
                          {"athletenumbers", 0},
                          {"athletenames", 0},
                          {"delegation", 0},
                          {"trial1", 4},
                          {"trial2", 4},
                          {"trial3", 4},
                          {"allowcount", 2},
                          {"trialcount", 2},
                          {"failcount", 2}});
        p.SubTitle += QStringLiteral("-试跳成绩");
        p.Template = QStringLiteral("ShowResultHeightTrail.lbl");
        // Without a row there is no height to tell; the heat title stands alone.
        p.RowTitles = [](TSQLServerFunc &c, Plan &plan) {
            // The row loop has left the client at the end, so First must go back before the fields
            // are read. Height number 2 at 2.10 adds "（第2轮试跳，当前高度:2.10）".
            if (c.First())
                plan.SubTitle += QStringLiteral("（第%1轮试跳，当前高度:%2）")
                                     .arg(field(c, "heightno"), field(c, "height"));
        };
        return;
    case 13: {
        p.Run = [=](TSQLServerFunc &c) {
            return c.GetEventStartlistDistance(schedule, h, s.TrialNo, {}, {}, {});
        };
        // Group 1 shows trials 1 to 3. Groups 2 and 3 share the columns for trials 4 to 6 and the
        // second template, and differ only in the title.
        const bool first = s.TrialNo == 1;
        p.Row = cellsRow({{"laneno", 0},
                          {"athletenumbers", 0},
                          {"athletenames", 0},
                          {"delegation", 0},
                          {first ? "trial1" : "trial4", 6},
                          {first ? "trial2" : "trial5", 6},
                          {first ? "trial3" : "trial6", 6},
                          {"result", 8},
                          {"remark", 0}});
        p.SubTitle += distanceKindTitle(s);
        p.Template = first ? QStringLiteral("ShowResultDistanceTrail1.lbl")
                           : QStringLiteral("ShowResultDistanceTrail2.lbl");
        return;
    }
    default:
        p.Unsupported = true;
    }
}

Plan planFeed(TLedFeed feed, const TLedSelection &s) {
    Plan p;
    const int schedule = s.ScheduleId, h = s.HeatNo;
    const bool scheduled = schedule != -1;
    // The sport is put in front only when the game name does not already contain it. An empty
    // sport name counts as contained, so no empty brackets are shown.
    const QString sport = s.OnSiteGameName.contains(s.SportName)
                              ? QString()
                              : QStringLiteral("【") + s.SportName + QStringLiteral("】");
    const QString heat = QStringLiteral("第%1组").arg(h);
    // This title and the limit of 8 rows are defaults; the cases below replace them where their
    // page differs.
    p.Title = sport + s.EventTitle + s.RoundName;
    p.RowsToFit = 8;
    switch (feed) {
    case TLedFeed::MatchInfo:
        p.Guard = scheduled;
        p.OpeningStyle = true;
        p.Run = [id = QString::number(s.MatchId)](TSQLServerFunc &c) {
            return c.GetMatchesList(id);
        };
        p.MainTitle2 = s.SportName;
        p.Title.clear();
        // The match name comes from the answer. Without a row the title stays empty, as cleared
        // above.
        p.RowTitles = [](TSQLServerFunc &c, Plan &plan) {
            if (c.First())
                plan.Title = field(c, "matchname");
        };
        p.Template = QStringLiteral("ShowMatchInfo.lbl");
        p.RowsToFit = 0;
        break;
    case TLedFeed::Schedule:
        p.Guard = scheduled;
        p.Run = [match = s.MatchName](TSQLServerFunc &c) { return c.GetSchedulesList(match); };
        p.Row = scheduleRow;
        p.Title = sport + s.MatchName + QStringLiteral("竞赛日程");
        p.Template = QStringLiteral("ShowProgram.lbl");
        p.RowsToFit = 0;
        break;
    case TLedFeed::StartList:
        p.Guard = scheduled && h > 0;
        p.Run = [=](TSQLServerFunc &c) { return c.GetEventStartlist(schedule, h, {}, {}, {}); };
        p.Row = cellsRow(
            {{"laneno", 0}, {"athletenumbers", 0}, {"athletenames", 0}, {"delegation", 0}});
        p.SubTitle = heat;
        p.Template = QStringLiteral("ShowStartList.lbl");
        break;
    case TLedFeed::Result:
        // The lap number matters only for kind 7: a heat document with LapNo -1 still passes, a
        // lap document does not.
        p.Guard = scheduled && h > 0 && (s.DocType != 7 || s.LapNo >= 0);
        planLiveResult(s, heat, p);
        break;
    case TLedFeed::ResultList:
        p.Guard = scheduled && h >= 1;
        p.SubTitle = heat + QStringLiteral("-成绩公告");
        planConfirmedResults(s, false, p);
        break;
    case TLedFeed::ResultRank:
        // No heat is required, because the ranking covers all of them.
        p.Guard = scheduled;
        p.SubTitle = QStringLiteral("成绩排序");
        planConfirmedResults(s, true, p);
        break;
    case TLedFeed::RankList:
        p.Guard = scheduled;
        p.NeedsFinalRound = true;
        p.Run = [=](TSQLServerFunc &c) { return c.GetEventRanklist(schedule, {}); };
        p.Row = cellsRow(
            {{"place", 4}, {"delegation", 0}, {"athletenames", 0}, {"result", 8}, {"remark", 0}},
            true);
        // The round name is left out of the default title here: the page announces the places of
        // the event as a whole.
        p.Title = sport + s.EventTitle;
        p.SubTitle = QStringLiteral("名次公告");
        p.Template = QStringLiteral("ShowRankList.lbl");
        break;
    }
    return p;
}

} // namespace

QString LedCellValue(const QString &value, int pad) {
    // One character above the blank is enough to return the value unchanged, with its own outer
    // blanks: " 5 " stays " 5 ". A tab and a blank with pad 4 become four blanks, and with pad 0 a
    // single one.
    for (const QChar c : value)
        if (c > u' ')
            return value;
    return QString(qMax(1, pad), u' ');
}

void RunLedFeed(TLedFeed feed, const TLedSelection &selection, TSQLServerFunc &client, TfrmLED &led,
                QStringList &rows, const QString &fontName) {
    Plan plan = planFeed(feed, selection);
    // Checked before anything is touched, so a failed guard leaves the font, the caller's rows and
    // the current page alone.
    if (!plan.Guard)
        return;
    if (plan.OpeningStyle)
        led.SetFontStyle(fontName, 20, 255, 16, 65535);
    else
        led.SetFontSizes(fontName, 13, 11);
    // Cleared before the two refusals below, so after either of them the caller holds an empty
    // list although no page was written.
    rows.clear();
    // The award page belongs to rounds 8 and 9 only.
    if (plan.NeedsFinalRound && selection.RoundNo != 8 && selection.RoundNo != 9)
        return;
    if (plan.Unsupported) {
        platform::Dialogs::instance().information(QStringLiteral("暂不支持"));
        return;
    }
    plan.Run(client);
    // An empty Row ends the loop before the client is asked. k starts at 1 because the schedule
    // prints it as its first column; the cell-based rows ignore it.
    for (int k = 1; plan.Row && !client.Eof(); ++k) {
        rows << plan.Row(client, k);
        client.Next();
    }
    // Gets the plan itself to change, so it has to run before WritePage reads the titles.
    if (plan.RowTitles)
        plan.RowTitles(client, plan);
    led.WritePage(selection.OnSiteGameName, plan.MainTitle2, plan.Title, plan.SubTitle, QString(),
                  plan.Template, plan.RowsToFit, &rows);
}
