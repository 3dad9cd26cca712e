#pragma once
// The LED feeds of the results form's on-site page: each fetches one kind of competition
// information for the chosen schedule node through the form's arrangement client, turns the rows
// into row texts (cells joined by "|") and writes a page for the big screen.

#include <QString>
#include <QStringList>

class TfrmLED;
class TSQLServerFunc;

// The schedule-tree selection the feeds work on, as the on-site page keeps it.
struct TLedSelection {
    QString OnSiteGameName;
    QString SportName; // empty when no sport is chosen
    int MatchId = -1;
    QString MatchName;
    int ScheduleId = -1; // -1: no schedule chosen
    int HeatNo = -1;     // -1: no heat chosen
    int RoundNo = 0;
    int DocType = 0; // 6 heats, 7 laps, 12 height trials, 13 distance trials
    int LapNo = 0;
    int TrialNo = 0; // height number, or the trial group 1 to 3 of a distance document
    QString EventTitle;
    QString RoundName;
};

enum class TLedFeed {
    MatchInfo,  // "开场信息"
    Schedule,   // "本场日程"
    StartList,  // "上场信息"
    Result,     // "即时成绩"
    ResultList, // "确认成绩"
    ResultRank, // "成绩排序"
    RankList,   // "颁奖信息"
};

// The default page font of the feeds.
inline constexpr char16_t kLedFeedFontName[] = u"微软雅黑";

// Runs one feed: its guard (a failed guard does nothing), the page style, `rows` cleared and
// refilled from the answer, the page written with `led`. A document kind the feed cannot show
// gives "暂不支持" and writes nothing.
void RunLedFeed(TLedFeed feed, const TLedSelection &selection, TSQLServerFunc &client, TfrmLED &led,
                QStringList &rows, const QString &fontName = QString::fromUtf16(kLedFeedFontName));

// One cell of a row text: a value that is empty once blanks and control characters are
// removed becomes `pad` blanks (at least one, so that the page writer keeps the column).
QString LedCellValue(const QString &value, int pad = 0);
