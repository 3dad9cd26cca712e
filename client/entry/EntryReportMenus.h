#pragma once
// The entry page's report menus as data: every item of the sport-list menus and the title's
// game-report menu with its caption and report number, which road its report takes, and which
// items of the sport menu each kind of user sees.

#include <QList>
#include <QString>

namespace entrypage {

// How a print item's report is made.
enum class ReportRoad {
    None,        // a line, a submenu head, or an item of its own handler
    Window,      // the report library lays out the game report in its window
    WindowExcel, // the same, then the shown report is saved as a spreadsheet
    Server,      // the server makes the document, which opens
    JudgeTotal,  // the judge statistics of the judge game, always for normal entry
};

struct ReportMenuItem {
    const char *menu;   // "pmSport", "pmSport_Judge" or "pmReport_Game"
    const char *parent; // the submenu head it sits in, or nullptr
    const char *name;
    const char16_t *caption; // nullptr: a line of `line` hyphens
    int tag;                 // the report number; -1 none
    ReportRoad road;
    bool wholeGame; // the report is of the whole game: no sport goes with it
    int line = 0;
};
// The items of the three menus in their order, submenu heads before their items.
const QList<ReportMenuItem> &reportMenuItems();
const ReportMenuItem *reportMenuItem(const QString &name);

// The game, sport and last number a print item's report gets.
struct ReportCall {
    int tag = 0;
    int gameId = 0;
    QString sportId;
    int testMode = 0;
};
ReportCall reportCall(const ReportMenuItem &item, int gameId, int judgeGameId,
                      const QString &sportId, int testMode);

// The columns of the sport menu's visibility table, by user kind and test mode.
enum class SportMenuColumn { A0, A1, B, C, D1, D0 };
SportMenuColumn sportMenuColumn(int userFlag, int testMode);
// The items the table names, each with whether it shows; items it does not name keep their
// state.
QList<QPair<QString, bool>> sportMenuVisibility(SportMenuColumn column, int gameType, int userFlag,
                                                int userPower);
// The server-road game statistics are for the organisation's managers only.
bool showsServerGameTotal(int userFlag);

} // namespace entrypage
