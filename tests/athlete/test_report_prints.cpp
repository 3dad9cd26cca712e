// The tab sheets, medical prints, result certificate and yearly summaries offscreen: the print
// road reaches the recording stand-in of the print library through the classic window, the
// report library's tables reach its recording stand-in, the server is the fake.
#include "AthleteReportFixture.h"
#include "TwoLineList.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QComboBox>

using namespace athletetest;

namespace {

// Each test puts the form into a state, calls a menu handler directly with a null sender and then
// looks at four places: what the print road recorded, what the report library recorded, which
// messages were shown and which requests reached the fake server. Two roads matter because a sheet
// that belongs on one must leave the other empty. SetUp chooses a team but no test or outline
// type, so a test that needs a type has to pick it first.
class ReportPrints : public AthleteReportFixture {
protected:
    void SetUp() override {
        AthleteReportFixture::SetUp();
        // The two school names differ on purpose for the checks: the certificate's sentence must
        // show this one, the sheet and summary titles the one set on the form.
        dm->SchoolName = "演示体校";
        dm->EnrollYear = "2026";
        showSheetAthlete();
        form->SchoolName = "市体校";
        // Each row carries its id as the data value "athleteid", which tick() reads back. The list
        // order A1, A2, A3 is also the order expected in the SQL conditions.
        for (const char *id : {"A1", "A2", "A3"})
            form->ListAthletes->AddRow(id, {}, {{"athleteid", id}});
        form->cmbSport->addItems({"田径", "游泳"});
        form->cmbSport->setCurrentIndex(0);
        form->cmbTestTypes->addItems({"春季测试", "秋季测试", "专项测试"});
        // The numbers run parallel to the combo box entries, so index 1 (秋季测试) is sent as type "2"
        // and index 2 (专项测试) as type "5". Both lists must keep the same length and order.
        form->TestTypeNos = QStringList{"1", "2", "5"};
        form->cmbOutlineTypes->addItems({"田径大纲"});
        form->OutlineTypeNos = QStringList{"7"};
        // Adding entries to an empty combo box selects the first one, so the choice has to be
        // cleared explicitly for the "no type chosen" tests to mean anything.
        form->cmbTestTypes->setCurrentIndex(-1);
        form->cmbOutlineTypes->setCurrentIndex(-1);
        // One row is the default answer to any SQL, so that a print does not stop for want of
        // data. Tests that need other fields or an error replace it.
        org.on("APP_Open_Sql", fake::Answer::rows(R"([{"fXM":"张三"}])", 1));
    }
    // The calls the print library received since the last look.
    QStringList printed() {
        QStringList calls = roadCalls();
        // The entry that stands for a missing library is no call, so it is dropped; without the
        // library the result is an empty list.
        calls.removeAll(QStringLiteral("<not loaded>"));
        return calls;
    }
    // Cuts each recorded call at its first bracket, so "FinishReport()" becomes "FinishReport". A
    // text without a bracket stays whole, because left(-1) returns the full string.
    static QStringList names(const QStringList &calls) {
        QStringList out;
        for (const QString &call : calls)
            out << call.left(call.indexOf(u'('));
        return out;
    }
    // Gives the first boxes their captions and makes them visible; the boxes after them are left
    // as they were. There must be at least as many boxes as captions, since at() does not accept
    // an index past the end.
    void showItems(const QList<QCheckBox *> &boxes, const QStringList &captions) {
        for (int i = 0; i < captions.size(); ++i) {
            boxes.at(i)->setText(captions.at(i));
            boxes.at(i)->show();
        }
    }
    // Only adds ticks and never removes one. It walks the list, so the order of the ids passed in
    // has no effect.
    void tick(const QStringList &ids) {
        for (int i = 0; i < form->ListAthletes->count(); ++i) {
            TTwoLineListItem *row = form->ListAthletes->Row(i);
            if (ids.contains(row->DataValue("athleteid")))
                row->SetChecked(true);
        }
    }
    int tickedRows() const { return int(form->ListAthletes->CheckedRows().size()); }
    // Returns the statement of the most recent SQL request, or an empty string when none was sent
    // since the server's record was last cleared.
    QString lastSql() {
        const auto sent = requestsOf(org, "APP_Open_Sql");
        return sent.empty() ? QString() : member(sent.back(), "sqlstr");
    }
};

TEST_F(ReportPrints, TickModeGivesTheTemplateItsTickedAthletesInListOrderAndEnds) {
    showItems(form->TestItemChecks, {"30米", "立定跳远", "引体向上"});
    ASSERT_GT(form->TestItemChecks.size(), 2);
    // The third item is ticked before the first, yet the sheet must list 30米 before 引体向上: the
    // columns follow the boxes, not the order of ticking.
    form->TestItemChecks.at(2)->setChecked(true);
    ASSERT_GT(form->TestItemChecks.size(), 0);
    form->TestItemChecks.at(0)->setChecked(true);
    ASSERT_GT(form->TestItemChecks.size(), 3);
    form->TestItemChecks.at(3)->setText("悬垂");
    ASSERT_GT(form->TestItemChecks.size(), 3);
    form->TestItemChecks.at(3)->setChecked(true); // hidden: not an item of the type
    form->cmbTestTypes->setCurrentIndex(0);
    form->mSelectAthlete_OutlineClick(nullptr);
    form->mSelectAthlete_OutlineClick(nullptr); // a second choice changes nothing
    EXPECT_TRUE(form->TemplatePickMode);
    EXPECT_TRUE(form->ListAthletes->EditMode());
    // While ticking, ordinary row selection is switched off; the last checks see that it comes
    // back as single selection.
    EXPECT_EQ(form->ListAthletes->selectionMode(), QAbstractItemView::NoSelection);
    // Ticked as A3, A1 but expected in the SQL as 'A1','A3', the order of the list.
    tick({"A3", "A1"});

    form->mReport_Test_TemplateClick(nullptr);
    EXPECT_TRUE(lastSql().contains("a.fGlid in ('A1','A3')")) << lastSql().toStdString();
    const QStringList sheets = reports();
    ASSERT_EQ(sheets.size(), 1);
    // Four fixed columns are followed by one "Result" field of 60 for each ticked visible item,
    // here two. The unticked 立定跳远 and the ticked but hidden 悬垂 must both be absent.
    EXPECT_TRUE(sheets.at(0).contains(",fCSXM;fXB;fGL;fXM;Result;Result,队伍;性别;出生\r年份;姓名;"
                                      "30米;引体向上,52C;32C;40C;60C;60C;60C,,"
                                      "市体校运动员身体机能素质测试成绩记录表,测试类别：春季测试,"))
        << sheets.at(0).toStdString();
    // A sheet that was printed ends the tick mode and clears its ticks; the next test but one
    // shows that a refused one keeps both.
    EXPECT_EQ(tickedRows(), 0);
    EXPECT_FALSE(form->TemplatePickMode);
    EXPECT_FALSE(form->ListAthletes->EditMode());
    EXPECT_EQ(form->ListAthletes->selectionMode(), QAbstractItemView::SingleSelection);
    // The test template goes to the report library alone, so the print road must have recorded
    // nothing.
    EXPECT_TRUE(printed().isEmpty());
}

// In tick mode without a tick the two kinds of sheet part ways: a result sheet asks for an athlete
// and stays in the mode, while a template takes all rows and then leaves the mode.
TEST_F(ReportPrints, NothingTickedPrintsEveryTemplateRowButAsksAResultSheetForATick) {
    // The items are answered properly, so the missing tick is the only thing left that can stop
    // the result sheet.
    org.on("APP_School_Get_TestItems", fake::Answer::rows(R"([{"fieldname":"T1",
        "testitemname":"30米"}])",
                                                          1));
    form->cmbTestTypes->setCurrentIndex(0);
    form->mSelectAthlete_OutlineClick(nullptr);
    form->mReport_TestClick(nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList{"请选择要打印的运动员！"});
    EXPECT_TRUE(form->TemplatePickMode);
    EXPECT_TRUE(form->ListAthletes->EditMode());
    EXPECT_TRUE(printed().isEmpty());

    showItems(form->OutlineItemChecks, {"100米"});
    ASSERT_GT(form->OutlineItemChecks.size(), 0);
    form->OutlineItemChecks.at(0)->setChecked(true);
    form->mResport_Outline_TemplateClick(nullptr);
    // Unlike the test template, the outline template is looked for on the print road. All three
    // rows are named although none is ticked, and no outline type is chosen either.
    EXPECT_TRUE(printed().join('\n').contains("a.fGlid in ('A1','A2','A3')"));
    EXPECT_FALSE(form->TemplatePickMode);
    EXPECT_FALSE(form->ListAthletes->EditMode());
}

TEST_F(ReportPrints, ChecksStopWithTheirMessagesAndLeaveTheModeAndTicks) {
    using Handler = void (TFrmAthlete::*)(QObject *);
    // One refused print: the handler to call, the state that makes it refuse, and the message
    // expected. The name is added to each failure, as all cases share one loop.
    struct Case {
        const char *name;
        Handler handler;
        std::function<void()> arrange;
        const char *message; // "" : silent
    };
    const Handler testTemplate = &TFrmAthlete::mReport_Test_TemplateClick,
                  outlineTemplate = &TFrmAthlete::mResport_Outline_TemplateClick,
                  testSheet = &TFrmAthlete::mReport_TestClick,
                  outlineSheet = &TFrmAthlete::mResport_OutlineClick;
    // Several cases clear only the team although a type or items are missing too. They expect the
    // team's message, which fixes the order of the checks: the team comes before the type and the
    // items.
    const auto noTeam = [this] { form->cmbSport->setCurrentIndex(-1); };
    // Sets up everything a template needs, so that a case can then take away a single thing. A
    // failing ASSERT in here leaves only this lambda, not the test.
    const auto ticked = [this] {
        form->cmbTestTypes->setCurrentIndex(0);
        showItems(form->TestItemChecks, {"30米"});
        showItems(form->OutlineItemChecks, {"100米"});
        ASSERT_FALSE(form->TestItemChecks.isEmpty());
        ASSERT_FALSE(form->OutlineItemChecks.isEmpty());
        form->TestItemChecks.at(0)->setChecked(true);
        form->OutlineItemChecks.at(0)->setChecked(true);
    };
    const Case cases[] = {
        {"test template without type", testTemplate,
         [&] {
             ticked();
             // The items stay ticked, so the message can only come from the missing type.
             form->cmbTestTypes->setCurrentIndex(-1);
         },
         "请先选择测试类别！"},
        {"test sheet without type", testSheet, [] {}, "请先选择测试类别！"},
        {"test template without items", testTemplate,
         [this] { form->cmbTestTypes->setCurrentIndex(0); }, "请先选择测试项目！"},
        {"outline template without items", outlineTemplate, [] {}, "请先选择测试项目！"},
        {"outline template without team", outlineTemplate, noTeam, "请先选择查询的队伍或项目！"},
        {"test sheet without team", testSheet, noTeam, "请先选择查询的队伍或项目！"},
        {"outline sheet without team", outlineSheet, noTeam, "请先选择查询的队伍或项目！"},
        {"template of an empty list", testTemplate,
         [&] {
             ticked();
             // With type and items in place but no rows there is nothing to print, and the handler
             // ends without a message.
             form->ListAthletes->clear();
         },
         ""},
        {"test sheet without items", testSheet,
         [this] {
             form->cmbTestTypes->setCurrentIndex(0);
             // An error answer to the item request is shown as "no items set up". The last case
             // answers with an empty row set instead, and that one ends silently.
             org.on("APP_School_Get_TestItems", fake::Answer::error(-1, "无"));
         },
         "尚未设置测试项目！"},
        {"outline sheet without items", outlineSheet,
         [this] { org.on("APP_School_Get_OutlineItems", fake::Answer::error(-1, "无")); },
         "尚未设置考核项目！"},
        {"outline sheet of no rows", outlineSheet,
         [this] { org.on("APP_School_Get_OutlineItems", fake::Answer::rows("[]", 1)); }, ""},
    };
    for (const Case &c : cases) {
        // The framework has already run SetUp for this test and will run TearDown after it, so the
        // pair is called in this order to stay balanced. Every case thus gets a fresh form,
        // message list and server.
        TearDown();
        SetUp();
        c.arrange();
        // The mode is entered and one row ticked after the case is arranged, so that the checks
        // below can see that a refusal left both alone.
        form->mSelectAthlete_OutlineClick(nullptr);
        tick({"A2"});
        (form.get()->*c.handler)(nullptr);
        const QStringList expected =
            *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList();
        // Comparing the whole list proves that a refusal shows one message and not a second one
        // from a later check; an empty message stands for an empty list.
        EXPECT_EQ(dialogs->messages(), expected) << c.name;
        EXPECT_TRUE(printed().isEmpty()) << c.name;
        EXPECT_TRUE(reports().isEmpty()) << c.name;
        EXPECT_TRUE(form->TemplatePickMode) << c.name;
        // The case that cleared its list had no row to tick, so 0 is expected there and 1
        // everywhere else.
        EXPECT_EQ(tickedRows(), form->ListAthletes->count() ? 1 : 0) << c.name;
    }
}

// Each test type sends its own number. Only type "5" sends the team along, and only type "2"
// prints a second table with the shape index. The items are answered once and serve all three
// cases.
TEST_F(ReportPrints, TestResultSheetAsksTheTypesItemsAndAddsTheShapeIndexForTypeTwo) {
    org.on("APP_School_Get_TestItems",
           fake::Answer::rows(R"([{"fieldname":"T1","testitemname":"30米"},
               {"fieldname":"T2","testitemname":"立定跳远"}])",
                              1));
    const struct {
        // This is the index in the combo box, not the type number: 1 sends "2", 2 sends "5" and 0
        // sends "1", as the parameter texts show.
        int type;
        const char *params;
        QStringList calls;
    } cases[] = {
        {1,
         "O1/2/X1/",
         {"ReportSetOrgServer", "ReportSetPosition", "ReportShowForm", "StandardTableWithNext",
          "ReportSetOrgServer", "ReportSetPosition", "ReportShowForm", "StandardTableWithNext",
          "ReportSetPrnTitle", "FinishReport"}},
        {2,
         "O1/5/X1/田径",
         {"ReportSetOrgServer", "ReportSetPosition", "ReportShowForm", "StandardTableWithNext",
          "ReportSetPrnTitle", "FinishReport"}},
        {0,
         "O1/1/X1/",
         {"ReportSetOrgServer", "ReportSetPosition", "ReportShowForm", "StandardTableWithNext",
          "ReportSetPrnTitle", "FinishReport"}},
    };
    for (const auto &c : cases) {
        // Clears the requests received so far, so that exactly one item request can be expected
        // per case. The scripted answers stay in force.
        org.clear();
        form->cmbTestTypes->setCurrentIndex(c.type);
        form->mReport_TestClick(nullptr);
        const auto items = requestsOf(org, "APP_School_Get_TestItems");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(lastParams(items[0], 4), QString::fromUtf8(c.params));
        const QStringList calls = printed();
        // This must be a fatal check, because the lines below read calls by position up to index
        // 8.
        ASSERT_EQ(names(calls), c.calls) << c.type;
        if (c.type != 1)
            continue;
        // Both tables of type 2 run this same statement. Nothing is ticked here, and outside the
        // tick mode the sheet takes all athletes of the list.
        const QString sql = "select b.*,a.fXM from school..Result_Test b left outer join "
                            "tbAthlete_info a on b.schoolid=a.SchoolID and b.AthleteID=a.fGlid "
                            "where b.SchoolID='X1' and b.TypeNo=2 and a.fGlid in ('A1','A2','A3') "
                            "order by a.fXM,testdate desc";
        EXPECT_EQ(calls.at(0), QString("ReportSetOrgServer(127.0.0.1,%1)").arg(dm->ServerPortNo));
        // The last three values differ between the two tables: the first ends in 0,1,40 and the
        // second in 1,1,40. The subtitle here joins team and type with a hyphen.
        EXPECT_EQ(calls.at(3), "StandardTableWithNext(" + sql +
                                   ",fXM;testdate;T1;T2,姓名;测试日期;30米;立定跳远,"
                                   "64KC;56C;60C;60C,,市体校运动员身体机能素质测试成绩记录表,"
                                   "测试类别：田径-秋季测试,,0,1,40)");
        // Index 7 is the second table, since each block takes four calls: server, position, form
        // and table.
        EXPECT_TRUE(calls.at(7).startsWith("StandardTableWithNext(" + sql +
                                           ",fXM;testdate;"
                                           "Weight_Height;"));
        EXPECT_TRUE(calls.at(7).endsWith(",,市体校运动员身体机能素质测试成绩记录表,"
                                         "测试类别：身形指数数据,,1,1,40)"));
        // The document name is given once, after both tables, and carries the team and type of the
        // first one.
        EXPECT_EQ(calls.at(8), "ReportSetPrnTitle(市体校运动员身体机能素质测试成绩记录表-田径-"
                               "秋季测试)");
    }
}

// Three items share 320, which gives 106 each with the remainder dropped. No outline type is
// chosen, so type 1 must appear both in the item request and in the SQL, not the "7" of the list.
TEST_F(ReportPrints, OutlineResultSheetSharesItsWidthAndFallsBackToTypeOne) {
    org.on("APP_School_Get_OutlineItems",
           fake::Answer::rows(R"([{"fieldname":"I1","testitemname":"100米"},
               {"fieldname":"I2","testitemname":"起跑"},{"fieldname":"I3","testitemname":"跳远"}])",
                              1));
    form->mResport_OutlineClick(nullptr);
    EXPECT_EQ(lastParams(requestsOf(org, "APP_School_Get_OutlineItems").at(0), 4), "O1/X1/田径/1");
    const QStringList calls = printed();
    // Three opening calls, the table and the title: here the title is the last call and no
    // FinishReport follows.
    ASSERT_EQ(calls.size(), 5);
    EXPECT_TRUE(calls.at(3).contains("from school..Result_Outline b") &&
                calls.at(3).contains("b.TypeNo=1 and"))
        << calls.at(3).toStdString();
    EXPECT_TRUE(calls.at(3).endsWith(",fXM;testdate;Result;GeneralScore;I1;I2;I3,"
                                     "姓名;测试日期;测试结果;综合分;100米;起跑;跳远,"
                                     "64KC;64C;52C;52C;106C;106C;106C,,"
                                     "市体校运动员大纲考核成绩记录表,考核类别：田径,,0,1,40)"))
        << calls.at(3).toStdString();
    EXPECT_EQ(calls.at(4), "ReportSetPrnTitle(市体校运动员大纲考核成绩记录表-田径)");
}

// A record of another athlete in the answer is not printed among his.
TEST_F(ReportPrints, MedicalPrintsGiveTheFirstRecordFlagOnlyToTheFirstRecord) {
    // The first two records share a date, so a flag decided by comparing dates would mark both; it
    // has to go by position. The first two carry no athlete id and still count as his, while the
    // B9 record is left out.
    org.on("APP_School_Get_MedicalList",
           fake::Answer::rows(R"([{"trainingdate":"2026-03-02"},{"trainingdate":"2026-03-02"},
               {"athleteid":"B9","trainingdate":"2026-01-15"},
               {"athleteid":"A1","trainingdate":"2025-11-20"}])",
                              1));
    // The year comes from the registration year 2026 set in SetUp, not from the clock: two years
    // means from 2025 on. The leading slash is the separator that lastParams puts between values.
    const struct {
        void (TFrmAthlete::*handler)(QObject *);
        const char *condition;
    } periods[] = {
        {&TFrmAthlete::mMedical_YearClick, "/ AND left(trainingdate,4)>='2026' "},
        {&TFrmAthlete::mMedical_Year2Click, "/ AND left(trainingdate,4)>='2025' "},
        {&TFrmAthlete::mMedical_AllClick, ""},
    };
    for (const auto &p : periods) {
        org.clear();
        (form.get()->*p.handler)(nullptr);
        // The full history sends three parameters without any condition; the other two periods
        // send the condition as a fourth.
        EXPECT_EQ(lastParams(org.last(), *p.condition ? 4 : 3),
                  "O1/X1/A1" + QString::fromUtf8(p.condition));
        // The first three calls open the print window and are skipped; after them comes one paper
        // per record, in the order of the answer.
        EXPECT_EQ(printed().mid(3), QStringList({"Print_Medical_Paper(O1,A1,2026-03-02,1)",
                                                 "Print_Medical_Paper(O1,A1,2026-03-02,0)",
                                                 "Print_Medical_Paper(O1,A1,2025-11-20,0)"}));
    }
    // A year that cannot be read as a number stops the print before anything is sent, with one
    // message.
    dm->EnrollYear = "二〇二六";
    org.clear();
    form->mMedical_Year2Click(nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList{"注册年度未正确设置！"});
    EXPECT_TRUE(org.received().empty());
    EXPECT_TRUE(printed().isEmpty());

    form->CurAthleteID.clear(); // no athlete: no request, no paper, no message
    for (const auto &p : periods)
        (form.get()->*p.handler)(nullptr);
    EXPECT_TRUE(org.received().empty());
    EXPECT_TRUE(printed().isEmpty());
    // The registration year is still unreadable here, yet no second message appears. The check for
    // an athlete therefore comes before the check of the year.
    EXPECT_EQ(dialogs->messages().size(), 1);
}

// The paper is printed with the organisation, athlete and date kept with the selected record, not
// with those of the athlete shown. It still needs both: a selected record and an athlete on the
// form.
TEST_F(ReportPrints, SelectedMedicalRecordPrintsUnderItsOwnKeysWhileAnAthleteIsShown) {
    form->mMedical_CurClick(nullptr);
    EXPECT_TRUE(printed().isEmpty());
    form->MedicalRecordSelected = true;
    form->MedicalOrgID = "O2";
    form->MedicalAthleteID = "A9";
    form->MedicalDate = "2024-05-06";
    form->mMedical_CurClick(nullptr);
    // A single record opens its own document, so its flag is 1.
    EXPECT_EQ(printed().mid(3), QStringList{"Print_Medical_Paper(O2,A9,2024-05-06,1)"});
    form->CurAthleteID.clear();
    form->mMedical_CurClick(nullptr);
    EXPECT_TRUE(printed().isEmpty());
}

TEST_F(ReportPrints, CertificateWritesItsTextsAndEachResultOnce) {
    // The closing date is expected from this fixed time: 3 May 2022 is written 2022年5月3日, without
    // leading zeros.
    const platform::ManualClock clock(QDateTime(QDate(2022, 5, 3), QTime(23, 59)));
    // With an identity number known, the query must also bring in the records of type 2 found
    // under that number.
    form->CurIDNumber = "110101200901010011";
    org.on("APP_Open_Sql", fake::Answer::rows(R"([{"GameYear":"2022","gameClass":"省运会*",
        "GameName":"省运会","gameDate":"2022-04-12","gameAddr":"奥体中心",
        "EventName":"男子甲组100米","gameResult":"10.92","gameRank":"2"}])",
                                              1));
    form->mAthleteGameResultClick(nullptr);
    const QString sql = lastSql();
    EXPECT_TRUE(sql.contains("a.IDCardNo='110101200901010011' and a.Type=2")) << sql.toStdString();
    // No coach table may be joined, or a result with two coaches would come out as two rows.
    EXPECT_FALSE(sql.contains("master", Qt::CaseInsensitive)) << sql.toStdString();
    EXPECT_EQ(member(requestsOf(org, "APP_Open_Sql").at(0), "titles"),
              "gameyear;gameclass;gamename;gamedate;gameaddr;eventname;gameresult;gamerank");
    const QStringList calls = printed();
    // Three opening calls are followed by the twelve listed below, from the page orientation to
    // FinishReport. The count is checked first so that a difference prints the whole list.
    ASSERT_EQ(calls.size(), 15) << calls.join('\n').toStdString();
    // The order is part of the result: orientation and paper first, then heading, sentence, table
    // and closing lines. The row follows the captions and not the answer, so the date stands
    // before the competition's name.
    EXPECT_EQ(calls.mid(3),
              QStringList({"SetPageOrientation(0)", "InitNewPaper(张三参赛成绩证明)",
                           "AddTextLineToPaper(成  绩  证  明,5,1)",
                           "AddTextLineToPaper(\r    兹有演示体校的田径项目运动员 张三 "
                           "在训练期间，获得如下成绩：\r,1,0)",
                           "InitNewTableWithTitle(姓名;年份;比赛时间;比赛名称;比赛地点;比赛类别;"
                           "小项;成绩;名次,56C;32C;48C;100C;48C;48C;48C;40C;32C,3,1,3)",
                           R"(AddRowToTable(["张三","2022","2022-04-12","省运会","奥体中心",)"
                           R"("省运会*","男子甲组100米","10.92","2"],1))",
                           "WriteTableToPaper(1)", "AddTextLineToPaper(\r,1,0)",
                           "AddTextLineToPaper(    特此证明。\r,1,0)", "AddTextLineToPaper(\r,1,0)",
                           "AddTextLineToPaper(2022年5月3日    ,1,2)", "FinishReport()"}));
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// Two ways to get no certificate: the server fails, and its error text reaches the user; or no
// athlete is chosen, and nothing is asked at all.
TEST_F(ReportPrints, CertificateNeedsAnAthleteAndAnAnswer) {
    org.on("APP_Open_Sql", fake::Answer::error(-5, "数据库连接失败"));
    form->mAthleteGameResultClick(nullptr);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().at(0).contains("数据库连接失败"));
    EXPECT_TRUE(printed().isEmpty());

    form->CurAthleteID.clear();
    org.clear();
    form->mAthleteGameResultClick(nullptr);
    // Messages add up over the test, so the second click is read from the end of the list. The
    // server's record was cleared, which lets the last check prove that no request was sent.
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_EQ(dialogs->messages().last(), "请先选择运动员！");
    EXPECT_TRUE(org.received().empty());
}

TEST_F(ReportPrints, YearlySummariesFollowTheServersYear) {
    // The answer depends on the format asked for: "yyyy" gives the year, any other format the full
    // date. Last year's summary must then show 2022 and this year's 2023, although the
    // registration year in SetUp is 2026.
    org.on("APP_Get_FormatDataServerTime", [](const fake::Received &r) {
        return fake::Answer::rows(r.suffix.back() == "yyyy" ? R"([{"datetimestr":"2023"}])"
                                                            : R"([{"datetimestr":"20230101"}])");
    });
    dm->UserFlag = 23; // a coach sees the athletes he trains now
    dm->UserPower = 1;
    form->mLevelTotal_LastClick(nullptr);
    const QStringList calls = printed();
    ASSERT_EQ(calls.size(), 5);
    // Last year is 2023 less one. The coach's scope follows in the same condition and limits the
    // rows to athletes linked to him.
    EXPECT_TRUE(calls.at(3).contains("left(a.RequestTime,4)='2022' and (b.fGlid in (select "
                                     "AthleteID from Info_Athlete_Staff"))
        << calls.at(3).toStdString();
    EXPECT_TRUE(calls.at(3).endsWith(",,市体校2022年度运动员等级申报汇总表,,,0,0,32)"));
    // The title carries the year of the data, the document name also the server's current date.
    EXPECT_EQ(calls.at(4), "ReportSetPrnTitle(市体校2022年度运动员等级申报汇总表-20230101)");

    // This summary goes to the report library, so the print road stays empty.
    form->mResultTotal_ThisClick(nullptr);
    EXPECT_TRUE(lastSql().contains("a.EnrollYear='2023'")) << lastSql().toStdString();
    const QStringList tables = reports();
    ASSERT_EQ(tables.size(), 1);
    EXPECT_TRUE(tables.at(0).contains(",市体校2023年度运动员成绩汇总表,,"));
    EXPECT_TRUE(printed().isEmpty());
}

TEST_F(ReportPrints, WithoutThePrintLibraryEachPrintSaysSoOnceAndCallsNothing) {
    withoutPrintLibrary();
    org.on("APP_School_Get_TestItems", fake::Answer::rows("[]", 1));
    org.on("APP_School_Get_MedicalList",
           fake::Answer::rows(R"([{"trainingdate":"2026-03-02"}])", 1));
    form->cmbTestTypes->setCurrentIndex(1); // two blocks
    form->mReport_TestClick(nullptr);
    form->mMedical_AllClick(nullptr);
    // Two clicks give two messages: the sheet with two tables does not complain once per table.
    EXPECT_EQ(dialogs->messages(),
              QStringList({"报表模块未找到或未正常加载！", "报表模块未找到或未正常加载！"}));
    EXPECT_TRUE(printed().isEmpty());
}

} // namespace
