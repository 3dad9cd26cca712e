#include "shared/vrs/Vrs_workbook.h"

namespace VrsMaps {
const WorkbookHeaderMap FullRank = {
    "单位|队伍|代表队|team;名次|排名|rank|place;成绩|result;姓名|选手|运动员|name;比赛号;纪录|记录;"
    "日期|gamedate;时间|starttime;场馆|venue;性别|gender;参赛组别|组别|组别级别|年龄组|groupname|"
    "grpname;距离|distance;泳式|style;参赛项目|参赛小项|项目|小项|event|eventname",
    "delegationname=*;place=*;result=;athletenames=;bibid;recordtype;gamedate=;resulttime=;venue=;"
    "gender=;groupname=;distance;swimstyle;eventname="};
const WorkbookHeaderMap ShortRank = {
    "单位|队伍|代表队|team;名次|排名|rank|place;成绩|result;姓名|选手|运动员|name;比赛号;纪录|记录",
    "delegationname=*;place=*;result;athletenames=*;bibid;recordtype"};
const WorkbookHeaderMap ResultList = {
    "单位|队伍|代表队|TEAM|UNIT;分组|小组|组次|HEAT;道次|泳道|顺序|LANE|ORDER;姓名|选手|运动员|"
    "NAME;"
    "名次|排名|PLACE|RANK;小组名次|小组排名|PLACE HEAT|HEAT PLACE;成绩|RESULT;破纪录|破记录|RECORD;"
    "性别|gender;参赛组别|组别|年龄组|groupname|grpname;距离|distance;泳式|style;"
    "参赛项目|参赛小项|项目|小项|event|eventname;赛程|赛别|PHASE|round;"
    "场次|全能名称|allrdname|allround|MACTH;场序;日期|gamedate;时间|starttime;场馆;"
    "反应时|出发时|reaction|RT1|RT|R.T.;落后|分差|behind;分段长度;分段数;lap1",
    "delegationname=*;heatno=*;laneno=*;athletenames=;place=;place_heat=;result;recordtype;gender=;"
    "groupname=;distance;swimstyle;eventname=;round=;matchno;matchcode;gamedate;resulttime;venue;"
    "reaction=;behind=;laplen=;lapcounts=;lapresult_1="};
const WorkbookHeaderMap StartList = {
    "单位|队伍|代表队|team;分组|小组|组次|HEAT;道次|泳道|顺序|LANE|ORDER;姓名|选手|运动员|name;"
    "姓名1|选手1|运动员1|swimmer1;姓名2|选手2|运动员2|swimmer2;姓名3|选手3|运动员3|swimmer3;"
    "姓名4|选手4|运动员4|swimmer4;性别|gender;参赛组别|组别|年龄组|groupname|grpname;距离|distance;"
    "泳式|style;参赛项目|参赛小项|项目|小项|eventname|event;赛程|赛别|round|PHASE;"
    "场次|全能名称|MACTH|allrdname;场序;日期|gamedate;时间|time;场馆|venue",
    "delegationname=;heatno=*;laneno=*;athletenames=;athlete1=;athlete2=;athlete3=;athlete4=;"
    "gender=;groupname=;distance;swimstyle;eventname=;round=;matchno=;matchcode;gamedate=;"
    "resulttime=;venue"};
#define VRS_SCHEDULE_CAPTIONS                                                                                         \
    "日期|gamedate;时间|starttime;场馆|venue;性别|gender;参赛组别|组别|年龄组|grpname|group;"        \
    "距离|distance;泳式|style;参赛项目|参赛小项|项目|小项|项目名称|小项名称|event|eventname;" \
    "全能|全能或场次|全能名称|allrdname|allround|场次|match;赛程|赛别|phase|round"
#define VRS_SCHEDULE_KEYS                                                                          \
    "gamedate=;resulttime=;venue;gender=;groupname=;distance;swimstyle;eventname=;match=;round="
const WorkbookHeaderMap Schedule = {VRS_SCHEDULE_CAPTIONS, VRS_SCHEDULE_KEYS};
const WorkbookHeaderMap SessionSchedule = {"比赛单元|session;" VRS_SCHEDULE_CAPTIONS,
                                           "matchname;" VRS_SCHEDULE_KEYS};
#undef VRS_SCHEDULE_CAPTIONS
#undef VRS_SCHEDULE_KEYS
const WorkbookHeaderMap RecordList = {
    "日期|gamedate;时间|starttime;性别|gender;参赛组别|组别|年龄组|grpname|group;"
    "参赛项目|参赛小项|项目|小项|项目名称|小项名称|event|eventname;全能名称|allrdname|allround|"
    "场次|"
    "match;赛程|赛别|phase|round;单位|队伍|代表队|unit;运动员|选手|姓名|name;"
    "破纪录|纪录类别|recordtype;成绩|新纪录|现纪录|result;原纪录|oldresult",
    "gamedate=;resulttime=;gender=;groupname=;eventname=;match=;round=;delegationname=;"
    "athletenames=;recordbreak=;result=;oldresult="};
const WorkbookHeaderMap Points = {
    "单位|注册单位|单位名称;项目|项目名称;类别;名次;人数;名次加牌|人次加牌;名次加分|人次加分;"
    "总加牌;"
    "总加分;备注",
    "delegation=;sport=;type;place;counts;placegolden;placescore;totalgolden;totalscore;remark"};
const WorkbookHeaderMap EntryList = {
    "身份;姓名;性别;单位|注册单位|队伍|代表队|代表单位;生日|出生年月|出生年份|出生日期|参赛年龄;"
    "身份证|身份证号;比赛号;球衣号|球帽号;教练;年级;身高;体重;联合|协议;比例;双计;"
    "参赛组别|组别|年龄组;项目|小项|参赛项目|参赛小项;配对|标识|替补;距离;泳式;报名成绩",
    "type=;name=;gender;delegationname=;birthday=;idcard=;bibid=;shirtno=;coach=;schoolgrade;"
    "height=;weight=;unitagreement;agreementratio;unitdouble;groupname=;eventname=;partner;"
    "distance;swimstyle;result"};
const WorkbookHeaderMap Withdrawal = {"姓名;性别;单位|注册单位;身份证|身份证号;项目;备注",
                                      "name=;gender;delegationname=;idcard=;sport=;remark="};
const WorkbookHeaderMap SchoolgradeCorrection = {
    "姓名;性别;单位|注册单位;身份证|身份证号;项目;改后|修改;备注",
    "name=;gender;delegationname=;idcard=;sport=;schoolgrade;remark="};
const WorkbookHeaderMap PositionCorrection = {
    "姓名;性别;单位|注册单位;身份证|身份证号;项目;改后|修改;备注",
    "name=;gender;delegationname=;idcard=;sport=;position;remark="};
} // namespace VrsMaps

namespace {
constexpr int kTitleSearchRows = 10;
constexpr int kTitleSearchColumns = 10;
constexpr int kTitleColumns = 49;
constexpr int kEmptyTitleLimit = 5;
constexpr int kLastDataRow = 9999999;
constexpr int kDefaultLapLength = 50;

// Lists split as the engine splits: an empty piece between two separators is a blank, an empty
// last piece is dropped, so a trailing ";" or "|" neither adds an entry nor matches every cell.
QStringList splitItems(QString list, const QString &separator = QStringLiteral(";")) {
    list.replace(QStringLiteral("；"), QStringLiteral(";"));
    QStringList items;
    TInterfaceFunc::SplitText(list, separator, items);
    return items;
}

const VrsHeaderItem *itemWithKey(const std::vector<VrsHeaderItem> &items, const QString &key) {
    for (const VrsHeaderItem &item : items) {
        if (item.key.toLower() == key && item.column > 0)
            return &item;
    }
    return nullptr;
}

// The value a mapped cell gives: names keep their lines as ";"-separated parts. A cell of
// blanks and line breaks only is empty, whatever its key.
QString cellValue(const VrsSheet &sheet, int row, const VrsHeaderItem &item) {
    QString text = sheet.cellText(row, item.column);
    if (text.trimmed().isEmpty())
        return {};
    if (item.key.toLower().contains(QStringLiteral("name"))) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
        text.replace(u'\n', u';');
        text.replace(u'\r', u';');
    }
    return text.trimmed();
}

int findTitleRow(const VrsSheet &sheet, const std::vector<VrsHeaderItem> &items) {
    for (int row = 1; row <= kTitleSearchRows; ++row) {
        for (int column = 1; column <= kTitleSearchColumns; ++column) {
            const QString cell = sheet.cellText(row, column);
            if (cell.isEmpty() || cell.startsWith(QStringLiteral("~~")))
                continue;
            for (const VrsHeaderItem &item : items) {
                if (item.matches(cell))
                    return row;
            }
        }
    }
    return 0;
}

void matchColumns(const VrsSheet &sheet, int titleRow, std::vector<VrsHeaderItem> &items) {
    int empties = 0;
    for (int column = 1; column <= kTitleColumns; ++column) {
        const QString cell = sheet.cellText(titleRow, column);
        if (cell.trimmed().isEmpty()) {
            if (++empties >= kEmptyTitleLimit)
                return;
            continue;
        }
        for (VrsHeaderItem &item : items) {
            if (item.matches(cell)) {
                item.column = column; // a later column of the same title wins
                break;
            }
        }
    }
}

void addLapValues(const VrsSheet &sheet, int row, const VrsHeaderItem &counts,
                  const VrsHeaderItem &length, const VrsHeaderItem &firstLap, JsonValue &object) {
    bool ok = false;
    const int lapCount = sheet.cellText(row, counts.column).trimmed().toInt(&ok);
    if (!ok || lapCount <= 1)
        return;
    int lapLength = sheet.cellText(row, length.column).trimmed().toInt(&ok);
    if (!ok)
        lapLength = kDefaultLapLength;
    for (int lap = 1; lap <= lapCount; ++lap) {
        const QString text = sheet.cellText(row, firstLap.column + lap - 1).trimmed();
        if (!text.isEmpty())
            object.add(QStringLiteral("lapresult_") + QString::number(lap * lapLength), text);
    }
}

VrsRowsRead failure(int code, const QString &text) {
    VrsRowsRead result;
    result.code = code;
    result.errorText = text;
    return result;
}
} // namespace

bool VrsHeaderItem::matches(const QString &cell) const {
    for (const QString &alternative : alternatives) {
        if (exact ? alternative.toLower() == cell.toLower() : cell.contains(alternative))
            return true;
    }
    return false;
}

bool parseHeaderMap(const QString &captions, const QString &keys,
                    std::vector<VrsHeaderItem> &items) {
    const QStringList captionItems = splitItems(captions);
    const QStringList keyItems = splitItems(keys);
    items.clear();
    if (captionItems.size() != keyItems.size())
        return false;
    for (qsizetype i = 0; i < captionItems.size(); ++i) {
        VrsHeaderItem item;
        item.caption = captionItems[i];
        item.alternatives = splitItems(item.caption, QStringLiteral("|"));
        item.exact = keyItems[i].contains(u'=');
        item.required = keyItems[i].contains(u'*');
        item.key = keyItems[i];
        item.key.remove(u'=').remove(u'*');
        items.push_back(std::move(item));
    }
    return true;
}

VrsRowsRead readWorkbookRows(const VrsSheet &sheet, std::vector<VrsHeaderItem> items,
                             const TRowProgressCallback &progress) {
    const int titleRow = findTitleRow(sheet, items);
    if (titleRow == 0)
        return failure(InterfaceErrorCodes::ImportNoHeader,
                       QString::fromUtf8(VrsReaderTexts::NoTitleRow));
    matchColumns(sheet, titleRow, items);
    for (const VrsHeaderItem &item : items) {
        if (item.required && item.column == 0)
            return failure(InterfaceErrorCodes::ImportColumnMissing,
                           QString::fromUtf8(VrsReaderTexts::MissingColumn) + item.caption);
    }
    const VrsHeaderItem *lapCounts = itemWithKey(items, QStringLiteral("lapcounts"));
    const VrsHeaderItem *lapLength = itemWithKey(items, QStringLiteral("laplen"));
    const VrsHeaderItem *firstLap = itemWithKey(items, QStringLiteral("lapresult_1"));
    const bool laps = lapCounts && lapLength && firstLap;

    VrsRowsRead result;
    for (int row = titleRow + 1; row <= kLastDataRow; ++row) {
        JsonValue object = JsonValue::object();
        object.add(QStringLiteral("rowno"), QString::number(row));
        bool any = false;
        const VrsHeaderItem *emptyRequired = nullptr;
        for (const VrsHeaderItem &item : items) {
            if (item.column == 0)
                continue;
            const QString value = cellValue(sheet, row, item);
            if (value.isEmpty()) {
                if (item.required && !emptyRequired)
                    emptyRequired = &item;
                continue;
            }
            any = true;
            object.add(item.key, value);
        }
        if (!any)
            break;
        if (emptyRequired)
            return failure(InterfaceErrorCodes::ImportCellEmpty,
                           QString::fromUtf8(VrsReaderTexts::EmptyRequired) +
                               emptyRequired->caption);
        if (laps)
            addLapValues(sheet, row, *lapCounts, *lapLength, *firstLap, object);
        result.rows.append(std::move(object));
        if (progress)
            progress(row);
    }
    return result;
}
