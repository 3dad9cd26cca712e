// The page buttons of the results form's LED panel against the fake results service: what each
// feed asks, the row texts it builds, its titles and template, its guards and refusals; and the
// panel's settings strip.
#include "Frame_ledpanel.h"
#include "LedFeeds.h"
#include "LedSettings.h"
#include "LedTestSupport.h"
#include "VrsTestBed.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace ledtest;
using vrstest::Seen;

namespace {

// All the feeds call this one server function; the functitle tells their requests apart.
const char kFunction[] = "Interface_VRS_Arrange_Func";

// A selection that gets past the guards of the schedule, start list and result feeds as it stands.
// The tests change a field or two to reach another road or to trip one guard, so a new guard in
// the feeds may need a value here as well.
TLedSelection Chosen() {
    TLedSelection s;
    s.OnSiteGameName = QStringLiteral("全市运动会田径赛");
    s.SportName = QStringLiteral("田径");
    s.MatchId = 3;
    s.MatchName = QStringLiteral("第一单元");
    s.ScheduleId = 12;
    s.HeatNo = 2;
    s.RoundNo = 8;
    s.DocType = 6;
    s.LapNo = 100;
    s.TrialNo = 1;
    s.EventTitle = QStringLiteral("男子100米");
    s.RoundName = QStringLiteral("决赛");
    return s;
}

// Loads a page template from the client's own folder and takes it through bytes, lines and parser.
// The macro is glued to the path as a literal, so it must expand to a quoted string.
LedPageTemplate TemplateOf(const QString &name) {
    return ParseLedTemplate(ReadLedLines(LedTemplateBytes(
        ReadBytes(QStringLiteral(ARENA_TEST_DATA "/../../client/devices/templet/") + name))));
}

// Joins a fake results server with an LED bench. A test scripts the rows, runs a feed through
// Run() and checks three things: the request recorded by the bed, the row texts returned and the
// page file written by the bench's Led.
class LedFeeds : public ::testing::Test {
protected:
    // answerAll() gives each request a reply, so a feed whose rows were not scripted still
    // succeeds, with no rows. The screen size is set before a page is built.
    void SetUp() override {
        bed.openSession();
        bed.answerAll();
        bench.UseScreen(384, 256);
    }
    void Answer(const char *functitle, const char *rows) {
        bed.server().on(kFunction, functitle, fake::Answer::rows(rows));
    }
    // Clears the recorded requests first, so bed.sent() holds just those of this run. The feed
    // fills the fixture's rows; what was in them before stays visible to it, which the guard test
    // relies on.
    void Run(TLedFeed feed, const TLedSelection &s) {
        bed.clear();
        RunLedFeed(feed, s, bed.client(), *bench.Led, rows);
    }
    // Looks at the file, not at a flag, so a page from an earlier run in the same test also counts
    // as written.
    bool PageWritten() const { return QFile::exists(bench.Led->GetTextFileName()); }
    // A title line of the page: its font tag, then the text.
    bool HasTitle(const QString &text) const {
        // The anchors demand the whole line, so a title that is merely part of a longer one does
        // not match. Escaping keeps characters such as the dot in 1.85 literal.
        const QRegularExpression line(QStringLiteral("^(<font size=\\d+>)?") +
                                      QRegularExpression::escape(text) + u'$');
        for (const QString &l : bench.PageLines())
            if (line.match(l).hasMatch())
                return true;
        return false;
    }

    vrstest::VrsTestBed bed;
    LedBench bench;
    // Output of the last run, one "|"-separated text for each row.
    QStringList rows;
};

} // namespace

// Checks the chain for each feed: selection to request, answer to row texts, and the titles and
// template of the page. DocType picks the road within the result feeds: 6 and 7 are the track
// kinds, with 7 giving lap results under Result, 12 is height and 13 distance.
TEST_F(LedFeeds, EachFeedAsksRowsTitlesAndTemplate) {
    // The empty cells in the answers matter. An empty cell becomes blanks of the column's own
    // width: one for a remark or a start number, four for a place or difference, eight for a time.
    // A result of a single blank is treated the same and also grows to eight. The rows of the
    // confirmed, ranking and award feeds begin with a "|".
    const struct {
        const char *name;
        TLedFeed feed;
        // Changes a fresh copy of Chosen(), so a case names just the fields that differ.
        std::function<void(TLedSelection &)> choose;
        const char *functitle;
        // Only the keys that depend on the selection are listed; the request may carry others.
        std::vector<std::pair<const char *, QString>> sent;
        const char *answer;
        QStringList rows;
        QString title, subTitle, templ;
    } cases[] = {
        {"开场信息",
         TLedFeed::MatchInfo,
         [](TLedSelection &) {},
         "get_matches_list",
         {{"match", "3"}},
         R"([{"matchname":"第一单元 上午"}])",
         {},
         QStringLiteral("第一单元 上午"),
         {},
         QStringLiteral("ShowMatchInfo.lbl")},
        {"本场日程",
         TLedFeed::Schedule,
         [](TLedSelection &) {},
         "get_schedules_list",
         {{"match", QStringLiteral("第一单元")}},
         R"([{"eventtitle":"男子100米","round":"预赛","eventclass":"","heatcounts":"3","starttime":"09:00"},
             {"eventtitle":"男子跳远","round":"决赛","eventclass":"十项全能","heatcounts":"","starttime":"10:30"}])",
         {QStringLiteral("1|男子100米预赛|3|09:00"),
          QStringLiteral("2|男子跳远决赛（十项全能）| |10:30")},
         QStringLiteral("第一单元竞赛日程"),
         {},
         QStringLiteral("ShowProgram.lbl")},
        {"上场信息",
         TLedFeed::StartList,
         [](TLedSelection &) {},
         "get_event_startlist",
         {{"scheduleid", "12"}, {"heatno", "2"}, {"eventid", ""}, {"round", ""}},
         R"([{"laneno":"1","athletenumbers":"1001","athletenames":"张三","delegation":"一中"},
             {"laneno":"2","athletenumbers":"","athletenames":"李四","delegation":"二中"}])",
         {QStringLiteral("1|1001|张三|一中"), QStringLiteral("2| |李四|二中")},
         QStringLiteral("男子100米决赛"),
         QStringLiteral("第2组"),
         QStringLiteral("ShowStartList.lbl")},
        {"即时成绩 分段",
         TLedFeed::Result,
         [](TLedSelection &s) { s.DocType = 7; },
         "get_event_resultlist_lap",
         {{"heatno", "2"}, {"lapno", "100"}},
         R"([{"laneno":"3","athletenames":"张三","delegation":"一中","lapno":"100","result":"","remark":""}])",
         {QStringLiteral("3|张三|一中|100|        | ")},
         QStringLiteral("男子100米决赛"),
         QStringLiteral("第2组"),
         QStringLiteral("ShowResultLap.lbl")},
        {"即时成绩 径赛",
         TLedFeed::Result,
         [](TLedSelection &) {},
         "get_event_startlist",
         {{"heatno", "2"}},
         R"([{"laneno":"4","athletenames":"张三","delegation":"一中","result":" ","reactiontime":"","heatplace":"1","remark":"Q"}])",
         {QStringLiteral("4|张三|一中|        |        |1|Q")},
         QStringLiteral("男子100米决赛"),
         QStringLiteral("第2组"),
         QStringLiteral("ShowResultHeat.lbl")},
        {"即时成绩 高度",
         TLedFeed::Result,
         [](TLedSelection &s) {
             s.DocType = 12;
             // TrialNo goes out as heightno. The subtitle takes its height from the row with
             // heightno 3, so it says 1.85 and not the 1.90 of the other row.
             s.TrialNo = 3;
         },
         "get_event_startlist_height",
         {{"heatno", "2"}, {"heightno", "3"}},
         R"([{"laneno":"1","athletenumbers":"1001","athletenames":"张三","delegation":"一中","trial1":"O","trial2":"XO","trial3":"","allowcount":"","trialcount":"2","failcount":"1","heightno":"3","height":"1.85"},
             {"laneno":"2","athletenumbers":"1002","athletenames":"李四","delegation":"二中","trial1":"X","trial2":"X","trial3":"X","allowcount":"0","trialcount":"3","failcount":"3","heightno":"4","height":"1.90"}])",
         {QStringLiteral("1|1001|张三|一中|O|XO|    |  |2|1"),
          QStringLiteral("2|1002|李四|二中|X|X|X|0|3|3")},
         QStringLiteral("男子100米决赛"),
         QStringLiteral("第2组-试跳成绩（第3轮试跳，当前高度:1.85）"),
         QStringLiteral("ShowResultHeightTrail.lbl")},
        {"即时成绩 远度",
         TLedFeed::Result,
         [](TLedSelection &s) {
             s.DocType = 13;
             // Trial round 2 stands for the later attempts: the row shows trial4 to trial6 and
             // leaves trial1 out, and the empty trial5 becomes six blanks.
             s.TrialNo = 2;
             s.EventTitle = QStringLiteral("Men's Long JUMP");
         },
         "get_event_startlist_distance",
         {{"heatno", "2"}, {"trialround", "2"}},
         R"([{"laneno":"1","athletenumbers":"1001","athletenames":"张三","delegation":"一中","trial1":"7.01","trial4":"7.10","trial5":"","trial6":"X","result":"7.10","remark":""}])",
         {QStringLiteral("1|1001|张三|一中|7.10|      |X|7.10| ")},
         QStringLiteral("Men's Long JUMP决赛"),
         QStringLiteral("第2组-试跳成绩（第4-5轮）"),
         QStringLiteral("ShowResultDistanceTrail2.lbl")},
        {"确认成绩 径赛",
         TLedFeed::ResultList,
         [](TLedSelection &) {},
         "get_event_resultlist",
         {{"heatno", "2"}},
         R"([{"heatplace":"","laneno":"5","athletenames":"张三","delegation":"一中","reactiontime":"0.156","result":"10.52","resultdiff":"","remark":""}])",
         {QStringLiteral("|    |5|张三|一中|0.156|10.52|    | ")},
         QStringLiteral("男子100米决赛"),
         QStringLiteral("第2组-成绩公告"),
         QStringLiteral("ShowResultList.lbl")},
        {"确认成绩 远度",
         TLedFeed::ResultList,
         [](TLedSelection &s) { s.DocType = 13; },
         "get_event_resultlist",
         {{"heatno", "2"}},
         R"([{"place":"1","athletenumbers":"1001","athletenames":"张三","delegation":"一中","result":"7.10","resultdiff":"","remark":""}])",
         {QStringLiteral("|1|1001|张三|一中|7.10|    | ")},
         QStringLiteral("男子100米决赛"),
         QStringLiteral("第2组-成绩公告"),
         QStringLiteral("ShowResultHeight.lbl")},
        {"成绩排序",
         TLedFeed::ResultRank,
         [](TLedSelection &s) { s.DocType = 7; },
         "get_event_resultlist",
         {{"heatno", "-1"}},
         R"([{"place":"1","heatno":"2","laneno":"5","athletenames":"张三","delegation":"一中","reactiontime":"","result":"10.52","resultdiff":"","remark":""}])",
         {QStringLiteral("|1|2|5|张三|一中|        |10.52|    | ")},
         QStringLiteral("男子100米决赛"),
         QStringLiteral("成绩排序"),
         QStringLiteral("ShowResultRank.lbl")},
        {"颁奖信息",
         TLedFeed::RankList,
         [](TLedSelection &s) {
             // The award page is for finals; 9 passes, while the guard test shows 3 being refused.
             s.RoundNo = 9;
             // The game's name has no sport in it here, and the event title is expected with 【田径】
             // in front.
             s.OnSiteGameName = QStringLiteral("全市运动会");
         },
         "get_event_ranklist",
         {{"scheduleid", "12"}, {"eventid", ""}},
         R"([{"place":"1","delegation":"一中","athletenames":"张三","result":"10.52","remark":""}])",
         {QStringLiteral("|1|一中|张三|10.52| ")},
         QStringLiteral("【田径】男子100米"),
         QStringLiteral("名次公告"),
         QStringLiteral("ShowRankList.lbl")},
    };
    // Server, Led and rows are shared by the cases, so each run must replace the template and page
    // left by the one before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TLedSelection s = Chosen();
        c.choose(s);
        Answer(c.functitle, c.answer);
        Run(c.feed, s);
        const std::vector<Seen> sent = bed.sent();
        // One click means one request. The check has to stop the test, since sent[0] is read next.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].function, kFunction);
        EXPECT_EQ(sent[0].functitle, QString::fromLatin1(c.functitle));
        // Values are compared as the text sent. The ranking sends heatno -1 although the selection
        // has heat 2, because its rows come from more than one heat.
        for (const auto &[key, value] : c.sent)
            EXPECT_EQ(sent[0].value(key), value) << key;
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(HasTitle(c.title));
        // An empty text would match a blank line or a bare font tag and prove nothing, so feeds
        // without a subtitle skip the check.
        if (!c.subTitle.isEmpty()) {
            EXPECT_TRUE(HasTitle(c.subTitle));
        }
        // The game's name stands below three head lines and the template's blank lines. value()
        // gives an empty string past the end, so a page that is too short fails the comparison and
        // does not crash.
        EXPECT_EQ(bench.PageLines().value(3 + bench.Led->Template.MainTitleBlock.BlankBefore),
                  s.OnSiteGameName);
        // The template is parsed again from its file and compared by column title and blank lines,
        // which shows that the feed loaded the one named in the case.
        const LedPageTemplate expected = TemplateOf(c.templ);
        EXPECT_EQ(bench.Led->Template.ColumnTitle.Text, expected.ColumnTitle.Text);
        EXPECT_EQ(bench.Led->Template.MainTitleBlock.BlankBefore,
                  expected.MainTitleBlock.BlankBefore);
    }
}

// The opening page sets font and colours itself. The other feeds put back the font name but keep
// the colours chosen on the panel.
TEST_F(LedFeeds, PageStyleOfTheOpeningPageAndOfTheOthers) {
    Run(TLedFeed::MatchInfo, Chosen());
    EXPECT_EQ(bench.Led->FontName, QStringLiteral("微软雅黑"));
    EXPECT_EQ(bench.Led->TitleColour, 255);
    EXPECT_EQ(bench.Led->ContentColour, 65535);
    EXPECT_TRUE(HasTitle(QStringLiteral("田径"))); // the sport under the game

    // Moves font and colours away from the opening page's values, so the checks below can tell
    // what the next feed resets and what it leaves.
    bench.Led->SetFontStyle(QStringLiteral("黑体"), 30, 16777215, 20, 32768);
    Run(TLedFeed::StartList, Chosen());
    EXPECT_EQ(bench.Led->FontName, QStringLiteral("微软雅黑"));
    EXPECT_EQ(bench.Led->TitleColour, 16777215); // sizes only
    // The second line of the page file carries the font name, so the change has reached the file
    // and not just the object.
    EXPECT_EQ(bench.PageLines().value(1), QStringLiteral("微软雅黑"));
}

TEST_F(LedFeeds, ResultListGolden) {
    // Places padded to four blanks, times to eight, the leading "|" dropped by the writer.
    Answer(
        "get_event_resultlist",
        R"([{"heatplace":"1","laneno":"4","athletenames":"张三","delegation":"市第一中学","reactiontime":"0.145","result":"10.21","resultdiff":"","remark":"PB"},
               {"heatplace":"2","laneno":"5","athletenames":"欧阳娜娜","delegation":"体校","reactiontime":"0.160","result":"10.35","resultdiff":"0.14","remark":""},
               {"heatplace":"","laneno":"6","athletenames":"李四","delegation":"三中","reactiontime":"","result":"","resultdiff":"","remark":"DNS"}])");
    Run(TLedFeed::ResultList, Chosen());
    // Compares bytes, so encoding, line ends and padding count too. A deliberate change of the
    // page format needs page_resultlist.txt changed with it. The three rows cover a leader without
    // a difference, a time behind the leader, and an athlete with a remark but no place or time.
    EXPECT_EQ(ReadBytes(bench.Led->GetTextFileName()), ReadBytes(DataPath("page_resultlist.txt")));
}

// The opening title comes from the answer, so without rows the page is still written, with that
// title left empty.
TEST_F(LedFeeds, NoRowsGiveEmptyTitlesFromTheAnswer) {
    Run(TLedFeed::MatchInfo, Chosen());
    const QStringList lines = bench.PageLines();
    // The title line is then just its font tag, two sizes below TitleSize.
    EXPECT_EQ(lines.value(8), QStringLiteral("<font size=%1>").arg(bench.Led->TitleSize - 2));
    // Without rows the page has no moving lines.
    EXPECT_TRUE(lines.filter(QStringLiteral("<move-")).isEmpty());

    TLedSelection height = Chosen();
    height.DocType = 12;
    Run(TLedFeed::Result, height);
    EXPECT_TRUE(rows.isEmpty());
    // The round and height in brackets are left off when no row supplies the height; compare the
    // full subtitle in the table above.
    EXPECT_TRUE(HasTitle(QStringLiteral("第2组-试跳成绩")));
}

// A feed may stop at two points. Without a schedule, heat or lap it returns at once and keeps the
// earlier rows; a round or kind it cannot show is refused after the rows were cleared. In both
// cases nothing is sent and no page is written.
TEST_F(LedFeeds, GuardsAndRefusals) {
    platform::ScriptedDialogs dialogs;
    const struct {
        const char *name;
        TLedFeed feed;
        std::function<void(TLedSelection &)> choose;
        bool rowsCleared;
        // Empty means that the feed stops silently. Only an unsupported kind of event tells the
        // user.
        QString message;
    } cases[] = {
        {"no schedule",
         TLedFeed::MatchInfo,
         [](TLedSelection &s) { s.ScheduleId = -1; },
         false,
         {}},
        {"no schedule", TLedFeed::Schedule, [](TLedSelection &s) { s.ScheduleId = -1; }, false, {}},
        {"no schedule",
         TLedFeed::ResultRank,
         [](TLedSelection &s) { s.ScheduleId = -1; },
         false,
         {}},
        {"no schedule", TLedFeed::RankList, [](TLedSelection &s) { s.ScheduleId = -1; }, false, {}},
        {"no heat", TLedFeed::StartList, [](TLedSelection &s) { s.HeatNo = 0; }, false, {}},
        {"no heat", TLedFeed::Result, [](TLedSelection &s) { s.HeatNo = -1; }, false, {}},
        {"no heat", TLedFeed::ResultList, [](TLedSelection &s) { s.HeatNo = 0; }, false, {}},
        {"lap not set",
         TLedFeed::Result,
         [](TLedSelection &s) {
             s.DocType = 7;
             // A lap result, DocType 7, needs a lap; -1 means that none is chosen.
             s.LapNo = -1;
         },
         false,
         {}},
        {"not a final", TLedFeed::RankList, [](TLedSelection &s) { s.RoundNo = 3; }, true, {}},
        {"kind", TLedFeed::Result, [](TLedSelection &s) { s.DocType = 11; }, true,
         QStringLiteral("暂不支持")},
        {"kind", TLedFeed::ResultList, [](TLedSelection &s) { s.DocType = 5; }, true,
         QStringLiteral("暂不支持")},
        {"kind", TLedFeed::ResultRank, [](TLedSelection &s) { s.DocType = 0; }, true,
         QStringLiteral("暂不支持")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TLedSelection s = Chosen();
        c.choose(s);
        // One old row makes the difference between kept and cleared visible.
        rows = QStringList{QStringLiteral("earlier")};
        // The dialogs collect messages over all the cases, so only those added after this count
        // belong to the current one.
        const int shown = int(dialogs.messages().size());
        Run(c.feed, s);
        EXPECT_TRUE(bed.sent().empty());
        // No case may write a page: the file would stay and fail this check for the following
        // cases too.
        EXPECT_FALSE(PageWritten());
        EXPECT_EQ(rows.isEmpty(), c.rowsCleared);
        EXPECT_EQ(dialogs.messages().mid(shown),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// Goes through the panel as the form uses it: opening the page, a feed button before and after the
// sources are set, the size fields, and the choice of the text file.
TEST_F(LedFeeds, PanelButtonsAndSettingsStrip) {
    platform::ScriptedDialogs dialogs;
    // The bench gives up the Led here, so it will not delete it as well as the panel. bench.Led is
    // null from now on; Run() and PageWritten() would dereference it, so this test works with the
    // plain pointer.
    auto *led = bench.Led.release();
    TLedPanel panel(nullptr, led);
    // Must come before the checks: it shows the current text file in the label and sets the
    // on-site font and size.
    panel.PrepareOnSitePage();
    EXPECT_EQ(panel.lbLEDFileName->text(), led->GetTextFileName());
    EXPECT_EQ(led->FontName, QStringLiteral("新宋体"));
    EXPECT_EQ(led->ContentSize, 16);

    // Without the form's sources a click does nothing.
    panel.btnLED_StartList->click();
    EXPECT_TRUE(bed.sent().empty());
    // The button needs both sources, the selection and the client. They are functions, so the
    // panel asks for them at the click and gets the selection of that moment.
    panel.SetSelectionSource(Chosen);
    panel.SetQueryClient([this] { return &bed.client(); });
    Answer("get_event_startlist",
           R"([{"laneno":"1","athletenumbers":"1001","athletenames":"张三","delegation":"一中"}])");
    panel.btnLED_StartList->click();
    // The panel keeps its own rows; the fixture's rows are not touched here.
    EXPECT_EQ(panel.LedRows, QStringList{QStringLiteral("1|1001|张三|一中")});
    EXPECT_TRUE(QFile::exists(led->GetTextFileName()));
    EXPECT_FALSE(panel.btnLED_EventInfo->isEnabled());

    // The order of these cases matters. The first sets 320 by 160, with the blanks around the
    // width ignored, and the others must leave that size alone. An empty field does nothing and
    // gives no message; "1OO", written with letters, and 0 are refused with the bad text quoted.
    const struct {
        QString width, height;
        QSize screen;
        QString message;
    } sizes[] = {
        {QStringLiteral(" 320 "), QStringLiteral("160"), {320, 160}, {}},
        {QString(), QStringLiteral("100"), {320, 160}, {}},
        {QStringLiteral("200"),
         QStringLiteral("1OO"),
         {320, 160},
         QStringLiteral("“1OO”不是有效的大屏尺寸，请输入正整数！")},
        {QStringLiteral("0"),
         QStringLiteral("100"),
         {320, 160},
         QStringLiteral("“0”不是有效的大屏尺寸，请输入正整数！")},
    };
    for (const auto &c : sizes) {
        SCOPED_TRACE(c.height.toStdString());
        const int shown = int(dialogs.messages().size());
        panel.edtLEDWidth->setText(c.width);
        panel.edtLEDHeight->setText(c.height);
        panel.btnSetLEDSize->click();
        EXPECT_EQ(QSize(led->ScreenWidth, led->ScreenHeight), c.screen);
        // The fields are emptied only after a size was taken. After a refusal the text stays, so
        // the user can correct it.
        const bool applied = c.message.isEmpty() && !c.width.isEmpty();
        EXPECT_EQ(panel.edtLEDHeight->text().isEmpty(), applied);
        EXPECT_EQ(dialogs.messages().mid(shown),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    // The accepted size was also saved to the settings file, and the refused ones did not
    // overwrite it.
    EXPECT_EQ(ReadLedSettings(led->SettingsFile, led->SettingsSection).ledh, 160);

    const QString chosen = QDir(bench.Start()).filePath(QStringLiteral("大屏.txt"));
    bench.WriteFile(chosen, {});
    // Queues one answer. The first double click uses it up, so the second finds none and counts as
    // cancelled, which must leave the file name as it is.
    dialogs.nextAnswer(chosen);
    panel.lbLEDFileNameDblClick();
    EXPECT_EQ(panel.lbLEDFileName->text(), chosen);
    EXPECT_EQ(led->GetTextFileName(), chosen);
    // Stops the test if no dialog was opened, since last() needs an entry.
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("TXT文件 (*.txt)"));
    panel.lbLEDFileNameDblClick(); // cancelled
    EXPECT_EQ(led->GetTextFileName(), chosen);
}
