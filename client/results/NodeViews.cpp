/*
 * Decides from constant tables what a results node shows: how its data is read, which columns its
 * grid has, what its title says and which menu items and panels appear. ListsOfView picks the
 * first kLists row whose kind and When condition fit the context, and ColumnTitleOf reads the
 * lists it returns by position. NodeShownItems filters kShown by kind and Show condition in a
 * similar way but keeps each match. NodeGridTitle builds the title from a kViews row and the
 * outcome of the read. The functions keep nothing between calls, so a changed context needs a new
 * call.
 */
#include "NodeViews.h"

namespace results {

namespace {

// clang-format off
constexpr NodeView kViews[] = {
    {1,  NodeRead::EntryList,      false, u"-报名名单，共"},
    {2,  NodeRead::EntryList,      false, u"-录取名单，共"},
    {3,  NodeRead::PlanList,       false, u"-编排及录取计划，共"},
    {5,  NodeRead::StartList,      false, u"-小项秩序单，共"},
    {8,  NodeRead::RoundResults,   false, u"-小项成绩清单，共"},
    {9,  NodeRead::RankList,       false, u"-小项名次公告，共"},
    {10, NodeRead::CheckList,      false, u"-小项检录结果，共"},
    {11, NodeRead::HeatCheckList,  true,  u"-小项检录结果-第"},
    {6,  NodeRead::HeatResults,    true,  u"-小项小组成绩-第"},
    {7,  NodeRead::HeatLaps,       true,  u"-小项小组分段成绩-第"},
    {12, NodeRead::HeightTrials,   true,  u"-试跳成绩-第"},
    {13, NodeRead::DistanceTrials, true,  u"-轮次成绩-第"},
};
// clang-format on

// Which variant of a kind's lists applies.
enum class When {
    // holds() accepts this for any context, so in kLists an Any row must come last for its kind;
    // placed earlier, it would hide the narrower rows after it.
    Any,
    SynchroSwim,   // "花样游泳"
    AtMostOneHeat, // start list of a round with at most one heat
    CombinedPlain, // swimming or athletics combined event, not a height or distance event
    Plain,         // swimming, or athletics neither combined nor height nor distance
    CombinedField, // athletics combined event, height or distance
    Field,         // athletics height or distance, not combined
    TrialGroup1,
    TrialGroup2,
};

// One column layout for a kind. The three strings are split by semicolons and line up by position:
// for kind 6 the ninth entries are 反应时, reactiontime and 60E. Adding or dropping a column means
// changing the same position in all three, or the titles that ColumnTitleOf finds will shift.
struct ListVariant {
    int docType;
    When when;
    const char16_t *titles;
    const char16_t *fields;
    const char16_t *specs;
};

bool swimming(const NodeViewContext &c) {
    return c.sportEnroll == u"游泳" || c.sportEnroll == u"蹼泳";
}

bool athletics(const NodeViewContext &c) {
    return c.sportEnroll == u"田径";
}

bool field(const NodeViewContext &c) {
    // Either flag is enough. The flags say nothing of the sport, so the conditions for field
    // events test athletics() beside this, and a swimming event stays Plain or CombinedPlain even
    // with a flag set.
    return c.isHeight != 0 || c.isDistance != 0;
}

// The four conditions that split kind 8 cannot hold together, as isAllround and field() divide
// them: athletics with isAllround 1 and isDistance 1 meets CombinedField alone. Their order in
// kLists is therefore free, as long as they precede Any.
bool holds(When when, const NodeViewContext &c) {
    switch (when) {
    case When::Any:
        return true;
    case When::SynchroSwim:
        return c.sportEnroll == u"花样游泳";
    case When::AtMostOneHeat:
        // 0 counts like 1. This picks the start list where heatno is 40 rather than 40E, so with
        // one heat only the lane can be edited; from 2 heats on, the heat number can be too.
        return c.heatCounts <= 1;
    case When::CombinedPlain:
        return c.isAllround != 0 && (swimming(c) || (athletics(c) && !field(c)));
    case When::Plain:
        return c.isAllround == 0 && (swimming(c) || (athletics(c) && !field(c)));
    case When::CombinedField:
        return c.isAllround != 0 && athletics(c) && field(c);
    case When::Field:
        return c.isAllround == 0 && athletics(c) && field(c);
    case When::TrialGroup1:
        // Group 1 shows trials 1 to 3. Group 2 shows trials 4 to 6 with 4 and 5 marked E; group 3,
        // or another number, falls to the Any row, where the same columns carry E on trial6 and
        // wind6 only.
        return c.trialGroup == 1;
    case When::TrialGroup2:
        return c.trialGroup == 2;
    }
    return false;
}

// The first variant of a kind whose condition holds is the kind's lists.
// clang-format off
constexpr ListVariant kLists[] = {
    {1, When::SynchroSwim,
     u"序号;比赛小项;单位;姓名;比赛号;备注",
     u"rowno;eventtitle;delegation;athletenames;athletenumbers;remark",
     u"40;120;80;100;60;60"},
    {1, When::Any,
     u"序号;比赛小项;单位;成绩;姓名;比赛号;备注",
     u"rowno;eventtitle;delegation;result;athletenames;athletenumbers;remark",
     u"40;120;80;60;100;60;60"},
    {2, When::Any,
     u"序号;比赛小项;单位;成绩;名次;姓名;比赛号;备注",
     u"rowno;eventtitle;delegation;result;place;athletenames;athletenumbers;remark",
     u"40;120;80;60;40;100;60;60"},
    {3, When::Any,
     u"序号;小项代码;比赛小项;全能名称;赛程;分组数量;每组按名次录取;按成绩录取数",
     u"rowno;eventid;eventtitle;eventclass;round;heatcounts;placecounts;resultcounts",
     u"40;60;160N;60;60;80E;110E;110E"},
    {5, When::AtMostOneHeat,
     u"序号;比赛小项;组次;道次;单位;姓名;比赛号;编排码",
     u"rowno;eventtitle;heatno;laneno;delegation;athletenames;athletenumbers;arrangeid",
     u"40;120N;40;40E;80N;100N;60N;60"},
    {5, When::Any,
     u"序号;比赛小项;组次;道次;单位;姓名;比赛号;编排码",
     u"rowno;eventtitle;heatno;laneno;delegation;athletenames;athletenumbers;arrangeid",
     u"40;120N;40E;40E;80N;100N;60N;60"},
    {8, When::CombinedPlain,
     u"序号;比赛小项;组次;道次;出发反应;成绩;全能分;综合名次;单位;姓名;比赛号;备注",
     u"rowno;eventtitle;heatno;laneno;reactiontime;result;point;place;delegation;athletenames;"
     u"athletenumbers;remark",
     u"40;120;40;40;60;60;60;60;60;60;60;60"},
    {8, When::Plain,
     u"序号;比赛小项;组次;道次;出发反应;成绩;落后;小组名次;综合名次;单位;姓名;比赛号;备注",
     u"rowno;eventtitle;heatno;laneno;reactiontime;result;resultdiff;heatplace;place;delegation;"
     u"athletenames;athletenumbers;remark",
     u"40;120;40;40;60;60;60;60;60;60;60;60;60"},
    // Nine widths for ten columns as the service's sheet gives them; the tenth is "60C".
    {8, When::CombinedField,
     u"序号;比赛小项;出场序;名次;成绩;全能分;单位;姓名;比赛号;备注",
     u"rowno;eventtitle;laneno;place;result;point;delegation;athletenames;athletenumbers;remark",
     u"40;120;60;40;60;60;80;60;60;60C"},
    {8, When::Field,
     u"序号;比赛小项;出场序;名次;成绩;落后;单位;姓名;比赛号;备注",
     u"rowno;eventtitle;laneno;place;result;resultdiff;delegation;athletenames;athletenumbers;"
     u"remark",
     u"40;120;40;40;60;60;60;80;60;60"},
    {8, When::Any,
     u"序号;比赛小项;组次;道次;成绩;综合名次;单位;姓名;比赛号;备注",
     u"rowno;eventtitle;heatno;laneno;result;place;delegation;athletenames;athletenumbers;remark",
     u"40;120;40;40;60;60;60;80;60;60"},
    {9, When::Any,
     u"序号;比赛小项;名次;单位;姓名;比赛号;成绩;破纪录;备注",
     u"rowno;eventtitle;place;delegation;athletenames;athletenumbers;result;recordstate;remark",
     u"40;120C;40;60;80;60;60;60;60"},
    {10, When::Any,
     u"序号;组次;道次;单位;姓名;比赛号;检录结果;检录时间;备注",
     u"rowno;heatno;laneno;delegation;athletenames;athletenumbers;checkstatus;checktime;remark",
     u"40;40C;40C;80;100;60;60;60;60"},
    {11, When::Any,
     u"序号;组次;道次;单位;姓名;比赛号;检录结果;检录时间;备注",
     u"rowno;heatno;laneno;delegation;athletenames;athletenumbers;checkstatus;checktime;remark",
     u"40;40;40;80N;100N;60N;60E;60N;60N"},
    // The result column takes times up to hours and thousandths ("2:15:30.125").
    {6, When::Any,
     u"序号;组次;道次;单位;姓名;比赛号;名次;成绩;反应时;备注",
     u"rowno;heatno;laneno;delegation;athletenames;athletenumbers;heatplace;result;reactiontime;"
     u"remark",
     u"40;40;40;80N;100N;60N;40;90E;60E;60N"},
    {7, When::Any,
     u"序号;组次;道次;单位;姓名;比赛号;分段号;成绩;名次;备注",
     u"rowno;heatno;laneno;delegation;athletenames;athletenumbers;lapno;result;place;remark",
     u"40;40;40;80N;100N;60N;60;60E;60E;60N"},
    {12, When::Any,
     u"序号;组次;出场序;单位;姓名;比赛号;轮次;高度;第一次;第二次;第三次;允许;已跳;失败;备注",
     u"rowno;heatno;laneno;delegation;athletenames;athletenumbers;heightno;height;trial1;trial2;"
     u"trial3;allowcount;trialcount;failcount;remark",
     u"40;40;40;60N;60N;60N;40N;40;60E;60E;60E;40N;40N;40N;40N"},
    {13, When::TrialGroup1,
     u"序号;组次;出场序;单位;姓名;比赛号;成绩;第1轮;风速1;第2轮;风速2;第3轮;风速3;备注",
     u"rowno;heatno;laneno;delegation;athletenames;athletenumbers;result;trial1;wind1;trial2;"
     u"wind2;trial3;wind3;remark",
     u"40;40;40;60N;60N;60N;60N;60E;60E;60E;60E;60E;60E;40N"},
    {13, When::TrialGroup2,
     u"序号;组次;出场序;单位;姓名;比赛号;成绩;第4轮;风速4;第5轮;风速5;第6轮;风速6;备注",
     u"rowno;heatno;laneno;delegation;athletenames;athletenumbers;result;trial4;wind4;trial5;"
     u"wind5;trial6;wind6;remark",
     u"40;40;40;60N;60N;60N;60N;60E;60E;60E;60E;60N;60N;40N"},
    {13, When::Any,
     u"序号;组次;出场序;单位;姓名;比赛号;成绩;第4轮;风速4;第5轮;风速5;第6轮;风速6;备注",
     u"rowno;heatno;laneno;delegation;athletenames;athletenumbers;result;trial4;wind4;trial5;"
     u"wind5;trial6;wind6;remark",
     u"40;40;40;60N;60N;60N;60N;60N;60N;60N;60N;60E;60E;40N"},
};
// clang-format on

// When a node's item or panel shows.
enum class Show {
    Always,
    Editable,            // the node is not read-only
    // This and the next condition are opposites on an editable node, so exactly one of the paired
    // publish and unpublish items shows there; on a read-only node neither does.
    EditablePublished,   // not read-only and published as information
    EditableUnpublished, // not read-only and not published as information
    Published,
    Unpublished,
    Combined,         // combined event with an event class
    EditableCombined, // the same on an editable node
    SingleHeatRollCall,
};

// One item or panel under one kind. The same name can stand under several kinds, as
// mViewPublishedReport does under 5, 6, 7, 8 and 9, so a new item needs a row for each kind that
// shows it.
struct ShownItem {
    int docType;
    const char *name;
    Show when;
};

// clang-format off
constexpr ShownItem kShown[] = {
    {1,  "mArrangeAuto",              Show::Editable},
    {2,  "mArrangeAuto",              Show::Editable},
    {5,  "mArrangeAuto",              Show::Always},
    {5,  "mUnPublishStartList",       Show::Published},
    {5,  "mPublishStartList",         Show::Unpublished},
    {5,  "mPrintStartList",           Show::Always},
    {5,  "mPublishReportStartlist",   Show::Always},
    {5,  "mUnPublishReportStartlist", Show::Always},
    {5,  "mViewPublishedReport",      Show::Always},
    {8,  "mConfirmResultRound",       Show::Editable},
    {8,  "mUnPublishResult",          Show::EditablePublished},
    {8,  "mPublishResult",            Show::EditableUnpublished},
    {8,  "mPrintResultList",          Show::Always},
    {8,  "mResultListAllround",       Show::EditableCombined},
    {8,  "mPrintResultAllround",      Show::Combined},
    {8,  "mPublishReportResultlist",  Show::Always},
    {8,  "mUnPublishReportResultlist", Show::Always},
    {8,  "mViewPublishedReport",      Show::Always},
    {9,  "mPrintRankList",            Show::Always},
    {9,  "mPublishReportRanklist",    Show::Always},
    {9,  "mUnPublishReportRanklist",  Show::Always},
    {9,  "mViewPublishedReport",      Show::Always},
    {9,  "mPublishEventRank",         Show::Always},
    {9,  "mUnPublishEventRank",       Show::Always},
    {10, "mPrintStartList",           Show::Always},
    {11, "plCheckAll",                Show::Editable},
    {11, "mPrintStartListHeat",       Show::Always},
    {11, "mPrintCheckList",           Show::Always},
    {11, "mPrintResultListHeat",      Show::SingleHeatRollCall},
    {6,  "mUnPublishResultHeat",      Show::EditablePublished},
    {6,  "mPublishResultHeat",        Show::EditableUnpublished},
    {6,  "mPrintStartListHeat",       Show::Always},
    {6,  "mPrintResultListHeat",      Show::Always},
    {6,  "mPublishReportResultlist",  Show::Always},
    {6,  "mUnPublishReportResultlist", Show::Always},
    {6,  "mViewPublishedReport",      Show::Always},
    {7,  "plBtnLapResultNew",         Show::Editable},
    {7,  "mUnPublishResultHeat",      Show::EditablePublished},
    {7,  "mPublishResultHeat",        Show::EditableUnpublished},
    {7,  "mPrintStartListHeat",       Show::Always},
    {7,  "mPrintResultListHeat",      Show::Always},
    {7,  "mPublishReportResultlist",  Show::Always},
    {7,  "mUnPublishReportResultlist", Show::Always},
    {7,  "mViewPublishedReport",      Show::Always},
    {12, "plResultHeight",            Show::Always},
    {13, "plResultDistance",          Show::Always},
};
// clang-format on

bool shows(Show when, const NodeShowContext &c) {
    switch (when) {
    case Show::Always:
        return true;
    case Show::Editable:
        return !c.readOnly;
    case Show::EditablePublished:
        return !c.readOnly && c.publishedInfo;
    case Show::EditableUnpublished:
        return !c.readOnly && !c.publishedInfo;
    case Show::Published:
        return c.publishedInfo;
    case Show::Unpublished:
        return !c.publishedInfo;
    case Show::Combined:
        return c.allroundWithClass;
    case Show::EditableCombined:
        return !c.readOnly && c.allroundWithClass;
    case Show::SingleHeatRollCall:
        return c.singleHeatRollCall;
    }
    return false;
}

} // namespace

std::span<const NodeView> NodeViews() {
    return kViews;
}

// Each kind stands once in kViews, so the first match is the only one. A kind without a row, such
// as 4, gives null, which the caller has to test before building a title.
const NodeView *FindNodeView(int docType) {
    for (const NodeView &view : kViews)
        if (view.docType == docType)
            return &view;
    return nullptr;
}

NodeViewLists ListsOfView(int docType, const NodeViewContext &context) {
    // For an athletics distance event with isAllround 0, the rows of kind 8 are tried as
    // CombinedPlain, Plain, CombinedField and then Field, which holds. ListVariant stores titles
    // first while the returned lists take fields first; all three are plain strings, so a swap
    // here would compile and mix titles with field names.
    for (const ListVariant &v : kLists)
        if (v.docType == docType && holds(v.when, context))
            return {QString::fromUtf16(v.fields), QString::fromUtf16(v.titles),
                    QString::fromUtf16(v.specs)};
    return {};
}

QString ColumnTitleOf(const NodeViewLists &lists, const QString &field) {
    // Whole entries are compared, so result does not match resultdiff. A field listed twice gives
    // the title of its first place: arrangeid in the drawn start list gives 序号, not 编排码. value()
    // returns an empty title if there are fewer titles than fields.
    const qsizetype at = lists.fields.split(u';').indexOf(field);
    return at < 0 ? QString() : lists.titles.split(u';').value(at);
}

QString TrialGroupText(int group) {
    if (group == 1)
        return QStringLiteral("（前3轮）");
    if (group == 2)
        return QStringLiteral("（第4-5轮）");
    // Any group but 1 and 2 reads as the sixth round, in step with the Any row of kind 13 in
    // kLists.
    return QStringLiteral("（第6轮）");
}

// Heat 2 of kind 6 with 8 rows and withRound set, for event 100米 and round 决赛, gives
// 100米-决赛-小项小组成绩-第2组，共8行. Kind 8 gives 100米-决赛-小项成绩清单，共8行.
QString NodeGridTitle(const NodeView &view, const GridTitleParts &p) {
    QString title = p.eventTitle;
    if (!p.eventClass.isEmpty())
        title += QStringLiteral("（") + p.eventClass + QStringLiteral("）");
    if (p.withRound)
        title += u'-' + p.round;
    // A whole round's label ends in "，共" and stands only before a count.
    if (view.heatKind)
        title += QString::fromUtf16(view.label) + QString::number(p.heatNo) + u'组';
    // A failed read ends the title here, after the heat number, so the message still names the
    // heat but claims no row count.
    if (!p.readOk)
        return title + QStringLiteral("-读取数据失败-") + p.errorText;
    if (!view.heatKind)
        title += QString::fromUtf16(view.label);
    if (p.rowCount > 0 && view.docType == 12)
        title += QStringLiteral("-当前高度:") + p.heightText;
    if (p.rowCount > 0 && view.docType == 13)
        title += QStringLiteral("-当前轮次") + TrialGroupText(p.trialGroup);
    // Has to follow the height and group text, because it leads into the row count; labels of
    // whole rounds bring these characters themselves.
    if (view.heatKind)
        title += QStringLiteral("，共");
    return title + QString::number(p.rowCount) + u'行';
}

QStringList NodeShownItems(int docType, const NodeShowContext &context) {
    QStringList names;
    // There is no early exit: a kind may have many rows, and the names come out in table order. A
    // kind without rows, such as 3, returns an empty list.
    for (const ShownItem &item : kShown)
        if (item.docType == docType && shows(item.when, context))
            names << QString::fromLatin1(item.name);
    return names;
}

} // namespace results
