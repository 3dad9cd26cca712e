#include "ScheduleTree.h"

#include "FieldRow.h"
#include "ResultRules.h"
#include "shared/Interface_function.h"

#include <initializer_list>

namespace results {

namespace {

using Names = std::initializer_list<const char *>;

using Row = FieldRow;

constexpr Names kMatchKeys = {"matchid", "matchname", "gamedate"};
constexpr Names kItemKeys = {
    "matchid",         "matchname",        "scheduleid", "eventid",
    "groupid",         "gender",           "eventname",  "groupname",
    "round",           "roundno",          "gamedate",   "starttime",
    "venue",           "eventtitle",       "ismerged",   "eventclass",
    "mergedeventid",   "mergedeventclass", "sportid",    "arrangepublished",
    "resultpublished", "rankpublished"};
constexpr Names kDocKeys = {"matchid", "matchname",  "scheduleid", "eventid",   "round",
                            "roundno", "eventclass", "sportid",    "eventtitle"};
constexpr Names kStateKeys = {"arrangestatus", "resultstatus", "arrangepublished",
                              "resultpublished", "rankpublished"};

void copy(JsonValue &data, const Row &row, Names names) {
    for (const char *name : names)
        data.add(QString::fromLatin1(name), row.text(name));
}

JsonValue fields(const Row &row, Names names) {
    JsonValue data = JsonValue::object();
    copy(data, row, names);
    return data;
}

// What one document-kind or heat node is made of.
struct DocNode {
    QString title;
    QString marker;
    int docType = 0;
    Names further;
    int heatNo = 0; // 0: no "heatno" of its own
};

ScheduleNode docNode(const Row &row, const DocNode &d, int judgePower) {
    JsonValue data = fields(row, kDocKeys);
    data.add(QStringLiteral("doctype"), QString::number(d.docType));
    data.add(QStringLiteral("enablemodify"),
             MayModify(judgePower, d.docType) ? QStringLiteral("1") : QStringLiteral("0"));
    data.add(QStringLiteral("title"), d.title);
    copy(data, row, d.further);
    if (d.heatNo > 0)
        data.add(QStringLiteral("heatno"), QString::number(d.heatNo));
    return {d.title + d.marker, std::move(data), {}};
}

QString heatText(int n, const char16_t *what) {
    return QStringLiteral("第%1组").arg(n) + QString::fromUtf16(what);
}

int heatCountOf(const Row &row) {
    return row.integer("arrangestatus") > 0 ? row.integer("heatcounts") : 0;
}

// The kind of a result heat and its node text.
std::pair<int, const char16_t *> resultHeatKind(const Row &row) {
    if (row.integer("needlap") > 0)
        return {7, u"分段成绩，可录入"};
    if (row.integer("isheight") > 0)
        return {12, u"高度成绩，可录入"};
    if (row.integer("isdistance") > 0)
        return {13, u"远度成绩，可录入"};
    return {6, u"小组成绩，可录入"};
}

ScheduleNode checkNode(const Row &row, int heats, int power) {
    if (heats == 1)
        return docNode(row, {QStringLiteral("检录结果"), {}, 11, kStateKeys, 1}, power);
    ScheduleNode node = docNode(row, {QStringLiteral("检录结果"), {}, 10, kStateKeys}, power);
    for (int n = 1; heats > 1 && n <= heats; ++n)
        node.children << docNode(row, {heatText(n, u"检录，可录入"), {}, 11, {"needlap"}, n},
                                 power);
    return node;
}

ScheduleNode resultNode(const Row &row, int heats, int power) {
    QString title = QStringLiteral("轮次汇总成绩");
    if (row.integer("confirmstatus") > 0)
        title += QStringLiteral("（已确认）");
    const QString marker = TreeMarker(MarkedNode::RoundResults, row.integer("resultpublished"),
                                      row.integer("resultlistpublished"));
    ScheduleNode node =
        docNode(row,
                {title,
                 marker,
                 8,
                 {"arrangestatus", "resultstatus", "arrangepublished", "resultpublished",
                  "rankpublished", "needlap", "isheight", "isdistance", "isallround"}},
                power);
    const auto [kind, what] = resultHeatKind(row);
    for (int n = 1; n <= heats; ++n)
        node.children << docNode(
            row,
            {heatText(n, what),
             {},
             kind,
             {"sportenroll", "needlap", "isheight", "isdistance", "isallround", "eventdistance"},
             n},
            power);
    return node;
}

ScheduleNode startListNode(const Row &row, int power) {
    QString title = QStringLiteral("秩序编排");
    if (row.integer("arrangestatus") > 0)
        title += QStringLiteral("（已编排）");
    const QString marker = TreeMarker(MarkedNode::StartList, row.integer("arrangepublished"),
                                      row.integer("startlistpublished"));
    return docNode(row,
                   {title,
                    marker,
                    5,
                    {"arrangestatus", "resultstatus", "arrangepublished", "resultpublished",
                     "rankpublished", "isallround", "heatcounts"}},
                   power);
}

ScheduleNode rankNode(const Row &row, int power) {
    const bool allround = row.boolean("isallround");
    const QString title = allround ? QStringLiteral("全能名次") : QStringLiteral("小项名次");
    const QString marker = allround ? QString()
                                    : TreeMarker(MarkedNode::Ranks, row.integer("rankpublished"),
                                                 row.integer("ranklistpublished"));
    return docNode(row, {title, marker, 9, {"isallround"}}, power);
}

QString itemText(const Row &row) {
    QString text = row.text("starttime") + u' ' + row.text("eventtitle");
    if (!row.text("eventclass").isEmpty())
        text += QStringLiteral("（") + row.text("eventclass") + QStringLiteral("）");
    text += u' ' + row.text("round");
    if (row.integer("ismerged") > 0)
        text += QStringLiteral("【") + row.text("mergedeventtitle") + QStringLiteral("】");
    return text;
}

ScheduleNode scheduleItem(const Row &row, int power) {
    ScheduleNode item{itemText(row), fields(row, kItemKeys), {}};
    const int heats = heatCountOf(row);
    const int roundNo = row.integer("roundno");
    if (row.integer("needplan") > 0)
        item.children << docNode(row, {QStringLiteral("编排及录取计划"), {}, 3, {}}, power);
    if (roundNo == 0 || row.integer("isallround") > 0)
        item.children << docNode(row, {QStringLiteral("参赛名单"), {}, 1, {"isallround"}}, power);
    else
        item.children << docNode(row, {QStringLiteral("参赛或录取名单"), {}, 2, {"isallround"}},
                                 power);
    if (row.integer("arrangestatus") >= 0)
        item.children << startListNode(row, power);
    if (row.integer("needcheck") > 0)
        item.children << checkNode(row, heats, power);
    if (row.integer("resultstatus") >= 0)
        item.children << resultNode(row, heats, power);
    if (roundNo == 8 || roundNo == 9)
        item.children << rankNode(row, power);
    return item;
}

QString countSuffix(int count) {
    return QStringLiteral("【共%1项】").arg(count);
}

} // namespace

bool MayModify(int judgePower, int docType) {
    if (docType == 1 || docType == 2 || docType == 10)
        return false;
    if (judgePower >= 8)
        return true;
    if (judgePower == 2)
        return docType == 11;
    if (judgePower == 6)
        return docType == 8 || docType == 6 || docType == 7 || docType == 12 || docType == 13;
    return false;
}

ScheduleTreeSpec BuildScheduleTreeSpec(const JsonValue *rows, const QString &gameName,
                                       const QString &sportName, int judgePower) {
    ScheduleTreeSpec tree;
    const int count = rows && rows->isArray() ? rows->size() : 0;
    int matchRows = 0;
    int lastMatch = 0;
    for (int i = 0; i < count; ++i) {
        const Row row(rows->item(i));
        const int match = row.integer("matchid");
        if (i == 0 || match != lastMatch) {
            if (!tree.matches.isEmpty())
                tree.matches.last().text += countSuffix(matchRows);
            tree.matches << ScheduleNode{row.text("matchname") + QStringLiteral("（") +
                                             row.text("gamedate") + u' ' + row.text("session") +
                                             QStringLiteral("）"),
                                         fields(row, kMatchKeys),
                                         {}};
            matchRows = 0;
            lastMatch = match;
        }
        ++matchRows;
        tree.matches.last().children << scheduleItem(row, judgePower);
    }
    if (!tree.matches.isEmpty())
        tree.matches.last().text += countSuffix(matchRows);
    tree.rowCount = count;
    tree.rootText = gameName + u'-' + sportName + countSuffix(count);
    return tree;
}

} // namespace results
