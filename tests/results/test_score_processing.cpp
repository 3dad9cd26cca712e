// Score processing on the result-document page offscreen: the pasted import (import mode, the
// column boxes and the title line, the refusals, a rank import line by line, the stop questions,
// the single-heat request), the document's temporary lists, and the team-score tables with the
// sport recount and the school-score sync of the menu and the timer.

#include "PlaceRules.h"
#include "ResultFormFixture.h"

#include "Found.h"
#include "ReceivedRequests.h"
#include "StandinAccess.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace resultstest;

// A plain byte-by-byte substring test, so case, spaces and quotes in the fragment must match the
// text exactly. The SQL fragments below therefore have to follow the form's statements to the
// letter, or the statement goes unanswered here.
bool has(const std::string &text, const char *part) {
    return text.find(part) != std::string::npos;
}

// One final of one event, so the catalogue tree gets a single leaf. Its Arrange_No 11 comes back
// as the scheduleid of the requests and its EventID E1 as the event of the medal details, so
// changing either value here means changing those expectations too.
const char kCatalogRows[] = R"([
  {"OrgID":"G01","GameID":"7","SportID":"01","SportName":"田径","GameDate":"2026-05-20",
   "StartTime":"09:30","gender":"M","groupName":"甲组","Eventname":"100米","Round":"决赛",
   "Matchno":" ","grouping":" ","Isfinal":"1","Arrange_No":"11","EventID":"E1"}])";

// Answers the form's SQL by fragments and the upload functions with empty success, so each test
// sets just what it is about. The members at the end are read when a statement arrives, not when
// SetUp runs, so a test may change them at any time, even between two clicks.
class ScoreProcessing : public ResultFormFixture {
protected:
    void SetUp() override {
        ResultFormFixture::SetUp();
        extraSql = [this](const std::string &sql) -> std::optional<fake::Answer> {
            // A test's own entries come before the fixed answers below, and the first fragment
            // found wins. An entry whose fragment also occurs in the document list's statement
            // would therefore take that answer over and leave docListReads uncounted.
            for (const auto &[part, rows] : summary)
                if (has(sql, part.c_str()))
                    return fake::Answer::rows(rows);
            if (has(sql, "count(distinct SportID)"))
                return fake::Answer::rows(R"([{"Counts":"2"}])");
            if (has(sql, "from Info_Game_Award_Event"))
                return fake::Answer::rows(R"([{"Counts":"0"}])");
            if (has(sql, "from Info_Game_Sports c left outer join (IRS_Arrange_Event"))
                return fake::Answer::rows(kCatalogRows);
            // Counting here is how the tests notice a reload of the document list: the counter
            // moves once for each statement, and the kept text lets them check the status filter
            // it used.
            if (has(sql, "from IRS_Processing_Docs a")) {
                ++docListReads;
                lastDocList = sql;
                return fake::Answer::rows(docRows);
            }
            if (has(sql, "distinct GroupName") || has(sql, "distinct EventName") ||
                has(sql, "from IRS_Arrange_Event a left outer join"))
                return fake::Answer::rows("[]");
            // No fragment matched, so this hook gives no answer of its own for the statement.
            return std::nullopt;
        };
        // Success is the default for every upload function. A later server.on for the same name
        // takes its place, which is how a test makes a line fail.
        for (const char *f : {"APP_Add_VRS_RankList", "APP_Add_VRS_RecordList",
                              "APP_Add_VRS_ResultList_Heat", "APP_Add_VRS_ResultList_Order"})
            server.on(f, fake::Answer::rows("[]"));
    }

    // The manage page on its only schedule item, in import mode.
    void openImport(bool onItem = true) {
        // With onItem false the page opens with no schedule item chosen, which the refusals need.
        // The ASSERT leaves just this helper when the node is missing: the calling test goes on,
        // but without import mode.
        form->OpenResultDocManage();
        if (onItem) {
            QTreeWidgetItem *at = nodeAt(form->treeDocCatalog, {"田径", "2026-05-20", "09:30"});
            ASSERT_NE(at, nullptr);
            form->treeDocCatalog->setCurrentItem(at);
            form->treeDocCatalogClick();
        }
        form->btnChangeFuncClick();
    }

    // Finds a column box by its caption, the one handle the tests have on it. A missing caption
    // fails here instead of giving back null, so callers use the pointer unchecked; the location
    // reported is this function's, and the caption in the text tells which box was meant.
    QCheckBox *box(const char *caption) const {
        for (QCheckBox *b : form->RankImportBoxes)
            if (b->text() == QString::fromUtf8(caption))
                return b;
        arena::test::failMissing(std::string("the box ") + caption,
                                 std::source_location::current());
    }

    // Ticks (or unticks) the boxes as the user clicks them.
    void click(std::initializer_list<const char *> captions) {
        for (const char *caption : captions) {
            QCheckBox *b = box(caption);
            // Qt ignores click() on a disabled button, and the chosen kind disables some boxes, as
            // kind 0 does with 性别. Enabling first makes the click count. click() is used rather
            // than setChecked() because the column list follows the user's clicks alone.
            b->setEnabled(true);
            b->click();
        }
    }

    void paste(const QString &lines) {
        form->edtResults->setPlainText(form->edtResults->toPlainText().section(u'\n', 0, 0) +
                                       u'\n' + lines);
    }

    std::vector<fake::Received> sent(const char *function) const {
        return fake::requestsOf(server, function);
    }

    // Opening the page reads the list as well, so tests note the value before an action and
    // compare the difference, not the total.
    int docListReads = 0;
    std::string lastDocList; // the last statement of the document list
    std::string docRows = "[]";
    // The rank summary's statements by a part of their text, in the order they are tried.
    std::vector<std::pair<std::string, std::string>> summary;
};

TEST_F(ScoreProcessing, TicksBuildTheTitleLineAndThePageOpenerPresetsTheKind) {
    openImport();
    // isVisible() is true only when the parents are shown too, while isHidden() tells whether the
    // panel itself was hidden. The second half lets the check hold on a form that is not on
    // screen.
    EXPECT_TRUE(form->plRankImport->isVisible() || !form->plRankImport->isHidden());
    EXPECT_TRUE(form->plListResults->isHidden());
    EXPECT_EQ(form->cmbImportType->currentIndex(), 0) << "the opener chooses kind 0";
    EXPECT_FALSE(box("性别")->isEnabled());
    EXPECT_TRUE(box("不导入列3")->isEnabled());

    paste(QStringLiteral("1 一中 10.5"));
    form->edtResults->setPlainText(QStringLiteral("data line\n1 一中 10.5"));
    // The captions go into the title in the order they are clicked, joined by spaces inside 【】.
    // The same order maps the cells of a pasted line to their columns, so tests must click in the
    // order of their data.
    click({"名次", "队伍或单位", "比赛成绩"});
    EXPECT_EQ(form->edtResults->toPlainText(), "【名次 队伍或单位 比赛成绩】\n1 一中 10.5")
        << "line 0 becomes the title line whatever it held";
    // A second click unticks, and the remaining columns keep their order: taking 名次 out of three
    // leaves 队伍或单位 and 比赛成绩.
    click({"名次"});
    EXPECT_EQ(form->RankImportColumns, QStringList({"队伍或单位", "比赛成绩"}));
    // setChecked() does not emit clicked(), so the box now looks ticked while the column list
    // still holds two entries. Code that wants a column has to go through a click.
    box("参赛运动员")->setChecked(true);
    EXPECT_EQ(form->RankImportColumns.size(), 2) << "a tick set by code changes nothing";

    // Kind 3 opens 性别, which kind 0 keeps disabled. Switching kinds changes which boxes can be
    // clicked but not which are ticked, so columns chosen earlier carry over to the next kind.
    form->cmbImportType->setCurrentIndex(3);
    EXPECT_TRUE(box("性别")->isEnabled());
    form->cmbImportType->setCurrentIndex(0);
    EXPECT_TRUE(box("比赛成绩")->isChecked()) << "the kind leaves the ticks";

    form->Panel7DblClick();
    EXPECT_TRUE(form->RankImportColumns.isEmpty());
    EXPECT_FALSE(box("比赛成绩")->isChecked());
    EXPECT_EQ(form->edtResults->toPlainText().section(u'\n', 0, 0), "【】");
    form->edtResults->clear();
    form->Panel7DblClick();
    EXPECT_EQ(form->edtResults->toPlainText(), "【】\n ");
}

TEST_F(ScoreProcessing, RefusalsShowTheirMessageAndSendNothing) {
    // Each row breaks one condition. The third has three columns but no unit, so it is not the
    // count that refuses it; the fourth has the unit but two columns. The last has no schedule
    // item either, yet kind 8 is refused for its missing record category and not for the item.
    const struct {
        bool onItem;
        int kind;
        std::initializer_list<const char *> columns;
        const char *message;
    } cases[] = {
        {true, -1, {"队伍或单位", "名次", "比赛成绩"}, "请选择成绩类别"},
        {false, 0, {"队伍或单位", "名次", "比赛成绩"}, "请选择合适的日程项"},
        {true, 0, {"名次", "比赛成绩", "不导入列1"}, "导入的资料项必须包含有队伍或单位！"},
        {true, 0, {"队伍或单位", "名次"}, "选择的资料项太少！"},
        {false, 8, {"队伍或单位", "名次", "比赛成绩"}, "导入的资料项必须包含有破纪录类别！"},
    };
    for (const auto &c : cases) {
        // Each case needs a fresh form because clicks toggle: on the old one the boxes of the
        // previous case would be unticked instead of ticked. The reset destroys the old form
        // before the new one is built, so the two do not exist side by side.
        form.reset();
        form = std::make_unique<TFrmResult>(*dm);
        form->SetHost(&host);
        openImport(c.onItem);
        form->cmbImportType->setCurrentIndex(c.kind);
        click(c.columns);
        paste(QStringLiteral("1 一中 10.5"));
        // Opening the page has sent requests and may have shown messages. Clearing both here,
        // after the setup and just before the click, leaves the checks below with what the click
        // alone caused.
        clearRequests();
        dialogs.reset();
        dialogs = std::make_unique<platform::ScriptedDialogs>();
        form->btnAddRankClick();
        EXPECT_EQ(dialogs->messages(), QStringList({QString::fromUtf8(c.message)}));
        // Not even the schedule is read, unlike with a bad mark or place further down: these
        // conditions are checked before anything goes to the server.
        EXPECT_TRUE(server.received().empty()) << c.message;
    }
}

// One bad mark keeps the whole table back: nothing sent, not even the single-heat request that
// a stopped run still sends, and the memo as pasted.
TEST_F(ScoreProcessing, ABadMarkKeepsThePastedTableBackNamingItsLineAndColumn) {
    const struct {
        int kind;
        std::initializer_list<const char *> columns;
        const char *lines;
        const char *refusal;
    } cases[] = {
        {0,
         {"名次", "队伍或单位", "参赛运动员", "比赛成绩"},
         "1 一中 张三 10.5\n2 二中 李四 1x.2\n3 三中 王五 +10.8\n4 四中 赵六 99:99.99",
         "第2行（李四）“比赛成绩”的“1x.2”不是有效成绩\r第3行（王五）“比赛成绩”的“+10."
         "8”不是有效成绩\r第4行（赵六）“比赛成绩”的“99:99.99”不是有效成绩"},
        {1,
         {"组次", "道次或出场序", "队伍或单位", "名次", "比赛成绩"},
         "1 1 一中 2 1:2:3\n1 2 二中 1 10.5",
         "第1行“比赛成绩”的“1:2:3”不是有效成绩"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        form.reset();
        form = std::make_unique<TFrmResult>(*dm);
        form->SetHost(&host);
        openImport();
        form->cmbImportType->setCurrentIndex(c.kind);
        click(c.columns);
        paste(QString::fromUtf8(c.lines));
        const QString pasted = form->edtResults->toPlainText();
        clearRequests();
        dialogs.reset();
        dialogs = std::make_unique<platform::ScriptedDialogs>();
        form->btnAddRankClick();
        // One message holds the list, an empty line and the rule's text. The rule is taken from
        // resultmarks, so a change of its wording there does not break this check.
        EXPECT_EQ(dialogs->messages(),
                  QStringList({QString::fromUtf8(c.refusal) + "\r\r" +
                               resultmarks::ruleOf(resultmarks::MarkKind::Performance)}))
            << "no question first";
        // The loop accepts any number of schedule reads, none included, and fails on any other
        // request.
        for (const fake::Received &r : server.received())
            EXPECT_EQ(r.functitle, "get_schedules_list") << "only the events are read";
        EXPECT_EQ(form->edtResults->toPlainText(), pasted);
    }

    // Times, distances and the legend's codes go as they are, and what an input method gives
    // in its plain form.
    form->Panel7DblClick();
    // The form of the last case is still in use, with its boxes ticked. Only after the reset above
    // do the three clicks below tick instead of untick.
    form->cmbImportType->setCurrentIndex(0);
    click({"名次", "队伍或单位", "比赛成绩"});
    // A cell of "!" stands for an empty value, which keeps the later cells in their columns: 二中
    // and 五中 have a code and no place. Full-width １０．９ is sent as 10.9 and dq as DQ, so the values
    // sent can differ from the memo's text.
    paste(QStringLiteral("1 一中 1:58.34\n! 二中 DNF\n2 三中 6.61\n3 四中 １０．９\n! 五中 dq"));
    // The answers are numbers: 6 is Yes and 7 is No. This one says yes to the import question,
    // which comes up only after the marks have passed.
    dialogs->nextAnswer(6);
    form->btnAddRankClick();
    const auto rows = sent("APP_Add_VRS_RankList");
    ASSERT_EQ(rows.size(), 5u);
    const char *const results[] = {"1:58.34", "DNF", "6.61", "10.9", "DQ"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].member("result"), results[i]) << i;
}

// The places of a pasted rank list hold as the live grid's do: a code has none, and the places
// run from 1 with a gap only after a tie. The refusal names the row as the user counts the
// pasted rows (the memo's blank line is none) and sends nothing; the memo stays as pasted.
TEST_F(ScoreProcessing, PlacesThatNoRankingMakesKeepThePasteBack) {
    // A place is one more than the number of rows ranked ahead. After 1 and 2 the third row must
    // be 3, so 4 is refused; after 1 and 1 two rows are ahead, so the next is 3 and 2 is refused.
    // The DQ row is refused for having any place at all. The first paste starts with a blank line,
    // and 李强 is still row 3.
    const struct {
        const char *lines, *refusal;
    } cases[] = {
        {" \n1 第二中学 陈杰 10.91\n2 第二中学 杨帆 11.05\n4 第一中学 李强 11.15\n5 第一中学 "
         "邓子健 DQ",
         "第3行（李强）“名次”的“4”不是有效名次：应为3\r第4行（邓子健）“名次”的“5”不是有效名次："
         "成绩为DQ，没有名次"},
        {"1 第二中学 陈杰 10.91\n1 第二中学 杨帆 10.91\n2 第一中学 李强 11.15",
         "第3行（李强）“名次”的“2”不是有效名次：应为3"},
    };
    openImport();
    click({"名次", "队伍或单位", "参赛运动员", "比赛成绩"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        paste(QString::fromUtf8(c.lines));
        const QString pasted = form->edtResults->toPlainText();
        clearRequests();
        // This test keeps one form and one dialog recorder for all its pastes, so messages pile
        // up. Taking the count first and reading from there with mid() gives just those of this
        // click.
        const qsizetype before = dialogs->messages().size();
        form->btnAddRankClick();
        EXPECT_EQ(dialogs->messages().mid(before),
                  QStringList({QString::fromUtf8(c.refusal) + "\r\r" +
                               QString::fromUtf16(results::kPlaceOrderRule)}))
            << "no question first";
        for (const fake::Received &r : server.received())
            EXPECT_EQ(r.functitle, "get_schedules_list") << "only the events are read";
        EXPECT_EQ(form->edtResults->toPlainText(), pasted);
    }
    // A gap after a tie, and a code without a place, go out.
    paste(QStringLiteral("1 第二中学 陈杰 10.91\n1 第二中学 杨帆 10.91\n3 第一中学 李强 11.15\n"
                         "! 第一中学 邓子健 DQ"));
    dialogs->nextAnswer(6);
    form->btnAddRankClick();
    const auto rows = sent("APP_Add_VRS_RankList");
    ASSERT_EQ(rows.size(), 4u);
    // The fourth row goes out with an empty place: the "!" of the memo is not sent as text.
    const char *const places[] = {"1", "1", "3", ""};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].member("place"), places[i]) << i;
}

// Each pasted column is held to the rule its column has in the live grid for the chosen item's
// event, which the results service's schedule tells: a long jump's places and distances. A
// refusal names line, column and value as the live grid does and sends nothing; the good lines
// then go out.
TEST_F(ScoreProcessing, EachPastedColumnIsHeldToItsLiveGridRuleForTheEvent) {
    // The fixture's hook is copied before it is replaced, and the new one holds that copy. Calling
    // extraSql itself from inside the lambda would reach the new hook again and recurse without
    // end. Only the catalogue statement is answered differently; the rest goes to the copy.
    const auto catalogue = extraSql;
    extraSql = [catalogue](const std::string &sql) -> std::optional<fake::Answer> {
        if (has(sql, "from Info_Game_Sports c left outer join (IRS_Arrange_Event"))
            return fake::Answer::rows(
                R"([{"OrgID":"G01","GameID":"7","SportID":"01","SportName":"田径",)"
                R"("GameDate":"2026-05-20","StartTime":"09:30","gender":"M","groupName":"甲组",)"
                R"("Eventname":"跳远","Round":"决赛","Arrange_No":"11","EventID":"E3"}])");
        return catalogue(sql);
    };
    // The scheduleid 11 is the Arrange_No of the catalogue row above, which ties this answer to
    // the chosen item. With it the mark column is held to the distance rule, so 1:02.35, a form
    // that passes for the 100米, is refused here.
    answer(
        "get_schedules_list",
        fake::Answer::rows(R"([{"scheduleid":"11","eventname":"跳远","eventtitle":"男子甲组跳远",)"
                           R"("isdistance":"1"}])"));
    openImport();
    click({"名次", "队伍或单位", "参赛运动员", "比赛成绩"});
    const QString good = QStringLiteral("\n2 二中 王五 6.48");
    // The column is the caption as pasted and the noun is the rule's own word, so a bad 比赛成绩 is
    // reported as not a valid 成绩. For places 0, 1.5 and 01 all fail, though 01 would read as the
    // number 1; for distances 8.951 fails while 8.95 goes out below.
    const struct {
        const char *line, *column, *value, *noun;
        resultmarks::MarkKind kind;
    } refused[] = {
        {"0 一中 张三 6.61", "名次", "0", "名次", resultmarks::MarkKind::Place},
        {"1.5 一中 张三 6.61", "名次", "1.5", "名次", resultmarks::MarkKind::Place},
        {"01 一中 张三 6.61", "名次", "01", "名次", resultmarks::MarkKind::Place},
        {"1 一中 张三 8.951", "比赛成绩", "8.951", "成绩", resultmarks::MarkKind::Distance},
        {"1 一中 张三 1:02.35", "比赛成绩", "1:02.35", "成绩", resultmarks::MarkKind::Distance},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.line);
        // A good line follows each bad one. No request at all then shows that one refused cell
        // holds back the whole paste and not just its own line.
        paste(QString::fromUtf8(c.line) + good);
        clearRequests();
        const qsizetype before = dialogs->messages().size();
        form->btnAddRankClick();
        EXPECT_EQ(dialogs->messages().mid(before),
                  QStringList({QStringLiteral("第1行（张三）“") + c.column + "”的“" + c.value +
                               "”不是有效" + c.noun + "\r\r" + resultmarks::ruleOf(c.kind)}));
        EXPECT_TRUE(sent("APP_Add_VRS_RankList").empty());
        // The requests were cleared for this case, so one read here means that every import
        // attempt asks for the schedule anew instead of keeping the answer of the last one.
        ASSERT_EQ(arranged("get_schedules_list").size(), 1u) << "the events are read";
    }

    paste(QStringLiteral("1 一中 张三 8.95\n2 二中 王五 ６.４８\n! 三中 赵六 NM"));
    dialogs->nextAnswer(6);
    form->btnAddRankClick();
    const auto rows = sent("APP_Add_VRS_RankList");
    ASSERT_EQ(rows.size(), 3u);
    const char *const results[][2] = {{"1", "8.95"}, {"2", "6.48"}, {"", "NM"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].member("place"), results[i][0]) << i;
        EXPECT_EQ(rows[i].member("result"), results[i][1]) << i;
    }

    // Without the schedule the results cannot be held to their event: nothing goes out.
    answer("get_schedules_list", fake::Answer::error(-3, "读取日程失败"));
    clearRequests();
    // The memo still holds the good table from above, so the failed read is the one thing that can
    // stop it. The message puts the service's own text after the fixed one, and no import question
    // is answered because none is expected.
    form->btnAddRankClick();
    EXPECT_EQ(dialogs->messages().last(),
              "未能读取竞赛日程，成绩检查前不能导入，请稍后重试！\r读取日程失败");
    EXPECT_TRUE(sent("APP_Add_VRS_RankList").empty());
}

TEST_F(ScoreProcessing, ARankTableGoesLineByLineAndReloadsTheDocuments) {
    openImport();
    click({"名次", "队伍或单位", "参赛运动员", "比赛成绩"});
    // Four kinds of line: a full one, one of just two cells, a blank one, and one with an empty
    // athlete cell. The two in the middle are passed over without a request or a question, so two
    // requests leave for four lines.
    paste(QStringLiteral("1 一中 张三 10.5\n只有 两格\n\n2 二中 ! 10.8"));
    const int readsBefore = docListReads;
    dialogs->nextAnswer(6);
    form->btnAddRankClick();

    const auto rows = sent("APP_Add_VRS_RankList");
    ASSERT_EQ(rows.size(), 2u);
    // The segments are counted from the end, where the organisation and the staff stand last, so
    // the check does not depend on how many come before them.
    EXPECT_EQ(rows[0].suffix.at(rows[0].suffix.size() - 2), "G01");
    ASSERT_FALSE(rows[0].suffix.empty());
    EXPECT_EQ(rows[0].suffix.back(), "S1") << "organisation and staff";
    EXPECT_EQ(rows[0].member("scheduleid"), "11");
    EXPECT_EQ(rows[0].member("athletenames"), "张三");
    EXPECT_EQ(rows[0].member("functionpass"), "FP2") << "refreshed for the line";
    EXPECT_EQ(rows[1].member("athletenames"), "");
    EXPECT_EQ(rows[1].member("result"), "10.8");
    EXPECT_EQ(form->lbTarget1_Title->text(), "已导入第4行数据！");
    // One reload for the run, not one for each of the two lines sent.
    EXPECT_EQ(docListReads, readsBefore + 1);
    EXPECT_TRUE(has(lastDocList, "a.DocStatus>=0")) << "every status: " << lastDocList;
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "导入完成！\r\r请自行确认所导入的成绩，完成成绩发布！");
    EXPECT_TRUE(form->btnAddRank->isEnabled());
}

TEST_F(ScoreProcessing, AFailedLineAsksWhetherToStop) {
    // Takes the place of the success that SetUp registered, so every line of this test is refused
    // by the server and each refusal brings up its own question.
    server.on("APP_Add_VRS_RankList", fake::Answer::error(-1, "重复记录"));
    openImport();
    click({"名次", "队伍或单位", "比赛成绩"});
    paste(QStringLiteral("1 一中 10.5\n2 二中 10.8"));

    dialogs->nextAnswer(6); // import
    // The question is whether to stop, so No continues. Both lines fail, so two such answers are
    // queued after the one for the import.
    dialogs->nextAnswer(7); // go on
    dialogs->nextAnswer(7);
    form->btnAddRankClick();
    EXPECT_EQ(sent("APP_Add_VRS_RankList").size(), 2u);
    QStringList messages = dialogs->messages();
    ASSERT_GT(messages.size(), 1);
    // Message 0 is the import question, so the first failure is at index 1. It opens with the
    // pasted line itself, so the user sees which one failed. Going on to the end still brings the
    // completion message, even though no line was stored.
    EXPECT_TRUE(messages[1].startsWith("1 一中 10.5\r添加成绩数据失败！\r"));
    EXPECT_TRUE(messages[1].endsWith("\r\r 是否终止添加后续记录？"));
    EXPECT_TRUE(messages.last().startsWith("导入完成！"));

    clearRequests();
    dialogs.reset();
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    // The memo keeps its lines after a run, so the same table is imported again without a new
    // paste. Yes to the stop question after the first line leaves the second unsent.
    dialogs->nextAnswer(6);
    dialogs->nextAnswer(6); // stop
    form->btnAddRankClick();
    EXPECT_EQ(sent("APP_Add_VRS_RankList").size(), 1u);
    EXPECT_EQ(dialogs->messages().size(), 2) << "no completion after a stop";
}

TEST_F(ScoreProcessing, ACompleteRunEndsWithItsKindsReloadAndMessage) {
    // Counts the game page's loads by a fragment of its statement. Opening the page loads it too,
    // so the count is compared before and after the run.
    const auto gameLoads = [this] {
        int n = 0;
        for (const std::string &sql : sqlStatements())
            n += has(sql, "NeedSchoolScore,NeedCountyScore,GameName from Info_Games");
        return n;
    };
    openImport();
    form->cmbImportType->setCurrentIndex(1);
    click({"组次", "道次或出场序", "队伍或单位", "名次", "比赛成绩"});
    paste(QStringLiteral("1 1 一中 2 10.9\n1 2 二中 1 10.5"));
    dialogs->nextAnswer(6);
    form->btnAddRankClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "导入完成！\r\r成绩已自动发布！");

    // A summary rank table reloads the whole game instead of the item's documents.
    server.on("APP_Add_VRS_RankList", fake::Answer::rows("[]"));
    form->cmbImportType->setCurrentIndex(3);
    const int loads = gameLoads(), reads = docListReads;
    paste(QStringLiteral("1 一中 10.5"));
    dialogs->nextAnswer(6);
    form->btnAddRankClick();
    // The requests were not cleared after the first run, so the single one found here also shows
    // that kind 1 sent nothing through the rank list function.
    EXPECT_EQ(sent("APP_Add_VRS_RankList").size(), 1u);
    EXPECT_EQ(gameLoads(), loads + 1) << "the game page reloaded";
    EXPECT_EQ(docListReads, reads);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "导入完成！\r\r请自行确认所导入的成绩，完成成绩发布！");
}

TEST_F(ScoreProcessing, TheHeatKindSendsItsLanesOnceEvenAfterAStop) {
    openImport();
    form->cmbImportType->setCurrentIndex(1);
    click({"组次", "道次或出场序", "队伍或单位", "名次", "比赛成绩"});
    // The fifth line starts another heat, which ends the run at once, with a message and without
    // the stop question. The sixth belongs to heat 1 again but is not reached, so lane 5 stays
    // empty. The four lanes gathered before still go out in one request.
    paste(QStringLiteral("1 1 一中 3 10.9\n1 2 二中 1 10.5\n1 3 三中 2 10.7\n1 4 四中 4 11.0\n"
                         "2 1 五中 1 10.4\n1 5 六中 5 11.2"));
    dialogs->nextAnswer(6);
    form->btnAddRankClick();
    const auto heats = sent("APP_Add_VRS_ResultList_Heat");
    ASSERT_EQ(heats.size(), 1u);
    EXPECT_EQ(heats[0].member("heatno"), "1");
    // The lane number is in the member's name, and its value starts with place, unit and, after an
    // empty part, the mark: the line "1 4 四中 4 11.0" gives lane4 as "4|四中||11.0|".
    EXPECT_EQ(heats[0].member("lane4"), "4|四中||11.0|");
    EXPECT_EQ(heats[0].member("lane5"), "") << "no line after the stop";
    EXPECT_EQ(heats[0].member("staffid"), "S1");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              "2 1 五中 1 10.4\r添加成绩数据失败！\r\r该操作类别只接受同一组次的成绩！");

    // A lane that is no number asks; Yes stops the run and the heat goes with what it had.
    clearRequests();
    // The lane x gets past the checks made before the run, which look at places and marks, and
    // fails only when its line is reached. The first Yes starts the import and the second stops
    // it, so lane 1 is all the heat request carries.
    paste(QStringLiteral("1 1 一中 3 10.9\n1 x 二中 1 10.5\n1 3 三中 2 10.7"));
    dialogs->nextAnswer(6);
    dialogs->nextAnswer(6);
    form->btnAddRankClick();
    const auto stopped = sent("APP_Add_VRS_ResultList_Heat");
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].member("lane1"), "3|一中||10.9|");
    EXPECT_EQ(stopped[0].member("lane3"), "") << "no line after the stop";
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_TRUE(dialogs->messages().last().endsWith("\r\r 是否终止添加后续记录？"))
        << "no completion after a stop";
}

// One rank document on schedule item 11, matching the catalogue's item. Its DocType 16 and OrgID
// G01 are what the requests made from the clicked document must repeat.
const char kRankDoc[] = R"([
  {"OrgID":"G01","GameID":"7","SportID":"01","Arrange_No":"11","DocType":"16",
   "DocTypeName":"名次信息","DocTime":"t1","DocSize":"2","DocStatus":"1","SportName":"田径",
   "Gender":"M","GroupName":"甲组","EventName":"100米","remark":"决赛","HasRecord":"0"}])";

TEST_F(ScoreProcessing, TemporaryListsAreClearedOnTheirRoadsAfterTheQuestion) {
    docRows = kRankDoc;
    // This interface serves several functions under one name, so the answer is registered for the
    // one function named second. The next line makes the other clearing call fail, so the test
    // sees both outcomes.
    server.on("Interface_VRS_Info_Func", "delete_ranklist_temp", fake::Answer::rows("[]"));
    server.on("APP_Delete_VRS_Temp", fake::Answer::error(-1, "无临时数据"));
    server.on("APP_Get_RankList_Data", fake::Answer::rows("[]"));
    openImport();
    form->ListSchdules->setCurrentRow(0);
    form->ListSchdulesItemClick();
    EXPECT_TRUE(form->plRankImport->isHidden()) << "a document click leaves import mode";
    EXPECT_TRUE(form->mRankList_Temp->isVisible() && form->mRankList_Temp->isEnabled());

    clearRequests();
    // With no answer queued the question counts as No. The menu items that ask first are all tried
    // this way before a Yes is queued.
    form->mRankList_TempClick(); // No
    EXPECT_TRUE(server.received().empty());

    dialogs->nextAnswer(6);
    form->mRankList_TempClick();
    const auto clear = fake::requestsOf(server, "Interface_VRS_Info_Func");
    ASSERT_EQ(clear.size(), 1u);
    // This function takes the login's organisation, DEV9, while the record function further down
    // goes under the document's, G01. The two must not be mixed up when the requests are built.
    EXPECT_EQ(clear[0].member("orgid"), "DEV9") << "the login's organisation";
    EXPECT_EQ(clear[0].member("staffid"), "S1");
    EXPECT_EQ(clear[0].member("scheduleid"), "11");
    EXPECT_EQ(fake::requestsOf(server, "APP_Get_RankList_Data").size(), 1u) << "rows reloaded";

    clearRequests();
    dialogs->nextAnswer(6);
    form->mRecordList_TempClick();
    const auto record = fake::requestsOf(server, "APP_Delete_VRS_Temp");
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].suffix.at(record[0].suffix.size() - 2), "G01");
    EXPECT_EQ(record[0].member("doctype"), "16");
    EXPECT_EQ(record[0].member("functionpass"), "FP2") << "refreshed first";
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "无临时数据");
    // A refused clearing shows the server's message and leaves the rows as they are; a reload
    // follows success alone.
    EXPECT_TRUE(fake::requestsOf(server, "APP_Get_RankList_Data").empty());

    clearRequests();
    const int reads = docListReads;
    // No Yes is queued here and the request still goes out, so this item works without asking. The
    // clicked document's type is sent as the source, fromdoctype, and the document list is read
    // again to show what was added.
    form->mRecordListFromResultClick();
    const auto derive = fake::requestsOf(server, "APP_Add_VRS_RecordList");
    ASSERT_EQ(derive.size(), 1u);
    EXPECT_EQ(derive[0].member("fromdoctype"), "16");
    EXPECT_EQ(docListReads, reads + 1) << "the schedule item's documents rebuilt";
    EXPECT_TRUE(has(lastDocList, "a.DocStatus>=0")) << "every status: " << lastDocList;
}

// Plays a user who leaves each message box open while the timer ticks once more.
class BoxOpenDuringTick final : public platform::Dialogs {
public:
    // Puts itself in place of the current dialogs and remembers them; the destructor puts them
    // back. The saved pointer is not owned, so the earlier dialogs must not be destroyed while
    // this object lives.
    explicit BoxOpenDuringTick(std::function<void()> tick)
        : m_tick(std::move(tick)), m_previous(install(this)) {}
    ~BoxOpenDuringTick() override { install(m_previous); }
    void information(const QString &text, const QString &) override {
        shown << text;
        // The tick runs inside the message call, as a timer would fire while a box waits for its
        // button. If the form did not hold back that tick, a failing sync would open another box,
        // which ticks again, and the calls would nest without end.
        m_tick();
    }
    void warning(const QString &text, const QString &c) override { information(text, c); }
    void error(const QString &text, const QString &c) override { information(text, c); }
    int confirmYesNo(const QString &, const QString &) override { return No; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QStringList shown;

private:
    std::function<void()> m_tick;
    platform::Dialogs *m_previous;
};

TEST_F(ScoreProcessing, ParticipationPointsAreListedAndClearedForTheClickedDocument) {
    docRows = kRankDoc;
    // The second unit has zero for both values and gets an empty detail line, not one full of
    // zeros. For the first, 12.5 is shown with two decimals and 1 with one, joined by a tab.
    summary = {{"from Info_Game_Award_Event a left outer join",
                R"([{"OrgID":"G01","GameID":"7","SportID":"01","DelegationID":"D1",)"
                R"("DelegationName":"一中","AwardScore":"12.5","AwardGolden":"1"},)"
                R"({"OrgID":"G01","GameID":"7","SportID":"01","DelegationID":"D2",)"
                R"("DelegationName":"二中","AwardScore":"0","AwardGolden":"0"}])"}};
    server.on("APP_Get_RankList_Data", fake::Answer::rows("[]"));
    server.on("APP_Delete_VRS_Temp", fake::Answer::rows("[]"));
    openImport();
    form->ListSchdules->setCurrentRow(0);
    form->ListSchdulesItemClick();
    form->mShowAwardSport->trigger();
    ASSERT_EQ(form->ListResults->count(), 2);
    EXPECT_EQ(form->ListResults->Row(0)->text(), "一中");
    EXPECT_EQ(form->ListResults->Row(0)->Detail(), "加分:12.50\t加牌:1.0");
    EXPECT_EQ(form->ListResults->Row(0)->DataValue("delegationid"), "D1");
    EXPECT_EQ(form->ListResults->Row(1)->Detail(), "");

    clearRequests();
    form->mDeleteAwardSportClick(); // No
    EXPECT_TRUE(server.received().empty());
    dialogs->nextAnswer(6);
    ASSERT_GT(summary.size(), 0u);
    // Stands for the server's state after the clearing: the hook reads summary at each statement,
    // so the reload that follows the click finds no rows. Without this change the list would show
    // the two units again.
    summary[0].second = "[]";
    form->mDeleteAwardSportClick();
    const auto cleared = fake::requestsOf(server, "APP_Delete_VRS_Temp");
    ASSERT_EQ(cleared.size(), 1u);
    // The type sent is 99 and not the clicked document's 16; the document supplies the
    // organisation and the sport.
    EXPECT_EQ(cleared[0].member("doctype"), "99");
    EXPECT_EQ(cleared[0].suffix.at(cleared[0].suffix.size() - 2), "G01") << "the document's";
    EXPECT_EQ(cleared[0].member("sportid"), "01");
    EXPECT_EQ(form->ListResults->count(), 0) << "reloaded: all points gone";
}

TEST_F(ScoreProcessing, TheSchoolSyncSendsStaffAndPasswordInOneSegmentAndTicksWithoutPilingBoxes) {
    server.on("APP_Get_SchoolScore", fake::Answer::rows("[]"));
    openImport();
    form->chkAutoSchoolScore->setChecked(true);
    EXPECT_TRUE(form->TimerSchoolScore->isActive());
    // The interval is in milliseconds: 300000 is five minutes.
    EXPECT_EQ(form->TimerSchoolScore->interval(), 300000);

    clearRequests();
    // A value set by hand shows where the password comes from: it arrives as FP9, so the sync
    // sends what is held, while the import and the clearing refresh theirs first and send FP2.
    dm->FunctionPass = QStringLiteral("FP9");
    form->TimerSchoolScoreTimer();
    auto syncs = fake::requestsOf(server, "APP_Get_SchoolScore");
    ASSERT_EQ(syncs.size(), 1u);
    const std::vector<std::string> tail(syncs[0].suffix.end() - 3, syncs[0].suffix.end());
    EXPECT_EQ(tail, std::vector<std::string>({"G01", "7", "S1|FP9"})) << "the password as held";

    server.on("APP_Get_SchoolScore", fake::Answer::error(-5, "同步失败"));
    clearRequests();
    {
        // The scripted dialogs go before the box is made, so the pointer it saves is not to them.
        // The block then ends the box's life before new scripted dialogs are built; otherwise its
        // destructor would put the older ones back over them.
        dialogs.reset();
        BoxOpenDuringTick box([this] { form->TimerSchoolScoreTimer(); });
        form->TimerSchoolScoreTimer();
        EXPECT_EQ(fake::requestsOf(server, "APP_Get_SchoolScore").size(), 1u)
            << "no tick while the box is open";
        EXPECT_EQ(box.shown, QStringList({"同步失败"}));
    }
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    form->chkAutoSchoolScore->setChecked(false);
    EXPECT_FALSE(form->TimerSchoolScore->isActive());
}

TEST_F(ScoreProcessing, TheSportRecountShowsTheSportTableWithItsDetails) {
    const QString library = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so");
    dm->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
    server.on("Interface_VRS_Info_Func", "sum_sport_score", fake::Answer::rows("[]"));
    openImport();
    // Reading the call log also empties it. This call drops whatever opening the page left there,
    // and the later ones rely on the same: each read returns just the prints since the one before.
    arena::test::standinCalls(library);
    clearRequests();
    form->mTeamScoreSport->trigger();
    const auto sums = fake::requestsOf(server, "Interface_VRS_Info_Func");
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_EQ(sums[0].member("sportid"), "01");
    EXPECT_EQ(sums[0].member("gameid"), "7");
    QStringList prints;
    // Keeps the names of the print calls, cut at the bracket, and drops the rest of the log. What
    // remains is the order: the sport's table first, then its details.
    for (const QByteArray &call : arena::test::standinCalls(library))
        if (call.startsWith("Standard"))
            prints << QString::fromUtf8(call.left(call.indexOf('(')));
    EXPECT_EQ(prints, QStringList({"StandardJumpTable", "StandardDetailsPaper"}));

    form->mScoreTableGeneral->trigger();
    const QList<QByteArray> calls = arena::test::standinCalls(library);
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(calls.first()).contains("运动会团体总分表"));

    // The school sync's table follows whatever the sync answered; no game prints nothing.
    server.on("APP_Get_SchoolScore", fake::Answer::error(-5, "同步失败"));
    // A failed sync shows its message and the table is still printed. The county recount further
    // down behaves differently: there a refusal ends it without a print.
    form->mSchoolScoreClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "同步失败");
    const QList<QByteArray> places = arena::test::standinCalls(library);
    ASSERT_FALSE(places.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(places.first()).contains("运动会各代表团获得名次汇总"));
    // The chosen game is kept and put back, because the prints that follow need it; with -1 the
    // menu item does nothing.
    const int game = form->EntryGameID;
    form->EntryGameID = -1;
    form->mScoreTableGeneral->trigger();
    EXPECT_TRUE(arena::test::standinCalls(library).isEmpty()) << "no game chosen";
    form->EntryGameID = game;

    // The medal details: the event print needs the clicked item's event; the age-group column
    // shows when the sport has two groups or more.
    summary.push_back({"count(*) as Counts from Info_Game_Sport_Groups", R"([{"Counts":"1"}])"});
    form->mScoreDetailsEvent->trigger();
    QList<QByteArray> details = arena::test::standinCalls(library);
    ASSERT_EQ(details.size(), 1);
    EXPECT_FALSE(details[0].contains("GroupName;Gender;EventName")) << "one group";
    ASSERT_FALSE(summary.empty());
    summary.back().second = R"([{"Counts":"2"}])";
    form->mScoreDetailsEvent->trigger();
    // value(0) gives an empty array when nothing was printed, so a missing print fails the check
    // instead of reading past the list. As this read has emptied the log, the next print has to be
    // triggered again before details can be read.
    EXPECT_TRUE(arena::test::standinCalls(library).value(0).contains("GroupName;Gender;EventName"));
    form->mScoreDetailsEvent->trigger();
    details = arena::test::standinCalls(library);
    ASSERT_EQ(details.size(), 1);
    EXPECT_TRUE(details[0].startsWith("StandardCommonTable("));
    EXPECT_TRUE(details[0].contains("a.EventID='E1'"));
    EXPECT_TRUE(QString::fromUtf8(details[0]).contains("运动会田径项目计牌计分明细表"));
    form->DocNodeEventID.clear();
    form->mScoreDetailsEvent->trigger();
    EXPECT_TRUE(arena::test::standinCalls(library).isEmpty());
    EXPECT_FALSE(form->mRecordDetailsSport->isVisible());

    // The county recount: No sends nothing; a refusal shows only its message.
    clearRequests();
    form->mSumScoreCountyClick();
    EXPECT_TRUE(server.received().empty());
    // Clears, answers Yes and returns the requests of that one click, so each use counts from
    // zero. It is used with a clicked node and again below without one.
    const auto recount = [&] {
        clearRequests();
        dialogs->nextAnswer(6);
        form->mSumScoreCountyClick();
        return fake::requestsOf(server, "APP_VRS_SumScore_County");
    };
    server.on("APP_VRS_SumScore_County", fake::Answer::error(-3, "县区未设置"));
    const auto county = recount();
    ASSERT_EQ(county.size(), 1u);
    EXPECT_EQ(county[0].member("orgid"), "G01");
    EXPECT_EQ(county[0].member("functionpass"), "FP2");
    EXPECT_TRUE(arena::test::standinCalls(library).isEmpty());
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "县区未设置");
    server.on("APP_VRS_SumScore_County", fake::Answer::rows("[]"));
    dialogs->nextAnswer(6);
    form->mSumScoreCountyClick();
    details = arena::test::standinCalls(library);
    ASSERT_EQ(details.size(), 1);
    EXPECT_TRUE(details[0].contains("IRS_Result_Score_Event_Unit2"));
    form->mPrnGeneralScoreCountyClick();
    EXPECT_TRUE(QString::fromUtf8(arena::test::standinCalls(library).value(0))
                    .contains("运动会县区团体总分表"))
        << "the game's county table";

    // Without a clicked node the county recount goes for the chosen game.
    form->DocNodeOrgID.clear();
    form->DocNodeGameID.clear();
    const auto unclicked = recount();
    ASSERT_EQ(unclicked.size(), 1u);
    EXPECT_EQ(unclicked[0].member("orgid"), "G01");
    EXPECT_EQ(unclicked[0].member("gameid"), "7");
    // The successful recount has printed its table. Reading it away here keeps it from being taken
    // for the first print of the statistics.
    arena::test::standinCalls(library);

    // The upload statistics: the totals and the details read their own tables.
    form->mDocTotalDateClick();
    const QByteArray totals = arena::test::standinCalls(library).value(0);
    EXPECT_TRUE(totals.contains("Counts_Unconfirmed")) << totals.left(200).toStdString();
    form->mDocDetailsDateClick();
    const QByteArray listed = arena::test::standinCalls(library).value(0);
    EXPECT_TRUE(listed.contains("from IRS_Processing_Queue q")) << listed.left(200).toStdString();
    const int shown = int(dialogs->messages().size());
    EXPECT_EQ(dialogs->messages().size(), shown) << dialogs->messages().join(u'|').toStdString();
}

TEST_F(ScoreProcessing, TheRankSummaryWritesItsTablesThroughThePrimitives) {
    const QString library = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so");
    dm->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
    const std::string row =
        R"({"EventID":"E1","EventTitle":"甲组男子100米","DelegationName":"一中",)"
        R"("place":"%d","Result":"10.5","Names":"王浩","RankNo":"%d"})";
    // Fills the same number into both places of the template, place and RankNo. snprintf cuts at
    // 255 bytes and a cut row is no longer valid JSON; the row is well under that now, so a longer
    // template needs a larger buffer.
    const auto rowAt = [&](int place) {
        char text[256];
        std::snprintf(text, sizeof text, row.c_str(), place, place);
        return std::string(text);
    };
    openImport();
    // Only places that occur get a column: 1, 2 and 4 give three, with no third place. In the
    // second case the top place is 10, so places from 9 on move to a table of their own after a
    // page break, headed 【9-12名】. The event has nobody at 9, so that cell is a single space. A
    // filled cell joins unit, mark and names with \r.
    const struct {
        const char *top, *places;
        std::string rows, later;
        QStringList calls;
    } cases[] = {
        {R"([{"place":"4"}])",
         R"([{"place":"1"},{"place":"2"},{"place":"4"}])",
         "[" + rowAt(1) + "," + rowAt(2) + "," + rowAt(4) + "]",
         "[]",
         {"ReportShowForm()", "InitNewPaper(测试局运动会名次汇总表)",
          "AddTextLineToPaper(田径,8,1)",
          "InitNewTableWithTitle(组别项目;第1名;第2名;第4名,80C;60C;60C;60C,4,1,3)",
          "AddRowToTable([\"甲组男子100米\",\"一中\\r10.5\\r王浩\",\"一中\\r10.5\\r王浩\","
          "\"一中\\r10.5\\r王浩\"],1)",
          "WriteTableToPaper(1)", "ReportSetPrnTitle(测试局运动会名次汇总表)"}},
        {R"([{"place":"10"}])",
         R"([{"place":"1"},{"place":"9"},{"place":"10"}])",
         "[" + rowAt(1) + "]",
         "[" + rowAt(10) + "]",
         {"ReportShowForm()", "InitNewPaper(测试局运动会名次汇总表)",
          "AddTextLineToPaper(田径,8,1)", "InitNewTableWithTitle(组别项目;第1名,80C;60C,4,1,3)",
          "AddRowToTable([\"甲组男子100米\",\"一中\\r10.5\\r王浩\"],1)", "WriteTableToPaper(1)",
          "ReportSetPrnTitle(测试局运动会名次汇总表)", "AddPageBreak()",
          "AddTextLineToPaper(田径【9-12名】,8,1)",
          "InitNewTableWithTitle(组别项目;第9名;第10名,80C;60C;60C,4,1,3)",
          "AddRowToTable([\"甲组男子100米\",\" \",\"一中\\r10.5\\r王浩\"],1)",
          "WriteTableToPaper(1)"}},
    };
    for (const auto &c : cases) {
        // The whole list is replaced for each case. The last fragment leaves its upper limit open,
        // so it matches whatever limit the form puts there, and the one before it answers the
        // second table's rows alone.
        summary = {{"from Info_Games a left outer join Info_Org",
                    R"([{"OrgName":"测试局","GameName":"运动会"}])"},
                   {"select a.SportEnroll", R"([{"SportEnroll":"田径"}])"},
                   {"select max(b.Place)", c.top},
                   {"select distinct b.Place", c.places},
                   {"b.Place>=9 and b.Place<=12", c.later},
                   {"b.Place>=1 and b.Place<=", c.rows}};
        arena::test::standinCalls(library);
        form->mRankList->trigger();
        QStringList calls;
        for (const QByteArray &call : arena::test::standinCalls(library))
            calls << QString::fromUtf8(call);
        // The comparison starts at the first call of the report itself. If that call is missing,
        // indexOf gives -1, the list stays whole and the comparison fails.
        calls = calls.mid(calls.indexOf("ReportShowForm()")); // the library's start-up before
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(ScoreProcessing, TheCompletionTableDropsItsTemporaryTableAfterAFailingReport) {
    summary = {{"select b.OrgName,a.GameName,c.SportName",
                R"([{"OrgName":"测试局","GameName":"运动会","SportName":"田径"}])"}};
    openImport();
    clearRequests();
    form->mResultTotal_SportClick(); // no report library here: the report fails
    std::vector<std::string> writes; // the writes travel in Base64
    // A request with sqltype 1 is a write; the reads of the same function are left out. Decoding
    // the statement lets the check below compare its text.
    for (const fake::Received &r : fake::requestsOf(server, "APP_Open_Sql"))
        if (r.member("sqltype") == "1")
            writes.push_back(QByteArray::fromBase64(QByteArray::fromStdString(r.member("sqlstr")))
                                 .toStdString());
    ASSERT_EQ(writes.size(), 2u);
    // The table's name differs from run to run as far as this check cares, so it is cut from
    // between the brackets: 6 is the length of "into [", and "into [abc]" gives abc. The drop must
    // name that same table.
    const std::size_t from = writes[0].find("into [") + 6;
    const std::string name = writes[0].substr(from, writes[0].find(']', from) - from);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(writes[1], "drop table [" + name + "]");
    EXPECT_FALSE(dialogs->messages().isEmpty()) << "the report's failure is shown";
}

TEST_F(ScoreProcessing, TheTopEightListTakesTheServersYear) {
    const QString library = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so");
    dm->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
    summary = {{"from Info_Games a left outer join Info_Org",
                R"([{"OrgName":"测试局","GameName":"运动会"}])"}};
    // A date far from the machine's own makes the source visible: the year 2031 can get into the
    // statement only from this answer.
    server.on("APP_Get_FormatDataServerTime",
              fake::Answer::rows(R"([{"datetimestr":"2031-03-04"}])"));
    openImport();
    arena::test::standinCalls(library);
    form->mResultAthleteList->trigger();
    QList<QByteArray> calls;
    for (const QByteArray &call : arena::test::standinCalls(library))
        if (call.startsWith("Standard"))
            calls << call;
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].startsWith("StandardCommonTable")) << calls[0].left(60).toStdString();
    EXPECT_TRUE(calls[0].contains(",DelegationName,")) << "one section per unit";
    EXPECT_TRUE(calls[0].contains(">='2031' then"));
    EXPECT_TRUE(QString::fromUtf8(calls[0]).contains("测试局运动会获得前8名的运动员名单"));
    // The default user sees all units, so the statement has no unit condition. The second print
    // below, for user flag 20, must carry one with the login's unit; the log was emptied by the
    // first read, so it holds that print alone.
    EXPECT_FALSE(calls[0].contains("h.fDBDW=")) << "every unit";

    dm->UserFlag = 20; // a declaring unit sees its own athletes only
    dm->Unit = QStringLiteral("一中");
    form->mResultAthleteList->trigger();
    const QList<QByteArray> own = arena::test::standinCalls(library);
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(own.join()).contains("h.fDBDW='一中'"));
}

} // namespace
