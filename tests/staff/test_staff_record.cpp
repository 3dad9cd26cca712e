// The list query and the record load on the form: what is sent, the list, the record panel and
// the buttons its rights flags place.

#include "Datamodule.h"
#include "NullableDateEdit.h"
#include "StaffFixture.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace stafftest;

const char Coach[] =
    R"("staffid":"C1","name":"王一","stafftype":"23","unit":"一区","sport":"田径",)"
    R"("idcard":"110","mobile":"139","coachtypeint":"2","enrollstatus":"待审核",)"
    R"("approvestatus":"2026年度","useridpass":"帐号：c1 ","professional":"中级",)"
    R"("unittime":"2010-09-01 00:00:00","enablemodify":"1","enabledeclare":"0",)"
    R"("enableapprove":"1","isforeign":"1",)"
    R"("unitdeclarelist":[{"unitname":"一中"},{"unitname":"二中"}],"unitdeclare":"二中",)"
    R"("phototitles":[{"phototitle":"证件照","photoid":"21","width":"358","height":"441"}])";

const char Account[] =
    R"("staffid":"A1","name":"一区申报员","stafftype":"20","unit":"一区","sport":"田径",)"
    R"("userpower":"6","userpowertext":"审核管项","schoolname":"一校","status":"已审核",)"
    R"("impowerstarttime":"2026-01-01 08:00:00","impowerendtime":"","groupno":"3",)"
    R"("unitdeclarelist":[{"unitname":"一中"}])";

QStringList shownButtons(TFrmStaff &form) {
    QStringList out;
    for (QPushButton *b : form.plFuncButtons->findChildren<QPushButton *>())
        if (!b->isHidden())
            out << b->objectName() + u'@' + QString::number(b->x());
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        return a.section(u'@', 1).toInt() < b.section(u'@', 1).toInt();
    });
    return out;
}

class StaffRecord : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        dm->UserFlag = 20; // a declaring unit lists coaches without choosing
        dm->UserPower = 6;
        answer("Interface_Common_Function_Portal", "coachtypes",
               R"([{"coachtype":"体校教练"},{"coachtype":"社会教练"}])");
        answer("Interface_Common_Function_Portal", "professionallist",
               R"([{"professional":"初级"},{"professional":"中级"}])");
        record("C1", Coach);
        record("A1", Account);
    }
};

TEST_F(StaffRecord, ApprovalPageListsTheDeclaredAndShowsTheFirstRecord) {
    listRows(R"([{"name":"王一","enrollstatus":"待审核","stafftype":"23","unit":"一区",)"
             R"("sport":"田径","birthday":"1980","staffid":"C1"},)"
             R"({"name":"赵二","enrollstatus":"待审核","stafftype":"23","staffid":"C2"}])");
    answer("APP_Open_Sql", "", R"([{"FunctionPass":"fresh"}])");
    openQueryPage(23, 7, false, false, -2);

    const auto lists = titled(org, "Interface_Staff_Function", "stafflist");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(bodyLines(lists[0]),
              QStringList({"functype=0", "functitle=stafflist", "orgid=org1", "userid=u1",
                           "mstaffid=s1", "functionpass=fresh", "stafftype=23", "status=-1",
                           "gameid=0", "workmode=7", "addon= 1=1  and a.EnrollStatus=2"}));
    EXPECT_EQ(form->lbAthleteCounts->text(), QStringLiteral("共有：2 人"));
    ASSERT_GT(form->ListAthletes->count(), 0);
    EXPECT_EQ(form->ListAthletes->item(0)->text(), QStringLiteral("王一\t"));
    EXPECT_EQ(form->ListAthletes->currentRow(), 0);

    EXPECT_EQ(form->CurStaffID, QStringLiteral("C1"));
    EXPECT_EQ(form->edtName_Staff->text(), QStringLiteral("王一"));
    EXPECT_EQ(form->cmbCoachType->currentText(), QStringLiteral("社会教练"));
    EXPECT_EQ(form->cmbProfessional->currentText(), QStringLiteral("中级"));
    EXPECT_TRUE(form->chkIsForeign->isChecked());
    EXPECT_EQ(form->lbStatus_Staff->text(), QString()) << "no status line on approval pages";
    EXPECT_EQ(form->lbSavedUser->text(), QStringLiteral("帐号：c1 "));
    EXPECT_EQ(shownButtons(*form),
              QStringList({"btnModify_Staff@10", "btnFunc@100", "btnApproveOK@190",
                           "btnApproveFail@280", "btnReport@370"}));
    EXPECT_TRUE(form->RecordModifiable);
    EXPECT_FALSE(form->btnPhotoTake->isHidden());
    EXPECT_EQ(form->cmbUnitDeclare->currentText(), QStringLiteral("二中"));
    EXPECT_FALSE(form->cmbUnitDeclare->isEnabled()) << "only an administrator changes it";
    EXPECT_EQ(form->lbPhotoStatus->text(), QStringLiteral("尚未录入图片资料"));
    EXPECT_EQ(form->PhotoTitleIDs, QStringList{"21"});
    const auto units = fake::requestsOf(org, "APP_Open_Sql");
    ASSERT_FALSE(units.empty());
    EXPECT_NE(units.back().member("sqlstr").find("fUnitName='一区'"), std::string::npos);
}

TEST_F(StaffRecord, ACoachRecordOnTheRegistrationPage) {
    openQueryPage(23, 1);
    form->LoadStaffRecord("C1");
    EXPECT_EQ(form->lbStatus_Staff->text(), QStringLiteral("待审核||2026年度"));
    EXPECT_EQ(form->lbSavedUser->text(), QStringLiteral("帐号：c1 照片状态:无照片"));
    EXPECT_EQ(form->edtUnitTime->Text(), QStringLiteral("2010-09-01")) << "the date of a time";
    ASSERT_FALSE(fake::requestsOf(org, "Interface_Staff_Function").empty());
    const auto record = fake::requestsOf(org, "Interface_Staff_Function").back();
    EXPECT_EQ(bodyLines(record),
              QStringList({"functype=2", "orgid=org1", "userid=u1", "mstaffid=s1",
                           "functionpass=fp1", "staffid=C1", "entryflag=0"}));
}

TEST_F(StaffRecord, AnAccountOfTheAdministratorWithItsRightsLists) {
    logIn(22, 9);
    answer("Interface_Staff_Function", "staffsports", R"([{"sportname":"田径"}])");
    openQueryPage(20, 0);
    const int before = int(fake::requestsOf(org, "APP_Open_Sql").size());
    form->LoadStaffRecord("A1");
    EXPECT_EQ(shownButtons(*form), QStringList({"btnModify_Staff@10", "btnReport@100",
                                                "btnInitPassword@190", "btnSchoolCancel@290"}));
    EXPECT_TRUE(form->btnPhotoTake->isHidden());
    EXPECT_EQ(form->edtStartTime_Impower->text(), QStringLiteral("2026-01-01 08:00:00"));
    EXPECT_TRUE(form->edtStartTime_Impower->isEnabled());
    EXPECT_EQ(form->cmbStaff_GroupNo->currentIndex(), 3);
    EXPECT_EQ(form->lbStatus_Staff->text(), QStringLiteral("已审核"));
    EXPECT_FALSE(form->plStaffSports->isHidden());
    ASSERT_GT(form->ListSports->count(), 0);
    EXPECT_EQ(form->ListSports->Row(0)->text(), QStringLiteral("田径"));
    EXPECT_EQ(form->ListSports->Row(0)->ButtonText(), QStringLiteral("删除"));
    EXPECT_TRUE(form->plStaffGames->isHidden());
    EXPECT_FALSE(form->Layout_UnitDeclare->isHidden());
    EXPECT_TRUE(form->cmbUnitDeclare->isEnabled());
    EXPECT_EQ(int(fake::requestsOf(org, "APP_Open_Sql").size()), before + 1)
        << "the unit's second-level units, no games";

    form->LoadStaffRecord("A1");
    EXPECT_EQ(int(fake::requestsOf(org, "APP_Open_Sql").size()), before + 1)
        << "the same unit's list is not read again";
}

TEST_F(StaffRecord, AFailedLoadLeavesTheClearedPanel) {
    openQueryPage(23, 1);
    form->LoadStaffRecord("C1");
    form->LoadStaffRecord("nobody");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("无此人员资料！"));
    EXPECT_TRUE(form->CurStaffID.isEmpty());
    EXPECT_TRUE(form->edtName_Staff->text().isEmpty());
    EXPECT_TRUE(shownButtons(*form).isEmpty());
}

TEST_F(StaffRecord, AFailedQueryEmptiesTheListAndKeepsTheSearch) {
    openQueryPage(23, 1);
    answer("Interface_Staff_Function", "stafflist", "查询超时", -9);
    form->edtName_Search->setText("王一");
    form->btnQueryClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("查询超时"));
    EXPECT_EQ(form->ListAthletes->count(), 0);
    EXPECT_TRUE(form->lbAthleteCounts->text().isEmpty());
    EXPECT_EQ(form->edtName_Search->text(), QStringLiteral("王一"));
    EXPECT_EQ(form->CurUserKind, -1);
}

TEST_F(StaffRecord, OrganisationManagersChooseAUnitOrSportFirst) {
    logIn(22, 9);
    openQueryPage(23, 1);
    form->btnQueryClick();
    EXPECT_EQ(dialogs->messages(), QStringList{"请先选择单位或项目！"});
    EXPECT_TRUE(titled(org, "Interface_Staff_Function", "stafflist").empty());
    form->edtName_Search->setText("王");
    form->btnQueryClick();
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "stafflist").size(), 1u);
}

TEST_F(StaffRecord, AUserKindPickReplacesThePageTypeOnAccountPages) {
    logIn(22, 9);
    openQueryPage(-35, 9);
    form->cmbUserType->setCurrentIndex(5);  // 教练用户
    form->cmbUserPower->setCurrentIndex(4); // 资料员
    form->btnQueryClick();
    const auto list = titled(org, "Interface_Staff_Function", "stafflist").at(0);
    EXPECT_EQ(list.member("stafftype"), "23");
    EXPECT_EQ(list.member("addon"), " 1=1  and a.Status=4 and OrgUserPower=2");
}

TEST_F(StaffRecord, ClickingAnotherPersonWhileAddingIsRefused) {
    listRows(R"([{"name":"王一","staffid":"C1","stafftype":"23"}])");
    openQueryPage(23, 1);
    form->btnQueryClick();
    const int loads = int(titled(org, "Interface_Staff_Function", "").size());
    form->Adding = true;
    ASSERT_GT(form->ListAthletes->count(), 0);
    form->ListAthletesItemClick(form->ListAthletes->item(0));
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("未保存新添加的资料，请先保存！"));
    EXPECT_EQ(int(titled(org, "Interface_Staff_Function", "").size()), loads);
}

} // namespace
