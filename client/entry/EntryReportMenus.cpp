/*
 * Holds the report menus as one constant table and answers three questions about it: which item a
 * name stands for, what arguments its report gets, and which sport menu items a user sees. For a
 * report, a name goes through reportMenuItem to its row, and reportCall turns that row and the
 * current game into the report's arguments. For visibility, sportMenuColumn picks a column from
 * the user flag and test mode, and sportMenuVisibility reads that column for the named items. The
 * two tables are joined only by item name, so a renamed item has to change in both.
 */
#include "EntryReportMenus.h"

#include <QHash>

namespace entrypage {

// The rows are filled by position: menu, parent, name, caption, tag, road, wholeGame and, for
// separators, the number of hyphens. A submenu head has to stand before the rows that name it as
// parent, so that one pass can build the menu. The tag does not identify an item: tag 1 belongs to
// mEntrySheet on the Window road and to mReport_GameList on the Server road. Use the name for
// lookups.
const QList<ReportMenuItem> &reportMenuItems() {
    using R = ReportRoad;
    static const QList<ReportMenuItem> items = {
        {"pmSport", nullptr, "mStaffEntryGo", u"切换到队部工作人员报名", -1, R::None, false},
        {"pmSport", nullptr, "mDelegationEntryGo", u"切换到团部人员报名", -1, R::None, false},
        {"pmSport", nullptr, "mBreak1", nullptr, -1, R::None, false, 49},
        {"pmSport", nullptr, "mEntrySheet", u"打印单项报名上报表", 1, R::Window, false},
        {"pmSport", nullptr, "mGameStaff", u"打印队部工作人员报名表", 3, R::Window, false},
        {"pmSport", nullptr, "mGameDelegationStaff", u"打印团部人员报名表", 4, R::Window, true},
        {"pmSport", nullptr, "mEntryList", u"打印单项报名秩序单", 2, R::Window, false},
        {"pmSport", nullptr, "mBreak3", nullptr, -1, R::None, false, 49},
        {"pmSport", nullptr, "mSheet_EntryAthleteList1", u"Excel报名表导出", -1, R::None, false},
        {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryAthleteList",
         u"导出本项已报名运动员汇总清单XLS", 12, R::WindowExcel, false},
        {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Event",
         u"导出本项报名汇总清单XLS(单位姓名项目竖排)", 13, R::WindowExcel, false},
        {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Event1",
         u"导出本项报名汇总清单XLS(项目单位姓名竖排)", 14, R::WindowExcel, false},
        {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Event2",
         u"导出本项报名汇总清单XLS(比赛项目横排)", 15, R::WindowExcel, false},
        {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Delegation",
         u"导出所有项目参赛运动员汇总名单(申报单位汇总)", -1, R::None, false},
        {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Local",
         u"导出所有项目参赛运动员汇总名单(仅本地户籍)", -1, R::None, false},
        {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_NonLocal",
         u"导出所有项目参赛运动员汇总名单(仅外地户籍)", -1, R::None, false},
        {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Double",
         u"导出所有项目参赛运动员汇总名单(仅双计分协议计分)", -1, R::None, false},
        {"pmSport", "mSheet_EntryAthleteList1", "mSheet_EntryList_Exchange",
         u"导出所有项目参赛运动员汇总名单(仅交流运动员)", -1, R::None, false},
        {"pmSport", nullptr, "mBreak4", nullptr, -1, R::None, false, 49},
        {"pmSport", nullptr, "mSportTotal1", u"报名统计表打印", -1, R::None, false},
        {"pmSport", "mSportTotal1", "mSportTotal", u"打印单项报名统计表", 0, R::None, false},
        {"pmSport", "mSportTotal1", "mGameTotal", u"打印赛事报名统计表", 6, R::Window, true},
        {"pmSport", "mSportTotal1", "mEntryTotalSimple", u"打印赛事报名统计表（简表）", 5,
         R::Window, true},
        {"pmSport", "mSportTotal1", "mGameTotalEnd", u"打印赛事截止项目统计表", 8, R::Window, true},
        {"pmSport", "mSportTotal1", "mGameTotalSimple", u"打印赛事截止项目统计表（简表）", 7,
         R::Window, true},
        {"pmSport", "mSportTotal1", "mGameTotalStaff", u"打印工作人员报名统计表", 9, R::Window,
         true},
        {"pmSport", "mSportTotal1", "mGameTotalJudge", u"打印裁判指派统计表", 10, R::None, true},
        {"pmSport", nullptr, "mBreak5", nullptr, -1, R::None, false, 49},
        {"pmSport", nullptr, "mCardInfo_Athlete1", u"制证信息导出", -1, R::None, false},
        {"pmSport", "mCardInfo_Athlete1", "mCardInfo_Athlete", u"导出本项运动员制证信息表", -1,
         R::None, false},
        {"pmSport", "mCardInfo_Athlete1", "mCardInfo_Staff", u"导出本项工作人员制证信息表", -1,
         R::None, false},
        {"pmSport", "mCardInfo_Athlete1", "mCardInfo_Judge", u"导出本项指派裁判员制证信息表", -1,
         R::None, false},
        {"pmSport", "mCardInfo_Athlete1", "mCardInfo_Delegation", u"导出团部人员制证信息表", -1,
         R::None, false},
        {"pmSport", "mCardInfo_Athlete1", "mPhoto_Athelte", u"导出本项运动员制证照片", -1, R::None,
         false},
        {"pmSport", "mCardInfo_Athlete1", "mPhoto_Staff", u"导出本项工作人员制证照片", -1, R::None,
         false},
        {"pmSport", "mCardInfo_Athlete1", "mPhoto_Judge", u"导出本项指派裁判员制证照片", -1,
         R::None, false},
        {"pmSport", "mCardInfo_Athlete1", "mPhoto_Delegation", u"导出团部人员制证照片", -1, R::None,
         false},
        {"pmSport", nullptr, "MenuItem1", nullptr, -1, R::None, false, 49},
        {"pmSport", nullptr, "mListSports2", u"导出处列赛参赛2站以上人员名单", -1, R::None, false},
        {"pmSport", nullptr, "MenuItem3", nullptr, -1, R::None, false, 49},
        {"pmSport", nullptr, "mTotalGrade", u"文化考试学籍年级统计表", -1, R::None, false},
        {"pmSport", nullptr, "MenuItem4", nullptr, -1, R::None, false, 49},
        {"pmSport", nullptr, "mListPayment", u"报名费支付订单对照表", -1, R::None, false},
        {"pmSport", nullptr, "MenuItem6", nullptr, -1, R::None, false, 49},
        {"pmSport", nullptr, "mCardInfo_Position", u"按考点导出运动员照片", -1, R::None, false},

        {"pmSport_Judge", nullptr, "mListJudges", u"打印本项已推荐裁判员名单", -1, R::None, false},
        {"pmSport_Judge", nullptr, "mJudgeBreak1", nullptr, -1, R::None, false, 39},
        {"pmSport_Judge", nullptr, "mListJudges_None", u"打印本项未推荐裁判员名单", -1, R::None,
         false},
        {"pmSport_Judge", nullptr, "mListJudges_Approved", u"打印本项已批准指派裁判员名单", -1,
         R::None, false},
        {"pmSport_Judge", nullptr, "mListJudges_Reg", u"打印本项所有注册裁判员名单", -1, R::None,
         false},
        {"pmSport_Judge", nullptr, "mJudgeBreak2", nullptr, -1, R::None, false, 38},
        {"pmSport_Judge", nullptr, "mListJudgesPublic", u"打印本项已推荐裁判员公示名单", -1,
         R::None, false},
        {"pmSport_Judge", nullptr, "mListJudgesPublic_Game", u"打印同赛事项目汇总裁判员推荐名单",
         -1, R::None, false},
        {"pmSport_Judge", nullptr, "mJudgeBreak3", nullptr, -1, R::None, false, 38},
        {"pmSport_Judge", nullptr, "mJudgeEntryTotal", u"打印裁判推荐及指派统计表", 10,
         R::JudgeTotal, true},

        {"pmReport_Game", nullptr, "mReport_GameList", u"打印运动员报名表", 1, R::Server, false},
        {"pmReport_Game", nullptr, "mReport_StartList", u"打印单项秩序单", 2, R::Server, false},
        {"pmReport_Game", nullptr, "mReport_StaffList", u"打印工作人员报名表", 3, R::Server, false},
        {"pmReport_Game", nullptr, "mReport_Delegation", u"打印团部人员报名表", 4, R::Server,
         false},
        {"pmReport_Game", nullptr, "mReport_GameTotal", u"打印赛事报名统计表", 5, R::Server, false},
        {"pmReport_Game", nullptr, "mExportAthleteList", u"导出本项已报名运动员汇总清单XLS", 12,
         R::None, false},
    };
    return items;
}

// Compares the names exactly, case included, and returns nullptr for an unknown one, so the result
// needs a check before use. The pointer leads into the static table: the caller does not own it,
// and it stays valid while the program runs.
const ReportMenuItem *reportMenuItem(const QString &name) {
    for (const ReportMenuItem &item : reportMenuItems())
        if (name == QLatin1String(item.name))
            return &item;
    return nullptr;
}

// A whole-game item loses its sport: mGameTotal with game 12, sport "3" and test mode 1 gives tag
// 6, game 12, an empty sport and test mode 1. Rows without a report number are not filtered out
// and pass their tag of -1 on.
ReportCall reportCall(const ReportMenuItem &item, int gameId, int judgeGameId,
                      const QString &sportId, int testMode) {
    // The road decides here, not the tag: mGameTotalJudge also has tag 10, but its road is None,
    // so it takes the page's game and test mode below, while mJudgeEntryTotal takes the judge game
    // and test mode 0.
    if (item.road == ReportRoad::JudgeTotal)
        return {item.tag, judgeGameId, QString(), 0};
    return {item.tag, gameId, item.wholeGame ? QString() : sportId, testMode};
}

// The two split columns treat unusual test modes differently: for user flag 22 all values but 0
// lead to A1, while for flags without a case of their own all values but 1 lead to D0. Test mode 2
// would thus give A1 or D0.
SportMenuColumn sportMenuColumn(int userFlag, int testMode) {
    switch (userFlag) {
    case 22:
        return testMode == 0 ? SportMenuColumn::A0 : SportMenuColumn::A1;
    case 20:
    case 24:
    case 30:
    case 34:
        return SportMenuColumn::B;
    case 23:
        return SportMenuColumn::C;
    default:
        return testMode == 1 ? SportMenuColumn::D1 : SportMenuColumn::D0;
    }
}

namespace {

// A cell of the visibility table.
enum Cell {
    N,         // hidden
    Y,         // shown
    Card,      // shown for game types 8, 11 and 21
    Culture,   // shown for game type 48
    CultureMgr // game type 48, a declaring unit of power 9 or more
};

struct VisibilityRow {
    QList<const char *> items;
    // SportMenuColumn values index this array directly, so the enum and the cells must keep the
    // same order, with D1 before D0. A row written with fewer than six cells would hide its items
    // in the missing columns, because N is 0.
    Cell cells[6]; // A0, A1, B, C, D1, D0
};

// The items of a row share one rule, and an item stands in a single row, so its visibility is
// decided once. Columns C and D1 hide all the items named here, and D0 shows only mStaffEntryGo,
// mGameStaff and mEntryList. The submenu heads, whose names end in 1 like mSportTotal1, have no
// row, so hiding their items does not hide them.
const QList<VisibilityRow> &visibilityRows() {
    static const QList<VisibilityRow> rows = {
        {{"mStaffEntryGo", "mGameStaff"}, {Y, Y, Y, N, N, Y}},
        {{"mDelegationEntryGo", "mGameDelegationStaff"}, {Y, Y, Y, N, N, N}},
        {{"mEntryList"}, {Y, Y, Y, N, N, Y}},
        {{"mBreak3", "mSheet_EntryAthleteList", "mSheet_EntryList_Event", "mSheet_EntryList_Event1",
          "mSheet_EntryList_Event2"},
         {Y, Y, Y, N, N, N}},
        {{"mSheet_EntryList_Delegation", "mSheet_EntryList_Local", "mSheet_EntryList_NonLocal"},
         {Y, N, Y, N, N, N}},
        {{"mBreak4"}, {Y, N, N, N, N, N}},
        {{"mSportTotal"}, {N, N, N, N, N, N}},
        {{"mGameTotal", "mEntryTotalSimple", "mGameTotalEnd", "mGameTotalSimple",
          "mGameTotalStaff"},
         {Y, N, N, N, N, N}},
        {{"mGameTotalJudge"}, {Y, N, N, N, N, N}},
        {{"mBreak5", "mCardInfo_Athlete", "mCardInfo_Staff", "mCardInfo_Judge", "mPhoto_Athelte",
          "mPhoto_Staff", "mPhoto_Judge"},
         {Y, N, Card, N, N, N}},
        {{"mCardInfo_Delegation", "mPhoto_Delegation"}, {Card, N, Card, N, N, N}},
        {{"mTotalGrade"}, {Culture, Culture, Culture, N, N, N}},
        {{"mCardInfo_Position"}, {Culture, Culture, CultureMgr, N, N, N}},
        {{"mListPayment"}, {Y, Y, N, N, N, N}},
    };
    return rows;
}

bool shows(Cell cell, int gameType, int userFlag, int userPower) {
    switch (cell) {
    case Y:
        return true;
    case Card:
        return gameType == 8 || gameType == 11 || gameType == 21;
    case Culture:
        return gameType == 48;
    case CultureMgr:
        // The user flag is tested again because column B, the one that uses this cell, also serves
        // flags 24, 30 and 34. For game type 48, flag 20 shows the item with power 9 and hides it
        // with power 8; flag 34 hides it with either.
        return gameType == 48 && userFlag == 20 && userPower >= 9;
    case N:
        break;
    }
    return false;
}

} // namespace

// Flattens the rows into one entry per item, in table order. Hidden items are returned with false
// rather than left out, so that applying the list after a change of game also hides what the
// previous game type had shown.
QList<QPair<QString, bool>> sportMenuVisibility(SportMenuColumn column, int gameType, int userFlag,
                                                int userPower) {
    QList<QPair<QString, bool>> result;
    for (const VisibilityRow &row : visibilityRows()) {
        const bool visible = shows(row.cells[int(column)], gameType, userFlag, userPower);
        for (const char *item : row.items)
            result.append({QLatin1String(item), visible});
    }
    return result;
}

// The flag alone decides; the user's power plays no part.
bool showsServerGameTotal(int userFlag) {
    return userFlag == 22;
}

} // namespace entrypage
