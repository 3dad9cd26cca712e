// The registration-year pages: what a year row makes of the page, adding, deleting and
// initialising a year, the date and birth-year setters, the coach and judge pages kept apart,
// and the supplementary declaration sports of the athlete year.

#include "Found.h"
#include "NullableDateEdit.h"
#include "RegistrationFixture.h"
#include "Uform_para_regyears.h"
#include "UserInput.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace paramstest;

// The pages' statements are recognised by their field lists, so the lists are taken from YearRules
// instead of being written out again, and an answer goes on matching when a field is added there.
// The coach's list serves the judge page as well. One answer therefore stands for both pages, and
// a test that wants them to differ has to replace it between the two openings.
const QString AthleteFields = YearRules::Of(YearRules::Kind::Athlete).fields;
const QString StaffFields = YearRules::Of(YearRules::Kind::Coach).fields;

// Starts the tests from an athlete year 2026 that is not yet initialised, with two sports to
// choose from and one supplementary sport. A test that needs another state answers the same field
// list again, before it opens the page or triggers the reload.
class Years : public RegistrationFixture {
protected:
    void SetUp() override {
        RegistrationFixture::SetUp();
        answerSql(AthleteFields, R"([{"EnrollYear":"2026","InitFlag":"0","EndBirthYear":"2008",
                                      "SBEndDate":"2026-03-31 00:00:00","YSStartDate":"2026-03-01"}])");
        // Both answers belong to the same interface and are told apart by the title: sportslist
        // fills the combo box, sportsaddon the list of supplementary sports.
        org.on("Interface_Org_Para_Function", "sportslist",
               fake::Answer::rows(R"([{"sportname":"田径"},{"sportname":"游泳"}])"));
        org.on("Interface_Org_Para_Function", "sportsaddon",
               fake::Answer::rows(
                   R"([{"sportname":"游泳","enddate":"2026-06-30","enrollyear":"2026"}])"));
    }
    TEnrollYearPage &athlete() { return *form->AthleteYear; }
    // Chooses a day the way a user does, through the popup and the calendar's clicked signal, so
    // that the page's own reaction to a choice runs and sends the date.
    static void pick(TNullableDateEdit *date, QDate day) {
        date->ShowPopup();
        Q_EMIT arena::test::found(date->findChild<QCalendarWidget *>(), "the date's calendar")
            ->clicked(day);
    }
    std::vector<fake::Received> yearRequests(const std::string &functitle) {
        return operations(org, functitle);
    }
};

TEST_F(Years, AnOpenYearIsShownWithItsButtonsAndAnInitialisedOneWithout) {
    open(1);
    EXPECT_EQ(athlete().edtEnrollYear->text(), "2026");
    // The stored value carries a time, "2026-03-31 00:00:00", and the other date does not. Both
    // have to be shown as the bare date.
    EXPECT_EQ(athlete().DateOf("SBEndDate")->Text(), "2026-03-31");
    EXPECT_EQ(athlete().DateOf("YSStartDate")->Text(), "2026-03-01");
    EXPECT_EQ(athlete().edtMinBirthYear->text(), "2008");
    // The flag has three states in these tests: 0 for an open year, 1 for an initialised one and
    // -1 when there is no year at all.
    EXPECT_EQ(form->AthleteYearInitFlag, 0);
    // isHidden asks for the button's own state. isVisible would also depend on whether the form
    // and the page around it are shown.
    EXPECT_FALSE(athlete().btnEnrollYear_Delete->isHidden());
    EXPECT_FALSE(athlete().btnEnrollYear_Init->isHidden());
    EXPECT_EQ(texts(athlete().ListSports), QStringList{QStringLiteral("补充申报项目：游泳")});
    EXPECT_EQ(details(athlete().ListSports),
              QStringList{QStringLiteral("申报截止日期：2026-06-30")});
    EXPECT_EQ(athlete().cmbEnrollSports->count(), 2);

    // The server removes the year; the reload shows the older, initialised one.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    answerSql(AthleteFields, R"([{"EnrollYear":"2025","InitFlag":"1"}])");
    athlete().btnEnrollYear_DeleteClick();
    const auto deleted = yearRequests("setenrollyear");
    ASSERT_EQ(deleted.size(), 1u) << shown();
    // Deleting has no title of its own. It goes out as setenrollyear with the field name Delete,
    // just as a changed date goes out under its own field name.
    EXPECT_EQ(member(deleted[0], "fieldname"), "Delete");
    EXPECT_EQ(member(deleted[0], "enrollyear"), "2026");
    EXPECT_EQ(athlete().edtEnrollYear->text(), "2025");
    EXPECT_TRUE(athlete().btnEnrollYear_Delete->isHidden());
    EXPECT_TRUE(athlete().btnEnrollYear_Init->isHidden());
    athlete().btnEnrollYear_DeleteClick(); // initialised: nothing asked, nothing sent
    EXPECT_EQ(yearRequests("setenrollyear").size(), 1u);

    // The sportsaddon answer still holds 游泳, so the empty list at the end is the page's doing:
    // without a year no supplementary sports may be shown, whatever the server would list.
    answerSql(AthleteFields, "[]");
    form->btnDeclareTimeClick();
    EXPECT_TRUE(athlete().edtEnrollYear->text().isEmpty());
    EXPECT_TRUE(athlete().DateOf("SBEndDate")->Text().isEmpty());
    EXPECT_EQ(form->AthleteYearInitFlag, -1);
    EXPECT_EQ(athlete().ListSports->count(), 0) << "the sports of a year that is gone";
}

TEST_F(Years, DatesAndTheBirthYearAreSentOnceWhenChanged) {
    open(1);
    TNullableDateEdit *end = athlete().DateOf("SBEndDate");
    // Opening the popup may not count as a change. If closing it sent the old date, the total of
    // two requests below would be exceeded as well.
    end->ShowPopup();
    end->HidePopup(); // opened and closed without a choice
    EXPECT_TRUE(yearRequests("setenrollyear").empty());
    pick(end, QDate(2024, 3, 1));
    QLineEdit *birth = athlete().edtMinBirthYear;
    focus(birth, QEvent::FocusIn);
    birth->clear();
    typeText(birth, "2012");
    // Return and the loss of focus both follow the typing, yet the year 2012 may go out just once.
    // With the one date picked before, that makes two requests.
    QTest::keyClick(birth, Qt::Key_Return);
    focus(birth, QEvent::FocusOut);

    const auto sent = yearRequests("setenrollyear");
    ASSERT_EQ(sent.size(), 2u) << shown();
    // The order of the keys is compared too. This deadline carries functype 22 and no userid,
    // while the birth year below carries the userid and no functype, so the two bodies must not be
    // merged into one shape.
    EXPECT_EQ(fake::bodyKeys(sent[0]).join(','), "orgid,mstaffid,enrollyear,enrolltype,fieldname,"
                                                 "fieldvalue,fieldtitle,functionpass,functitle,"
                                                 "functype");
    EXPECT_EQ(member(sent[0], "fieldvalue"), "2024-03-01");
    EXPECT_EQ(member(sent[0], "fieldtitle"), QStringLiteral("申报截止日期"));
    EXPECT_EQ(member(sent[0], "functype"), "22");
    EXPECT_EQ(member(sent[1], "fieldname"), "EndBirthYear");
    EXPECT_EQ(member(sent[1], "fieldvalue"), "2012");
    EXPECT_EQ(member(sent[1], "userid"), "u1");
    EXPECT_FALSE(sent[1].json.find("functype") != std::string::npos);
}

TEST_F(Years, WithoutAYearOnlyAddingWorks) {
    answerSql(AthleteFields, "[]");
    open(1);
    EXPECT_TRUE(athlete().btnEnrollYear_Delete->isHidden());
    // A date belongs to a year, so with none loaded the choice ends in a message and no request.
    pick(athlete().DateOf("SBStartDate"), QDate(2024, 1, 5));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("当前没有注册年度，请先添加注册年度！"));
    EXPECT_TRUE(yearRequests("setenrollyear").empty());

    // Two digits are refused. The single newenrollyear request counted below also shows that this
    // first attempt sent nothing.
    athlete().edtEnrollYear_New->setText("20");
    athlete().btnEnrollYear_AddClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请输入4位数字的年度！"));
    // Replaced before the click, because the page reads its year again after adding. With the
    // empty answer still in place, 2024 would not appear in edtEnrollYear.
    answerSql(AthleteFields, R"([{"EnrollYear":"2024","InitFlag":"0"}])");
    athlete().edtEnrollYear_New->setText("2024");
    athlete().btnEnrollYear_AddClick();
    const auto added = yearRequests("newenrollyear");
    ASSERT_EQ(added.size(), 1u) << shown();
    EXPECT_EQ(member(added[0], "enrollyear"), "2024");
    // The type tells the server whose year it is: 0 for the athletes here, 2 for the judges in the
    // test of the staff pages.
    EXPECT_EQ(member(added[0], "enrolltype"), "0");
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("注册年度已添加！"));
    EXPECT_EQ(athlete().edtEnrollYear->text(), "2024");
    EXPECT_TRUE(athlete().edtEnrollYear_New->text().isEmpty());
}

TEST_F(Years, CoachAndJudgeYearsAreKeptApart) {
    answerSql(StaffFields, R"([{"EnrollYear":"2026","InitFlag":"1"}])");
    open(1);
    form->btnDeclareTime_CoachClick();
    EXPECT_EQ(form->CoachYearInitFlag, 1);
    ASSERT_FALSE(statements(org).isEmpty());
    EXPECT_TRUE(statements(org).last().contains("from Info_EnrollPara_Coach where"));
    // Both staff pages ask for the same fields, so the answer is swapped between the two openings:
    // the coach year is initialised, the judge year is open. The table name in the last statement
    // shows which page asked.
    answerSql(StaffFields, R"([{"EnrollYear":"2026","InitFlag":"0","SPEndDate":"2026-04-30"}])");
    form->btnDeclareTime_JudgeClick();
    ASSERT_FALSE(statements(org).isEmpty());
    EXPECT_TRUE(statements(org).last().contains("from Info_EnrollPara_Judge where"));
    EXPECT_EQ(form->JudgeYear->DateOf("SPEndDate")->Text(), "2026-04-30");
    EXPECT_EQ(form->JudgeYear->DateOf("SPEndDate")->objectName(), "edtApprove_End_Judge");

    form->CoachYear->btnEnrollYear_DeleteClick(); // the coach year is initialised
    // No message at all means that no question was asked either. The coach page went by its own
    // flag 1, although the judge page was loaded after it with 0.
    EXPECT_TRUE(dialogs.messages().isEmpty());
    pick(form->JudgeYear->DateOf("SPEndDate"), QDate(2026, 5, 10));
    // Set after the date has gone out with the pass p2. The initialisation must then carry the
    // value dm holds at that moment, "cached".
    dm->FunctionPass = "cached";
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->JudgeYear->btnEnrollYear_InitClick();

    const auto dates = yearRequests("setenrollyear");
    ASSERT_EQ(dates.size(), 1u) << shown();
    EXPECT_EQ(dates[0].json,
              R"({"orgid":"DEV001","mstaffid":"s1","enrollyear":"2026",)"
              R"("enrolltype":"2","fieldname":"SPEndDate","fieldvalue":"2026-05-10",)"
              R"("fieldtitle":"审批截止日期","functionpass":"p2","userid":"u1",)"
              R"("functitle":"setenrollyear"})");
    const auto inits = yearRequests("initenrollyear");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(member(inits[0], "functionpass"), "cached") << "as last read";
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("裁判注册年度初始化已正常完成！"));
    // The faked answer still says InitFlag 0, and a reread would bring the button back. It is
    // hidden because the page itself marks the year as initialised after the success.
    EXPECT_TRUE(form->JudgeYear->btnEnrollYear_Delete->isHidden());
    EXPECT_TRUE(form->CoachYear->btnEnrollYear_Delete->isHidden());
}

TEST_F(Years, SupplementarySportsNeedADeadlineAndAskBeforeTheyGo) {
    open(1);
    EXPECT_TRUE(athlete().edtSportEndDate->Text().isEmpty());
    // A sport is chosen but no deadline is set, so the choice is refused before anything is sent.
    // The same choice goes through once the date is there.
    athlete().cmbEnrollSports->setCurrentIndex(0);
    athlete().cmbEnrollSportsClosePopup();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请先选择项目截止日期！"));
    EXPECT_TRUE(yearRequests("newsportaddon").empty());

    athlete().edtSportEndDate->SetText("2026-07-15");
    athlete().cmbEnrollSportsClosePopup();
    const auto opened = yearRequests("newsportaddon");
    ASSERT_EQ(opened.size(), 1u) << shown();
    EXPECT_EQ(member(opened[0], "sportname"), QStringLiteral("田径"));
    EXPECT_EQ(member(opened[0], "enddate"), "2026-07-15");
    EXPECT_EQ(member(opened[0], "enrollyear"), "2026");
    // One listing comes from opening the page, the second from the reload after the sport was
    // added.
    EXPECT_EQ(yearRequests("sportsaddon").size(), 2u) << "listed again";

    dialogs.nextAnswer(platform::Dialogs::No);
    ASSERT_GT(athlete().ListSports->count(), 0);
    athlete().ListSportsButtonClick(athlete().ListSports->Row(0));
    EXPECT_TRUE(yearRequests("deletesportaddon").empty());
    // The faked list does not change with the added sport, so row 0 is still 游泳, and that is the
    // name the removal has to send. The row is fetched anew for each click, after a check that
    // there is one.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    ASSERT_GT(athlete().ListSports->count(), 0);
    athlete().ListSportsButtonClick(athlete().ListSports->Row(0));
    const auto removed = yearRequests("deletesportaddon");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(member(removed[0], "sportname"), QStringLiteral("游泳"));
    EXPECT_EQ(member(removed[0], "enrollyear"), "2026");
}

} // namespace
