#pragma once
// The small rules of the results form that need no widgets: page titles, publication marks,
// report kinds, the schedule workbook drop, the round list and the two layout rules.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace results {

// ---- page titles ----

// The tabs whose title the form builds itself; every other tab has no base title.
enum class TitledTab { ResultDoc, CoachPlan, Notice, CommonDoc, Other };

// "注册及竞赛通知", "单位内部通知", ... by notice category; training bases (function type 6) say
// "基地" where schools say "学校".
QString NoticeCategoryText(int category, int orgFuncType);
// The base title of a tab in manage (true) or query mode.
QString BaseTitle(TitledTab tab, bool manage, int noticeCategory, int orgFuncType);

struct TitleLook {
    QString text;
    unsigned rgb = 0; // 0xRRGGBB
    int pointSize = 0;
};
// With a suffix: base + "--" + suffix in brown at 14; without: the base in cadet blue at 16.
TitleLook TitleWithSuffix(const QString &base, const QString &suffix);

// ---- publication marks ----

// The three node kinds that carry a publication mark in the schedule tree.
enum class MarkedNode { StartList, RoundResults, Ranks };
// The mark the tree build appends: information flag a, report flag b (both read as integers).
QString TreeMarker(MarkedNode node, int a, int b);
// The suffix the double click (and the heat-node refresh) gives a node of that document kind
// from its status row; empty for kinds without one.
QString StatusSuffix(int docType, int a, int b);
// The status fields a and b that StatusSuffix reads for a document kind; empty for others.
std::pair<QString, QString> StatusFields(int docType);
// Published as information: the node text says "已发布" and "信息".
bool PublishedAsInformation(const QString &nodeText);

// The report kind ("functype") that publishes a node's document: 1 start list, 2 result
// notice, 9 rank notice; 0 for a kind that has none.
int ReportKindOfNode(int docType);

// ---- schedule editor and workbook drop ----

// The round pick list of the schedule editor, in its order.
const QStringList &RoundNames();
// The editor's gender text of a schedule row's gender: "m" 男子, "f" 女子, anything else 混合.
QString GenderText(const QString &gender);

enum class ScheduleDrop { Refused, Schedule, Entries, Ignored };
// True for a file whose extension is .xls or .xlsx in any letter case.
bool IsWorkbookFile(const QString &path);
// Where a dropped file goes: not a workbook is refused; a name with "日程" or "SCHEDULE" (any
// case) is the schedule, else one with "报名" the entries, else it is ignored.
ScheduleDrop RouteScheduleDrop(const QString &path);

// ---- layout ----

// The verification tab keeps its centre panel 300 wide: the new width of the right panel, or
// nothing when the centre panel is wide enough already.
std::optional<int> VerifyFuncWidth(int tabWidth, int leftWidth, int centreWidth);
// The result-document content never shrinks below 1000 x 680 inside its scroll box.
QSize ResultInfoSize(const QSize &scrollBox);

} // namespace results
