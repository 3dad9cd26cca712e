// The report walk's judgement of what an item brought, and its reading of a report document.
#include "ReportWalk.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

using namespace reportwalk;
using arena::test::WalkRequest;

// The cases pass ret 0 for a request the server answered and -1 for one it refused, the latter
// with the server's message.
WalkRequest request(int ret, const char *msg = "OK") {
    WalkRequest r;
    r.function = QStringLiteral("APP_Open_Sql");
    r.ret = ret;
    r.msg = QString::fromUtf8(msg);
    // The first refused case looks for "from Info_Staff" in the cause, so judge() has to quote
    // this statement there. Another table name here would break that case.
    r.sql = QStringLiteral("select * from Info_Staff where StaffID='S1'");
    return r;
}

// A document as summarize() reads it: its text, tables, rows and lines outside the tables.
DocumentSummary document(const char *text, int tables, int bodyRows, int freeLines = 1) {
    // The counts are given by hand and need not agree with the text, so a case can set the very
    // mix that judge() has to weigh. rowsText is not filled in.
    DocumentSummary d;
    d.text = QString::fromUtf8(text);
    d.tables = tables;
    d.bodyRows = bodyRows;
    d.freeLines = freeLines;
    return d;
}

// An outcome in a line: what the item asked, said and showed.
Outcome outcome(QList<WalkRequest> requests, QStringList messages = {},
                QList<DocumentSummary> documents = {}) {
    Outcome o;
    o.requests = std::move(requests);
    o.messages = std::move(messages);
    o.documents = std::move(documents);
    return o;
}

// A file and its text are appended together, so both lists keep the same length and order. The
// size or the number of files is part of the name: "名单.xls (5120 bytes)" counts as data even with
// no text, "(0 bytes)" does not.
Outcome withFile(const char *file, const char *text = "") {
    Outcome o;
    o.files << QString::fromUtf8(file);
    o.fileTexts << QString::fromUtf8(text);
    return o;
}

// The one request is an accepted one, so the refilled grid alone has to make the verdict Data.
Outcome withGrid(const char *grid) {
    Outcome o = outcome({request(0)});
    o.grids << QString::fromUtf8(grid);
    return o;
}

// An aggregate filled by position, so the order of the fields must match the rows of the table
// below.
struct Case {
    const char *name;
    Outcome outcome;
    Verdict verdict;
    const char *cause; // a text the cause holds
};

// The table fixes which sign wins when an outcome holds several. A refused request beats the
// failure text that follows it. A failure text decides for a document without rows, but not for
// one with 3 rows, except where the document itself says that it is incomplete.
TEST(ReportWalkJudgement, EachOutcomeGetsItsVerdictAndNamesItsCause) {
    const Case cases[] = {
        {"a refused request outweighs the failure text it leads to",
         outcome({request(0), request(-1, "开发服务器没有该功能的数据：APP_Open_Sql")},
                 {QStringLiteral("无效的教练员代码！")}, {document("无效的教练员代码！", 0, 0)}),
         Verdict::Refused, "from Info_Staff"},
        {"a refused look-up names what the report showed after it",
         outcome({request(-1, "开发服务器没有该功能的数据：APP_Open_Sql")}, {},
                 {document("系统中尚未设置注册年度！", 0, 0)}),
         Verdict::Refused, "=> failure: 系统中尚未设置注册年度！"},
        {"a message with a failure text",
         outcome({request(0)}, {QStringLiteral("系统中尚未设置注册年度！")}), Verdict::Failure,
         "尚未设置注册年度"},
        {"a paper that finds no such person",
         outcome({request(0)}, {}, {document("教练员注册信息表\n无此教练员数据", 0, 0, 2)}),
         Verdict::Failure, "无此教练员数据"},
        {"a failure paper in the report window",
         outcome({request(0)}, {}, {document("无查询数据! ", 0, 0)}), Verdict::Failure,
         "无查询数据"},
        {"a summary with rows that says some rows failed",
         outcome(
             {request(0)}, {},
             {document("报名汇总表\n本表不完整，以下各行获取数据失败：\r三区：拒绝了查询\n一区|3",
                       1, 3)}),
         Verdict::Failure, "本表不完整，以下各行获取数据失败："},
        {"a failure text inside a document with rows is the document's own",
         outcome({}, {}, {document("审核失败名单\n张三", 1, 3)}), Verdict::Data, "3 rows"},
        {"a message that says what to choose", outcome({}, {QStringLiteral("需明确赛事项目")}),
         Verdict::Choice, "需明确赛事项目"},
        {"not knowing the game is no choice the user can make",
         outcome({}, {QStringLiteral("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！")}),
         Verdict::Failure, "不明确"},
        {"a photo export that wrote every photo",
         [] {
             // Built in a lambda because this outcome needs a file and a message together. The
             // message holds the word "失败" but counts 0 of them, so it must not become a Failure;
             // the next case, with "失败1张", must.
             Outcome o = withFile("运动员_田径/ (8 files)", "第一中学_田径_张小明_20100315.Jpg");
             o.messages << QStringLiteral("共8人，成功8张，失败0张");
             return o;
         }(),
         Verdict::Data, "运动员_田径/"},
        {"a photo export that missed a photo",
         outcome({request(0)}, {QStringLiteral("共8人，成功7张，失败1张")}), Verdict::Failure,
         "失败1张"},
        {"a grid of the page refilled by a list query", withGrid("frmTotalSheet: 12 rows"),
         Verdict::Data, "frmTotalSheet"},
        {"an exported file with content", withFile("名单.xls (5120 bytes)"), Verdict::Data,
         "名单.xls"},
        {"an empty exported file", withFile("名单.xls (0 bytes)"), Verdict::Nothing, "名单.xls"},
        {"a PDF with text", withFile("名单.pdf (20729 bytes)", "男子100米 张小明"), Verdict::Data,
         "名单.pdf"},
        {"a folder of exported documents", withFile("田径项目/ (3 files)", "100米.pdf"),
         Verdict::Data, "田径项目/"},
        {"an empty folder", withFile("田径项目/ (0 files)"), Verdict::Nothing, "田径项目/"},
        {"a PDF of blank pages", withFile("名单.pdf (739 bytes)", "\f"), Verdict::Nothing,
         "file without content: 名单.pdf"},
        {"a document of headings only",
         outcome({request(0)}, {}, {document("名次汇总表\n项目\n第1名", 1, 0)}), Verdict::Nothing,
         "document without rows"},
        {"an emptied document", outcome({request(0)}, {}, {document("", 0, 0, 0)}),
         Verdict::Nothing, "empty document"},
        {"a paper of text under its title",
         outcome({request(0)}, {}, {document("成 绩 证 明\n兹有运动员张一鸣\n特此证明", 1, 0, 3)}),
         Verdict::Data, "0 rows"},
        {"nothing at all", Outcome(), Verdict::Nothing, "no document, no message"},
    };
    for (const Case &c : cases) {
        const Judgement j = judge(c.outcome);
        // The names are compared instead of the enum values, so that a failed check prints
        // readable verdicts.
        EXPECT_EQ(verdictName(j.verdict), verdictName(c.verdict)) << c.name;
        // Only a part of the cause is checked, so its other wording may change without touching
        // the table.
        EXPECT_TRUE(j.cause.contains(QString::fromUtf8(c.cause)))
            << c.name << ": " << j.cause.toStdString();
    }
}

// Names are split at commas and the space before "choice" is ignored. An unknown name such as
// "bogus" is dropped without a report, and the order is kept.
TEST(ReportWalkJudgement, AllowedVerdictsAreReadFromTheirNames) {
    EXPECT_EQ(verdictsNamed(QStringLiteral("data, choice,bogus")),
              (QList<Verdict>{Verdict::Data, Verdict::Choice}));
    EXPECT_TRUE(verdictsNamed(QString()).isEmpty());
}

// A line has five fields parted by tabs: user, button, item, verdict and why. Of the six lines
// here the remark and the blank one are skipped, one is read, and three each give an error.
// "data,nothing" is an error because a known item takes a single verdict.
TEST(ReportWalkJudgement, KnownItemsAreReadWithTheirVerdictAndWhy) {
    QStringList errors;
    const QList<KnownItem> known = knownItemsFrom(
        QStringLiteral("# items without data\n"
                       "\n"
                       "13800138039\tbtnGame_Staff 参赛工作人员查询\t查 询\tnothing\tno game\n"
                       "13800138000\tbtnA\t打印\tfailure\n" // no why
                       "13800138000\tbtnA\t打印\tbogus\tunknown verdict\n"
                       "13800138000\tbtnA\t打印\tdata,nothing\ttwo verdicts\n"),
        &errors);
    // An ASSERT, since first() below must not be called on an empty list.
    ASSERT_EQ(known.size(), 1);
    EXPECT_EQ(known.first().verdict, Verdict::Nothing);
    EXPECT_EQ(known.first().why, QStringLiteral("no game"));
    EXPECT_EQ(errors.size(), 3) << errors.join('|').toStdString();
    // findKnown() returns a pointer into the list it was given, so the address itself is compared
    // and the list has to outlive the result.
    EXPECT_EQ(findKnown(known, QStringLiteral("13800138039"),
                        QStringLiteral("btnGame_Staff 参赛工作人员查询"), QStringLiteral("查 询")),
              &known.first());
    // The same button and item under another user is not known: all three keys must match.
    EXPECT_EQ(findKnown(known, QStringLiteral("13800138040"),
                        QStringLiteral("btnGame_Staff 参赛工作人员查询"), QStringLiteral("查 询")),
              nullptr);
}

TEST(ReportWalkDocument, CountsTheRowsUnderTheHeadingThatHoldText) {
    QTextDocument doc;
    QTextCursor cursor(&doc);
    // The line break ends the title's paragraph, so the table does not start within it.
    cursor.insertText(QStringLiteral("注册教练员资料清单\n"));
    QTextTable *table = cursor.insertTable(4, 2);
    // Row 0 is the heading, row 2 is wholly empty, and row 3 has text in its second cell only,
    // which is enough to count. That leaves rows 1 and 3.
    const char *cells[4][2] = {{"姓名", "单位"}, {"李教练", "第一中学"}, {"", ""}, {"", "二中"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            table->cellAt(r, c).firstCursorPosition().insertText(QString::fromUtf8(cells[r][c]));
    const DocumentSummary summary = summarize(doc);
    EXPECT_EQ(summary.tables, 1);
    EXPECT_EQ(summary.bodyRows, 2) << "the heading and the empty row are no data";
    EXPECT_EQ(summary.freeLines, 1) << "the title; the cells are the table's";
    // Cells are joined by "|" and each row ends with a line break. An empty cell keeps its place,
    // hence the leading "|" of the last row; the heading and the empty row are left out.
    EXPECT_EQ(summary.rowsText, QStringLiteral("李教练|第一中学\n|二中\n"));
    EXPECT_TRUE(summary.text.contains(QStringLiteral("李教练")));
    EXPECT_TRUE(summary.hasData());

    // A title and a table whose single row is the heading: there is text in every cell, yet no
    // body row, so it is no data.
    QTextDocument headingOnly;
    QTextCursor heading(&headingOnly);
    heading.insertText(QStringLiteral("名次汇总表\n"));
    QTextTable *captions = heading.insertTable(1, 2);
    captions->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("项目"));
    captions->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("第1名"));
    EXPECT_FALSE(summarize(headingOnly).hasData());
}

TEST(ReportWalkRules, ReportItemsButtonsAndBoxesAreToldApart) {
    EXPECT_TRUE(isReportMenu(QStringLiteral("pmReport_Coach_Total")));
    EXPECT_TRUE(isReportMenu(QStringLiteral("pmList_Athlete_Enroll")));
    EXPECT_TRUE(isReportMenu(QStringLiteral("pmSport_Judge")));
    EXPECT_FALSE(isReportMenu(QStringLiteral("pmSport")));
    // "List" somewhere in the name is not enough to make a report menu.
    EXPECT_FALSE(isReportMenu(QStringLiteral("pmDeleteList")));
    // A mixed menu: what prints or exports counts, what publishes or registers does not.
    EXPECT_TRUE(isPrintText(QStringLiteral("打印本项秩序单")));
    EXPECT_TRUE(isPrintText(QStringLiteral("导出本项运动员制证信息表")));
    // Neither "发布" nor "报表" decides alone: viewing a published report counts, while publishing
    // one, in the next line, does not.
    EXPECT_TRUE(isPrintText(QStringLiteral("查看已发布报表")));
    EXPECT_FALSE(isPrintText(QStringLiteral("发布秩序单报表")));
    EXPECT_FALSE(isPrintText(QStringLiteral("国家队集训登记")));
    EXPECT_TRUE(isReportButton(QStringLiteral("btnReportTotal")));
    EXPECT_TRUE(isReportButton(QStringLiteral("btnToExcel")));
    // Counts as a report button although its name speaks of neither a report nor an export.
    EXPECT_TRUE(isReportButton(QStringLiteral("btnTeamManage")));
    EXPECT_FALSE(isReportButton(QStringLiteral("btnApproveOK")));
    EXPECT_TRUE(isQueryButton(QStringLiteral("btnQuery")));
    EXPECT_TRUE(isQueryButton(QStringLiteral("btnQueryTotal")));
    // Starting with "btnQuery" is not enough, as "btnQueryTotal" passes and this one does not.
    EXPECT_FALSE(isQueryButton(QStringLiteral("btnQuerySchoolCard")));
    EXPECT_FALSE(isQueryButton(QStringLiteral("btnIDCardQuery")));
    EXPECT_TRUE(isContextBox(QStringLiteral("cmbEntryGame"), QString()));
    // The same box name gives both answers here: the second argument decides, while "cmbEntryGame"
    // passes with an empty one.
    EXPECT_TRUE(isContextBox(QStringLiteral("cmbSport_Athlete"), QStringLiteral("plVerify_Left")));
    EXPECT_FALSE(isContextBox(QStringLiteral("cmbSport_Athlete"), QStringLiteral("plAthlete")));
    EXPECT_TRUE(isFilterBox(QStringLiteral("cmbUnit")));
    EXPECT_FALSE(isFilterBox(QStringLiteral("cmbEnrollYear"))) << "a year chosen is a past year";
}

} // namespace
