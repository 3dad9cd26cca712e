// A new user's walk against the built devserver with the project's fixtures, as scripts/run.sh
// runs it: the demo administrator who picks schools opens the page, picks a school, adds a
// grade, a team and a test item, and deletes the test item again.

#include "SchoolParaFixture.h"

#include "DemoSession.h"
#include "TwoLineList.h"
#include "shared/JsonValue.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using schooltest::SchoolParaFixture;

// The walk drives the real page against a running demo server: log in, open the page, pick a
// school, then add and remove parameters through the same handlers the buttons use. Each step
// builds on the data left by the one before, so the order matters. Results are read back from the
// reloaded lists, either as whole row texts or by looking up one row by name. A Yes is queued
// before each action that asks for confirmation.
QStringList texts(const TTwoLineList *list) {
    QStringList found;
    for (int i = 0; i < list->count(); ++i)
        found << list->Row(i)->text();
    return found;
}

// Compares the stored name, not the shown text, which may carry more, as in "30米跑(3504)【身体素质】".
// The first match wins. A null result means there is no such row, which the walk uses both to
// prove an addition and to prove a deletion.
TTwoLineListItem *rowNamed(const TTwoLineList *list, const QString &name) {
    for (int i = 0; i < list->count(); ++i)
        if (list->Row(i)->DataValue("paraname") == name)
            return list->Row(i);
    return nullptr;
}

class SchoolParaDemo : public ::testing::Test {
protected:
    void SetUp() override {
        // If the server does not start, the failed ASSERT ends the set-up and the test body is
        // skipped. TearDown still runs, and resetting the empty pointers does nothing.
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        page = std::make_unique<TFrmSchoolPara>(*dm);
        host = schooltest::hostPage(*page);
    }
    // The page is built on *dm, so it has to be gone before the data module is.
    void TearDown() override {
        host.reset();
        page.reset();
        dm.reset();
    }
    // Has to be called before the click, because the handler asks its question while it runs.
    void yes() { dialogs.nextAnswer(platform::Dialogs::Yes); }
    // With SCHOOLPARA_SHOTS naming a folder, the page as the user sees it at each step.
    void shot(const char *name) {
        const QString folder = qEnvironmentVariable("SCHOOLPARA_SHOTS");
        // Without the variable the function returns before the window is shown, so an ordinary run
        // takes no pictures.
        if (folder.isEmpty())
            return;
        host->resize(1280, 760);
        host->show();
        // Pending layout and paint events are handled first, so the picture shows the page at its
        // new size.
        QCoreApplication::processEvents();
        host->grab().save(QDir(folder).filePath(QLatin1String(name) + ".png"));
    }

    // Members are destroyed in reverse order. Declared first, the folder outlives the session that
    // was started in it.
    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmSchoolPara> page;
    std::unique_ptr<QWidget> host;
};

TEST_F(SchoolParaDemo, TheSchoolAdministratorAddsAGradeATeamAndATestItemAndDeletesTheItem) {
    // The login of the demo administrator who picks schools.
    JsonValue login = JsonValue::object();
    login.add("userid", "MTB1XDLgZusjKxa=").add("password", "3E2A4614F60C505C790453041EE9E5BC");
    const auto answer = dm->CallPlatformInterface("Interface_User_Login", {}, &login);
    ASSERT_NE(answer, nullptr) << dm->GetLastErrorText().toStdString();
    EXPECT_EQ(dm->GetResultText(answer, 0, "userflag"), "22");
    EXPECT_EQ(dm->GetResultText(answer, 0, "userpower"), "9");
    EXPECT_EQ(dm->GetResultText(answer, 0, "orgfunctype"), "3") << "an organisation with schools";
    // No login form runs here, so the test copies the answer's identity into the data module
    // itself, before the page is opened. Flag 22 with power 9 is what makes the page offer a
    // choice of schools; in the entry tests 22 with 8 gets an empty selector.
    dm->OrgID = dm->GetResultText(answer, 0, "orgid");
    dm->UserID = dm->GetResultText(answer, 0, "userid");
    dm->StaffID = dm->GetResultText(answer, 0, "staffid");
    dm->UserFlag = 22;
    dm->UserPower = 9;

    page->InitSchoolPara(nullptr);
    EXPECT_EQ(dm->FunctionPass, "DEVFUNCPASS10039");
    ASSERT_GE(page->cmbSchools->count(), 4);
    EXPECT_EQ(page->ListSchools->count(), page->cmbSchools->count());
    shot("1-schools");

    page->cmbSchools->setCurrentIndex(0);
    // The change handler is called by hand after the index is set, as the tests do with the page's
    // other selectors.
    page->cmbSchoolsChange();
    EXPECT_EQ(page->lbFormTitle->text(), "演示市体育运动学校参数设置");
    EXPECT_EQ(texts(page->ListTeams), (QStringList{"田径队(901)", "游泳队(902)", "武术队(903)"}));
    EXPECT_EQ(page->ListClasses->count(), 3) << "the graduated class stays out";

    // findText gives -1 for a missing entry, which would clear the selection, and the lookup of
    // the new row below would then fail.
    page->cmbGrade_Base->setCurrentIndex(page->cmbGrade_Base->findText("初三"));
    yes();
    page->btnAddGradeClick();
    const TTwoLineListItem *grade = rowNamed(page->ListGrades, "初三");
    ASSERT_NE(grade, nullptr) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(grade->Detail(), "初中[12]");

    page->cmbTeam_Base->setCurrentIndex(page->cmbTeam_Base->findText("举重队"));
    yes();
    page->btnAddSportClick();
    const TTwoLineListItem *team = rowNamed(page->ListTeams, "举重队");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->Detail(), "【奥运项目】");
    // A new team also has to reach the team selector of the test items tab, not just the list on
    // this one.
    EXPECT_GE(page->cmbTeam_Test->findText("举重队"), 0);
    shot("2-teams-grades");
    page->btnSchoolPara3Click();
    EXPECT_EQ(texts(page->ListCounty), (QStringList{"东城区", "西城区"}));
    shot("3-categories");
    // A slash stays inside its own value: the category is saved and listed whole.
    page->edtQuality->setText("A/B 组");
    yes();
    page->btnAddQualityClick();
    EXPECT_TRUE(rowNamed(page->ListQuality, "A/B 组"))
        << dialogs.messages().join('|').toStdString();
    page->btnSchoolPara4Click();
    EXPECT_EQ(page->ListTrainingGroup->count(), 3);
    shot("4-groups");

    page->btnSchoolPara5Click();
    page->cmbTestType->setCurrentIndex(page->cmbTestType->findText("身体素质"));
    page->cmbTestTypeChange();
    // Only items of the chosen type are listed. The new item joins them below and the count goes
    // from 2 to 3, so it was saved under that same type.
    EXPECT_EQ(texts(page->ListTest),
              (QStringList{"30米跑(3504)【身体素质】", "立定跳远(3505)【身体素质】"}));
    page->edtName_Test->setText("仰卧起坐");
    page->edtUnit_Test->setText("次");
    yes();
    page->btnAddTestClick();
    TTwoLineListItem *item = rowNamed(page->ListTest, "仰卧起坐");
    ASSERT_NE(item, nullptr) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(item->Detail(), "次\t[自定义]");
    EXPECT_EQ(page->ListTest->count(), 3);
    shot("5-test-items");

    yes();
    page->ListTestButtonClick(item);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), "是否确定要删除【仰卧起坐】?");
    // The row is looked up by name again and the old item pointer is not touched, since the delete
    // reloads the list.
    EXPECT_EQ(rowNamed(page->ListTest, "仰卧起坐"), nullptr);
    EXPECT_EQ(page->ListTest->count(), 2);

    page->btnSchoolPara6Click();
    EXPECT_EQ(page->edtSchool_Address->text(), "演示市体育路8号");
    shot("6-office-details");
}

} // namespace
