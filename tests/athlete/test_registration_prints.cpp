// Registration papers and lists of the athlete form through the report library's recording
// stand-in: what each item hands over, and when it hands over nothing.

#include "AthleteReportFixture.h"
#include "Datamodule.h"
#include "TwoLineList.h"

#include <QComboBox>

using namespace athletetest;

namespace {

// The tests share one pattern: set state on the form and the data module, trigger a menu item with
// choose(), then compare what the recording library received. Reading reports() also starts a new
// record, which is why each later check expects just the calls made since the previous one.
class RegistrationPrints : public AthleteReportFixture {
protected:
    // Fills the list without choosing anyone: CurAthleteID is set separately by the tests that
    // need a current athlete. The row order matters, because the generated "in (...)" clauses
    // repeat it.
    void listAthletes(const QStringList &ids) {
        for (const QString &id : ids)
            form->ListAthletes->AddRow(id, {}, {{"athleteid", id}});
    }
};

TEST_F(RegistrationPrints, PapersOfTheCurrentAthlete) {
    const char *items[] = {"mAthleteInfo_School", "MenuItem40", "MenuItem8",
                           "mAthleteLog",         "MenuItem11", "mAthleteResult"};
    for (const char *item : items)
        choose(item);
    EXPECT_TRUE(reports().isEmpty()) << "no current athlete";

    // The quote shows that these papers get the id as a plain argument. It arrives as A'1, not
    // doubled as it is inside SQL text.
    form->CurAthleteID = "A'1";
    // The power is part of each case because it can change the report: MenuItem10 gives number 161
    // at power 9 and 164 at power 10.
    const struct {
        int power;
        const char *item, *call;
    } cases[] = {
        {9, "mAthleteInfo_School", "AthletePaper_School(O1,A'1)"},
        {9, "MenuItem39", "AthletePaper_School(O1,A'1)"},
        {9, "mAthleteInfo_School_Approve", "AthletePaper_School_Approve(O1,A'1)"},
        {9, "MenuItem40", "AthletePaper_School_Approve(O1,A'1)"},
        {10, "MenuItem8", "Standard_Report_Athlete_Coach(160,O1,A'1)"},
        {10, "mAthleteInfo", "Standard_Report_Athlete_Coach(160,O1,A'1)"},
        {9, "MenuItem10", "Standard_Report_Athlete_Coach(161,O1,A'1)"},
        {10, "MenuItem10", "Standard_Report_Athlete_Coach(164,O1,A'1)"},
        {10, "mAthleteLog", "Standard_Report_Athlete_Coach(164,O1,A'1)"},
        {10, "MenuItem45", "Standard_Report_Athlete_Coach(164,O1,A'1)"},
        {10, "MenuItem11", "Standard_Report_Athlete_Coach(162,O1,A'1)"},
        {10, "mAthleteResult", "Standard_Report_Athlete_Coach(163,O1,A'1)"},
    };
    for (const auto &c : cases) {
        dm->UserPower = c.power;
        choose(c.item);
        EXPECT_EQ(reports(), QStringList{c.call}) << c.item << " power " << c.power;
    }
    // None of the papers needs a request to the server; the ids alone go to the library.
    EXPECT_TRUE(org.received().empty());
}

TEST_F(RegistrationPrints, RegistrationListTakesYearAndPeriodFromTheServer) {
    choose("mAthleteList");
    EXPECT_TRUE(reports().isEmpty()) << "empty list";
    EXPECT_TRUE(org.received().empty());

    listAthletes({"A2", "A1"});
    // With approve "1" the last argument becomes 22. The next answer changes approve alone and the
    // argument becomes 24.
    org.on("APP_Get_Period_Flag",
           fake::Answer::rows(R"([{"declare":"0","approve":"1","enrollyear":"2026"}])"));
    form->AthleteType = 11;
    choose("mAthleteList");
    EXPECT_EQ(reports(), QStringList{"Standard_AthleteList(O1,,, and a.fGlid in ('A2','A1'),2026,"
                                     "演示市体育局青少年运动员名单,-1,22)"});
    EXPECT_EQ(lastParams(requestsOf(org, "APP_Get_Period_Flag").at(0), 2), "O1/S1");

    org.on("APP_Get_Period_Flag",
           fake::Answer::rows(R"([{"declare":"0","approve":"0","enrollyear":"2026"}])"));
    choose("mAthleteList"); // the period is closed
    EXPECT_EQ(reports(), QStringList{"Standard_AthleteList(O1,,, and a.fGlid in ('A2','A1'),2026,"
                                     "演示市体育局青少年运动员名单,-1,24)"});
    // The answer is still the closed period, so 38 instead of 24 comes from the school coach
    // alone, as does the title's change to the school's name.
    dm->IsSchoolCoach = true;
    dm->SchoolName = "一校";
    choose("mAthleteList");
    EXPECT_EQ(reports(), QStringList{"Standard_AthleteList(O1,,, and a.fGlid in ('A2','A1'),2026,"
                                     "一校青少年运动员名单,-1,38)"});

    dm->IsSchoolCoach = false;
    form->AthleteType = 12; // no period asked: no year, closed
    // Forgets the requests of the earlier choices, so that the check below speaks for type 12
    // alone.
    org.clear();
    choose("mAthleteList");
    EXPECT_EQ(reports(), QStringList{"Standard_AthleteList(O1,,, and a.fGlid in ('A2','A1'),,"
                                     "演示市体育局青少年运动员名单,-1,24)"});
    EXPECT_TRUE(requestsOf(org, "APP_Get_Period_Flag").empty());

    // This type does ask for the period. A failed answer stops the list with a message, unlike
    // type 12, which prints with an empty year.
    form->AthleteType = -3;
    org.on("APP_Get_Period_Flag", fake::Answer::error(-1, "失败"));
    choose("mAthleteList");
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_EQ(dialogs->messages(), QStringList{"注册年度未正确设置！"});
}

TEST_F(RegistrationPrints, DeclarationSummariesNeedAthleteSportAndList) {
    form->cmbSport->addItems({"田径", "游泳"});
    // Qt may select the first item added to an empty box, so the choice is taken back explicitly.
    form->cmbSport->setCurrentIndex(-1);
    form->CurAthleteID = "A1";
    form->CurUnit = "一区";
    dm->EnrollYear = "2026";
    // List and sport are both missing here, yet only the athlete message appears: the list is
    // checked before the sport. Messages accumulate over the test, hence mid(1) and mid(2) further
    // down.
    choose("MenuItem20");
    EXPECT_TRUE(reports().isEmpty()) << "an empty list";
    EXPECT_EQ(dialogs->messages(), QStringList{"请先选择运动员！"});
    listAthletes({"A1"});
    choose("MenuItem20");
    EXPECT_TRUE(reports().isEmpty()) << "no sport chosen";
    EXPECT_EQ(dialogs->messages().mid(1), QStringList{"请先选择注册项目！"});
    form->cmbSport->setCurrentIndex(1);
    choose("MenuItem20");
    EXPECT_EQ(reports(), QStringList{"Standard_Report_Athlete_Total(102,O1,2026,一区,游泳, and "
                                     "a.status>=2)"});
    dm->IsSchoolCoach = true;
    form->SchoolID = "X1";
    choose("MenuItem21");
    // For a school coach the filter also admits athletes whose identity card number has a
    // registration at school X1, even if the listed record belongs to another school.
    EXPECT_EQ(reports(),
              QStringList{"Standard_Report_Athlete_Total(103,O1,2026,一区,游泳, and a.status>=2 "
                          "and (a.SchoolID='X1' or a.IDCardNo in (select distinct IDcardNo from "
                          "tbAthlete_Info where OrgID='O1' and Schoolid='X1')))"});
    // The list and the sport are still set, so the missing current athlete alone stops the report.
    form->CurAthleteID.clear();
    choose("MenuItem21");
    EXPECT_TRUE(reports().isEmpty()) << "no current athlete";
    EXPECT_EQ(dialogs->messages().mid(2), QStringList{"请先选择运动员！"});
}

TEST_F(RegistrationPrints, RosterOfTheListedAthletesRunsItsQueryAndMakesAPdf) {
    choose("MenuItem54");
    EXPECT_TRUE(org.received().empty()) << "empty list";
    form->SchoolID = "X1";
    form->SchoolName = "一校";
    listAthletes({"A1", "A'2"});
    sqlRows(R"([{"fxm":"张三","fxb":"男","fcsny":"2010-05"}])");
    choose("MenuItem54");
    const auto sent = requestsOf(org, "APP_Open_Sql");
    ASSERT_EQ(sent.size(), 1u);
    const QString sql = member(sent[0], "sqlstr");
    // Here the ids become SQL literals, so the quote in A'2 must be doubled to 'A''2' or it would
    // end the literal early.
    EXPECT_TRUE(sql.endsWith("where a.OrgID='O1' and a.SchoolID='X1' and a.fGlid in "
                             "('A1','A''2') order by a.fCSXM,a.fXM"))
        << sql.toStdString();
    // Seven characters keep year and month: 2010-05-01 would become 2010-05.
    EXPECT_TRUE(sql.contains("else left(a.fcsly,7) end as fcsny")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("when 10 then ltrim(rtrim(a.FeedUnit))+'(输送)'"))
        << sql.toStdString();
    // Kept in a variable because a second call to reports() would no longer return this document.
    const QStringList made = reports();
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].startsWith("StandardTablePDF(")) << made[0].toStdString();
    EXPECT_TRUE(made[0].contains("张三")) << made[0].toStdString();
    // Fields and headings are two semicolon lists paired by position: fxm with 姓名, fxb with 性别,
    // fcsny with the third. The \r belongs to that third heading and does not separate columns.
    EXPECT_TRUE(made[0].contains(",fxm;fxb;fcsny;fcsxm;Type;fXJLXM;fXRXSJ;fCXSJ;idcardno;"
                                 "FromCounty;fQG;TrainStart;TrainEnd;SchoolStatus,姓名;性别;出生\r"
                                 "年月;"))
        << made[0].toStdString();
    EXPECT_TRUE(made[0].contains(",一校运动员名单,,")) << made[0].toStdString();
}

} // namespace
