// The units page: the list with its marks and the selected unit's panels, adding and renaming,
// the two second-level switches (sent only on a user's click, the same unit shown again after
// the reload) and the second-level declaring units with their batch and the menu's deletion.

#include "RegistrationFixture.h"
#include "UnitRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using namespace paramstest;

// The tests address these units by row, so their order matters. Row 0 is a registration unit with
// its second level off, row 1 one with both switches on, and row 2 a participating unit (Type "4")
// governed by the unit of row 1.
const char Units[] = R"([
  {"OrgID":"DEV001","fUnitID":"1","fUnitName":"第一中学","fUnitShortName":"一中","Type":"0",
   "AdminMobile":"138","EnableSubunit":"0"},
  {"OrgID":"DEV001","fUnitID":"2","fUnitName":"演示一区代表团","fUnitShortName":"一区","Type":"0",
   "EnableSubunit":"1","EnableSubunitDeclare":"1"},
  {"OrgID":"DEV001","fUnitID":"7","fUnitName":"演示区体育局","fUnitShortName":"区局","Type":"4",
   "AdminUnit":"演示一区代表团"}])";

// Opens the units page on canned query answers. The same three units come back on every reload,
// whatever a test has sent, so a value shown after a reload is the server's and not what the user
// just set.
class UnitsPage : public RegistrationFixture {
protected:
    void SetUp() override {
        RegistrationFixture::SetUp();
        // The answers must be in place before the page opens, because opening it already reads the
        // list and shows the first unit.
        answerSql(UnitRules::UnitListFields, Units);
        // The second row has no mobile number.
        answerSql(
            "fUnitName;fUnitName_Declare;AdminMobile",
            R"([{"fUnitName":"演示一区代表团","fUnitName_Declare":"一区一中","AdminMobile":"139"},
                      {"fUnitName":"演示一区代表团","fUnitName_Declare":"一区二中"}])");
        open(1);
        form->btnParaUnitsClick();
    }
    // Makes the row current and then calls the click handler with it, as a user's click would. A
    // failed assertion leaves only this helper, not the test that called it.
    void select(int row) {
        ASSERT_TRUE(row >= 0 && row < form->ListOrgUnits->count()) << row;
        form->ListOrgUnits->setCurrentRow(row);
        form->ListOrgUnitsItemClick(form->ListOrgUnits->Row(row));
    }
    // Counts the readings of the unit list so far; a test compares the number before and after an
    // action to see a reload.
    int unitListQueries() { return int(statements(org).filter("from Info_Unit where").size()); }
};

TEST_F(UnitsPage, TheListShowsMarksAndTheSelectedUnitsPanels) {
    EXPECT_EQ(texts(form->ListOrgUnits), (QStringList{QStringLiteral("第一中学【注册单位】"),
                                                      QStringLiteral("演示一区代表团【注册单位】"),
                                                      QStringLiteral("演示区体育局【参赛单位】")}));
    ASSERT_GT(details(form->ListOrgUnits).size(), 2);
    // Built from the id, the short name and, in brackets, the governing unit.
    EXPECT_EQ(details(form->ListOrgUnits)[2], QStringLiteral("7-区局【演示一区代表团】"));
    EXPECT_EQ(form->edtOldUnitName->text(), QStringLiteral("第一中学")) << "the first unit opens";
    EXPECT_FALSE(form->chkEnableSubunit->isHidden());
    EXPECT_TRUE(form->plAddUnitDeclare->isHidden());

    select(1);
    EXPECT_TRUE(form->chkEnableSubunit->isChecked());
    EXPECT_TRUE(form->chkEnableUnitDeclare->isChecked());
    EXPECT_FALSE(form->plAddUnitDeclare->isHidden());
    EXPECT_EQ(texts(form->ListUnitDeclare),
              (QStringList{QStringLiteral("一区一中"), QStringLiteral("一区二中")}));
    ASSERT_GT(details(form->ListUnitDeclare).size(), 0);
    EXPECT_EQ(details(form->ListUnitDeclare)[0], QStringLiteral("演示一区代表团[139]"));
    // Moving on from a unit that had second-level units shows that their list is emptied and not
    // left over.
    select(2);
    EXPECT_FALSE(form->plUnitOther->isHidden()) << "a participating unit's governing unit";
    EXPECT_TRUE(form->chkEnableSubunit->isHidden());
    EXPECT_EQ(form->ListUnitDeclare->count(), 0);
    EXPECT_TRUE(operations(org, "subunit").empty()) << "the program's ticks send nothing";
    EXPECT_TRUE(operations(org, "subdeclare").empty());
}

// The add is stopped first for a missing name, then for a missing type, and only the third click
// sends it.
TEST_F(UnitsPage, AddingAndRenamingReloadTheListFromItsFirstUnit) {
    form->btnAddUnitClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请输入单位名称！"));
    form->edtOrgUnitName->setText(QStringLiteral(" 演示市田径俱乐部 "));
    form->edtShortName->setText(QStringLiteral("田径俱乐部"));
    form->btnAddUnitClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请选择单位类别！"));
    form->cmbUnitType->setCurrentIndex(1);
    // Taken after the two refused clicks, so the one extra reading belongs to the add that went
    // through.
    const int listed = unitListQueries();
    form->btnAddUnitClick();
    const auto added = operations(platform, "newunit");
    ASSERT_EQ(added.size(), 1u) << shown();
    // The blanks typed around the name are gone in the request.
    EXPECT_EQ(member(added[0], "unitname"), QStringLiteral("演示市田径俱乐部"));
    EXPECT_EQ(member(added[0], "paratype"), "4");
    EXPECT_EQ(unitListQueries(), listed + 1);
    EXPECT_TRUE(form->edtOrgUnitName->text().isEmpty());

    select(2);
    form->btnRenameUnitClick(); // neither a new name nor a new short name
    EXPECT_TRUE(operations(org, "unitname").empty());
    // Only the short name is filled in, so the request repeats the present name as the new one.
    form->edtNewShortName->setText(QStringLiteral("区体育局"));
    form->btnRenameUnitClick();
    const auto renamed = operations(org, "unitname");
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(member(renamed[0], "newunitname"), QStringLiteral("演示区体育局"));
    EXPECT_EQ(member(renamed[0], "shortname"), QStringLiteral("区体育局"));
    EXPECT_EQ(form->edtOldUnitName->text(), QStringLiteral("第一中学")) << "the first unit again";
}

TEST_F(UnitsPage, ASwitchSendsOnlyOnAClickAndShowsTheSameUnitAfterTheReload) {
    select(1);
    form->chkEnableSubunit->setChecked(false); // by the program: nothing armed
    form->chkEnableSubunit->setChecked(true);
    EXPECT_TRUE(operations(org, "subunit").empty());

    // Unlike setChecked, click() also raises the pressed, released and clicked signals, as a
    // user's mouse would.
    form->chkEnableUnitDeclare->click(); // unticks
    const auto declare = operations(org, "subdeclare");
    ASSERT_EQ(declare.size(), 1u) << shown();
    EXPECT_EQ(member(declare[0], "unitname"), QStringLiteral("演示一区代表团"));
    EXPECT_EQ(member(declare[0], "fieldvalue"), "0");
    // Adding and renaming go back to the first unit; a switch stays on its own row.
    EXPECT_EQ(form->ListOrgUnits->currentRow(), 1);
    EXPECT_EQ(form->edtOldUnitName->text(), QStringLiteral("演示一区代表团"));
    EXPECT_TRUE(form->chkEnableUnitDeclare->isChecked()) << "as the reloaded unit has it";
    // The arming ends with the click, so ticks the program sets later send nothing.
    EXPECT_FALSE(form->UnitCheckArmed);

    // With an error there is no reload to put the stored value back, which is why the box ends
    // unticked here and ticked above.
    org.on("Interface_Org_Para_Function", "subunit", fake::Answer::error(-5, "无权操作"));
    form->chkEnableSubunit->click();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("无权操作"));
    EXPECT_FALSE(form->chkEnableSubunit->isChecked()) << "the box keeps the user's state";
}

TEST_F(UnitsPage, SecondLevelUnitsComeSinglyOrByBatchAndGoByTheMenu) {
    select(1);
    form->edtUnitDeclare->setText(QStringLiteral("一区三中"));
    QTest::keyClick(form->edtUnitDeclare, Qt::Key_Return);
    ASSERT_EQ(operations(org, "newsubunit").size(), 1u) << shown();
    EXPECT_TRUE(form->edtUnitDeclare->text().isEmpty());

    // Refuses one name and takes the others, so the batch meets a failure in its middle.
    handle(org, "newsubunit", [](const fake::Received &r) {
        return r.member("unit2") == "重名中学" ? fake::Answer::error(-3, "二级单位已存在")
                                               : fake::Answer::rows("[]");
    });
    // The heading, the example line and the empty end are not units, which leaves two names to
    // send.
    form->edtUnitDeclareList->setPlainText(
        QStringLiteral("【批量添加二级单位名称】\n例如：一区一中\n重名中学\n 一区四中 \n"));
    form->btnAddUnitDeclareClick();
    const auto batch = operations(org, "newsubunit");
    // One request from the Return key and two from the batch. The last name went out although the
    // one before it was refused.
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(member(batch[2], "unit2"), QStringLiteral(" 一区四中 ")) << "sent as it stands";
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("二级单位已存在"));
    EXPECT_EQ(form->edtUnitDeclareList->toPlainText(), QStringLiteral("【批量添加二级单位名称】"));

    ASSERT_GT(form->ListUnitDeclare->count(), 1);
    // Pressing the row's button settles which unit the menu's deletion applies to.
    form->ListUnitDeclareButtonClick(form->ListUnitDeclare->Row(1));
    // Spoils the held password: the deletion must carry "p2", so it cannot have used the value
    // that was already there.
    dm->FunctionPass = "stale";
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->mDeleteListItem->trigger();
    const auto deleted = operations(org, "deletesubunit");
    ASSERT_EQ(deleted.size(), 1u) << shown();
    EXPECT_EQ(member(deleted[0], "unitname"), QStringLiteral("演示一区代表团"));
    EXPECT_EQ(member(deleted[0], "unit2"), QStringLiteral("一区二中")) << "the row of the button";
    EXPECT_EQ(member(deleted[0], "functionpass"), "p2");
}

} // namespace
