// The adds of the organisation, registration and judge pages whose list cannot be read again
// after the server took them: told as taken, and not sent twice without a word.

#include "JudgeParaRules.h"
#include "NullableDateEdit.h"
#include "RegistrationFixture.h"
#include "TakenAddRoads.h"
#include "Uform_para_regyears.h"
#include "UnitRules.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace paramstest;

// SetUp answers the read with this constant and the year's road later makes it fail with the same
// one, so both act on the same read.
const QString AthleteYearFields = YearRules::Of(YearRules::Kind::Athlete).fields;
const QString OrgListFields = QStringLiteral("OrgID;OrgName;OrgFuncType;APP_Server_Address");
const QString SubunitFields = QStringLiteral("fUnitName;fUnitName_Declare;AdminMobile");

// The parameter is an index into kRoads. SetUp makes the reads work, the road's prepare opens the
// page and then breaks one of them, and the test presses the add while the server still takes it.
class RegistrationAdds : public RegistrationFixture, public ::testing::WithParamInterface<size_t> {
public:
    // The tables below reach the fixture's servers, pages and answers.
    using RegistrationFixture::answerSql;
    using RegistrationFixture::form;
    using RegistrationFixture::handle;
    using RegistrationFixture::open;
    using RegistrationFixture::org;
    using RegistrationFixture::platform;

    // A remote-SQL list read with these fields fails from now on; an operation likewise.
    void failSql(const QString &fields) {
        // Takes effect when called: a list already read stays on the page, and only the next read
        // of it fails.
        answerSql(fields, [](const fake::Received &) { return failure().answer; });
    }
    void failOperation(const fake::FakeServer &server, const std::string &functitle) {
        handle(server, functitle, [](const fake::Received &) { return failure().answer; });
    }
    // One fixed failure serves both the broken reads and the expectation handed to pressTwice, so
    // the two cannot drift apart.
    static fake::FailedAnswer failure() { return fake::failedAnswers().front(); } // no connection

protected:
    void SetUp() override {
        RegistrationFixture::SetUp();
        dm->UserPower = 188;
        answerJudgeLookups();
        // The stored year is 2026, which leaves 2027 free as the year to add.
        answerSql(AthleteYearFields, R"([{"EnrollYear":"2026","InitFlag":"0"}])");
        // The order counts: the supplementary sport road chooses index 1 and expects 游泳 to be
        // named.
        org.on("Interface_Org_Para_Function", "sportslist",
               fake::Answer::rows(R"([{"sportname":"田径"},{"sportname":"游泳"}])"));
        answerSql(UnitRules::UnitListFields,
                  R"([{"OrgID":"DEV001","fUnitName":"演示一区代表团","Type":"0",)"
                  R"("EnableSubunit":"1","EnableSubunitDeclare":"1"}])");
        // The add itself succeeds and names its record; what fails in that road is the list read
        // after it.
        handle(platform, "neworg",
               [](const fake::Received &) { return fake::Answer::rows(R"([{"orgid":"DE101"}])"); });
        // The imported game gets its name 锦标赛B from here; the road types only 锦标赛 as the type.
        org.on("Interface_Game_Para_Function", "gamesportlist",
               fake::Answer::rows(R"([{"sportenroll":"游泳","sportname":"游泳",)"
                                  R"("gamename":"锦标赛B","gameclass":"市级比赛"}])"));
    }
    // The add requests of an operation, whichever server took them.
    size_t adds(const char *functitle) const {
        // Both servers are summed, so a road gives only the operation and need not say which
        // server takes it.
        return operations(org, functitle).size() + operations(platform, functitle).size();
    }
};

// One add: the test's name, the words the message uses for the new record, the operation that
// sends it, and how many questions have to be answered with Yes on each press.
struct Road {
    const char *name, *named, *add;
    int confirms;
    std::function<void(RegistrationAdds &)> prepare; // the page open, its list about to fail
    std::function<void(TFrmPara &)> press;           // types the inputs and presses
};

// In each row prepare opens the page first and breaks the read last; the other way round the page
// would open on a failed list and the add would not be what brings the failure up.
const Road kRoads[] = {
    {"JudgeGame", "执裁赛事“市青年赛”", "newjudgegame", 0,
     [](RegistrationAdds &f) {
         f.open(2);
         f.form->btnJudgeGamesClick();
         f.failSql(JudgeRules::JudgeGameFields);
     },
     [](TFrmPara &p) {
         p.edtGameName_Judge->setText(QStringLiteral("市青年赛"));
         p.cmbSports_Judge->setCurrentIndex(0);
         p.cmbJudgeGameClass->setCurrentIndex(0);
         p.btnAddJudgeGameClick();
     }},
    {"ImportedJudgeGames", "执裁赛事“锦标赛B”", "newjudgegame", 1,
     [](RegistrationAdds &f) {
         // Same list and same operation as the row above, but reached through the import, which
         // asks for one confirmation.
         f.open(2);
         f.form->btnJudgeGamesClick();
         f.failSql(JudgeRules::JudgeGameFields);
     },
     [](TFrmPara &p) {
         p.edtGame_Year->setText(QStringLiteral("2026"));
         p.edtGame_Type->setText(QStringLiteral("锦标赛"));
         p.btnCopyFromGameClick();
     }},
    {"JudgeDuty", "裁判岗位“检查员”", "judgeduty", 0,
     [](RegistrationAdds &f) {
         f.open(2);
         f.form->btnJudgeDutyClick();
         f.failSql(JudgeRules::DutyFields);
     },
     [](TFrmPara &p) {
         p.edtDutyName->setText(QStringLiteral("检查员"));
         p.cmbSports_Duty->setCurrentIndex(0);
         p.btnAddDutyClick();
     }},
    {"DutyScore", "岗位计分“市级比赛”", "judgedutyscore", 0,
     [](RegistrationAdds &f) {
         f.open(2);
         f.form->btnJudgeDutyClick();
         // The score is added for a duty, so one is made current while the page still reads
         // normally.
         f.form->ListDutys->setCurrentRow(0);
         // The scores are read by an operation on the organisation's server and not by remote SQL,
         // hence failOperation.
         f.failOperation(f.org, "dutyscore");
     },
     [](TFrmPara &p) {
         p.edtDutyScore->setText(QStringLiteral("3"));
         // Item 0 has to be 市级比赛, the class that this row expects in the message.
         p.cmbDutyGameClass->setCurrentIndex(0);
         p.btnDutyScoreClick();
     }},
    {"RegistrationYear", "注册年度“2027”", "newenrollyear", 0,
     [](RegistrationAdds &f) {
         // No button is pressed, since open(1) already shows the athlete year page.
         f.open(1);
         f.failSql(AthleteYearFields);
     },
     [](TFrmPara &p) {
         p.AthleteYear->edtEnrollYear_New->setText(QStringLiteral("2027"));
         p.AthleteYear->btnEnrollYear_AddClick();
     }},
    {"SupplementarySport", "补充申报项目“游泳”", "newsportaddon", 0,
     [](RegistrationAdds &f) {
         f.open(1);
         f.failOperation(f.org, "sportsaddon");
     },
     [](TFrmPara &p) {
         // The deadline goes in before the sport, because closing the sport's popup is what sends
         // the add.
         p.AthleteYear->edtSportEndDate->SetText(QStringLiteral("2026-07-15"));
         p.AthleteYear->cmbEnrollSports->setCurrentIndex(1);
         p.AthleteYear->cmbEnrollSportsClosePopup();
     }},
    {"Unit", "注册单位“第五中学”", "newunit", 0,
     [](RegistrationAdds &f) {
         f.open(1);
         f.form->btnParaUnitsClick();
         f.failSql(UnitRules::UnitListFields);
     },
     [](TFrmPara &p) {
         p.edtOrgUnitName->setText(QStringLiteral("第五中学"));
         p.edtShortName->setText(QStringLiteral("五中"));
         p.cmbUnitType->setCurrentIndex(0);
         p.btnAddUnitClick();
     }},
    {"DeclaringUnit", "二级申报单位“一区三中”", "newsubunit", 0,
     [](RegistrationAdds &f) {
         f.open(1);
         f.form->btnParaUnitsClick(); // its first unit is shown
         // Only the list of declaring units fails; the unit they are added under has been loaded
         // and stays shown.
         f.failSql(SubunitFields);
     },
     [](TFrmPara &p) {
         p.edtUnitDeclare->setText(QStringLiteral("一区三中"));
         p.btnAddUnitDeclareClick();
     }},
    {"Organisation", "赛事管理机构“演示三区体育局”", "neworg", 1,
     [](RegistrationAdds &f) {
         f.open(1);
         f.form->btnParaOrgsClick();
         f.failSql(OrgListFields);
     },
     [](TFrmPara &p) {
         // Typed without the prefix; the server's answer names the new organisation DE101.
         p.edtNewOrgID->setText(QStringLiteral("101"));
         p.edtNewOrgName->setText(QStringLiteral("演示三区体育局"));
         p.edtNewOrgCode->setText(QStringLiteral("三区"));
         p.btnAddOrgClick();
     }},
};

TEST_P(RegistrationAdds, AreToldAsTakenAndNotSentTwiceWithoutAWord) {
    const Road &r = kRoads[GetParam()];
    r.prepare(*this);
    const fake::TakenAddRoad road{r.name, r.named,
                                  [this, &r] {
                                      // Queued inside the press and not before it, so that each
                                      // press brings its own answers; queued once outside, they
                                      // would be used up by the first.
                                      for (int i = 0; i < r.confirms; ++i)
                                          dialogs.nextAnswer(platform::Dialogs::Yes);
                                      r.press(*form);
                                  },
                                  [this, &r] { return adds(r.add); }};
    // The shared routine does the pressing and checking; it gets the road's words, the press, the
    // count of adds and the failure to expect.
    fake::pressTwice(road, dialogs, failure());
}

// The upper bound is exclusive, so the nine rows run as 0 to 8, and a row added to kRoads is run
// without a change here.
INSTANTIATE_TEST_SUITE_P(RegistrationPages, RegistrationAdds,
                         ::testing::Range<size_t>(0, std::size(kRoads)),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             // The row's name becomes part of the test name, so it must be unique
                             // and hold only letters, digits or underscores.
                             return std::string(kRoads[info.param].name);
                         });

} // namespace
