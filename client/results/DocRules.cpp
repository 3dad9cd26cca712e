/*
 * Holds the rules of the result-document page as plain functions: SQL text, request bodies, tree
 * nodes, list rows, menu flags and file names come out, and nothing is run or shown here. The
 * schedule query feeds buildCatalog, which relies on its row order; document rows become list rows
 * through processingDocRow, and data rows through resultDataRow. Statement builders that take ids
 * as text return nothing when a number does not parse. Document status recurs throughout: 1 waits
 * for confirmation and 11 is confirmed.
 */
#include "DocRules.h"

#include "FieldRow.h"
#include "ResultRules.h"

#include "shared/SqlText.h"

#include <QFileInfo>

namespace results::docs {

using results::FieldRow;

namespace {

QString integer(int value) {
    return QString::number(value);
}

// Ids checked here go into statements unquoted, so a caller must give up when no value comes back.
std::optional<QString> integerText(const QString &value) {
    return sqlValue(value, SqlValueKind::Integer);
}

using Row = FieldRow;

// Leaves out the entry 全部项目. scheduleTreeSql and gameSportsSql place the result inside an in-list,
// so it must keep selecting exactly one column.
QString assignedSports(const QString &orgId, const QString &staffId) {
    return QStringLiteral("select distinct SportName from Info_Staff_Sports where OrgID=") +
           sqlText(orgId) + QStringLiteral(" and StaffID=") + sqlText(staffId) +
           QStringLiteral(" and SportName<>'全部项目'");
}

// The alias carries its own dot: "c." gives c.OrgID and c.GameID, and an empty alias gives bare
// column names.
QString gameCondition(const char *alias, const QString &orgId, int gameId) {
    const QString a = QString::fromLatin1(alias);
    return a + QStringLiteral("OrgID=") + sqlText(orgId) + QStringLiteral(" and ") + a +
           QStringLiteral("GameID=") + integer(gameId);
}

// The joins from a document row to its schedule item, event, age group and sport.
const QString kDocJoins = QStringLiteral(
    " from IRS_Processing_Docs a left outer join Info_Doc_Type b on a.DocType=b.DocType"
    " left outer join (IRS_Arrange_Event c left outer join (Info_Game_Sport_Events d"
    " left outer join Info_Game_Sport_Groups e on d.OrgID=e.OrgID and d.GameID=e.GameID"
    " and d.SportID=e.SportID and d.GroupID=e.GroupID) on c.OrgID=d.OrgID and c.GameID=d.GameID"
    " and c.SportID=d.SportID and c.EventID=d.EventID left outer join Info_Game_Sports f"
    " on c.OrgID=f.OrgID and c.GameID=f.GameID and c.SportID=f.SportID) on a.OrgID=c.OrgID"
    " and a.GameID=c.GameID and a.SportID=c.SportID and a.Arrange_No=c.Arrange_No");

} // namespace

// ---- statements ----

QString staffSportCountSql(const QString &orgId, const QString &staffId) {
    // Uses the same conditions as assignedSports. A count above 0 therefore means that the in-list
    // built there is not empty; change the two together.
    return QStringLiteral("select count(*) as Counts from Info_Staff_Sports where OrgID=") +
           sqlText(orgId) + QStringLiteral(" and StaffID=") + sqlText(staffId) +
           QStringLiteral(" and SportName<>'全部项目'");
}

QString gameFlagsSql(const QString &orgId, int gameId) {
    return QStringLiteral("select OrgID,GameID,NeedSchoolScore,NeedCountyScore,GameName"
                          " from Info_Games where ") +
           gameCondition("", orgId, gameId);
}

QString awardEventCountSql(const QString &orgId, int gameId) {
    return QStringLiteral("select count(*) as Counts from Info_Game_Award_Event where ") +
           gameCondition("", orgId, gameId);
}

QString gameNameSql(const QString &orgId, int gameId) {
    return QStringLiteral("select GameName from Info_Games where ") +
           gameCondition("", orgId, gameId);
}

QString arrangedSportCountSql(const QString &orgId, int gameId) {
    return QStringLiteral(
               "select count(distinct SportID) as Counts from IRS_Arrange_Event where ") +
           gameCondition("", orgId, gameId);
}

// limitValue changes its meaning with limit: a staff id for AssignedSports, a SportEnroll value
// for JudgeSport, and unused otherwise.
QString gameSportsSql(const QString &orgId, int gameId, SportLimit limit,
                      const QString &limitValue) {
    QString sql = QStringLiteral("select OrgID,GameID,SportID,SportName from Info_Game_Sports"
                                 " where ") +
                  gameCondition("", orgId, gameId);
    if (limit == SportLimit::AssignedSports)
        sql += QStringLiteral(" and SportEnroll in (") + assignedSports(orgId, limitValue) + u')';
    else if (limit == SportLimit::JudgeSport)
        sql += QStringLiteral(" and SportEnroll=") + sqlText(limitValue);
    return sql + QStringLiteral(" order by SportEnroll,SportID");
}

const char ScheduleTreeFields[] =
    "OrgID;GameID;SportID;SportName;EventID;Eventname;Arrange_No;GameDate;StartTime;groupID;"
    "gender;Round;Matchno;grouping;ScoreTypeNo;ScoreTypeName;Isfinal;groupName;IsScheduleFinal;"
    "OnlyDocType";

// Sports lead the outer joins, so a sport without schedule items still yields one row with no date
// or event; buildCatalog turns it into a childless sport node.
QString scheduleTreeSql(const QString &orgId, int gameId, const QString &sportId, bool limited,
                        const QString &staffOrgId, const QString &staffId) {
    QString sql = QStringLiteral(
        "select c.OrgID,c.GameID,c.SportID,c.SportName,a.EventID,a.Arrange_No,a.GameDate,"
        "a.StartTime,d.groupID,d.gender,isnull(a.Round,' ') as Round,"
        "isnull(a.Matchno,' ') as Matchno,isnull(a.grouping,' ') as grouping,a.ScoreTypeNo,"
        "h.ScoreTypeName,a.Isfinal,a.IsScheduleFinal,a.OnlyDocType,d.groupName,e.Eventname"
        " from Info_Game_Sports c left outer join (IRS_Arrange_Event a"
        " left outer join Info_Rank_ScoreType h on a.OrgID=h.OrgID and a.GameID=h.GameID"
        " and a.ScoreTypeNo=h.ScoreTypeNo left outer join (Info_Game_Sport_Events e"
        " left outer join Info_Game_Sport_Groups d on e.OrgID=d.OrgID and e.GameID=d.GameID"
        " and e.SportID=d.SportID and e.GroupID=d.GroupID) on a.OrgID=e.OrgID"
        " and a.GameID=e.GameID and a.SportID=e.SportID and a.EventID=e.EventID)"
        " on c.OrgID=a.OrgID and c.GameID=a.GameID and c.SportID=a.SportID where ");
    sql += gameCondition("c.", orgId, gameId);
    // A chosen sport takes precedence over the staff limit, which is then not applied at all.
    if (!sportId.isEmpty())
        sql += QStringLiteral(" and c.SportID=") + sqlText(sportId);
    else if (limited)
        sql +=
            QStringLiteral(" and c.SportEnroll in (") + assignedSports(staffOrgId, staffId) + u')';
    // Sport comes first and then date: buildCatalog opens a new node whenever either changes, so
    // another order would split one sport or date into several nodes.
    return sql +
           QStringLiteral(" order by c.GameID desc,c.SportID,a.GameDate,a.StartTime,a.Arrange_no");
}

const char ProcessingDocFields[] =
    "OrgID;GameID;SportID;Arrange_No;DocType;DocTypeName;FileName;DocTime;DocStatus;DocSize;"
    "Gamedate;StartTime;SportName;HasRecord;EventName;Gender;GroupName;remark";

// Game and schedule ids arrive as text; if either is no integer, the result is empty and the
// caller has nothing to run.
std::optional<QString> processingDocsSql(const QString &orgId, const QString &gameId,
                                         const QString &sportId, const QString &scheduleId,
                                         int mode) {
    const auto game = integerText(gameId), schedule = integerText(scheduleId);
    if (!game || !schedule)
        return std::nullopt;
    QString status, order = QStringLiteral("a.DocType");
    // Mode 0 takes status 11 alone and mode 1 status 1 alone; mode 3 also admits status 0. Mode 2
    // selects the same rows as the default but sorts by status first, so documents in status 1
    // come ahead of those in 11.
    switch (mode) {
    case 0:
        status = QStringLiteral("a.DocStatus=11");
        break;
    case 1:
        status = QStringLiteral("a.DocStatus=1");
        break;
    case 2:
        status = QStringLiteral("a.DocStatus>=1");
        order = QStringLiteral("a.DocStatus,a.DocType");
        break;
    case 3:
        status = QStringLiteral("a.DocStatus>=0");
        break;
    default:
        status = QStringLiteral("a.DocStatus>=1");
        break;
    }
    // HasRecord is reduced to 0 or 1, and null counts as 0. Each part of remark passes through
    // isnull, because one null part would make the whole text null.
    return QStringLiteral(
               "select a.OrgID,a.GameID,a.SportID,a.Arrange_No,a.DocType,b.DocTypeName,"
               "a.FileName,a.DocTime,a.DocSize,a.DocStatus,c.Gamedate,c.StartTime,f.SportName,"
               "case when isnull(f.HasRecord,0)<>0 then 1 else 0 end as HasRecord,d.EventName,"
               "e.Gender,e.GroupName,isnull(c.round,'')+isnull(c.MatchNo,'')"
               "+isnull(c.Grouping,'') as remark") +
           kDocJoins + QStringLiteral(" where a.OrgID=") + sqlText(orgId) +
           QStringLiteral(" and ") + status + QStringLiteral(" and a.GameID=") + *game +
           QStringLiteral(" and a.SportID=") + sqlText(sportId) +
           QStringLiteral(" and a.Arrange_No=") + *schedule + QStringLiteral(" order by ") + order;
}

QString groupNamesSql(const QString &orgId, int gameId, const QString &sportId) {
    return QStringLiteral("select distinct GroupName from Info_Game_Sport_Groups where ") +
           gameCondition("", orgId, gameId) + QStringLiteral(" and SportID=") + sqlText(sportId) +
           QStringLiteral(" order by GroupName");
}

QString eventNamesSql(const QString &orgId, int gameId, const QString &sportId) {
    return QStringLiteral("select distinct EventName from Info_Game_Sport_Events where ") +
           gameCondition("", orgId, gameId) + QStringLiteral(" and SportID=") + sqlText(sportId) +
           QStringLiteral(" order by EventName");
}

const char ScheduleItemFields[] =
    "GroupGender;GroupName;EventName;Round;Gamedate;StartTime;MatchNo;VenueName;IsFinal;"
    "IsScheduleFinal";

std::optional<QString> scheduleItemSql(const QString &orgId, const QString &gameId,
                                       const QString &sportId, const QString &scheduleId) {
    const auto game = integerText(gameId), schedule = integerText(scheduleId);
    if (!game || !schedule)
        return std::nullopt;
    return QStringLiteral(
               "select a.EventID,a.Gamedate,a.StartTime,a.Round,a.IsFinal,a.IsScheduleFinal,"
               "b.GroupName,b.Gender as GroupGender,c.EventName,"
               "isnull(a.MatchNo,'')+isnull(a.Grouping,'') as MatchNo,f.VenueName"
               " from IRS_Arrange_Event a left outer join Info_Game_Sport_Groups b"
               " on a.OrgID=b.OrgID and a.GameID=b.GameID and a.SportID=b.SportID"
               " and a.GroupID=b.GroupID left outer join Info_Game_Sport_Events c"
               " on a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID"
               " and a.EventID=c.EventID left outer join Info_Game_Sport_Venue f"
               " on a.OrgID=f.OrgID and a.GameID=f.GameID and a.SportID=f.SportID"
               " and a.VenueID=f.VenueID where a.OrgID=") +
           sqlText(orgId) + QStringLiteral(" and a.GameID=") + *game +
           QStringLiteral(" and a.SportID=") + sqlText(sportId) +
           QStringLiteral(" and a.Arrange_No=") + *schedule;
}

const char PublishedPdfFields[] =
    "OrgID;GameID;SportID;Arrange_No;DocType;DocTypeName;FileName1;FileName";

// FileName1 is a readable name made of type, gender, group, event, round, match and grouping, then
// date and time without separators: 2024-05-01 and 09:30 end it as _20240501_0930. Both the ASCII
// and the full-width colon are removed. FileName keeps the last ten characters of the stored name,
// enough for a usual extension, the part that collectedFileName takes. The type range admits 31 to
// 39.
QString publishedPdfSql(const QString &orgId, int gameId, const QString &sportId) {
    return QStringLiteral("select a.OrgID,a.GameID,a.SportID,a.Arrange_No,a.DocType,b.DocTypeName,"
                          "b.DocTypeName+'_'+(case when e.Gender in ('X','混合') then '混合'"
                          " when e.Gender in ('F','女','女子') then '女子' else '男子' end)"
                          "+isnull(e.GroupName,'')+isnull(d.EventName,'')+isnull(c.Round,'')"
                          "+isnull(c.MatchNo,'')+isnull(c.Grouping,'')+'_'"
                          "+replace(isnull(c.Gamedate,''),'-','')+'_'"
                          "+replace(replace(isnull(c.StartTime,''),':',''),'：','') as FileName1,"
                          "right(a.Filename,10) as FileName") +
           kDocJoins + QStringLiteral(" where a.OrgID=") + sqlText(orgId) +
           QStringLiteral(" and a.GameID=") + integer(gameId) + QStringLiteral(" and a.SportID=") +
           sqlText(sportId) +
           QStringLiteral(" and a.DocStatus=11 and a.DocType>30 and a.DocType<40"
                          " order by c.Gamedate,c.StartTime,a.Arrange_No,a.DocType");
}

// ---- catalogue ----

QString scheduleGenderWord(const QString &gender) {
    // The code must match as a whole; an unlisted value gives an empty word, so titles built from
    // it start with the group name.
    static const QList<QPair<QStringList, QString>> words = {
        {{"M", "m", "男子", "男"}, QStringLiteral("男子")},
        {{"F", "f", "女子", "女"}, QStringLiteral("女子")},
        {{"X", "x", "混合", "混"}, QStringLiteral("混合")}};
    for (const auto &[codes, word] : words)
        if (codes.contains(gender))
            return word;
    return {};
}

namespace {

// Either the flag or one of three words in the event name is enough. scheduleItemText then shows
// the event name without gender, group or round.
bool documentOnly(const Row &r) {
    const QString event = r.text("Eventname");
    return r.integer("OnlyDocType") > 0 || event.contains(QStringLiteral("成绩册")) ||
           event.contains(QStringLiteral("秩序册")) || event.contains(QStringLiteral("信息公告"));
}

QString countSuffix(int count) {
    return QStringLiteral("【共") + QString::number(count) + QStringLiteral("项】");
}

JsonValue sportData(const Row &r) {
    JsonValue data = JsonValue::object();
    // The first entry names std::pair so that the list's type can be deduced; the plain braces
    // after it take on that type.
    for (const auto &[key, field] : {std::pair{"orgid", "OrgID"},
                                     {"gameid", "GameID"},
                                     {"sportid", "SportID"},
                                     {"sportname", "SportName"}})
        data.add(QLatin1String(key), r.text(field));
    return data;
}

JsonValue itemData(const Row &r) {
    JsonValue data = sportData(r);
    for (const auto &[key, field] : {std::pair{"scheduleid", "Arrange_No"},
                                     {"gender", "gender"},
                                     {"groupid", "groupID"},
                                     {"eventid", "EventID"},
                                     {"gamedate", "GameDate"},
                                     {"scoretypeno", "ScoreTypeNo"},
                                     {"scoretypename", "ScoreTypeName"}})
        data.add(QLatin1String(key), r.text(field));
    // For gender F, group 甲组 and event 100米 the title is 女子甲组100米.
    data.add(QStringLiteral("eventtitle"),
             scheduleGenderWord(r.text("gender")) + r.text("groupName") + r.text("Eventname"));
    return data;
}

} // namespace

// An ordinary item runs time, gender word, group, event, round, match and grouping together, as in
// 09:30 男子甲组100米决赛★. When both final flags are set, ★ wins over ☆.
QString scheduleItemText(const JsonValue *row) {
    const Row r(row);
    QString text = r.text("StartTime") + u' ';
    if (documentOnly(r))
        text += r.text("Eventname");
    else
        text += scheduleGenderWord(r.text("gender")) + r.text("groupName") + r.text("Eventname") +
                r.text("Round") + r.text("Matchno") + r.text("grouping");
    if (r.integer("Isfinal") > 0)
        text += QStringLiteral("★");
    else if (r.integer("IsScheduleFinal") > 0)
        text += QStringLiteral("☆");
    return text;
}

// Builds the tree in one pass over rows sorted by sport and date. A change of sport closes the
// open date and sport, a change of date closes the date, and closing appends the count. Two items
// on one date, one on the next and then a sport without items give dates with 【共2项】 and 【共1项】, a
// sport with 【共3项】, a bare second sport and a root with 【共3项】. Null rows leave a root with 【共0项】.
CatalogNode buildCatalog(const JsonValue *rows, const QString &gameName) {
    CatalogNode root{gameName, JsonValue(), {}};
    int total = 0, inSport = 0, inDate = 0;
    // Both point into the children lists. Adding a sibling may move its neighbours, so a node gets
    // its count before the next one is pushed, and the pointer is then set anew.
    CatalogNode *sport = nullptr, *date = nullptr;
    // The placeholder differs from an empty text, so the first item of a sport opens a date node
    // even when it has an event but no date.
    QString lastSport = QStringLiteral("XX"), lastDate = QStringLiteral("XX");
    // Passes over a null node or a count of 0, so the calls made for the first row do nothing and
    // a sport without items gets no suffix.
    const auto finish = [](CatalogNode *node, int count) {
        if (node && count > 0)
            node->text += countSuffix(count);
    };
    const int n = rows && rows->isArray() ? rows->size() : 0;
    for (int i = 0; i < n; ++i) {
        const Row r(rows->item(i));
        if (r.text("SportID") != lastSport) {
            finish(date, inDate);
            finish(sport, inSport);
            date = nullptr;
            inSport = inDate = 0;
            root.children.push_back({r.text("SportName"), sportData(r), {}});
            sport = &root.children.back();
            lastSport = r.text("SportID");
            // Two sports may share a date, so the last date is forgotten and the new sport opens
            // its own node for it.
            lastDate = QStringLiteral("XX");
        }
        // The outer-join row of a sport without schedule items ends here: the sport node exists,
        // but nothing is counted.
        if (r.text("GameDate").isEmpty() && r.text("Eventname").isEmpty())
            continue;
        if (r.text("GameDate") != lastDate) {
            finish(date, inDate);
            inDate = 0;
            JsonValue data = sportData(r);
            data.add(QStringLiteral("gamedate"), r.text("GameDate"));
            sport->children.push_back({r.text("GameDate"), std::move(data), {}});
            date = &sport->children.back();
            lastDate = r.text("GameDate");
        }
        ++total;
        ++inSport;
        ++inDate;
        date->children.push_back({scheduleItemText(rows->item(i)), itemData(r), {}});
    }
    // The last date and sport have no following row that would close them.
    finish(date, inDate);
    finish(sport, inSport);
    root.text += countSuffix(total);
    return root;
}

// ---- lists ----

ListRow processingDocRow(const JsonValue *row, int mode) {
    const Row r(row);
    const int kind = r.integer("DocType"), status = r.integer("DocStatus");
    ListRow out;
    out.text = r.text("DocTypeName");
    // The file name appears from kind 20 on, the same bound at which docMenuFor offers the
    // download.
    if (kind >= 20)
        out.text += u'\t' + r.text("FileName");
    // Mode 0 selects confirmed documents alone, so the status word is left off there.
    if (mode > 0 && status == 1)
        out.detail = QStringLiteral("待审核\t");
    else if (mode > 0 && status == 11)
        out.detail = QStringLiteral("已确认\t");
    out.detail += QStringLiteral("上传时间:") + r.text("DocTime") + QStringLiteral("\t大小:") +
                  r.text("DocSize") + QStringLiteral("K\t(") + r.text("SportName");
    if (kind < 70)
        out.detail += GenderText(r.text("Gender")) + r.text("GroupName") + r.text("EventName") +
                      u' ' + r.text("remark");
    out.detail += u')';
    // The button follows the status in every mode; statuses other than 1 and 11 leave it without a
    // caption.
    out.button = status == 1    ? QStringLiteral("确认")
                 : status == 11 ? QStringLiteral("操作")
                                : QString();
    // AddListRow stores these under their keys in the list item, so the row carries the ids of its
    // document along.
    for (const auto &[key, field] : {std::pair{"orgid", "OrgID"},
                                     {"gameid", "GameID"},
                                     {"sportid", "SportID"},
                                     {"scheduleid", "Arrange_No"},
                                     {"doctype", "DocType"},
                                     {"docstatus", "DocStatus"},
                                     {"hasrecord", "HasRecord"}})
        out.values.append({QLatin1String(key), r.text(field)});
    return out;
}

ListRow resultDataRow(const std::function<QString(const QString &)> &field, int docKind) {
    ListRow out{field(QStringLiteral("title")),
                field(QStringLiteral("details")),
                QStringLiteral("删除"),
                {}};
    // The extra text joins the detail line for kind 15 alone, yet it is stored as a value for all
    // kinds.
    const QString extra = field(QStringLiteral("resultdetails"));
    if (docKind == 15 && !extra.isEmpty())
        out.detail += QStringLiteral("\t[") + extra + u']';
    for (const char *key : {"resultdetails", "orgid", "gameid", "sportid", "arrangeno", "resultid"})
        out.values.append({QLatin1String(key), field(QLatin1String(key))});
    return out;
}

// The parameters form a path. With the ids A/12/S1/5, kind 7 gives A/12/S1/5//1 with an empty
// fifth segment, kind 8 gives A/12/S1/5/1 and kind 15 gives A/12/S1/5/15/1. Kinds outside 7 to 16
// give no call.
std::optional<PathCall> resultDataCall(const QString &loginOrgId, const QString &gameId,
                                       const QString &sportId, const QString &scheduleId,
                                       int docKind) {
    const QString ids = loginOrgId + u'/' + gameId + u'/' + sportId + u'/' + scheduleId;
    if (docKind == 7 || docKind == 16)
        return PathCall{QStringLiteral("APP_Get_RankList_Data"), ids + QStringLiteral("//1")};
    if (docKind == 8)
        return PathCall{QStringLiteral("APP_Get_RecordList_Data"), ids + QStringLiteral("/1")};
    if (docKind >= 9 && docKind <= 15)
        return PathCall{QStringLiteral("APP_Get_StartList_Result_Data"),
                        ids + u'/' + QString::number(docKind) + QStringLiteral("/1")};
    return std::nullopt;
}

// ---- the document menu ----

DocMenu docMenuFor(int pageMode, int docKind, int status, bool awardEvents, bool hasRecord) {
    DocMenu m;
    // Page mode 4 skips this block and so gets no confirm, cancel, temp or award entries.
    // Elsewhere a document of kind 7 in status 1 with award events gets rankConfirm, rankTemp,
    // award and breaker1, but not rankCancel.
    if (pageMode != 4) {
        const bool ranks = docKind == 7 || docKind == 16, records = docKind == 8;
        if (ranks || records) {
            m.rankCancel = status == 11;
            m.rankConfirm = status == 1;
            m.rankTemp = ranks && status != 11;
            m.recordTemp = records && status != 11;
            m.award = m.breaker1 = ranks && awardEvents;
        } else {
            m.resultCancel = status == 11;
            m.resultConfirm = status == 1;
        }
    }
    // Independent of the page mode: deriving ranks or records starts from confirmed results of
    // kind 15. Without hasRecord, ranks alone are offered.
    if (docKind == 15 && status == 11) {
        m.breaker2 = m.rankFromResult = true;
        m.recordFromResult = hasRecord;
    }
    m.download = docKind >= 20;
    return m;
}

// ---- drop boxes ----

FileKind fileKindOf(const QString &path) {
    // suffix takes the part after the last dot, put in upper case to match the lists. A name
    // without a suffix yields a lone dot and so falls to Other.
    const QString ext = u'.' + QFileInfo(path).suffix().toUpper();
    static const QList<QPair<QStringList, FileKind>> kinds = {
        {{".PDF", ".DOC", ".DOCX"}, FileKind::Document},
        {{".XLS", ".XLSX"}, FileKind::Workbook},
        {{".XML"}, FileKind::Xml},
        {{".JPG", ".PNG"}, FileKind::Picture}};
    for (const auto &[extensions, kind] : kinds)
        if (extensions.contains(ext))
            return kind;
    return FileKind::Other;
}

// The first file decides for the whole drag. Pictures have a verdict of their own only in the
// RuleNamed box; other boxes give them the default verdict, as for unknown kinds.
DragVerdict dragVerdict(DropBox box, const QString &firstFile) {
    switch (fileKindOf(firstFile)) {
    case FileKind::Document:
    case FileKind::Workbook:
    case FileKind::Xml:
        return {1, box == DropBox::RuleNamed ? 1 : 0};
    case FileKind::Picture:
        return box == DropBox::RuleNamed ? DragVerdict{2, 2} : DragVerdict{};
    case FileKind::Other:
        break;
    }
    return {};
}

// The order decides, since routeWorkbook takes the first row with a hit. 大赛加分表-成绩.xls contains 成绩
// too, but goes to AwardList because that row stands earlier; general words such as 编排 and 成绩 must
// stay below the specific ones.
const QList<RouteRow> &workbookRoutes() {
    static const QList<RouteRow> rows = {
        {{"破纪录表-", "破记录表-", "RECORDBREAK-", "RECORDLIST-"}, WorkbookRoute::RecordList},
        {{"大赛加分表-", "大赛分-", "团体加分-", "大赛分表-", "团体加分表-"},
         WorkbookRoute::AwardList},
        {{"参赛分表-", "参赛分-", "单项加分-", "单项加分表-"}, WorkbookRoute::AwardList},
        {{"加牌加分"}, WorkbookRoute::AwardList},
        {{"贡献奖"}, WorkbookRoute::ContributionList},
        {{"名次信息"}, WorkbookRoute::RankList},
        {{"编排", "秩序"}, WorkbookRoute::StartList},
        {{"成绩"}, WorkbookRoute::ResultList},
        {{"日程"}, WorkbookRoute::Schedule},
        {{"报名"}, WorkbookRoute::Entries}};
    return rows;
}

WorkbookRoute routeWorkbook(const QString &fileName) {
    // Keywords must not be empty, as front reads their first character. isLetter holds for Chinese
    // characters too, so the bound of 128 is what limits ignoring case to Latin keywords.
    for (const RouteRow &row : workbookRoutes())
        for (const QString &keyword : row.keywords) {
            // Only the two Latin keywords match in any letter case.
            const bool anyCase = keyword.front().isLetter() && keyword.front().unicode() < 128;
            if (fileName.contains(keyword, anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive))
                return row.route;
        }
    return WorkbookRoute::Unsupported;
}

QString markedPictureName(const QString &path, const QString &errorText) {
    // Trimming follows the cut because the 60 characters may end in a space. For a.jpg and the
    // text "size: too small" the result is "a.jpg.size_ too small", which fileKindOf no longer
    // takes for a picture. A blank text gives no name.
    const QString mark = pathComponent(errorText.simplified()).left(60).trimmed();
    return mark.isEmpty() ? QString() : path + u'.' + mark;
}

// ---- publication ----

const QList<PublicationMember> &publicationMembers() {
    // Withdrawing a document is the one step without the approve flag; withdrawing ranks sends it.
    static const QList<PublicationMember> members = {
        {Publication::ConfirmDocument,
         u"继续操作将审核确认该项成绩文档。\r请谨慎操作！\r是否要继续操作？", "confirm_result_doc",
         true},
        {Publication::WithdrawDocument,
         u"继续操作将取消该项成绩文档。\r请谨慎操作！\r是否要继续操作？", "undo_result_doc", false},
        {Publication::ConfirmRanks,
         u"继续操作将审核确认该项成绩信息。\r请谨慎操作！\r是否要继续操作？", "confirm_result_doc",
         true},
        {Publication::WithdrawRanks,
         u"继续操作将取消该项成绩信息。\r请谨慎操作！\r是否要继续操作？", "undo_result_doc", true}};
    return members;
}

// Falls back to the first row when none matches, so a new Publication value needs its own row.
const PublicationMember &publicationMember(Publication member) {
    for (const PublicationMember &m : publicationMembers())
        if (m.member == member)
            return m;
    return publicationMembers().front();
}

// The organisation is that of the document, not of the login as in loginBody. When the flag is not
// set, approveflag is left out of the body rather than sent as 0.
JsonValue publicationBody(const PublicationMember &m, const DocKeys &doc, const Login &login) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), doc.orgId)
        .add(QStringLiteral("gameid"), doc.gameId)
        .add(QStringLiteral("sportid"), doc.sportId)
        .add(QStringLiteral("scheduleid"), doc.scheduleId)
        .add(QStringLiteral("doctype"), doc.docType);
    if (m.approveFlag)
        body.add(QStringLiteral("approveflag"), QStringLiteral("1"));
    body.add(QStringLiteral("functitle"), QString::fromLatin1(m.functitle))
        .add(QStringLiteral("userid"), login.userId)
        .add(QStringLiteral("mstaffid"), login.staffId)
        .add(QStringLiteral("functionpass"), login.functionPass);
    return body;
}

namespace {

// The login's part of an information-service request: organisation, user, staff, password.
JsonValue loginBody(const QString &loginOrgId, const Login &login) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), loginOrgId)
        .add(QStringLiteral("userid"), login.userId)
        .add(QStringLiteral("mstaffid"), login.staffId)
        .add(QStringLiteral("functionpass"), login.functionPass);
    return body;
}

} // namespace

JsonValue resultDocDownloadBody(const QString &loginOrgId, const DocKeys &doc, const Login &login) {
    JsonValue body = loginBody(loginOrgId, login);
    body.add(QStringLiteral("gameid"), doc.gameId)
        .add(QStringLiteral("sportid"), doc.sportId)
        .add(QStringLiteral("scheduleid"), doc.scheduleId)
        .add(QStringLiteral("doctype"), doc.docType)
        .add(QStringLiteral("mode"), QStringLiteral("1"))
        .add(QStringLiteral("returndoc"), QStringLiteral("0"))
        .add(QStringLiteral("functitle"), QStringLiteral("resultdoc"));
    return body;
}

// The login's staff id goes out under both mstaffid and staffid, and no document type is named.
JsonValue rankTempClearBody(const QString &loginOrgId, const DocKeys &doc, const Login &login) {
    JsonValue body = loginBody(loginOrgId, login);
    body.add(QStringLiteral("staffid"), login.staffId)
        .add(QStringLiteral("gameid"), doc.gameId)
        .add(QStringLiteral("sportid"), doc.sportId)
        .add(QStringLiteral("scheduleid"), doc.scheduleId)
        .add(QStringLiteral("functitle"), QStringLiteral("delete_ranklist_temp"));
    return body;
}

namespace {

// The two requests built here differ merely in the key that carries the document type, so the key
// is a parameter.
JsonValue docBody(const DocKeys &doc, const char *typeKey, const QString &functionPass) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), doc.orgId)
        .add(QStringLiteral("gameid"), doc.gameId)
        .add(QStringLiteral("sportid"), doc.sportId)
        .add(QStringLiteral("scheduleid"), doc.scheduleId)
        .add(QString::fromLatin1(typeKey), doc.docType)
        .add(QStringLiteral("functionpass"), functionPass);
    return body;
}

} // namespace

JsonValue recordTempClearBody(const DocKeys &doc, const QString &functionPass) {
    return docBody(doc, "doctype", functionPass);
}

// The type goes out as fromdoctype, since the document is the source and not the target.
JsonValue deriveFromResultsBody(const DocKeys &doc, const QString &functionPass) {
    return docBody(doc, "fromdoctype", functionPass);
}

// ---- PDF collection ----

QString pathComponent(const QString &name) {
    // Replacement is one for one, so a/b:c becomes a_b_c, and control characters below the space
    // turn into _ as well. An empty name comes back empty.
    QString out;
    for (const QChar c : name)
        out += (c < u' ' || QStringView(u"\\/:*?\"<>|").contains(c)) ? u'_' : c;
    // "." and ".." would name the folder itself or its parent.
    return out.trimmed() == u"." || out.trimmed() == u".." ? QStringLiteral("_") : out;
}

// A slash becomes # before pathComponent would make it _. Base 100/200米 with tail 0001.pdf gives
// 100#200米.pdf; a tail without a dot gets .PDF.
QString collectedFileName(const QString &baseName, const QString &storedTail) {
    QString base = baseName;
    base.replace(u'/', u'#');
    const int dot = storedTail.lastIndexOf(u'.');
    const QString ext = dot < 0 ? QStringLiteral(".PDF") : storedTail.mid(dot);
    return pathComponent(base + ext);
}

} // namespace results::docs
