// The batch athlete import and the national registration numbers: the title row, the cell rule
// and the bodies as tables of cases, then both imports offscreen against the fake server.
#include "AthleteFixture.h"
#include "AthleteImport.h"
#include "BodyText.h"
#include "Found.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace athleteform;
using namespace athletetest;

// Tests the import in two layers. The free functions are called directly with literal titles and
// lines, and then the form's own boxes and buttons are driven and the requests that reach the fake
// server are compared. The list of ticked titles links the two: a title's position says which cell
// of a line it names, so the order of ticking decides what is sent. In the form tests, server
// answers and dialog answers are set up before the click that uses them up.
TEST(AthleteImport, FortyFourBoxesWithUniqueCaptions) {
    const auto &columns = athleteImportColumns();
    ASSERT_EQ(columns.size(), 44);
    QStringList captions;
    // Captions serve as lookup keys for columns, so a duplicate would make two boxes share one
    // position; the size after removing duplicates shows there is none.
    for (const ImportColumn &c : columns)
        captions << QString::fromUtf8(c.caption);
    captions.removeDuplicates();
    ASSERT_EQ(captions.size(), 44);
    EXPECT_EQ(captions.first(), "运动员姓名");
    EXPECT_EQ(captions.last(), "不导入列8");
}

// Ticking the identity number puts 不导入列X where 性别 stood instead of removing the entry, so the
// titles after it keep their positions over the pasted cells.
TEST(AthleteImport, TitleRowFollowsTheTicksAndTheIdentityRule) {
    // 运动员姓名, 性别, 身份证号码, 籍贯 ticked in that order on an empty memo.
    QStringList titles;
    QStringList lines;
    tickImportColumn(titles, "运动员姓名", true);
    // The last argument is a filler line, used here because the memo is empty: the result is the
    // title row plus one line holding a blank.
    lines = withImportTitle(lines, importTitleRow(titles, "\t"), " ");
    EXPECT_EQ(lines, QStringList({"【运动员姓名】", " "}));
    tickImportColumn(titles, "性别", true);
    tickImportIDCard(titles, true);
    // The memo now has lines, so just its first line is exchanged for the new title row. The "\r"
    // filler goes unused, and the " " from the first tick is still the second line in the
    // comparison further down.
    lines = withImportTitle(lines, importTitleRow(titles, " "), "\r");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "【运动员姓名 不导入列X 身份证号码】");
    tickImportColumn(titles, "籍贯", true);
    lines = withImportTitle(lines, importTitleRow(titles, "\t"), " ");
    EXPECT_EQ(lines, QStringList({"【运动员姓名\t不导入列X\t身份证号码\t籍贯】", " "}));
    // Unticking the identity number leaves the replaced entries as they are.
    tickImportIDCard(titles, false);
    EXPECT_EQ(titles, QStringList({"运动员姓名", "不导入列X", "籍贯"}));
    tickImportColumn(titles, "籍贯", false);
    // The second untick finds nothing to remove and must leave the other entries alone.
    tickImportColumn(titles, "籍贯", false);
    EXPECT_EQ(titles, QStringList({"运动员姓名", "不导入列X"}));
    // An empty memo under the identity box gets a line of one carriage return.
    EXPECT_EQ(withImportTitle({}, "【身份证号码】", "\r"), QStringList({"【身份证号码】", "\r"}));
}

// Tabs and runs of spaces both separate cells, a lone "!" or "！" stands for an empty cell, and
// 2010/3/4 and 2010\3\4 both become 2010-3-4. A line of three cells is refused, while one of four
// is taken.
TEST(AthleteImport, CellRule) {
    const struct {
        const char *line;
        // With true a closing carriage return is cut off; with false it stays in the last cell, as
        // in "2020-1-1\r".
        bool dropCR;
        // No value means the line is no record at all, which differs from a record with empty
        // cells.
        std::optional<QStringList> cells;
    } cases[] = {
        {"张三\t男\t2010/3/4\t!", false, QStringList{"张三", "男", "2010-3-4", ""}},
        {"张三    男  ！ 2010\\3\\4 x", false, QStringList{"张三", "男", "", "2010-3-4", "x"}},
        {"张三 男 2010", false, std::nullopt},
        {"   \t ", false, std::nullopt},
        {"A 110 N1 2020/1/1\r", true, QStringList{"A", "110", "N1", "2020-1-1"}},
        {"A 110 N1 2020/1/1\r", false, QStringList{"A", "110", "N1", "2020-1-1\r"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(importLineCells(QString::fromUtf8(c.line), c.dropCR), c.cells) << c.line;
    const QStringList titles{"运动员姓名", "性别", "籍贯"};
    // 性别 is at index 1 of the titles, so the cell at index 1, "b", is returned.
    EXPECT_EQ(importCell({"a", "b"}, titles, "性别"), "b");
    EXPECT_EQ(importCell({"a", "b"}, titles, "籍贯"), ""); // beyond this line's cells
    EXPECT_EQ(importCell({"a", "b"}, titles, "民族"), ""); // not ticked
}

// The key lists are compared as sequences, so a key sent in another place fails the test just as a
// missing one does.
TEST(AthleteImport, RegistrationBodyInKeyOrder) {
    const QStringList common{"orgid", "sourcemode", "type", "unit",
                             "sport", "unit2",      "name", "idcard"};
    const QStringList middle{"adress", "school"};
    const QStringList rest{"schooltime",    "trainingtime",  "coach",      "schoolenrollid",
                           "schoolgrade",   "policestation", "native",     "householdno",
                           "familyaddress", "parentname",    "parentunit", "parenttele"};
    const QStringList tail{"fromcounty", "quality",     "trainingstart", "trainingend",
                           "remark",     "nation",      "doubleunit",    "agreementunit",
                           "enrollid",   "nonlocalflag"};

    // No identity number: birth and gender go out, the date with dashes, "!" as empty.
    const QStringList titles{"运动员姓名", "性别", "出生日期", "籍贯"};
    // The last member is the student category; without a value there is nothing to stand in for an
    // empty quality cell.
    const RegistrationDefaults d{"O1", 3, "市体校", "田径", std::nullopt};
    JsonValue body = registrationBody(*importLineCells("张三 男 2010/3/4 !"), titles, d);
    EXPECT_EQ(keysOf(body), common + QStringList({"birth", "gender"}) + middle + rest + tail);
    EXPECT_EQ(valueOf(body, "type"), "3");
    EXPECT_EQ(valueOf(body, "sourcemode"), "EXCEL");
    // No title names a unit or a sport here, so both come from the defaults.
    EXPECT_EQ(valueOf(body, "unit"), "市体校");
    EXPECT_EQ(valueOf(body, "sport"), "田径");
    EXPECT_EQ(valueOf(body, "birth"), "2010-3-4");
    EXPECT_EQ(valueOf(body, "gender"), "男");
    EXPECT_EQ(valueOf(body, "native"), "");
    EXPECT_EQ(valueOf(body, "idcard"), "");

    // Type 12 with an identity number: no birth or gender, the school split in two, the
    // student category standing in for an empty quality cell, the sport and unit from cells.
    const QStringList t12{"运动员姓名", "身份证号码", "选送学校", "就读学校",
                          "学生类别",   "从训项目",   "注册单位"};
    // Unit and sport are left empty in the defaults, so the values checked below can come just
    // from the line's cells.
    const RegistrationDefaults d12{"O1", 12, "", "", QString("走训生")};
    body = registrationBody(*importLineCells("李四 110101201001010011 一小 二中 ! 游泳 区体校"),
                            t12, d12);
    // Compared with the first body, birth and gender are gone, schoolreg follows school, and
    // athleteflag comes directly before the tail.
    EXPECT_EQ(keysOf(body), common + middle + QStringList({"schoolreg"}) + rest +
                                QStringList({"athleteflag"}) + tail);
    EXPECT_EQ(valueOf(body, "school"), "一小");
    EXPECT_EQ(valueOf(body, "schoolreg"), "二中");
    // The 学生类别 cell is "!", which is cut to an empty text, so the default 走训生 is sent both here
    // and as athleteflag.
    EXPECT_EQ(valueOf(body, "quality"), "走训生");
    EXPECT_EQ(valueOf(body, "athleteflag"), "走训生");
    EXPECT_EQ(valueOf(body, "sport"), "游泳");
    EXPECT_EQ(valueOf(body, "unit"), "区体校");

    // Nothing chosen and no cells: one blank each.
    body = registrationBody({"王五", "x", "y", "z"}, {"运动员姓名", "不导入列1"},
                            RegistrationDefaults{"O1", 3, "", "", std::nullopt});
    // A single blank is expected, not an empty text, when neither the defaults nor the cells give
    // a value.
    EXPECT_EQ(valueOf(body, "unit"), " ");
    EXPECT_EQ(valueOf(body, "sport"), " ");
}

TEST(AthleteImport, NationEnrollBodyAndTitleChecks) {
    const QStringList titles{"身份证号码", "全国注册号", "全国注册时间"};
    // The leading blank makes no empty first cell, so 110 still falls under 身份证号码. The closing x
    // has no title; it brings the line to the four cells that the cell rule asks for.
    const JsonValue body = nationEnrollBody(*importLineCells(" 110 N-1 2020/1/1 x", true), titles,
                                            {"O1", "FP", "U1", "S1"});
    EXPECT_EQ(keysOf(body), QStringList({"orgid", "athleteid", "idcardno", "functype", "flagvalue",
                                         "starttime", "endtime", "remark", "functionpass", "userid",
                                         "mstaffid", "functitle"}));
    EXPECT_EQ(valueOf(body, "idcardno"), "110");
    EXPECT_EQ(valueOf(body, "flagvalue"), "N-1");
    EXPECT_EQ(valueOf(body, "starttime"), "2020-1-1");
    EXPECT_EQ(valueOf(body, "endtime"), "");
    EXPECT_EQ(valueOf(body, "functype"), "9");
    EXPECT_EQ(valueOf(body, "functitle"), "nationenroll");
    // Cells travel as cut: a full-width blank is no separator and stays in its cell.
    const JsonValue wide = nationEnrollBody(
        *importLineCells("110 \u3000N-2\u3000 2020/1/1 x", true), titles, {"O1", "FP", "U1", "S1"});
    EXPECT_EQ(valueOf(wide, "flagvalue"), "\u3000N-2\u3000");

    // Three titles with the identity number pass and return an empty text, which means no problem.
    // Two are too few, and three without the identity number get the other message.
    EXPECT_EQ(nationEnrollTitlesProblem(titles), "");
    EXPECT_EQ(nationEnrollTitlesProblem({"身份证号码", "全国注册号"}), "选择的资料项太少！");
    EXPECT_EQ(nationEnrollTitlesProblem({"运动员姓名", "全国注册号", "民族"}),
              "导入的资料项必须包含有运动员身份证号！");
    // Registration asks for more than the national numbers do: four titles get as far as the
    // missing name, while three are too few even with the name among them.
    EXPECT_EQ(registrationTitlesProblem({"身份证号码", "性别", "籍贯", "民族"}),
              "导入的资料项必须包含有运动员姓名！");
    EXPECT_EQ(registrationTitlesProblem({"运动员姓名", "性别", "籍贯"}), "选择的资料项太少！");
}

namespace {

class AthleteImportForm : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        openPage(99, 3, 1, false, true);
        // Set after the page has opened, so this empty result answers the queries made from then
        // on, such as those after an import.
        org.on("APP_Open_Sql", fake::Answer::rows("[]", 1));
    }
    // Clicks the box as a user would, which is what adds the column; setting the check mark by
    // code does not. A failed assertion here leaves just this helper, and the calling test goes
    // on.
    void tick(const char *name) {
        auto *box = form->findChild<QCheckBox *>(name);
        ASSERT_TRUE(box && box->isEnabled()) << name;
        box->click();
    }
    // Adds the text as a new last entry and selects it, so the test does not depend on what the
    // box was filled with.
    void choose(QComboBox *box, const char *text) {
        box->addItem(QString::fromUtf8(text));
        box->setCurrentIndex(box->count() - 1);
    }
};

} // namespace

TEST_F(AthleteImportForm, PageOpensTheResetTabAndKeepsItUntilReopened) {
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabAthleteImport);
    EXPECT_EQ(form->edtAthleteInfo->toPlainText(), "");
    EXPECT_FALSE(
        arena::test::found(form->findChild<QCheckBox *>("chkQuality"), "chkQuality")->isEnabled());
    tick("chkInfoName");
    arena::test::found(form->findChild<QCheckBox *>("chkNativePlace"), "chkNativePlace")
        ->setChecked(true); // by code: no column
    EXPECT_EQ(form->AthleteColumnTitles, QStringList({"运动员姓名"}));
    // The double click keeps the title row and the ticks' result; it is opening the page again
    // that resets memo, titles and boxes.
    form->plFunc_AthleteDblClick(nullptr);
    EXPECT_EQ(form->edtAthleteInfo->toPlainText(), "【运动员姓名】\n ");
    openPage(99, 3, 1, false, true);
    EXPECT_EQ(form->edtAthleteInfo->toPlainText(), "");
    EXPECT_TRUE(form->AthleteColumnTitles.isEmpty());
    EXPECT_FALSE(arena::test::found(form->findChild<QCheckBox *>("chkInfoName"), "chkInfoName")
                     ->isChecked());
}

TEST_F(AthleteImportForm, ImportSendsEveryLineStopsWhenAskedAndRefreshesAtTheEnd) {
    // The ticking order must match the order of the cells in the lines added below.
    for (const char *name : {"chkInfoName", "chkGender", "chkBirthDay", "chkNativePlace"})
        tick(name);
    // The text goes below the title row and its blank filler line. Neither that filler nor 坏行,
    // with three cells, makes a request, so four pasted lines give three registrations.
    form->edtAthleteInfo->appendPlainText("张三 男 2010/3/4 !\n李四 女 2011-1-2 北京\n坏行 一 二\n"
                                          "王五 男 2012-1-1 上海");
    // With no unit or sport chosen the import ends at this message, before any question is asked.
    form->btnImportAthleteInfoClick(nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先选择注册单位或项目！");
    choose(form->cmbUnit, "市体校");
    choose(form->cmbSport, "田径");
    org.on("APP_Athlete_Registration", [](const fake::Received &r) {
        return member(r, "name") == "李四" ? fake::Answer::error(-4, "重复注册")
                                           : fake::Answer::rows("[]", 1);
    });
    // Forgets the requests recorded so far but keeps the answers: 李四 is still refused in both
    // runs.
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes); // import
    dialogs->nextAnswer(platform::Dialogs::No);  // go on after 李四
    form->btnImportAthleteInfoClick(nullptr);
    const auto sent = requestsOf(org, "APP_Athlete_Registration");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(member(sent[0], "birth"), "2010-3-4");
    EXPECT_EQ(member(sent[0], "native"), "");
    EXPECT_EQ(member(sent[0], "unit"), "市体校");
    EXPECT_EQ(member(sent[2], "name"), "王五");
    // The question quotes the line as it was pasted, 2011-1-2 and all, followed by the server's
    // own reason.
    EXPECT_TRUE(dialogs->messages().contains(
        "李四 女 2011-1-2 北京\r添加失败！\r重复注册\r\r 是否终止添加后续记录？"));
    EXPECT_TRUE(form->ProgressBar2->isHidden());
    EXPECT_TRUE(form->btnImportAthleteInfo->isEnabled());
    ASSERT_FALSE(functionsOf(org).isEmpty());
    EXPECT_NE(functionsOf(org).last(), "APP_Athlete_Registration"); // the list was queried

    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes); // import
    dialogs->nextAnswer(platform::Dialogs::Yes); // stop after 李四
    form->btnImportAthleteInfoClick(nullptr);
    // 张三 is sent again, since an import leaves its lines in the memo; 李四 is refused and 王五 is
    // never reached.
    EXPECT_EQ(requestsOf(org, "APP_Athlete_Registration").size(), 2u);
    ASSERT_FALSE(functionsOf(org).isEmpty());
    EXPECT_EQ(functionsOf(org).last(), "APP_Athlete_Registration"); // no list refresh
}

TEST_F(AthleteImportForm, NationEnrollQuietModeNamesTheFailedLines) {
    for (const char *name : {"chkInfoIDCard", "chkNationEnrollNo", "chkNationEnrollStart"})
        tick(name);
    // Keeps the title row alone and drops the filler, so the three records start directly below it
    // and the line numbers in the messages count from there.
    form->edtAthleteInfo->setPlainText(form->edtAthleteInfo->toPlainText().section('\n', 0, 0) +
                                       "\n110 N1 2020/1/1 x\n120 N2 ！ x\n130 N3 2020-2-2");
    org.on("Interface_Athlete_Flags_Function", [](const fake::Received &r) {
        return member(r, "idcardno") == "120" ? fake::Answer::error(-4, "查无此人")
                                              : fake::Answer::rows("[]", 1);
    });
    org.clear();
    form->chkErrorMsg->setChecked(true);
    // One answer is enough: with chkErrorMsg ticked the refusal of 120 is gathered for the closing
    // message and no question interrupts the run.
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnImportNationEnrollClick(nullptr);
    const auto sent = requestsOf(org, "Interface_Athlete_Flags_Function");
    // 130 has just three cells and is not sent. 120 has four because "！" counts as an empty cell,
    // which is why its starttime is empty.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(member(sent[0], "starttime"), "2020-1-1");
    EXPECT_EQ(member(sent[1], "starttime"), "");
    // The label shows 2 although the server accepted 110 alone.
    EXPECT_EQ(form->lbImportCounts->text(), "2");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    // 120 is the second line below the title. The skipped line of 130 is not counted among the
    // failures.
    EXPECT_EQ(dialogs->messages().last(), "导入完成！\r\r有1行导入失败：第2行");

    form->chkErrorMsg->setChecked(false);
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes); // import
    dialogs->nextAnswer(platform::Dialogs::Yes); // stop
    form->btnImportNationEnrollClick(nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    // With the box unticked the refusal asks at once, and this question, unlike the one in
    // registration, begins with the line number.
    EXPECT_EQ(dialogs->messages().last(),
              "第2行\r120 N2 ！ x\r添加失败！\r查无此人\r\r 是否终止添加后续记录？");
}
