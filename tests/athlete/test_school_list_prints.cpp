// The school's list prints of the athlete form: who may print what, what reaches the report
// library and the print library (both recording stand-ins), and the server's year in titles and
// statements.
#include "AthleteReportFixture.h"
#include "Datamodule.h"

using namespace athletetest;

namespace {

// Clicks the school's list prints under different users and compares the SQL sent with the calls
// that reach the report and print libraries. The session in dm decides who may print and how far a
// list is narrowed, while the form's SchoolID, QuerySport and CoachFilter choose its subject.
// Requests to the fake server pile up until org.clear(), but reading the library calls consumes
// them, so the two are counted differently within a test. Several tests change the user midway,
// and the order of their steps matters.
QString u8(const char *text) {
    return QString::fromUtf8(text);
}

class SchoolListPrints : public AthleteReportFixture {
protected:
    void SetUp() override {
        AthleteReportFixture::SetUp();
        // The enrolment year differs from the server's 2031, so a test can tell which of the two a
        // statement or title used.
        dm->EnrollYear = QStringLiteral("2026");
        sqlRows(R"([{"Name":"王"}])");
        // The server's clock: a year that is not the workstation's.
        org.on("APP_Get_FormatDataServerTime", [](const fake::Received &r) {
            // The last part of the request's path is the date format asked for; an unknown or
            // missing format gets the hyphenated date.
            const std::string format = r.suffix.empty() ? "" : r.suffix.back();
            const char *text = format == "yyyy"       ? "2031"
                               : format == "yyyymmdd" ? "20310102"
                                                      : "2031-01-02";
            return fake::Answer::rows(std::string(R"([{"datetimestr":")") + text + "\"}]");
        });
        // The apostrophe is there to show the quoting: in a statement this id has to appear as
        // 'SCH''1'.
        form->SchoolID = QStringLiteral("SCH'1");
        form->SchoolName = QStringLiteral("一校");
    }

    // The statements sent to the server, in order.
    QStringList statements() const {
        // The list holds the statements since the last org.clear(), so a second call returns the
        // earlier ones again.
        QStringList out;
        for (const fake::Received &r : requestsOf(org, "APP_Open_Sql"))
            out << member(r, "sqlstr");
        return out;
    }
    // Everything one print sent: its statements to the server and its print-library calls.
    QString sentBy(void (TFrmAthlete::*handler)(QObject *)) {
        // Both records are emptied first, so the text returned belongs to this one print. Joining
        // the two lets a test look for a condition without knowing whether the print sends its
        // statement itself or hands it to the print library.
        org.clear();
        roadCalls();
        (form.get()->*handler)(nullptr);
        return statements().join(u'\n') + roadCalls().join(u'\n');
    }
    // Fills the session of a coach; power is what the tests vary. The apostrophe in the staff id
    // shows the quoting, as in the school's id.
    void coachUser(int power) {
        dm->UserFlag = 23;
        dm->UserPower = power;
        dm->StaffID = QStringLiteral("C'7");
        dm->CoachSportGroup = QStringLiteral("田径组");
    }
    // One road print: server, position and window, then its table and its document name.
    void expectRoadTable(const QStringList &calls, const QString &tableEnd,
                         const QString &documentName) {
        // The checks below index the list, so a wrong count has to stop here; the calls are
        // streamed to show which one is missing or extra.
        ASSERT_EQ(calls.size(), 5) << calls.join('\n').toStdString();
        EXPECT_EQ(calls[0], "ReportSetOrgServer(127.0.0.1,6818)");
        // The position's arguments are left open, as they are not part of what a print has to
        // guarantee here.
        EXPECT_TRUE(calls[1].startsWith("ReportSetPosition("));
        EXPECT_EQ(calls[2], "ReportShowForm()");
        EXPECT_TRUE(calls[3].startsWith("StandardTable(select ")) << calls[3].toStdString();
        // The end of the call holds the title and the closing arguments, and comparing it leaves
        // the long statement in front to the separate checks of each test.
        EXPECT_TRUE(calls[3].endsWith(tableEnd)) << calls[3].toStdString();
        EXPECT_EQ(calls[4], "ReportSetPrnTitle(" + documentName + ")");
    }
};

using Handler = void (TFrmAthlete::*)(QObject *);

TEST_F(SchoolListPrints, CoachesBelowPower3GetNoCoachListsAndOnlyTheirOwnAthletes) {
    coachUser(1);
    // A group is set so that the group list is refused for the coach's power and not for want of a
    // group.
    form->QuerySport = QStringLiteral("田径组");
    form->mCoachTotalClick(nullptr);
    form->mCoachTotal_GroupClick(nullptr);
    form->CoachFilter = QStringLiteral("C8"); // another coach's node
    form->CoachFilterName = QStringLiteral("李");
    form->mAthleteTotal_CoachClick(nullptr);
    // A refused print must not even query the server, which is a stronger check than finding no
    // report.
    EXPECT_TRUE(org.received().empty());
    EXPECT_TRUE(reports().isEmpty());

    form->CoachFilter = QStringLiteral("C'7"); // his own
    form->CoachFilterName = QStringLiteral("王");
    form->mAthleteTotal_CoachClick(nullptr);
    ASSERT_EQ(statements().size(), 1);
    // The staff id C'7 arrives with its apostrophe doubled. The duty condition sits in the same
    // statement, so the coach is limited to his current athletes.
    EXPECT_TRUE(statements()[0].contains("StaffID='C''7' and IsInDuty<>0"));
    const QStringList printed = reports();
    ASSERT_EQ(printed.size(), 1);
    // The coach's name follows the title as the subtitle.
    EXPECT_TRUE(printed[0].contains(",一校教练员带训运动员名单,王,"));
}

TEST_F(SchoolListPrints, CoachListsOfTheSchoolAndOfTheChosenGroup) {
    // An administrator: the whole school, and the group chosen last with it as subtitle.
    form->mCoachTotalClick(nullptr);
    // This click adds no statement, so the next one on the same item is the second of the three
    // counted below.
    form->mCoachTotal_GroupClick(nullptr); // no group chosen yet: nothing
    form->QuerySport = QStringLiteral("水上'中心");
    form->mCoachTotal_GroupClick(nullptr);
    // A coach of power 3: the school's list narrowed to his sports group.
    coachUser(3);
    form->mCoachTotalClick(nullptr);
    const QStringList sql = statements();
    ASSERT_EQ(sql.size(), 3);
    // The statement goes from the school condition straight to the ordering, which shows that
    // nothing narrows it for the administrator.
    EXPECT_TRUE(sql[0].endsWith("c.OrgSchoolID='SCH''1' order by GroupSport,c.Name"));
    // The group's apostrophe is doubled in the statement, but the printed subtitle below shows the
    // name as it was chosen.
    EXPECT_TRUE(sql[1].contains("and isnull(e.groupname,c.Sport)='水上''中心' order by"));
    EXPECT_TRUE(sql[2].contains("'田径组'")) << sql[2].toStdString();
    const QStringList printed = reports();
    ASSERT_EQ(printed.size(), 3);
    EXPECT_TRUE(printed[0].contains(",一校教练员名单,,"));
    EXPECT_TRUE(printed[1].contains(",一校教练员名单,水上'中心,"));
    EXPECT_TRUE(printed[2].contains(",一校教练员名单,,")) << "no subtitle for the coach either";
    // The chosen group's list is not narrowed to his sports group.
    form->mCoachTotal_GroupClick(nullptr);
    // The server's record was not cleared, so the new statement is the fourth and has index 3.
    ASSERT_EQ(statements().size(), 4);
    EXPECT_FALSE(statements()[3].contains("'田径组'")) << statements()[3].toStdString();
}

TEST_F(SchoolListPrints, AGroupChosenInTheTreeIsNoCoach) {
    // A double-click on a group also fills CoachFilter, so a filled filter alone does not mean
    // that a coach was chosen. The empty filter after it must give nothing either.
    form->CoachFilter = QStringLiteral("XX"); // a group double-clicked
    form->mAthleteTotal_CoachClick(nullptr);
    form->CoachFilter.clear();
    form->mAthleteTotal_CoachClick(nullptr);
    EXPECT_TRUE(org.received().empty());
}

// The four arrays run in step: entry i of the group prints, the school prints, the conditions and
// the titles belongs to the same kind of list. The fourth kind, flags below 8, takes in the first
// three, and the fifth covers the rest.
TEST_F(SchoolListPrints, RostersOfAGroupAndOfTheSchoolUnderTheCoachesScope) {
    const Handler group[] = {
        &TFrmAthlete::mAthleteTotal_Group1Click, &TFrmAthlete::mAthleteTotal_Group2Click,
        &TFrmAthlete::mAthleteTotal_Group3Click, &TFrmAthlete::mAthleteTotal_Group4Click,
        &TFrmAthlete::mAthleteTotal_Group5Click};
    const Handler school[] = {&TFrmAthlete::mAthleteTotal1Click, &TFrmAthlete::mAthleteTotal2Click,
                              &TFrmAthlete::mAthleteTotal3Click, &TFrmAthlete::mAthleteTotal4Click,
                              &TFrmAthlete::mAthleteTotal5Click};
    const char *filters[] = {"b.AthleteFlag=0", "b.AthleteFlag=1", "b.AthleteFlag=2",
                             "b.AthleteFlag<8", "b.AthleteFlag>=8"};
    const char *titles[] = {"正式运动员名单", "集训运动员名单", "临时集训运动员名单",
                            "在训运动员名单", "已退役/输送运动员名单"};
    (form.get()->*group[0])(nullptr); // no group chosen: nothing
    EXPECT_TRUE(org.received().empty());

    coachUser(1);
    form->QuerySport = QStringLiteral("田径组");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        // Clearing in each round keeps the count at two, the group's statement first and the
        // school's second.
        org.clear();
        (form.get()->*group[i])(nullptr);
        (form.get()->*school[i])(nullptr);
        const QStringList sql = statements();
        ASSERT_EQ(sql.size(), 2);
        for (const QString &s : sql) {
            EXPECT_TRUE(s.contains(QString(" and ") + filters[i]));
            // The power 1 coach may print these lists, unlike the coach lists, but both statements
            // are narrowed to his athletes.
            EXPECT_TRUE(s.contains("a.fGlid in (select")) << "his athletes only";
        }
        EXPECT_TRUE(sql[0].contains("isnull(e.groupname,a.fCSXM)='田径组'"));
        // QuerySport is still set here; the school's roster must ignore it, in the statement as
        // well as in the subtitle, which stays empty.
        EXPECT_FALSE(sql[1].contains("isnull(e.groupname,a.fCSXM)="));
        const QStringList printed = reports();
        ASSERT_EQ(printed.size(), 2);
        EXPECT_TRUE(printed[0].contains(QString(",一校") + u8(titles[i]) + ",田径组,"));
        EXPECT_TRUE(printed[1].contains(QString(",一校") + u8(titles[i]) + ",,"));
    }
}

TEST_F(SchoolListPrints, EachPrintNarrowsByItsOwnVariantOfTheScope) {
    // No coach, but his reports are limited to his sports: the full variant narrows, the
    // coaches-only variant does not.
    dm->UserFlag = 22;
    dm->UserPower = 9;
    dm->SportsFlag = true;
    dm->StaffID = QStringLiteral("M1");
    dm->Sport = QStringLiteral("游泳");
    // The two result prints take the full variant and the other three the coaches-only one, so the
    // same user gives different outcomes.
    const struct {
        Handler handler;
        bool narrowed;
    } cases[] = {
        {&TFrmAthlete::mResultTotal_ThisClick, true},
        {&TFrmAthlete::mGameResultClassCurClick, true},
        {&TFrmAthlete::mAthleteTotal4Click, false},
        {&TFrmAthlete::mLevelTotal_ThisClick, false},
        {&TFrmAthlete::mAthleteTotal_TrainingClick, false},
    };
    int index = 0;
    for (const auto &c : cases) {
        const QString sent = sentBy(c.handler);
        // Without this check a print that sent nothing would pass as not narrowed.
        EXPECT_TRUE(sent.contains("select ")) << index;
        EXPECT_EQ(sent.contains("Info_Staff_Sports"), c.narrowed) << index;
        ++index;
    }

    // A coach of power 3 without a coach group: every variant narrows by his sports, each on
    // the sport column of its own query.
    coachUser(3);
    const struct {
        Handler handler;
        const char *column;
    } columns[] = {
        {&TFrmAthlete::mResultTotal_ThisClick, "b.fCSXM"},
        {&TFrmAthlete::mLevelTotal_ThisClick, "b.fCSXM"},
        {&TFrmAthlete::mGameResultClassCurClick, "a.fCSXM"},
        {&TFrmAthlete::mAthleteTotal4Click, "a.fCSXM"},
        {&TFrmAthlete::mAthleteTotal_TrainingClick, "b.fCSXM"},
        {&TFrmAthlete::mList_GameTrainingClick, "a.SportName"},
    };
    // The table alias is part of the text looked for: b.fCSXM and a.fCSXM are not interchangeable,
    // because each query names its athlete table differently.
    for (const auto &c : columns) {
        const QString sent = sentBy(c.handler);
        EXPECT_TRUE(sent.contains(QString::fromLatin1(c.column) +
                                  " in (select SportName from Info_Staff_Sports"))
            << c.column << sent.toStdString();
    }
}

// This year's summary uses the server's 2031 and last year's one less, 2030. The full history has
// no year condition and its title names no year, so it has no need to ask the server.
TEST_F(SchoolListPrints, ResultClassSummariesTakeTheServersYear) {
    form->mGameResultClassCurClick(nullptr);
    form->mGameResultClassLastClick(nullptr);
    form->mGameResultClassAllClick(nullptr);
    const QStringList sql = statements();
    ASSERT_EQ(sql.size(), 3);
    EXPECT_TRUE(sql[0].contains("b.LastResultYear='2031'"));
    EXPECT_TRUE(sql[1].contains("b.LastResultYear='2030'"));
    EXPECT_FALSE(sql[2].contains("LastResultYear='"));
    // Two prints ask for the year once each; the history print adds no request.
    EXPECT_EQ(requestsOf(org, "APP_Get_FormatDataServerTime").size(), 2u) << "none for history";
    const QStringList printed = reports();
    ASSERT_EQ(printed.size(), 3);
    EXPECT_TRUE(printed[0].contains(",一校2031年度运动员成绩档次汇总表,,"));
    EXPECT_TRUE(printed[1].contains(",一校2030年度运动员成绩档次汇总表,,"));
    EXPECT_TRUE(printed[2].contains(",一校运动员历年成绩档次汇总表,,"));
}

TEST_F(SchoolListPrints, TheLineUpAndThePlanListsGoThroughTheRoad) {
    form->mList_GameTrainingClick(nullptr);
    QStringList calls = roadCalls();
    expectRoadTable(calls, ",GameName,一校2031年度备战阵容汇总表,,,0,1,32)",
                    "一校2031年度备战阵容汇总表-20310102");
    // The line-up mixes two years: its athletes are chosen by the session's enrolment year 2026,
    // while the title carries the server's 2031.
    EXPECT_TRUE(calls.value(3).contains("a.Type=9 and a.EnrollYear='2026'"));

    const std::pair<Handler, const char *> plans[] = {
        {&TFrmAthlete::mTotalTraining_OutClick, "年度队伍外训计划及情况记录表"},
        {&TFrmAthlete::mTotalGame_OutClick, "年度队伍外赛计划表"},
        {&TFrmAthlete::mTotal_TrainingFromClick, "年度外单位来训情况"}};
    // type runs from 1 because it is also the PlanType in the statement; the array index is one
    // less.
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        (form.get()->*plans[type - 1].first)(nullptr);
        const QString title = QStringLiteral("一校2031") + u8(plans[type - 1].second);
        calls = roadCalls();
        // The document name is the title followed by the server's date without hyphens, so the
        // plan and the line-up share one pattern.
        expectRoadTable(calls, QStringLiteral(",%1,,,0,0,32)").arg(title), title + "-20310102");
        EXPECT_TRUE(calls.value(3).contains(QStringLiteral("PlanType=%1 and SchoolID='SCH''1' and "
                                                           "PlanYear='2031' order by")
                                                .arg(type)));
    }
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(SchoolListPrints, CoachesBelowPower3GetNoPlansAndTheirOwnNationalTeamAthletes) {
    coachUser(2);
    form->mList_GameTrainingClick(nullptr);
    form->mTotalTraining_OutClick(nullptr);
    form->mTotalGame_OutClick(nullptr);
    form->mTotal_TrainingFromClick(nullptr);
    EXPECT_TRUE(org.received().empty());
    // When no print has loaded the library yet, the read yields the marker "<not loaded>" in place
    // of an empty list; both mean that nothing was printed.
    const QStringList none = roadCalls();
    EXPECT_TRUE(none.isEmpty() || none == QStringList{"<not loaded>"})
        << none.join('|').toStdString();

    form->mAthleteTotal_TrainingClick(nullptr);
    QStringList calls = roadCalls();
    // The national-team list is not refused to the power 2 coach as the plans are; it is cut down
    // to his own athletes instead.
    expectRoadTable(calls, ",一校2031年度在国家队集训人员名单,,,0,0,32)",
                    "一校2031年度在国家队集训人员名单-20310102");
    EXPECT_FALSE(calls.value(3).contains("union")) << "without the coaches";
    EXPECT_TRUE(calls.value(3).contains("b.fGlid in (select"));
    // The first four characters of the end date are compared as text, so a stay ending 2031-03-01
    // is listed and one ending 2030-12-31 is not.
    EXPECT_TRUE(calls.value(3).contains("left(a.EndDate,4)>='2031'"));

    coachUser(3);
    form->mAthleteTotal_TrainingClick(nullptr);
    // From power 3 the statement gains a second part that adds the coaches. value(3) gives an
    // empty string if the call is missing, so the test fails without reading past the list.
    EXPECT_TRUE(roadCalls().value(3).contains("union select '教练员'"));
}

TEST_F(SchoolListPrints, WithoutThePrintLibraryEachRoadPrintSaysSoOnce) {
    // The library has to be taken away before the first print.
    withoutPrintLibrary();
    form->mList_GameTrainingClick(nullptr);
    form->mAthleteTotal_TrainingClick(nullptr);
    // Comparing the whole list shows that each of the two prints reports the failure once and that
    // no further message follows.
    EXPECT_EQ(dialogs->messages(),
              QStringList({"报表模块未找到或未正常加载！", "报表模块未找到或未正常加载！"}));
}

} // namespace
