// Choosing a record on the registration and judge pages reads it: a judge game from its list, an
// organisation from the list of organisations, a gun unit from the units. A read that fails,
// brings no record or brings another record's leaves the page on no record: nothing of either
// record stays, the boxes take no input, and what is typed and saved next is sent for no record.

#include "FailedAnswers.h"
#include "Found.h"
#include "JudgeParaRules.h"
#include "RegistrationFixture.h"
#include "Uform_para_regyears.h"
#include "UnitRules.h"
#include "UserInput.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace paramstest;

// The first record of each page as the server answers it.
const char kJudgeGame5[] = R"([{"JudgeGameID":"5","GameName":"市运会","Address":"演示市游泳馆"}])";
const char kGunUnit4[] = R"([{"OrgID":"DEV001","UnitID":"4","UnitFullName":"演示射击队",)"
                         R"("GunCounts":"6"}])";
std::string orgRow(const std::string &id) {
    return R"([{"OrgID":")" + id + R"(","OrgName":"机构)" + id +
           R"(","APP_Server_Address":"127.0.0.1"}])";
}

class RegistrationReads : public RegistrationFixture,
                          public ::testing::WithParamInterface<fake::PageAndFailure> {
public:
    void SetUp() override {
        RegistrationFixture::SetUp();
        dm->UserPower = 188;
        dm->ServerIP = "127.0.0.1";
        dm->OrgFuncType = 10;
        answerSql(
            JudgeRules::JudgeGameFields,
            R"([{"OrgID":"DEV001","JudgeGameID":"5","GameName":"市运会","SportEnroll":"游泳"},)"
            R"({"OrgID":"DEV001","JudgeGameID":"6","GameName":"省运会","SportEnroll":"游泳"}])");
        handle(org, "judgegameinfo", [this](const fake::Received &r) {
            return answerOr(r.member("gameid") == "6", kJudgeGame5);
        });
        answerSql("OrgID;OrgName;OrgFuncType;APP_Server_Address",
                  R"([{"OrgID":"CHILD01","OrgName":"演示一区体育局","OrgFuncType":"12"},)"
                  R"({"OrgID":"CHILD02","OrgName":"演示二区体育局","OrgFuncType":"8"}])");
        handle(platform, "orginfo", [this](const fake::Received &r) {
            const std::string id = r.member("orgid");
            return answerOr(id == "CHILD01", orgRow(id));
        });
        answerSql("OrgID;fUnitID;fUnitName",
                  R"([{"OrgID":"DEV001","fUnitID":"4","fUnitName":"射击队"},)"
                  R"({"OrgID":"DEV001","fUnitID":"5","fUnitName":"射箭队"}])");
        answerSql(UnitRules::GunUnitFields, [this](const fake::Received &r) {
            return answerOr(r.member("sqlstr").find("UnitID='5'") != std::string::npos, kGunUnit4);
        });
    }
    fake::Answer answerOr(bool nextRecord, const std::string &rows) const {
        return reads.answerOr(nextRecord, fake::Answer::rows(rows));
    }
    void showOrg(int row) {
        form->ListOrgs->setCurrentRow(row);
        form->ListOrgsDblClick();
    }
    void chooseJudgeGame(int row) {
        form->ListJudgeGamesItemClick(
            arena::test::found(form->ListJudgeGames->Row(row), QStringLiteral("the judge game")));
    }
    void chooseUnit(int row) {
        form->ListUnitsItemClick(
            arena::test::found(form->ListUnits->Row(row), QStringLiteral("the gun unit")));
    }
    std::vector<std::string> sentSince() const {
        std::vector<std::string> sent;
        for (const fake::FakeServer *server : {&org, &platform})
            for (const fake::Received &r : server->received())
                sent.push_back(r.function + " " + r.functitle);
        return sent;
    }

    using RegistrationFixture::dialogs;
    using RegistrationFixture::form;
    using RegistrationFixture::open;
    using RegistrationFixture::org;
    using RegistrationFixture::platform;
    using RegistrationFixture::shown;

    fake::NextReadFails reads;
};

// A page: opening it on its first record, choosing the next, a box of the record with the first
// record's text, what the user does before typing (none: nothing), the save (none: leaving the
// box saves), and the first record's answer and the next one's naming another id.
struct Page {
    const char *name;
    void (*first)(RegistrationReads &);
    void (*next)(RegistrationReads &);
    QLineEdit *TFrmPara::*box;
    const char *shown;
    void (TFrmPara::*beforeTyping)();
    void (TFrmPara::*save)();
    std::string previous, crossed;
};

const Page kPages[] = {
    {"judgegame",
     [](RegistrationReads &t) {
         t.open(2);
         t.form->btnJudgeGamesClick();
         t.chooseJudgeGame(0);
     },
     [](RegistrationReads &t) { t.chooseJudgeGame(1); }, &TFrmPara::edtJudgeGameAddress,
     "演示市游泳馆", nullptr, nullptr, kJudgeGame5,
     R"([{"JudgeGameID":"9","GameName":"省运会","Address":"省游泳馆"}])"},
    {"organisation",
     [](RegistrationReads &t) {
         t.open(1);
         t.form->btnParaOrgsClick();
         t.showOrg(1);
         t.form->plGridButtonsDblClick();
     },
     [](RegistrationReads &t) { t.showOrg(0); }, &TFrmPara::edtOrgName, "机构CHILD02",
     &TFrmPara::plGridButtonsDblClick, nullptr, orgRow("CHILD02"), orgRow("CHILD09")},
    {"gununit",
     [](RegistrationReads &t) {
         t.open(1);
         t.form->btnParaUnitGunClick();
         t.chooseUnit(0);
     },
     [](RegistrationReads &t) { t.chooseUnit(1); }, &TFrmPara::edtUnitFullName, "演示射击队",
     nullptr, &TFrmPara::btnSaveUnitInfoClick, kGunUnit4,
     R"([{"OrgID":"DEV001","UnitID":"6","UnitFullName":"演示射箭队","GunCounts":"2"}])"},
};

// The page on its first record; the next record's read answered `told.answer`: the page says
// so, shows nothing of either record, and sends nothing for what is typed and saved.
void nextReadLeavesNoRecord(RegistrationReads &t, const Page &page,
                            const fake::FailedAnswer &told) {
    page.first(t);
    QLineEdit *box = t.form.get()->*page.box;
    ASSERT_EQ(box->text(), QString::fromUtf8(page.shown)) << t.shown();
    ASSERT_TRUE(box->isEnabled());

    t.reads.arm(told.answer);
    const qsizetype toldBefore = t.dialogs.messages().size();
    page.next(t);
    ASSERT_GT(t.dialogs.messages().size(), toldBefore) << "the failure is told";
    EXPECT_TRUE(fake::toldFailure(t.dialogs.messages().last(), told));
    EXPECT_EQ(box->text(), QString()) << "nothing of the record shown before stays";

    if (page.beforeTyping)
        (t.form.get()->*page.beforeTyping)();
    EXPECT_FALSE(box->isEnabled()) << "no record to edit";
    t.org.clear();
    t.platform.clear();
    focus(box, QEvent::FocusIn);
    typeText(box, QStringLiteral("新地址"));
    QTest::keyClick(box, Qt::Key_Return);
    focus(box, QEvent::FocusOut);
    if (page.save)
        (t.form.get()->*page.save)();
    EXPECT_EQ(t.sentSince(), std::vector<std::string>{}) << "sent for no record";
    EXPECT_EQ(box->text(), QString());
}

TEST_P(RegistrationReads, AFailedReadLeavesNoRecordAndWhatIsTypedReachesNone) {
    nextReadLeavesNoRecord(*this, kPages[std::get<0>(GetParam())],
                           fake::failedReads().at(std::get<1>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(RegistrationPages, RegistrationReads,
                         fake::pagesAndFailedReads(std::size(kPages)),
                         fake::pageAndFailureName(kPages));

// Typed over, the other record's row would be saved into the record chosen, or, where the
// judge game's id box takes the answer's id, into the other game.
class OtherRecordReads : public RegistrationReads {};

TEST_P(OtherRecordReads, AnAnswerForAnotherRecordIsRefusedAndWhatIsTypedReachesNone) {
    const Page &page = kPages[std::get<0>(GetParam())];
    nextReadLeavesNoRecord(
        *this, page, fake::otherRecordAnswer(std::get<1>(GetParam()), page.previous, page.crossed));
}

INSTANTIATE_TEST_SUITE_P(RegistrationPages, OtherRecordReads,
                         fake::pagesAndOtherRecords(std::size(kPages)),
                         fake::pageAndOtherRecordName(kPages));

// A registration year that cannot be read shows no year, as a page without one does, but says
// so: the year may well exist.
class YearReads : public RegistrationFixture {};

TEST_F(YearReads, AYearThatCannotBeReadIsToldAndShowsNone) {
    for (const fake::FailedAnswer &failure : fake::failedReads()) {
        SCOPED_TRACE(failure.kind);
        answerSql(QString::fromLatin1(YearRules::Of(YearRules::Kind::Athlete).fields),
                  [failure](const fake::Received &) { return failure.answer; });
        const qsizetype told = dialogs.messages().size();
        open(1);
        ASSERT_GT(dialogs.messages().size(), told);
        EXPECT_TRUE(fake::toldFailure(dialogs.messages().at(told), failure));
        EXPECT_TRUE(form->AthleteYear->edtEnrollYear->text().isEmpty());
    }
}

} // namespace
