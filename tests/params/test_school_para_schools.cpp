// The first tab: adding a school, and renaming, moving and deleting the school picked in the list.

#include "SchoolParaFixture.h"

#include "TwoLineList.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace schooltest;

// Plays an administrator's work on the first tab: adding a school, then picking one in the list
// and renaming, moving or deleting it. The helpers call the enter, change and exit handlers in the
// order a user would cause them, because the page asks only about changes that were begun by the
// user. pick() sets the school being edited, on which rename, move and delete all depend. Each
// test then compares the questions, the SQL and the list row.
const QString RenameQuestion = "继续操作将修改学校名称！\r\r请谨慎操作！\r\r是否继续操作？";
const QString UnitQuestion = "继续操作将修改学校所属注册单位！\r\r请谨慎操作！\r\r是否继续操作？";
const QString DeleteQuestion =
    "继续操作将删除该体校记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？";

class SchoolParaSchools : public SchoolParaFixture {
protected:
    // Opening the page fills the school list, which starts with two schools; what that opening
    // recorded is then dropped.
    void SetUp() override {
        SchoolParaFixture::SetUp();
        openAsAdmin();
        forget();
    }
    void pick(int row) {
        // Keeps Row() within the list. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(row >= 0 && row < page->ListSchools->count()) << row;
        page->ListSchoolsItemClick(page->ListSchools->Row(row));
    }
    // The question comes on leaving the box, and only if the text changed after entering it, so
    // all four steps are needed in this order.
    void typeName(const QString &name) {
        page->edtSchoolNameEnter();
        page->edtSchoolName->setText(name);
        page->edtSchoolNameChange();
        page->edtSchoolNameExit();
    }
    // Without the enter call the page takes the change as its own and asks nothing.
    void chooseUnit(int index) {
        page->cmbUnitEnter();
        page->cmbUnit->setCurrentIndex(index);
        page->cmbUnitChange();
    }
};

TEST_F(SchoolParaSchools, AnAddIsCheckedThenSentAndListed) {
    // The first entry has a type but a name of blanks only, the second a name but no type, so each
    // fails exactly one check.
    const struct {
        QString name;
        int type;
        QString message;
    } refused[] = {{"   ", 1, "请输入体校名称！"}, {"新体校", -1, "请选择体校类别！"}};
    for (const auto &c : refused) {
        page->edtSchoolName_Add->setText(c.name);
        page->cmbSchoolType->setCurrentIndex(c.type);
        page->btnSave_SchoolClick();
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().last(), c.message);
    }
    EXPECT_TRUE(org.received().empty());

    // The new list row is built from this answer, including the id S9. Both adds below get the
    // same row back.
    org.on("APP_School_Add_School",
           fake::Answer::rows(
               R"([{"schoolid":"S9","schoolname":"新体校","school_type":"市级体校","unit":""}])"));
    page->edtSchoolName_Add->setText(" 新体校 ");
    page->cmbSchoolType->setCurrentIndex(1);
    // The first save has no unit and sends an empty last field; the second sends the chosen unit.
    // The name goes out without its blanks.
    page->btnSave_SchoolClick();
    page->cmbUnit_Add->setCurrentIndex(2);
    page->btnSave_SchoolClick();
    EXPECT_EQ(
        paramsOf("APP_School_Add_School"),
        (QStringList{"org9/s1|pass/新体校/市级体校/", "org9/s1|pass/新体校/市级体校/西区体育局"}));
    ASSERT_GT(fake::requestsOf(org, "APP_School_Add_School").size(), 0u);
    EXPECT_NE(fake::requestsOf(org, "APP_School_Add_School")[0].target.find("s1%7Cpass"),
              std::string::npos)
        << "the staff id and password travel as one encoded field";
    ASSERT_GT(rows(page->ListSchools).size(), 2);
    EXPECT_EQ(rows(page->ListSchools).at(2), "新体校(S9)|市级体校\t");
    ASSERT_GT(page->ListSchools->count(), 2);
    EXPECT_EQ(page->ListSchools->Row(2)->DataValue("schoolid"), "S9");
    EXPECT_EQ(page->edtSchoolName_Add->text(), " 新体校 ") << "the inputs keep their content";
    EXPECT_EQ(page->cmbSchools->count(), 2) << "the selector learns the school on the next opening";
    // Both messages come from the refused inputs; a successful add shows none and asks nothing.
    EXPECT_EQ(messages().size(), 2);

    org.on("APP_School_Add_School", fake::Answer::error(-3, "学校名称重复！"));
    page->btnSave_SchoolClick();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "学校名称重复！");
    // Two schools at the start and two adds make four; the refused third adds no row.
    EXPECT_EQ(page->ListSchools->count(), 4);
}

TEST_F(SchoolParaSchools, ARenameAsksOnceAndShowsTheNewNameWithoutTheMark) {
    page->edtSchoolNameExit();
    EXPECT_TRUE(messages().isEmpty()) << "no school picked: nothing";
    pick(0);
    EXPECT_TRUE(page->plEditSchool->isEnabled());
    EXPECT_EQ(page->EditSchoolID, "S1");
    EXPECT_EQ(page->edtSchoolName->text(), "一体校");
    EXPECT_EQ(page->cmbUnit->currentText(), "市体育局");

    page->edtSchoolNameEnter();
    page->edtSchoolNameExit();
    EXPECT_TRUE(messages().isEmpty()) << "passing through the box asks nothing";

    // After No the typed name stays in the box, and the change counts as dealt with: leaving the
    // box again does not repeat the question.
    answer({platform::Dialogs::No});
    typeName("一号体校");
    EXPECT_EQ(messages(), QStringList{RenameQuestion});
    EXPECT_EQ(page->edtSchoolName->text(), "一号体校");
    page->edtSchoolNameExit();
    EXPECT_EQ(messages().size(), 1) << "one change asks once";

    answer({platform::Dialogs::Yes});
    // The blanks are cut off before the name reaches the statement, the list row and the stored
    // value.
    typeName(" 一号体校 ");
    EXPECT_EQ(statements(true),
              QStringList{"update school..Info_School set SchoolName='一号体校' where "
                          "SchoolID='S1' and OrgID='org9'"});
    ASSERT_GT(rows(page->ListSchools).size(), 0);
    // The star behind the id is gone after a rename, while the detail line keeps its type word and
    // unit.
    EXPECT_EQ(rows(page->ListSchools).at(0), "一号体校(S1)|市级体校\t市体育局");
    ASSERT_GT(page->ListSchools->count(), 0);
    EXPECT_EQ(page->ListSchools->Row(0)->DataValue("schoolname"), "一号体校");
}

TEST_F(SchoolParaSchools, AFailedRenameOrMoveShowsWhyAndRestoresTheSchool) {
    pick(0);
    // This part of the statement occurs in both the rename and the move, so one answer fails both,
    // and two Yes replies are queued for their two questions.
    answerSql("update school..Info_School", fake::Answer::error(-9, "无权修改学校资料！"));
    answer({platform::Dialogs::Yes, platform::Dialogs::Yes});
    typeName("一号体校");
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "无权修改学校资料！");
    // Unlike a No, a failed update puts the old name back into the box; the list row keeps its
    // star because it was not rewritten.
    EXPECT_EQ(page->edtSchoolName->text(), "一体校");
    ASSERT_GT(rows(page->ListSchools).size(), 0);
    EXPECT_EQ(rows(page->ListSchools).at(0), "一体校(S1)☆|市级体校\t市体育局");
    chooseUnit(1);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "无权修改学校资料！");
    // The unit selector also goes back, so it agrees again with the value stored in the list row.
    EXPECT_EQ(page->cmbUnit->currentText(), "市体育局");
    ASSERT_GT(page->ListSchools->count(), 0);
    EXPECT_EQ(page->ListSchools->Row(0)->DataValue("unit"), "市体育局");
}

TEST_F(SchoolParaSchools, AMoveToAnotherUnitChangesOnlyTheUnitOfTheDetailLine) {
    pick(1);
    // Changes the unit without the enter step, as happens when the page sets the selector itself.
    page->cmbUnit->setCurrentIndex(0);
    page->cmbUnitChange();
    EXPECT_TRUE(messages().isEmpty()) << "a choice the user did not begin asks nothing";
    answer({platform::Dialogs::Yes});
    chooseUnit(2);
    EXPECT_EQ(messages(), QStringList{UnitQuestion});
    EXPECT_EQ(statements(true),
              QStringList{"update school..Info_School set unit='西区体育局' where "
                          "SchoolID='S2' and OrgID='org9'"});
    ASSERT_GT(rows(page->ListSchools).size(), 1);
    // Only the part behind the tab changes; the type word before it stays.
    EXPECT_EQ(rows(page->ListSchools).at(1), "二体校(S2)|未知类别体校\t西区体育局");
    ASSERT_GT(page->ListSchools->count(), 1);
    EXPECT_EQ(page->ListSchools->Row(1)->DataValue("unit"), "西区体育局");
}

// The order is: a school picked, its athletes counted, the question asked, the delete sent. A
// count of 1 ends it with a message before the question, and a failed count is not taken as 0.
TEST_F(SchoolParaSchools, ADeleteNeedsASchoolWithoutAthletesAndAYes) {
    page->btnDeleteSchoolClick();
    EXPECT_TRUE(org.received().empty()) << "no school picked";
    pick(1);
    answerSql("from tbAthlete_Info", fake::Answer::rows(R"([{"Counts":"1"}])"));
    page->btnDeleteSchoolClick();
    EXPECT_EQ(messages(), QStringList{"该体校已有运动员资料，不能删除"});
    EXPECT_EQ(statements(false),
              QStringList{"select count(*) as Counts from tbAthlete_Info where OrgID='org9' and "
                          "SchoolID='S2'"});
    EXPECT_EQ(org.last().member("titles"), "counts");

    answerSql("from tbAthlete_Info", fake::Answer::error(-4, "统计运动员失败"));
    page->btnDeleteSchoolClick();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "统计运动员失败") << "an unknown count deletes nothing";

    answerSql("from tbAthlete_Info", fake::Answer::rows(R"([{"Counts":"0"}])"));
    answer({platform::Dialogs::No});
    page->btnDeleteSchoolClick();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), DeleteQuestion);
    EXPECT_TRUE(statements(true).isEmpty());

    // The count still answers 0 from above, so only the reply differs from the previous click.
    answer({platform::Dialogs::Yes});
    page->btnDeleteSchoolClick();
    EXPECT_EQ(statements(true), QStringList{"delete from school..Info_School where SchoolID='S2' "
                                            "and OrgID='org9'"});
    EXPECT_EQ(page->ListSchools->count(), 1);
    EXPECT_EQ(page->ListSchools->currentItem(), nullptr) << "no other school looks picked";
    // With the id emptied and the edit panel disabled, a further delete or rename has no school to
    // act on.
    EXPECT_EQ(page->EditSchoolID, "");
    EXPECT_FALSE(page->plEditSchool->isEnabled());
}

TEST_F(SchoolParaSchools, AFailedDeleteKeepsTheSchoolListed) {
    // No count answer is set here; the fixture's own lets the click get as far as the delete.
    pick(1);
    answerSql("delete from school..Info_School", fake::Answer::error(-2, "删除失败！"));
    answer({platform::Dialogs::Yes});
    page->btnDeleteSchoolClick();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "删除失败！");
    // The row and the picked id are dropped only after the server has accepted the delete, so a
    // failure leaves both for another try.
    EXPECT_EQ(page->ListSchools->count(), 2);
    EXPECT_EQ(page->EditSchoolID, "S2");
}

} // namespace
