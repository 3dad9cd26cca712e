// Adding parameters: the checks, the confirmations, the path fields of each kind and the lists
// reloaded afterwards.

#include "SchoolParaFixture.h"
#include "TakenAddRoads.h"

#include "DateBoxes.h"
#include "NullableDateEdit.h"
#include "TwoLineList.h"
#include "TypedDates.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using namespace schooltest;

using Handler = void (TFrmSchoolPara::*)(QObject *);
using Fill = std::function<void(TFrmSchoolPara &)>;

// Opens a school before each test, since without one the add buttons do nothing. The tests then
// fill the page's boxes, press a handler directly and compare the messages, the request paths and
// the list reloads.
class SchoolParaAdds : public SchoolParaFixture {
protected:
    void SetUp() override {
        SchoolParaFixture::SetUp();
        openSchool();
    }
    // Fills the boxes and calls the handler with a null sender. That suits the plain add buttons;
    // the school stage buttons share one handler that goes by its sender, so their tests call it
    // themselves.
    void run(const Fill &fill, Handler handler) {
        fill(*page);
        (page.get()->*handler)(nullptr);
    }
};

// Short enough to keep the fill functions in the tables on one line.
void text(QLineEdit *box, const QString &value) {
    box->setText(value);
}

// The question repeats the name as typed, blanks included, while the path carries it trimmed: 【 一线
// 】 is asked and 一线 is sent. After a Yes there must be one request and then the reloads of the
// lists concerned, in the given order.
TEST_F(SchoolParaAdds, EachKindSendsItsFieldsAndReloadsItsLists) {
    struct Case {
        // Names the case in a failure, as the loop runs them all through the same checks.
        const char *what;
        Fill fill;
        Handler handler;
        QString question;
        std::string function;
        // The whole path after the function name. Fields without a value stay as empty places
        // between slashes, so their number does not change.
        QString params;
        // One entry for each list read again, as school, list number and filter.
        QStringList reloads;
    };
    // Common to all cases. For APP_School_Set_Para there follow the parameter kind, -1, 0, the
    // name and two detail fields. The team add uses another function and sends just the name after
    // this head.
    const QString head = "org9/s1|pass/S1/";
    const Case cases[] = {
        {"category",
         [](TFrmSchoolPara &p) { text(p.edtQuality, " 一线 "); },
         &TFrmSchoolPara::btnAddQualityClick,
         "是否确定添加【 一线 】?",
         "APP_School_Set_Para",
         head + "3/-1/0/一线//",
         {"S1/3/"}},
        {"county",
         [](TFrmSchoolPara &p) { text(p.edtFromCounty, "东区"); },
         &TFrmSchoolPara::btnAddFromCountyClick,
         "是否确定添加【东区】?",
         "APP_School_Set_Para",
         head + "1/-1/0/东区//",
         {"S1/1/"}},
        {"sub-unit",
         [](TFrmSchoolPara &p) { text(p.edtSubUnit, "训练中心"); },
         &TFrmSchoolPara::btnAddSubUnitClick,
         "是否确定添加【训练中心】?",
         "APP_School_Set_Para",
         head + "2/-1/0/训练中心//",
         {"S1/2/"}},
        {"coach group",
         [](TFrmSchoolPara &p) { text(p.edtCoachGroup, "田径中心"); },
         &TFrmSchoolPara::btnAddCoachGroupClick,
         "是否确定添加【田径中心】?",
         "APP_School_Set_Para",
         head + "4/-1/0/田径中心//",
         {"S1/4/"}},
        {"coach group with a team",
         [](TFrmSchoolPara &p) {
             // With a team chosen both the wording of the question and the first detail field
             // change. This case stands after the plain coach group because the cases share one
             // page and no fill resets what another has set.
             text(p.edtCoachGroup, "田径中心");
             p.cmbTeam_CoachGroup->setCurrentIndex(0);
         },
         &TFrmSchoolPara::btnAddCoachGroupClick,
         "是否确定将【田径队】添加到教练组【田径中心】？",
         "APP_School_Set_Para",
         head + "4/-1/0/田径中心/田径队/",
         {"S1/4/"}},
        {"grade",
         [](TFrmSchoolPara &p) { p.cmbGrade_Base->setCurrentIndex(1); },
         &TFrmSchoolPara::btnAddGradeClick,
         "是否确定添加【初二】?",
         "APP_School_Set_Para",
         head + "5/-1/0/初二//",
         {"S1/5/"}},
        {"class",
         [](TFrmSchoolPara &p) {
             // The grade is required and travels as the detail, 初一. Adding a class reloads the
             // grades as well as the classes, and the classes are read with the filter for those
             // not graduated.
             p.cmbGrade->setCurrentIndex(0);
             text(p.edtClassName, " 1班 ");
         },
         &TFrmSchoolPara::btnAddClassClick,
         "是否确定添加【 1班 】?",
         "APP_School_Set_Para",
         head + "7/-1/0/1班/初一/",
         {"S1/5/", "S1/7/ Graduated=0 "}},
        {"training group",
         [](TFrmSchoolPara &p) {
             // The team goes into the detail field. The group is sent as kind 31, but the list
             // read again afterwards is number 32, so the two numbers must not be assumed equal.
             p.cmbTeam_TrainingGroup->setCurrentIndex(1);
             text(p.edtTrainingGroup, "短跑组");
         },
         &TFrmSchoolPara::btnAddTrainingGroupClick,
         "是否确定添加【短跑组】?",
         "APP_School_Set_Para",
         head + "31/-1/0/短跑组/武术队/",
         {"S1/32/"}},
        {"department",
         [](TFrmSchoolPara &p) {
             // A department uses all three text fields, and the leader's name is trimmed like the
             // main name.
             text(p.edtName_Dept, "办公室");
             text(p.edtLeader_Dept, " 张明 ");
             text(p.edtTele_Dept, "88000001");
         },
         &TFrmSchoolPara::btnAddDeptmentClick,
         "是否确定添加【办公室】?",
         "APP_School_Set_Para",
         head + "37/-1/0/办公室/张明/88000001",
         {"S1/37/"}},
        {"award",
         [](TFrmSchoolPara &p) {
             text(p.edtAwardContent, "团体冠军");
             text(p.edtAwardOrg, "省体育局");
             // The date is set as text and sent in the same form, as the last field.
             p.edtAwardDate->SetText("2025-08-20");
         },
         &TFrmSchoolPara::btnAddAwardClick,
         "是否确定添加【团体冠军】?",
         "APP_School_Set_Para",
         head + "38/-1/0/团体冠军/省体育局/2025-08-20",
         {"S1/38/"}},
        {"team",
         [](TFrmSchoolPara &p) { p.cmbTeam_Base->setCurrentIndex(1); },
         &TFrmSchoolPara::btnAddSportClick,
         "是否确定添加【游泳队】?",
         "APP_School_Add_Sport",
         head + "游泳队",
         {"S1/9/"}},
    };
    for (const Case &c : cases) {
        // Drops the requests of the case before, so the comparisons see one add. The messages are
        // not dropped by this.
        forget();
        // Messages pile up over the loop, so this mark separates the question of the current case
        // from the earlier ones.
        const int shown = int(messages().size());
        // The answer has to be waiting before the handler runs, because the question is asked
        // inside it.
        answer({platform::Dialogs::Yes});
        run(c.fill, c.handler);
        EXPECT_EQ(messages().mid(shown), QStringList{c.question}) << c.what;
        EXPECT_EQ(paramsOf(c.function), QStringList{c.params}) << c.what;
        EXPECT_EQ(listLoads(), c.reloads) << c.what;
    }
}

TEST_F(SchoolParaAdds, SchoolStagesSendTheButtonsNumberAndReloadGradesAndClasses) {
    for (int stage : {0, 6}) {
        forget();
        answer({platform::Dialogs::Yes});
        // The button is passed as the sender, and its place in btnAddGrades is the number sent:
        // button 0 sends 0, button 6 sends 6.
        page->btnAddGrade1Click(page->btnAddGrades[stage]);
        EXPECT_EQ(paramsOf("APP_School_Add_Grade_Class"),
                  QStringList{"org9/s1|pass/S1/" + QString::number(stage)});
        // A stage creates grades and classes together, so both lists are read again, the grades
        // first.
        EXPECT_EQ(listLoads(), (QStringList{"S1/5/", "S1/7/ Graduated=0 "}));
    }
    // Both questions are still there, since forgetting the requests leaves the messages alone.
    // Each names the stage of its button.
    EXPECT_EQ(messages(),
              (QStringList{"是否确定要【添加幼儿园班级】?", "是否确定要【添加大学年级班级】?"}));
}

// An add the server took whose list then cannot be read is said as added, and the same
// parameter is not sent again without a question: a kind of its own list, a class (whose grades
// read again and whose classes do not), a team and a school stage.
TEST_F(SchoolParaAdds, AnAddWhoseListCannotBeReadIsToldAsTakenAndNotSentTwice) {
    // One way to add a parameter: the name under which the message speaks of it, the number of the
    // list whose reading is made to fail, the function whose requests are counted, and the press
    // itself.
    struct Road {
        const char *named;
        int failedList;
        std::string function;
        Fill press;
    };
    // The lists fail at different points. A class reads its grades, list 5, without trouble and
    // fails at list 7, whereas a school stage already fails at list 5, the first of its two.
    const Road roads[] = {
        {"体校参数“一线”", 3, "APP_School_Set_Para",
         [](TFrmSchoolPara &p) {
             text(p.edtQuality, "一线");
             p.btnAddQualityClick(nullptr);
         }},
        {"体校参数“1班”", 7, "APP_School_Set_Para",
         [](TFrmSchoolPara &p) {
             p.cmbGrade->setCurrentIndex(0);
             text(p.edtClassName, "1班");
             p.btnAddClassClick(nullptr);
         }},
        {"体校参数“游泳队”", 9, "APP_School_Add_Sport",
         [](TFrmSchoolPara &p) {
             p.cmbTeam_Base->setCurrentIndex(1);
             p.btnAddSportClick(nullptr);
         }},
        {"体校参数“添加幼儿园班级”", 5, "APP_School_Add_Grade_Class",
         [](TFrmSchoolPara &p) { p.btnAddGrade1Click(p.btnAddGrades[0]); }},
    };
    // The reading fails with a server answer, code -7, and its words are what the message is
    // expected to bring.
    const fake::FailedAnswer failure{"refused", fake::Answer::error(-7, "列表读取失败"),
                                     "列表读取失败"};
    for (const Road &r : roads) {
        SCOPED_TRACE(r.named);
        failList(r.failedList);
        // The shared helper does the pressing and the comparing. It gets one function that presses
        // and one that counts the add requests, so a second request for the same parameter would
        // show in the count.
        const fake::TakenAddRoad road{r.named, r.named,
                                      [&] {
                                          // A Yes is queued for each press, so the add is really
                                          // sent and does not stop at its own question.
                                          answer({platform::Dialogs::Yes});
                                          r.press(*page);
                                      },
                                      [&] { return size_t(paramsOf(r.function).size()); }};
        // Several roads use APP_School_Set_Para, so the requests of the previous one have to go
        // before the counting starts.
        forget();
        fake::pressTwice(road, *dialogs, failure);
    }
}

// The cases build on each other, because the page keeps its inputs. The first fill blanks the
// boxes, and a later one adds a single input to get past one check to the next: with the
// department's name given the leader is asked for, and with the leader given the telephone.
// Changing the order of the rows changes the messages.
TEST_F(SchoolParaAdds, AFailedCheckNamesWhatIsMissingAndSendsNothing) {
    struct Case {
        Fill fill;
        Handler handler;
        QString message;
    };
    // Blanks, not empty texts, so the test also shows that a name made of blanks counts as
    // missing.
    const auto blank = [](TFrmSchoolPara &p) {
        for (QLineEdit *box : {p.edtQuality, p.edtFromCounty, p.edtSubUnit, p.edtCoachGroup,
                               p.edtTrainingGroup, p.edtClassName, p.edtName_Dept, p.edtLeader_Dept,
                               p.edtTele_Dept, p.edtAwardContent, p.edtAwardOrg})
            box->setText("  ");
    };
    const Case cases[] = {
        {blank, &TFrmSchoolPara::btnAddGradeClick, "请选择年级！"},
        {blank, &TFrmSchoolPara::btnAddClassClick, "请选择年级！"},
        {[](TFrmSchoolPara &p) { p.cmbGrade->setCurrentIndex(0); },
         &TFrmSchoolPara::btnAddClassClick, "请输入班级名称！"},
        {blank, &TFrmSchoolPara::btnAddQualityClick, "请输入要添加的学生类别名称！"},
        {blank, &TFrmSchoolPara::btnAddFromCountyClick, "请输入要添加的下属行政区名称！"},
        {blank, &TFrmSchoolPara::btnAddSubUnitClick, "请输入要添加的二级单位名称！"},
        {blank, &TFrmSchoolPara::btnAddCoachGroupClick, "请输入教练组名称！"},
        {blank, &TFrmSchoolPara::btnAddTrainingGroupClick, "请选择队伍！"},
        {[](TFrmSchoolPara &p) { p.cmbTeam_TrainingGroup->setCurrentIndex(0); },
         &TFrmSchoolPara::btnAddTrainingGroupClick, "请输入训练组别名称！"},
        {blank, &TFrmSchoolPara::btnAddDeptmentClick, "请输入部门名称！"},
        {[](TFrmSchoolPara &p) { p.edtName_Dept->setText("办公室"); },
         &TFrmSchoolPara::btnAddDeptmentClick, "请输入部门负责人姓名！"},
        {[](TFrmSchoolPara &p) { p.edtLeader_Dept->setText("张明"); },
         &TFrmSchoolPara::btnAddDeptmentClick, "请输入部门负责人电话！"},
        {blank, &TFrmSchoolPara::btnAddAwardClick, "请输入获奖内容！"},
        {[](TFrmSchoolPara &p) { p.edtAwardContent->setText("冠军"); },
         &TFrmSchoolPara::btnAddAwardClick, "请输入颁奖单位！"},
        {[](TFrmSchoolPara &p) {
             // Gives the organisation and empties the date, so the last of the three award checks
             // is the one that speaks.
             p.edtAwardOrg->setText("省体育局");
             p.edtAwardDate->SetText("");
         },
         &TFrmSchoolPara::btnAddAwardClick, "请输入获奖时间！"},
    };
    for (const Case &c : cases) {
        run(c.fill, c.handler);
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().last(), c.message);
    }
    // Each case gives one message. A confirmation question would be recorded too and raise the
    // number.
    EXPECT_EQ(messages().size(), std::size(cases)) << "no question was asked";
    // This button is the exception: without a chosen team it returns without a word, so the number
    // of messages stays the same.
    page->btnAddSportClick();
    EXPECT_EQ(messages().size(), std::size(cases)) << "no team chosen: the team add says nothing";
    EXPECT_TRUE(org.received().empty());
}

// Covers two ways of stopping before the request: no school chosen, which ends silently and before
// the question, and a question answered with No.
TEST_F(SchoolParaAdds, WithoutASchoolOrAYesNothingIsSent) {
    page->edtQuality->setText("一线");
    // The name is filled in already, so the missing school is the reason that nothing happens.
    page->cmbSchools->setCurrentIndex(-1);
    page->btnAddQualityClick();
    ASSERT_GT(page->btnAddGrades.size(), 1);
    page->btnAddGrade1Click(page->btnAddGrades[1]);
    EXPECT_TRUE(messages().isEmpty());
    chooseSchool(0);
    // Choosing a school may leave requests behind, and they must not be taken for those of the
    // add.
    forget();
    answer({platform::Dialogs::No});
    page->btnAddQualityClick();
    // The one message is the question itself; a No is followed by no further word.
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(org.received().empty());
}

// After a refusal the box keeps its text, so the user can correct it and try again, and no list is
// read because nothing was added.
TEST_F(SchoolParaAdds, ARefusedAddShowsTheServersWordsAndKeepsTheInputs) {
    org.on("APP_School_Set_Para", fake::Answer::error(-12, "该学生类别已存在！"));
    page->edtQuality->setText("一线");
    answer({platform::Dialogs::Yes});
    page->btnAddQualityClick();
    ASSERT_FALSE(messages().isEmpty());
    // The last message is the server's own sentence without any addition; the question stands
    // before it.
    EXPECT_EQ(messages().last(), "该学生类别已存在！");
    EXPECT_EQ(page->edtQuality->text(), "一线");
    EXPECT_TRUE(listLoads().isEmpty());
}

// The fields are separated by slashes, so a slash inside a name must be encoded, or the server
// would count one field too many and shift the rest.
TEST_F(SchoolParaAdds, ASlashTravelsInsideItsOwnField) {
    page->edtQuality->setText(" A/B 组 ");
    answer({platform::Dialogs::Yes});
    page->btnAddQualityClick();
    const auto sent = fake::requestsOf(org, "APP_School_Set_Para");
    ASSERT_EQ(sent.size(), 1u);
    // The nine fields are the organisation, the user with the pass, the school, the kind, -1, 0,
    // the name and two empty details. With the two parts in front of them the name stands at index
    // 8.
    ASSERT_EQ(sent[0].suffix.size(), 11u) << "address, user and nine fields";
    EXPECT_EQ(sent[0].suffix[8], "A/B 组");
    // The blanks at both ends are trimmed, the inner one becomes %20 and the slash %2F. The two
    // slashes at the end belong to the empty detail fields.
    EXPECT_NE(sent[0].target.find("/A%2FB%20%E7%BB%84//"), std::string::npos) << sent[0].target;
    EXPECT_EQ(listLoads().size(), 1) << "the list is reloaded as after any add";
}

// The team of a coach group is optional, so there has to be a way back to no choice: a double
// click on the box, or the Delete key.
TEST_F(SchoolParaAdds, DoubleClicksClearTheTeamOrCopyTheGroupName) {
    // Prepares one coach group with a team before the list is opened, so there is an item to
    // double-click.
    answerList(4, R"([{"schoolid":"S1","paraid":"41","paraname":"田径中心","details":"田径队"}])");
    page->btnSchoolPara4Click();
    page->cmbTeam_CoachGroup->setCurrentIndex(0);
    page->cmbTeam_CoachGroupDblClick();
    EXPECT_EQ(page->cmbTeam_CoachGroup->currentIndex(), -1);
    page->cmbTeam_CoachGroup->setCurrentIndex(1);
    QTest::keyClick(page->cmbTeam_CoachGroup, Qt::Key_Delete);
    EXPECT_EQ(page->cmbTeam_CoachGroup->currentIndex(), -1) << "the key that stands in for it";
    // A double click without a selected item must leave the name box as it is.
    page->ListCoachGroupDblClick();
    EXPECT_EQ(page->edtCoachGroup->text(), "") << "no item selected";
    page->ListCoachGroup->setCurrentRow(0);
    page->ListCoachGroupDblClick();
    // The name alone is copied; the team 田径队 from the item's details is not.
    EXPECT_EQ(page->edtCoachGroup->text(), "田径中心");
}

// The content and the organisation are filled in, so the check reaches the date. The four texts
// are a day that does not exist, a month that does not exist, letters and nothing at all.
TEST_F(SchoolParaAdds, AnAwardDateTypedWrongIsNamedAndNothingIsSent) {
    page->edtAwardContent->setText("团体冠军");
    page->edtAwardOrg->setText("省体育局");
    for (const char *typed : {"2026-02-30", "2026-13-01", "abc", ""}) {
        SCOPED_TRACE(typed);
        arena::test::typeInto(page->edtAwardDate, QString::fromUtf8(typed));
        page->btnAddAwardClick(nullptr);
        ASSERT_FALSE(messages().isEmpty());
        // The expected words come from the same function that builds date refusals elsewhere,
        // given the typed text, so the test follows its wording and the empty text gets the
        // sentence passed in here.
        EXPECT_EQ(messages().last(),
                  kit::dateRefusal({QStringLiteral("获奖时间"), kit::DateKind::Day, true,
                                    QStringLiteral("请输入获奖时间！")},
                                   QString::fromUtf8(typed)));
        // The wrong text stays in the box as typed and is not replaced by a nearby valid date.
        EXPECT_EQ(page->edtAwardDate->edit()->text(), QString::fromUtf8(typed));
    }
    EXPECT_TRUE(org.received().empty());
}

} // namespace
