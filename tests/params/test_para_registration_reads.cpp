// Choosing a record on the registration and judge pages reads it: a judge game from its list, an
// organisation from the list of organisations, a gun unit from the units. A read that fails or
// brings no record leaves the page on no record: nothing of the record shown before stays, the
// boxes take no input, and what is typed and saved next is sent for no record.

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
            return answerOr(
                r.member("gameid") == "6",
                R"([{"JudgeGameID":"5","GameName":"市运会","Address":"演示市游泳馆"}])");
        });
        answerSql("OrgID;OrgName;OrgFuncType;APP_Server_Address",
                  R"([{"OrgID":"CHILD01","OrgName":"演示一区体育局","OrgFuncType":"12"},)"
                  R"({"OrgID":"CHILD02","OrgName":"演示二区体育局","OrgFuncType":"8"}])");
        handle(platform, "orginfo", [this](const fake::Received &r) {
            const std::string id = r.member("orgid");
            return answerOr(id == "CHILD01", R"([{"OrgID":")" + id + R"(","OrgName":"机构)" + id +
                                                 R"(","APP_Server_Address":"127.0.0.1"}])");
        });
        answerSql("OrgID;fUnitID;fUnitName",
                  R"([{"OrgID":"DEV001","fUnitID":"4","fUnitName":"射击队"},)"
                  R"({"OrgID":"DEV001","fUnitID":"5","fUnitName":"射箭队"}])");
        answerSql(UnitRules::GunUnitFields, [this](const fake::Received &r) {
            return answerOr(r.member("sqlstr").find("UnitID='5'") != std::string::npos,
                            R"([{"UnitFullName":"演示射击队","GunCounts":"6"}])");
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

    fake::NextReadFails reads;
};

// A page: opening it on its first record, choosing the next, a box of the record with the first
// record's text, what the user does before typing (none: nothing), and the save (none: leaving
// the box saves).
struct Page {
    const char *name;
    void (*first)(RegistrationReads &);
    void (*next)(RegistrationReads &);
    QLineEdit *TFrmPara::*box;
    const char *shown;
    void (TFrmPara::*beforeTyping)();
    void (TFrmPara::*save)();
};

const Page kPages[] = {
    {"judgegame",
     [](RegistrationReads &t) {
         t.open(2);
         t.form->btnJudgeGamesClick();
         t.chooseJudgeGame(0);
     },
     [](RegistrationReads &t) { t.chooseJudgeGame(1); }, &TFrmPara::edtJudgeGameAddress,
     "演示市游泳馆", nullptr, nullptr},
    {"organisation",
     [](RegistrationReads &t) {
         t.open(1);
         t.form->btnParaOrgsClick();
         t.showOrg(1);
         t.form->plGridButtonsDblClick();
     },
     [](RegistrationReads &t) { t.showOrg(0); }, &TFrmPara::edtOrgName, "机构CHILD02",
     &TFrmPara::plGridButtonsDblClick, nullptr},
    {"gununit",
     [](RegistrationReads &t) {
         t.open(1);
         t.form->btnParaUnitGunClick();
         t.chooseUnit(0);
     },
     [](RegistrationReads &t) { t.chooseUnit(1); }, &TFrmPara::edtUnitFullName, "演示射击队",
     nullptr, &TFrmPara::btnSaveUnitInfoClick},
};

TEST_P(RegistrationReads, AFailedReadLeavesNoRecordAndWhatIsTypedReachesNone) {
    const Page &page = kPages[std::get<0>(GetParam())];
    const fake::FailedAnswer failure = fake::failedReads().at(std::get<1>(GetParam()));
    page.first(*this);
    QLineEdit *box = form.get()->*page.box;
    ASSERT_EQ(box->text(), QString::fromUtf8(page.shown)) << shown();
    ASSERT_TRUE(box->isEnabled());

    reads.arm(failure.answer);
    const qsizetype told = dialogs.messages().size();
    page.next(*this);
    ASSERT_GT(dialogs.messages().size(), told) << "the failure is told";
    EXPECT_TRUE(fake::toldFailure(dialogs.messages().last(), failure));
    EXPECT_EQ(box->text(), QString()) << "nothing of the record shown before stays";

    if (page.beforeTyping)
        (form.get()->*page.beforeTyping)();
    EXPECT_FALSE(box->isEnabled()) << "no record to edit";
    org.clear();
    platform.clear();
    focus(box, QEvent::FocusIn);
    typeText(box, QStringLiteral("新地址"));
    QTest::keyClick(box, Qt::Key_Return);
    focus(box, QEvent::FocusOut);
    if (page.save)
        (form.get()->*page.save)();
    EXPECT_EQ(sentSince(), std::vector<std::string>{}) << "sent for no record";
    EXPECT_EQ(box->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(RegistrationPages, RegistrationReads,
                         fake::pagesAndFailedReads(std::size(kPages)),
                         fake::pageAndFailureName(kPages));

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
