/*
 * Answers the questions of the results form that depend on plain values alone: titles, publication
 * marks, report kinds, file routing and sizes. The functions keep no state between calls. Marks
 * for the tree and for a status refresh both come from mark(), which picks one of three texts by
 * two flags; PublishedAsInformation later reads the outcome back from the node text, so wording
 * and test belong together.
 */
#include "ResultRules.h"

#include <QFileInfo>

namespace results {

namespace {

struct TabTitles {
    TitledTab tab;
    const char16_t *manage;
    const char16_t *query;
};

// Notice is absent because its title depends on the category and is put together in BaseTitle. A
// tab found neither there nor here gets an empty title.
constexpr TabTitles kTabTitles[] = {
    {TitledTab::ResultDoc, u"竞赛成绩文档管理", u"竞赛成绩文档查询"},
    {TitledTab::CoachPlan, u"教练训练计划管理", u"教练训练计划查询"},
    {TitledTab::CommonDoc, u"公用文档模版管理", u"公用文档模版查询"},
};

struct MarkTexts {
    const char16_t *both;
    const char16_t *infoOnly;
    const char16_t *reportOnly;
};

// The first flag stands for the information, the second for the report, and a value of 0 or below
// counts as not published. With kRankMarks, flags 1 and 0 give 【已发布：名次信息】, while 0 and 0 give an
// empty text.
QString mark(const MarkTexts &texts, int a, int b) {
    if (a > 0 && b > 0)
        return QString::fromUtf16(texts.both);
    if (a > 0)
        return QString::fromUtf16(texts.infoOnly);
    if (b > 0)
        return QString::fromUtf16(texts.reportOnly);
    return {};
}

// In these four sets the texts for published information contain 信息 and the report-only texts do
// not. PublishedAsInformation depends on that difference, so new wording has to keep it.
constexpr MarkTexts kStartListMarks = {u"【已发布：编排信息+报表】", u"【已发布：编排信息】",
                                       u"【已发布：秩序单报表】"};
constexpr MarkTexts kRankMarks = {u"【已发布：名次信息+公告】", u"【已发布：名次信息】",
                                  u"【已发布：名次公告】"};
// The tree build says "报表" for the round results where the double click says "公告".
constexpr MarkTexts kTreeResultMarks = {u"【已发布：成绩信息+报表】", u"【已发布：成绩信息】",
                                        u"【已发布：成绩报表】"};
constexpr MarkTexts kStatusResultMarks = {u"【已发布：成绩信息+公告】", u"【已发布：成绩信息】",
                                          u"【已发布：成绩公告】"};

} // namespace

// Only categories 2 and 5 depend on the organisation's function type. Any number outside 0 to 5 is
// named as a template.
QString NoticeCategoryText(int category, int orgFuncType) {
    const bool base = orgFuncType == 6;
    switch (category) {
    case 0:
        return QStringLiteral("注册及竞赛通知");
    case 1:
        return QStringLiteral("单位内部通知");
    case 2:
        return base ? QStringLiteral("基地内部通知") : QStringLiteral("学校内部通知");
    case 3:
        return QStringLiteral("注册及竞赛公用文档");
    case 4:
        return QStringLiteral("单位内部公用文档");
    case 5:
        return base ? QStringLiteral("基地内部公用文档") : QStringLiteral("学校内部公用文档");
    default:
        return QStringLiteral("公用文档模版");
    }
}

QString BaseTitle(TitledTab tab, bool manage, int noticeCategory, int orgFuncType) {
    // Category 0 in manage mode gives 注册及竞赛通知发布管理, in query mode 注册及竞赛通知下载查询.
    if (tab == TitledTab::Notice)
        return NoticeCategoryText(noticeCategory, orgFuncType) +
               (manage ? QStringLiteral("发布管理") : QStringLiteral("下载查询"));
    for (const TabTitles &t : kTabTitles)
        if (t.tab == tab)
            return QString::fromUtf16(manage ? t.manage : t.query);
    return {};
}

TitleLook TitleWithSuffix(const QString &base, const QString &suffix) {
    if (suffix.isEmpty())
        return {base, 0x5F9EA0, 16};
    return {base + QStringLiteral("--") + suffix, 0xA52A2A, 14};
}

QString TreeMarker(MarkedNode node, int a, int b) {
    switch (node) {
    case MarkedNode::StartList:
        return mark(kStartListMarks, a, b);
    case MarkedNode::RoundResults:
        return mark(kTreeResultMarks, a, b);
    case MarkedNode::Ranks:
        return mark(kRankMarks, a, b);
    }
    return {};
}

// The pair is in the order in which StatusSuffix takes its flags, information first. Swapping the
// names would exchange the two single marks.
std::pair<QString, QString> StatusFields(int docType) {
    switch (docType) {
    case 5:
        return {QStringLiteral("arrangepublished"), QStringLiteral("startlistpublished")};
    case 6:
    case 7:
    case 8:
        return {QStringLiteral("resultpublished"), QStringLiteral("resultlistpublished")};
    case 9:
        return {QStringLiteral("rankpublished"), QStringLiteral("ranklistpublished")};
    default:
        return {};
    }
}

QString StatusSuffix(int docType, int a, int b) {
    switch (docType) {
    case 5:
        return mark(kStartListMarks, a, b);
    case 6:
    case 7:
    case 8:
        return mark(kStatusResultMarks, a, b);
    case 9:
        return mark(kRankMarks, a, b);
    default:
        return {};
    }
}

// Both words are needed: a node marked 【已发布：名次公告】 is published, but not as information, and gives
// false.
bool PublishedAsInformation(const QString &nodeText) {
    return nodeText.contains(QStringLiteral("已发布")) && nodeText.contains(QStringLiteral("信息"));
}

// Kinds 6, 7 and 8 share one report kind, just as they share one mark in StatusSuffix. The check
// kinds 10 and 11 fall to the default and give 0.
int ReportKindOfNode(int docType) {
    switch (docType) {
    case 5:
        return 1;
    case 6:
    case 7:
    case 8:
        return 2;
    case 9:
        return 9;
    default:
        return 0;
    }
}

const QStringList &RoundNames() {
    static const QStringList names = {
        QStringLiteral("预赛"),     QStringLiteral("次赛"),     QStringLiteral("复赛"),
        QStringLiteral("半决赛"),   QStringLiteral("决赛"),     QStringLiteral("一次性决赛"),
        QStringLiteral("资格赛"),   QStringLiteral("及格赛"),   QStringLiteral("第一阶段"),
        QStringLiteral("第二阶段"), QStringLiteral("团体赛"),   QStringLiteral("循环赛"),
        QStringLiteral("淘汰赛"),   QStringLiteral("1/64赛"),   QStringLiteral("1/32赛"),
        QStringLiteral("1/16赛"),   QStringLiteral("1/8赛"),    QStringLiteral("1/4赛"),
        QStringLiteral("3、4名赛"), QStringLiteral("5、6名赛"), QStringLiteral("7、8名赛")};
    return names;
}

QString GenderText(const QString &gender) {
    const QString g = gender.toUpper();
    if (g == u"M")
        return QStringLiteral("男子");
    if (g == u"F")
        return QStringLiteral("女子");
    return QStringLiteral("混合");
}

bool IsWorkbookFile(const QString &path) {
    // The suffix is what follows the last dot, so "plan.v2.xlsx" counts as a workbook. The file is
    // judged by its name and is not opened.
    const QString suffix = QFileInfo(path).suffix().toUpper();
    return suffix == u"XLS" || suffix == u"XLSX";
}

ScheduleDrop RouteScheduleDrop(const QString &path) {
    if (!IsWorkbookFile(path))
        return ScheduleDrop::Refused;
    // The folder is left out of the test, so a directory called 日程 does not decide the route. The
    // schedule words are tried first: a name with both 日程 and 报名 goes to the schedule.
    const QString name = QFileInfo(path).fileName().toUpper();
    if (name.contains(QStringLiteral("日程")) || name.contains(QStringLiteral("SCHEDULE")))
        return ScheduleDrop::Schedule;
    if (name.contains(QStringLiteral("报名")))
        return ScheduleDrop::Entries;
    return ScheduleDrop::Ignored;
}

std::optional<int> VerifyFuncWidth(int tabWidth, int leftWidth, int centreWidth) {
    if (centreWidth >= 300)
        return std::nullopt;
    // With a tab of 1200, a left panel of 250 and a centre of 200, the right panel becomes 650,
    // which leaves the centre its 300.
    return tabWidth - leftWidth - 300;
}

QSize ResultInfoSize(const QSize &scrollBox) {
    // The height decides the side margin too. A box of 1200 x 700 gives 1198 x 698, while one of
    // 1200 x 600 gives 1184 x 680.
    const bool low = scrollBox.height() <= 680;
    const int height = low ? 680 : scrollBox.height() - 2;
    const int margin = low ? 16 : 2;
    const int width = scrollBox.width() <= 1000 ? 1000 : scrollBox.width() - margin;
    return {width, height};
}

} // namespace results
