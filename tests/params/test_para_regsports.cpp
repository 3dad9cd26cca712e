// The registration sports (listed from the organisation, added and removed on the platform) and
// the gun units (a declaring unit sees its own; a changed record is saved as one path text).

#include "RegistrationFixture.h"
#include "RowMouse.h"
#include "UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace paramstest;

// Drives the registration form by calling its handlers directly, with two faked servers behind it,
// and judges the result by the requests each server recorded and by what the widgets then show.
// Lists are read from org, sport changes go to platform, and gun records are saved on org. Answers
// for the list statements are given by field list and have to be in place before the call that
// reads them. In the same way, a dialog answer is set before the handler that asks.
class SportsAndGuns : public RegistrationFixture {};

TEST_F(SportsAndGuns, SportsAreAddedAndRemovedOnThePlatformAfterAQuestion) {
    answerSql("OrgID;fEventOrder;fEventName;fEventID",
              R"([{"OrgID":"DEV001","fEventOrder":"3","fEventName":"田径","fEventID":"12"}])");
    open(1);
    form->btnParaSportsClick();
    EXPECT_EQ(texts(form->ListOrgSports), QStringList{QStringLiteral("田径")});
    // The second line of a row is built from two columns: fEventOrder 3, a tab, then fEventID 12
    // in brackets.
    EXPECT_EQ(details(form->ListOrgSports), QStringList{"3\t(12)"});
    ASSERT_FALSE(statements(org).isEmpty());
    EXPECT_TRUE(
        statements(org).last().contains("from Info_Sports where OrgID='DEV001' and Type=0"));

    form->cmbSportBase->setCurrentIndex(1);
    // One answer serves one question. The No belongs to the first change, which must send nothing.
    // The same index is then confirmed with Yes, and a second Yes covers the question of the row
    // button further down.
    dialogs.nextAnswer(platform::Dialogs::No);
    form->cmbSportBaseChange();
    EXPECT_TRUE(operations(platform, "newsport").empty());
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->cmbSportBaseChange();
    dialogs.nextAnswer(platform::Dialogs::Yes);
    ASSERT_GT(form->ListOrgSports->count(), 0);
    form->ListOrgSportsButtonClick(form->ListOrgSports->Row(0));
    // Adding and removing share the title newsport, so both show up in this one list, in the order
    // sent: 游泳 from the combo box first, then 田径 from the row's button. The paratype tells them
    // apart, 0 for the added sport and 9 for the removed one.
    const auto sports = operations(platform, "newsport");
    ASSERT_EQ(sports.size(), 2u) << shown();
    EXPECT_EQ(member(sports[0], "sportname"), QStringLiteral("游泳"));
    EXPECT_EQ(member(sports[0], "paratype"), "0");
    EXPECT_EQ(member(sports[1], "sportname"), QStringLiteral("田径"));
    EXPECT_EQ(member(sports[1], "paratype"), "9");
    // The list itself was read from org, so this makes sure that no write took the same road.
    EXPECT_TRUE(operations(org, "newsport").empty());
}

TEST_F(SportsAndGuns, ADeclaringUnitSavesItsOwnGunRecord) {
    // The flag and the unit name have to be set before the page opens, because the list statement
    // takes its fUnitName condition from them.
    dm->UserFlag = 20;
    dm->Unit = QStringLiteral("射击队");
    dm->OrgFuncType = 10;
    answerSql("OrgID;fUnitID;fUnitName",
              R"([{"OrgID":"DEV001","fUnitID":"4","fUnitName":"射击队"}])");
    org.on("APP_Gun_Set_UnitInfo", fake::Answer::rows("[]", 1));
    open(1);
    form->btnParaUnitGunClick(); // the user lands on the units page, whose list clears the choice
    ASSERT_FALSE(statements(org).filter("from Info_Unit where").isEmpty());
    EXPECT_TRUE(statements(org)
                    .filter("from Info_Unit where")
                    .first()
                    .contains(QStringLiteral("and fUnitName='射击队'")));
    ASSERT_EQ(texts(form->ListUnits), QStringList{QStringLiteral("射击队")});
    // The single unit is taken up without a click on its row. Its fields are still empty, and the
    // save stays off until something is edited.
    EXPECT_EQ(form->SelectedUnitName, QStringLiteral("射击队")) << "its record shows at once";
    EXPECT_TRUE(form->edtUnitFullName->text().isEmpty()) << "no gun record yet";
    EXPECT_FALSE(form->btnSaveUnitInfo->isEnabled());

    focus(form->edtUnitFullName, QEvent::FocusIn);
    // The record travels as one text whose fields are divided by "|". A name holding that sign
    // would split in two and push the eleven fields after it one place on, so the save is refused
    // with a message quoting the name, and nothing is sent.
    typeText(form->edtUnitFullName, QStringLiteral("演示射击|射箭队"));
    focus(form->edtUnitFullName, QEvent::FocusOut);
    EXPECT_TRUE(form->btnSaveUnitInfo->isEnabled());
    form->btnSaveUnitInfoClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.messages().last().contains(QStringLiteral("演示射击|射箭队")));
    EXPECT_TRUE(fake::requestsOf(org, "APP_Gun_Set_UnitInfo").empty());

    form->edtUnitFullName->setText(QStringLiteral("演示射击/射箭队"));
    form->btnSaveUnitInfoClick();
    const auto saved = fake::requestsOf(org, "APP_Gun_Set_UnitInfo");
    ASSERT_EQ(saved.size(), 1u) << shown();
    // The values compared are the last four of the suffix: the organisation, staff ID and function
    // pass joined as "s1|p2", the unit name, and the record. Eleven dividers after the name stand
    // for eleven empty fields, so empty ones still hold their place.
    const std::vector<std::string> tail(saved[0].suffix.end() - 4, saved[0].suffix.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"DEV001", "s1|p2", "射击队", "演示射击/射箭队|||||||||||"}))
        << "a slash stays inside its field";
    EXPECT_FALSE(form->btnSaveUnitInfo->isEnabled());
}

// Another unit takes the place of a gun record changed and not saved only after the question.
TEST_F(SportsAndGuns, AnotherUnitChosenWhileTheGunRecordIsChangedAsksFirst) {
    dm->OrgFuncType = 10;
    answerSql("OrgID;fUnitID;fUnitName",
              R"([{"OrgID":"DEV001","fUnitID":"4","fUnitName":"射击队"},)"
              R"({"OrgID":"DEV001","fUnitID":"5","fUnitName":"射箭队"}])");
    open(1);
    // The rows are clicked with the mouse here instead of through a handler, so the form gets a
    // size, is shown and has its events processed first. That gives the list the geometry a click
    // needs.
    form->resize(1200, 800);
    form->show();
    form->btnParaUnitGunClick();
    QApplication::processEvents();
    ASSERT_EQ(form->ListUnits->count(), 2);
    focus(form->edtUnitFullName, QEvent::FocusIn);
    typeText(form->edtUnitFullName, QStringLiteral("演示射击队"));
    focus(form->edtUnitFullName, QEvent::FocusOut);
    ASSERT_TRUE(form->btnSaveUnitInfo->isEnabled());

    // With No, everything has to stay as it was: the first unit remains selected, the typed name
    // is kept and the save is still on. The message count of 1 also shows that neither opening the
    // page nor typing had raised a dialog before.
    dialogs.nextAnswer(platform::Dialogs::No);
    arena::test::clickRow(form->ListUnits, form->ListUnits->model()->index(1, 0));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().last().startsWith(QStringLiteral("尚有修改的资料未保存！")));
    EXPECT_EQ(form->SelectedUnitName, QStringLiteral("射击队"));
    EXPECT_EQ(form->edtUnitFullName->text(), QStringLiteral("演示射击队"));
    EXPECT_TRUE(form->btnSaveUnitInfo->isEnabled());

    // The same click with Yes goes through to the second unit, and the save goes off because the
    // record now shown has no changes of its own.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    arena::test::clickRow(form->ListUnits, form->ListUnits->model()->index(1, 0));
    EXPECT_EQ(form->SelectedUnitName, QStringLiteral("射箭队"));
    EXPECT_FALSE(form->btnSaveUnitInfo->isEnabled());
}

// A record without its full name, or with letters in a count or a telephone, is refused with
// what is wrong: what was typed stays, the save stays on and nothing is sent.
TEST_F(SportsAndGuns, AGunRecordMissingItsNameOrWithLettersInANumberIsRefused) {
    // The field is held as a pointer to member, not as a widget, so the table can be written down
    // apart from any form and is bound to the current one by (*form).*edit.
    struct Case {
        QLineEdit *TFrmPara::*edit;
        const char *typed, *message;
    };
    // The rules differ by kind of field. A count takes digits alone, so "-2" is refused for its
    // sign. A telephone may also hold a hyphen, so "010 6100" is refused for its space while
    // "010-1" passes further down.
    const Case cases[] = {
        {&TFrmPara::edtUnitFullName, "", "请输入单位全称！"},
        {&TFrmPara::edtGunCounts, "六支", "枪支配置总额只能输入数字！"},
        {&TFrmPara::edtAthleteCounts1, "4a", "专业运动员编制只能输入数字！"},
        {&TFrmPara::edtAthleteCounts2, "-2", "业余运动员编制只能输入数字！"},
        {&TFrmPara::edtTele_Legal, "010 6100", "法定代表人的电话或手机只能含有数字和“-”！"},
        {&TFrmPara::edtTele_Manager, "139x", "枪支管理负责人的电话或手机只能含有数字和“-”！"},
        {&TFrmPara::edtTele_Linkman, "转8", "枪支管理联系人的电话或手机只能含有数字和“-”！"},
    };
    dm->OrgFuncType = 10;
    answerSql("OrgID;fUnitID;fUnitName",
              R"([{"OrgID":"DEV001","fUnitID":"4","fUnitName":"射击队"}])");
    org.on("APP_Gun_Set_UnitInfo", fake::Answer::rows("[]", 1));
    open(1);
    form->btnParaUnitGunClick();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Puts "12" into all seven fields, which is valid as a count and as a telephone, and then
        // a proper unit name. Just one field is wrong in each round, so the message can come from
        // no other.
        for (const Case &other : cases)
            ((*form).*other.edit)->setText("12");
        form->edtUnitFullName->setText(QStringLiteral("演示射击队"));
        QLineEdit *edit = (*form).*c.edit;
        focus(edit, QEvent::FocusIn);
        edit->selectAll();
        // Typing replaces the selected "12". Typing nothing would leave it standing, so the case
        // of the empty name needs an explicit clear.
        if (*c.typed)
            typeText(edit, QString::fromUtf8(c.typed));
        else
            edit->clear();
        focus(edit, QEvent::FocusOut);
        // Switched on by hand, so that the check after the click speaks of the refusal alone and
        // not of whether the edit had enabled the button.
        form->btnSaveUnitInfo->setEnabled(true);
        form->btnSaveUnitInfoClick();
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().last(), QString::fromUtf8(c.message));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed)) << "the letters are kept";
        EXPECT_TRUE(form->btnSaveUnitInfo->isEnabled());
        EXPECT_TRUE(fake::requestsOf(org, "APP_Gun_Set_UnitInfo").empty());
    }

    // The twin that passes: a distinct value in every field, each in its place.
    const std::pair<QLineEdit * TFrmPara::*, const char *> record[] = {
        {&TFrmPara::edtUnitFullName, "演示射击队"},
        {&TFrmPara::edtName_Legal, "赵法人"},
        {&TFrmPara::edtUnitAddress, "靶场路1号"},
        {&TFrmPara::edtTele_Legal, "010-1"},
        {&TFrmPara::edtAthleteCounts1, "7"},
        {&TFrmPara::edtAthleteCounts2, "8"},
        {&TFrmPara::edtName_Manager, "钱负责"},
        {&TFrmPara::edtTele_Manager, "139-2"},
        {&TFrmPara::edtName_Linkman, "孙联系"},
        {&TFrmPara::edtTele_Linkman, "139-3"},
        {&TFrmPara::edtGunCounts, "9"},
        {&TFrmPara::edtRemark, "gun@demo.cn"},
    };
    // The table runs in the order of the saved text, and its values all differ, so two swapped
    // fields would be noticed: the athlete counts 7 and 8, for instance, must come out fifth and
    // sixth.
    for (const auto &[edit, value] : record)
        ((*form).*edit)->setText(QString::fromUtf8(value));
    form->btnSaveUnitInfoClick();
    const auto saved = fake::requestsOf(org, "APP_Gun_Set_UnitInfo");
    // Requests add up over the whole test, so a count of one also confirms that none of the seven
    // refused rounds sent anything.
    ASSERT_EQ(saved.size(), 1u) << shown();
    EXPECT_EQ(saved[0].suffix.back(),
              "演示射击队|赵法人|靶场路1号|010-1|7|8|钱负责|139-2|孙联系|139-3|9|"
              "gun@demo.cn");
    EXPECT_FALSE(form->btnSaveUnitInfo->isEnabled());
}

TEST_F(SportsAndGuns, EachTelephoneStandsAndIsTabbedToUnderItsPerson) {
    open(1);
    QLayout *rows = form->plUnitInfo->layout();
    // Finds the line an edit stands in, by the index of the nested layout that holds it directly.
    // Items that are plain widgets or spacers are passed over, and -1 means that no line holds it.
    const auto rowOf = [rows](QWidget *edit) {
        for (int i = 0; i < rows->count(); ++i)
            if (QLayout *line = rows->itemAt(i)->layout(); line && line->indexOf(edit) >= 0)
                return i;
        return -1;
    };
    const std::pair<QLineEdit *, QLineEdit *> people[] = {
        {form->edtName_Legal, form->edtTele_Legal},
        {form->edtName_Manager, form->edtTele_Manager},
        {form->edtName_Linkman, form->edtTele_Linkman}};
    for (const auto &[person, telephone] : people) {
        ASSERT_GE(rowOf(person), 0) << person->objectName().toStdString();
        EXPECT_EQ(rowOf(telephone), rowOf(person) + 1) << telephone->objectName().toStdString();
        QWidget *next = person->nextInFocusChain();
        // Qt's focus chain also runs through widgets that take no focus, such as labels, so these
        // are skipped to reach the next one that could be a tab stop.
        while (next && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, telephone) << person->objectName().toStdString();
    }
}

} // namespace
