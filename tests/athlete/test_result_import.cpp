// The game-result import: both layouts as tables of cases, then the import offscreen.
#include "AthleteFixture.h"
#include "Found.h"
#include "GameResultImport.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace athleteform;
using namespace athletetest;

namespace {

// Checks how pasted result lines become entries, then runs the import on the form against a fake
// server. The plain layout has no column titles, so the parser works out each part from its
// position, the number of parts and its text; the column layout follows a list of titles. Parsed
// reduces an entry to the eight fields that the plain cases compare. The form tests queue the
// dialog answers before the click, because the import asks its questions while the click handler
// runs.
struct Parsed {
    QString athlete, gender, group, event, result, place, coach, record;
};

Parsed fields(const GameResultEntry &e) {
    return {e.athlete, e.gender, e.group, e.event, e.result, e.place, e.coach, e.recordType};
}

// The line is streamed into each check because the cases share this helper and the failure
// position alone would not tell them apart.
void expectParsed(const std::optional<GameResultEntry> &e, const Parsed &want, const char *line) {
    // The entry is dereferenced next, so an empty optional has to end the helper here.
    ASSERT_TRUE(e.has_value()) << line;
    const Parsed got = fields(*e);
    EXPECT_EQ(got.athlete, want.athlete) << line;
    EXPECT_EQ(got.gender, want.gender) << line;
    EXPECT_EQ(got.group, want.group) << line;
    EXPECT_EQ(got.event, want.event) << line;
    EXPECT_EQ(got.result, want.result) << line;
    EXPECT_EQ(got.place, want.place) << line;
    EXPECT_EQ(got.coach, want.coach) << line;
    EXPECT_EQ(got.record, want.record) << line;
}

} // namespace

// Five parts may end in result and place or in place and coach: "158 2" gives result 158 and place
// 2, while "12 王教练" gives place 12 and a coach. A lone "!" or "！" fills a position without giving
// a value, but "～" is kept as a result. Group and event may change places, and parts after the
// record are dropped.
TEST(ResultImportPlain, PartsByCountAndText) {
    const struct {
        const char *line;
        Parsed want;
    } cases[] = {
        {"张三 男子甲组 100米 12.5 1", {"张三", "男子", "甲组", "100米", "12.5", "1", "", ""}},
        {"张三\t100米\t女子乙组\t8", {"张三", "女子", "乙组", "100米", "", "8", "", ""}},
        {"张三 甲组 100米 第一名 王教练",
         {"张三", "", "甲组", "100米", "", "第一名", "王教练", ""}},
        {"张三 甲组 100米 3 王教练", {"张三", "", "甲组", "100米", "", "3", "王教练", ""}},
        {"张三 甲组 100米 12 王教练", {"张三", "", "甲组", "100米", "", "12", "王教练", ""}},
        {"张三 甲组 100米 二 王教练", {"张三", "", "甲组", "100米", "", "二", "王教练", ""}},
        {"张三 甲组 跳高 158 2", {"张三", "", "甲组", "跳高", "158", "2", "", ""}},
        {"张三 甲组 100米 ! 3 李四", {"张三", "", "甲组", "100米", "", "3", "李四", ""}},
        {"张三 男女混合组 4x100米 45.1 1 王 破市纪录 多余",
         {"张三", "混合", "组", "4x100米", "45.1", "1", "王", "破市纪录"}},
        {"张三|A1 乙组 跳远 ～ 5", {"张三|A1", "", "乙组", "跳远", "～", "5", "", ""}},
        {"张三 ！ 100米 12.5 1 王教练", {"张三", "", "", "100米", "12.5", "1", "王教练", ""}},
    };
    // The header supplies what a line does not carry, such as the sport and the date checked at
    // the end.
    const ResultImportHeader h{"田径", "市运会", "市运会", "市体育场", "2026-05-03"};
    for (const auto &c : cases)
        expectParsed(plainResultLine(QString::fromUtf8(c.line), h), c.want, c.line);
    // Three parts are too few, a line in 【】 is a heading and a blank line holds no entry; each
    // gives an empty optional, not an entry with empty fields.
    EXPECT_FALSE(plainResultLine("张三 甲组 100米", h));
    EXPECT_FALSE(plainResultLine("【姓名 组别】", h));
    EXPECT_FALSE(plainResultLine(" \t ", h));
    EXPECT_EQ(plainResultLine("张三 甲组 100米 1", h)->gameDate, "2026-05-03");
    EXPECT_EQ(plainResultLine("张三 甲组 100米 1", h)->sport, "田径");
}

TEST(ResultImportColumns, DerivationsOfGenderGroupEventAndDate) {
    const ResultImportHeader h{"田径", "市运会", "市运会", "市体育场", ""};
    const QStringList titles{"运动员姓名", "运动员性别", "参赛小项", "获得成绩", "获得名次"};
    // The short form "女" in the gender column is completed to "女子".
    auto e = columnResultLine("张三 女 100米 12.5 1", titles, h);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->gender, "女子");
    EXPECT_EQ(e->event, "100米");
    // With no group column among the titles, "男子甲组" in the gender column is split into both
    // fields.
    e = columnResultLine("张三 男子甲组 100米 12.5 1", titles, h);
    EXPECT_EQ(e->gender, "男子");
    EXPECT_EQ(e->group, "甲组");

    // No gender and no group column: both come out of the event.
    const QStringList eventOnly{"运动员姓名", "参赛小项", "获得成绩", "比赛年份", "比赛时间"};
    // The event "女子少年组200米" is taken apart into 女子, 少年 and 200米. The group loses its 组 here,
    // unlike 甲组 above.
    e = columnResultLine("张三 女子少年组200米 第三名 2019 5月3日", eventOnly, h);
    EXPECT_EQ(e->gender, "女子");
    EXPECT_EQ(e->group, "少年");
    EXPECT_EQ(e->event, "200米");
    EXPECT_EQ(e->place, "第三名"); // a place in the result column, with no place column
    EXPECT_TRUE(e->result.isEmpty());
    // The date part has no year, so the year column is put in front of it: 2019 and "5月3日" give
    // "2019年5月3日". The next line's date has its own year, which is not added twice; its slashes
    // become hyphens.
    EXPECT_EQ(e->gameDate, "2019年5月3日");
    EXPECT_EQ(columnResultLine("张三 跳远 6.1 2019 2019/5/3", eventOnly, h)->gameDate, "2019-5-3");

    const QStringList withSkip{"运动员姓名", "不导入列1", "参赛小项", "获得成绩", "备注及说明"};
    // The second part falls under a skipped column and is dropped, yet it still counts, so the
    // later parts keep their titles. A lone "!" empties the result, while one inside the remark
    // turns into "~".
    e = columnResultLine("张三 忽略 跳远 ! A!B", withSkip, h);
    EXPECT_EQ(e->event, "跳远");
    EXPECT_TRUE(e->result.isEmpty());
    EXPECT_EQ(e->remark, "A~B");
    // Three parts for five titles are refused, whereas the four parts for five titles below are
    // accepted.
    EXPECT_FALSE(columnResultLine("张三 跳远 6.1", withSkip, h));
    // A ticked header column wins even when the line is too short for it.
    const QStringList named{"运动员姓名", "参赛小项", "获得成绩", "获得名次", "比赛名称"};
    // The name stays empty and is not filled from the header, although the header has one.
    EXPECT_TRUE(columnResultLine("张三 跳远 6.1 1", named, h)->gameName.isEmpty());
}

namespace {

class ResultImportTest : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        showRecordAthlete();
        // Statements get an empty row set by default, so opening the result page finds no existing
        // results.
        org.on("APP_Open_Sql", fake::Answer::rows("[]", 1));
        form->mInfo_ResultGameClick(nullptr);
        form->cmbGameClass->setCurrentIndex(8); // 市运会
        form->edtGameName->setText("市第五届运动会");
        form->edtGameAddr->setText("市体育场");
        form->edtGameDate->setText("2026-09-20");
    }
};

} // namespace

TEST_F(ResultImportTest, PlainLayoutSendsEveryLineAndStopsWhenAsked) {
    // The first line is a heading and is not sent; of the three athletes the second is refused by
    // the server, which leaves the third to show whether the import stops.
    form->edtResults->setPlainText(
        "【】\n张三|A1 男子甲组 100米 12.5 1\n李四 甲组 跳远 5.1 2\n王五 甲组 跳远 5.0 3");
    form->btnAddResultClick(form->btnAddResult);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先在查询栏选择注册项目，导入的成绩都记在该项目下！");
    form->cmbSport->addItem("田径");
    form->cmbSport->setCurrentIndex(0);
    // The answer depends on the athlete, so the first line succeeds and the second fails within
    // one import.
    org.on("APP_School_Add_Result", [](const fake::Received &r) {
        return member(r, "athleteid") == "李四" ? fake::Answer::error(-4, "查无此人")
                                                : fake::Answer::rows("[]", 1);
    });
    org.clear();
    // The answers are used in the order queued: the first confirms the import, the second replies
    // to the question after the failure.
    dialogs->nextAnswer(platform::Dialogs::Yes); // import
    dialogs->nextAnswer(platform::Dialogs::Yes); // stop after 李四
    form->btnAddResultClick(form->btnAddResult);
    const auto sent = requestsOf(org, "APP_School_Add_Result");
    // The refused line counts as sent, and the third was not tried after the stop.
    ASSERT_EQ(sent.size(), 2u);
    // The text after "|" stays part of the athlete's value; the form does not split it off.
    EXPECT_EQ(member(sent[0], "athleteid"), "张三|A1");
    EXPECT_EQ(member(sent[0], "gender"), "男子");
    EXPECT_EQ(member(sent[0], "groupname"), "甲组");
    EXPECT_EQ(member(sent[0], "gameclass"), "市运会");
    EXPECT_EQ(member(sent[0], "sportname"), "田径");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              "李四 甲组 跳远 5.1 2\r添加成绩数据失败！\r查无此人\r\r 是否终止添加后续记录？");
    for (const fake::Received &r : requestsOf(org, "APP_Open_Sql")) // no reload after a stop
        EXPECT_FALSE(member(r, "sqlstr").contains("Result_Game"));
}

TEST_F(ResultImportTest, ColumnLayoutFromTickedBoxes) {
    // The handler is called directly with the box as its sender, after the box is checked, so it
    // sees the new state.
    auto tick = [this](const char *name) {
        auto *box = arena::test::found(form->findChild<QCheckBox *>(name), name);
        box->setChecked(true);
        form->chkGameSportChange(box);
    };
    for (const char *name : {"chkGameAthlete", "chkGameGroup", "chkGameEvent", "chkGameResult"})
        tick(name);
    // Ticking writes the heading as the first line of the text, and this heading later tells the
    // parser what each part is.
    EXPECT_EQ(form->edtResults->toPlainText().section('\n', 0, 0),
              "【运动员姓名 年龄组别 参赛小项 获得成绩】");
    form->edtResults->appendPlainText("张三|A1 男子甲组 100米 12.5\n李四 乙组 跳远 5.1");
    form->btnAddResultClick(form->btnAddResult);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    // This layout takes its sport from the combo box of the result page, not from the query bar as
    // the plain layout does.
    EXPECT_EQ(dialogs->messages().last(), "请先选择导入项目！");
    form->cmbSport_GameResult->addItem("田径");
    form->cmbSport_GameResult->setCurrentIndex(0);
    org.on("APP_School_Add_Result", fake::Answer::rows("[]", 1));
    org.clear();
    // One answer is enough, as both lines succeed and no question about stopping comes up.
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnAddResultClick(form->btnAddResult);
    const auto sent = requestsOf(org, "APP_School_Add_Result");
    ASSERT_EQ(sent.size(), 2u);
    // No gender box was ticked, so the gender comes out of the group part "男子甲组".
    EXPECT_EQ(member(sent[0], "gender"), "男子");
    EXPECT_EQ(member(sent[0], "groupname"), "甲组");
    EXPECT_EQ(member(sent[1], "eventname"), "跳远");
    EXPECT_EQ(member(sent[1], "sportname"), "田径");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "导入完成！");
    // isHidden reads the bar's own flag; isVisible would also be false merely because the window
    // is not shown.
    EXPECT_TRUE(form->ProgressBar1->isHidden());
}
