// The athlete pages tried as a new user would, against the built devserver and the project's
// fixtures: the demo administrator queries a unit's athletes and opens one, the declaring unit
// sees only its own. With ATHLETE_SCREENSHOTS set to a folder, the pages are saved there.

#include "AthleteDemoFixture.h"
#include "Found.h"
#include "TwoLineList.h"
#include "Uform_athlete.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AthleteDemoRoad : public athletetest::AthleteDemo {
protected:
    // The units come in the order of the rows. Compared with a list that repeats one unit n times,
    // they prove both the number of rows and that no other unit is among them.
    QStringList rowUnits() const {
        QStringList units;
        for (int i = 0; i < form->ListAthletes->count(); ++i)
            units << form->ListAthletes->Row(i)->DataValue(QStringLiteral("unit"));
        return units;
    }
};

TEST_F(AthleteDemoRoad, AdministratorQueriesAUnitAndOpensAnAthlete) {
    logIn("10001", 22, 2, "");
    open(3, -3, false); // 注册资料管理 of the management group
    EXPECT_EQ(form->lbFormTitle->text(), QStringLiteral("运动员资料管理"));
    EXPECT_EQ(form->cmbUnit->count(), 7);      // the four schools and the three delegations
    EXPECT_EQ(form->ListAthletes->count(), 0); // no unit chosen yet: the first query waits
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();

    form->cmbUnit->setCurrentIndex(1); // 第二中学
    // Choosing by index opens no popup, so the handler for its closing is called by hand, as it
    // would run after a user's choice.
    form->cmbUnitClosePopup(form->cmbUnit);
    form->btnQueryClick(form->btnQuery);
    // 刘思雨 and 王子涵, and the school's athletes of the demo game
    ASSERT_EQ(form->ListAthletes->count(), 15) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(rowUnits(), QStringList(15, QStringLiteral("第二中学")));
    EXPECT_EQ(form->lbAthleteCounts->text(), QStringLiteral("共有：15 人"));
    // Nobody has clicked a row yet: the query itself opens the first athlete of its result.
    EXPECT_EQ(form->edtName_Athlete->text(), QStringLiteral("刘思雨"));
    EXPECT_FALSE(form->plRequest2->isHidden()); // her exchange request waits
    shoot("admin_first.png");

    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(1));
    // The click changes the current athlete as well as the fields, and later actions on the record
    // go by this ID.
    EXPECT_EQ(form->CurAthleteID, QStringLiteral("A10005"));
    EXPECT_EQ(form->edtName_Athlete->text(), QStringLiteral("王子涵"));
    EXPECT_EQ(form->btnModify_Athlete->x(), 4);
    EXPECT_FALSE(form->btnModify_Athlete->isHidden());
    EXPECT_EQ(form->btnApproveOK->text(), QStringLiteral("审核通过"));
    // The buttons stand side by side at steps of 92: 4, then 4 + 92 = 96, then 96 + 92 = 188. One
    // that is hidden or moved would shift this row.
    EXPECT_EQ(form->btnApproveOK->x(), 96);
    EXPECT_EQ(form->btnApproveFail->x(), 188);
    EXPECT_FALSE(form->btnReport->isHidden());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    shoot("admin_athlete.png");
}

TEST_F(AthleteDemoRoad, AChangedRecordIsWhatTheServerShowsOnReopening) {
    logIn("10001", 22, 2, "");
    open(3, -3, false);
    form->cmbUnit->setCurrentIndex(form->cmbUnit->findText(QStringLiteral("第一中学")));
    form->cmbUnitClosePopup(form->cmbUnit);
    form->btnQueryClick(form->btnQuery);
    ASSERT_GT(form->ListAthletes->count(), 0) << dialogs.messages().join('|').toStdString();
    // Both values are taken before the change. The ID is needed to reopen the record after the
    // form is cleared, and the address is a field left alone, which must survive the save.
    const QString id = form->CurAthleteID;
    const QString birthPlace = form->edtAddress_Athlete->text();
    form->btnModify_AthleteClick(form->btnModify_Athlete);
    form->edtParantUnit_Athlete->setText(QStringLiteral("演示市自来水公司"));
    form->edtParantTele_Athlete->setText(QStringLiteral("13900009999"));
    form->cmbGrade_Athlete->setEditText(QStringLiteral("初三"));
    form->btnSave_AthleteClick(form->btnSave_Athlete);
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();

    // The boxes are emptied first, so what they show afterwards was read from the server and is
    // not what was typed before the save.
    form->ClearAthleteInfo();
    form->ShowAthleteInfo(id);
    EXPECT_EQ(form->edtParantUnit_Athlete->text(), QStringLiteral("演示市自来水公司"));
    EXPECT_EQ(form->edtParantTele_Athlete->text(), QStringLiteral("13900009999"));
    EXPECT_EQ(form->cmbGrade_Athlete->currentText(), QStringLiteral("初三"));
    EXPECT_EQ(form->edtAddress_Athlete->text(), birthPlace);
}

TEST_F(AthleteDemoRoad, DeclaringUnitSeesOnlyItsOwnAthletes) {
    logIn("10020", 20, 1, "第一中学");
    open(3, 11, true); // 注册资料管理 of the registration group
    // The list of a declaring unit holds one entry, itself, and it is already chosen, so the query
    // below needs no choice of unit.
    EXPECT_EQ(form->cmbUnit->count(), 1);
    EXPECT_EQ(form->cmbUnit->currentText(), QStringLiteral("第一中学"));
    EXPECT_FALSE(form->btnAddAthlete->isHidden());
    form->cmbSport->setCurrentIndex(0); // 田径
    form->btnQueryClick(form->btnQuery);
    // 张小明, 陈浩然, 何嘉怡, 蒋文博, 邓子健 and the athletes it enters in the demo game
    ASSERT_EQ(form->ListAthletes->count(), 11) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(rowUnits(), QStringList(11, QStringLiteral("第一中学")));
    form->cmbSport->setCurrentIndex(-1);
    // The index and the text of the box are both emptied, so the searches by name are not held to
    // the sport chosen above.
    form->cmbSport->setEditText(QString());
    form->edtName_Search->setText(QStringLiteral("赵一"));
    form->btnQueryClick(form->btnQuery); // another unit's athlete stays out of his list
    EXPECT_EQ(form->ListAthletes->count(), 0);
    form->edtName_Search->setText(QStringLiteral("李小"));
    form->btnQueryClick(form->btnQuery);
    // Part of a name is enough: the two characters typed find the one athlete whose
    // three-character name begins with them. The search before it found nobody, as that athlete
    // belongs to another unit.
    ASSERT_EQ(form->ListAthletes->count(), 1);
    EXPECT_EQ(form->edtName_Athlete->text(), QStringLiteral("李小红"));
    // The same button read 审核通过 for the administrator. A unit confirms eligibility with it and has
    // no button to turn an athlete down.
    EXPECT_EQ(form->btnApproveOK->text(), QStringLiteral("确认资格"));
    EXPECT_TRUE(form->btnApproveFail->isHidden());
    shoot("unit_athlete.png");
}

// One record is followed through two logins: the unit registers and declares it, then the
// administrator finds it among the records to do and approves it. The steps build on each other,
// so their order is fixed.
TEST_F(AthleteDemoRoad, UnitRegistersAndDeclaresTheAdministratorApprovesAndReturns) {
    logIn("10020", 20, 1, "第一中学");
    open(3, 11, true); // 注册资料管理
    form->btnAddAthleteClick(form->btnAddAthlete);
    ASSERT_TRUE(form->NewRecordPending) << dialogs.messages().join('|').toStdString();
    form->cmbUnit_Athlete->setCurrentIndex(
        form->cmbUnit_Athlete->findText(QStringLiteral("第一中学")));
    form->cmbSport_Athlete->setCurrentIndex(
        form->cmbSport_Athlete->findText(QStringLiteral("田径")));
    form->cmbGrade_Athlete->setEditText(QStringLiteral("初一"));
    form->edtName_Athlete->setText(QStringLiteral("周新宇"));
    // The handlers run in the order of real typing: entering the box, the change of its text,
    // leaving it. The number is looked up on leaving, and as no record holds it the save button
    // stays usable.
    form->edtIDCard_AthleteEnter(form->edtIDCard_Athlete);
    form->edtIDCard_Athlete->setText(QStringLiteral("110101201205060033"));
    form->edtIDCard_AthleteChangeTracking(form->edtIDCard_Athlete);
    form->edtIDCard_AthleteExit(form->edtIDCard_Athlete); // a number nobody holds
    form->edtAddress_Athlete->setText(QStringLiteral("演示市城关镇"));
    EXPECT_TRUE(form->btnSave_Athlete->isEnabled());
    shoot("unit_new.png");
    form->btnSave_AthleteClick(form->btnSave_Athlete);
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    // The ID of the new record is known only after the save. It is kept because the page is about
    // to change, and the row is then found by ID and not by name.
    const QString newId = form->CurAthleteID;
    EXPECT_TRUE(newId.startsWith('A')) << newId.toStdString();
    EXPECT_EQ(form->edtName_Athlete->text(), QStringLiteral("周新宇"));
    EXPECT_FALSE(form->btnDeclare->isHidden());
    shoot("unit_registered.png");

    open(1, -3, false); // 注册申报
    form->cmbSport->setCurrentIndex(form->cmbSport->findText(QStringLiteral("田径")));
    form->btnQueryClick(form->btnQuery);
    const int row = rowOf(newId);
    ASSERT_GE(row, 0) << dialogs.messages().join('|').toStdString();
    // The row is held by pointer across the declaration, which works because its text is updated
    // in place: the name, two tabs, then the status.
    TTwoLineListItem *mine = form->ListAthletes->Row(row);
    EXPECT_EQ(mine->text(), QStringLiteral("周新宇\t\t注册未申报"));
    mine->SetChecked(true);
    // The answer must be waiting before the click, since the question is asked inside the handler.
    // The declaration works on the checked rows, hence the check mark set above.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnDeclareClick(form->btnDeclare);
    EXPECT_EQ(mine->text(), QStringLiteral("周新宇\t\t注册待审核"));
    EXPECT_EQ(dialogs.messages().size(), 1); // the batch question only
    shoot("unit_declared.png");

    logIn("10000", 22, 2, "");
    open(2, -3, false); // 注册资料审核
    form->chkOnlyToDo->setChecked(true);
    form->btnQueryClick(form->btnQuery);
    // The names are gathered in row order, so the position of a name in this list is also its row
    // number. indexOf gives the first match, so the two names looked for must each occur once.
    QStringList names;
    for (int i = 0; i < form->ListAthletes->count(); ++i)
        names << form->ListAthletes->Row(i)->DataValue(QStringLiteral("name"));
    ASSERT_TRUE(names.contains(QStringLiteral("周新宇"))) << names.join(',').toStdString();
    ASSERT_TRUE(names.contains(QStringLiteral("王子涵")));
    TTwoLineListItem *declared = form->ListAthletes->Row(names.indexOf(QStringLiteral("周新宇")));
    TTwoLineListItem *other = form->ListAthletes->Row(names.indexOf(QStringLiteral("王子涵")));
    form->ListAthletes->setCurrentItem(declared);
    form->ListAthletesItemClick(form->ListAthletes, declared);
    EXPECT_FALSE(form->btnApproveOK->isHidden());
    form->btnApproveOKClick(form->btnApproveOK);
    EXPECT_EQ(declared->text(), QStringLiteral("周新宇\t\t注册已审核"));
    form->ListAthletes->setCurrentItem(other);
    form->ListAthletesItemClick(form->ListAthletes, other);
    form->btnApproveFailClick(form->btnApproveFail);
    // The button for turning down only opens a menu of reasons; nothing about the record changes
    // until one of them is triggered.
    ASSERT_EQ(form->LastPopupMenu, form->pmApproveFail);
    ASSERT_GT(form->pmApproveFail->actions().size(), 1);
    QAction *reason = form->pmApproveFail->actions().at(1);
    EXPECT_EQ(reason->text(), QStringLiteral("照片不清晰"));
    reason->trigger();
    EXPECT_EQ(other->text(), QStringLiteral("王子涵\t\t注册未通过"));
    // The rejected athlete is the one shown, so the detail page has to follow the new status
    // together with the row in the list.
    EXPECT_EQ(form->lbStatus_Athlete->text(), QStringLiteral("未通过"))
        << dialogs.messages().join(QLatin1Char('|')).toStdString();
    // The one message is still the question from the declaration, so approving and turning down
    // went through without a word.
    EXPECT_EQ(dialogs.messages().size(), 1) << dialogs.messages().join('|').toStdString();
    shoot("admin_approved.png");
}

} // namespace

TEST_F(AthleteDemoRoad, NationalRegistrationNumbersArePastedIntoTheRecords) {
    logIn("10001", 22, 2, "");
    open(99, -3, true); // the batch import
    // The four boxes tell the import which columns the pasted lines hold. The line below gives
    // them in this order, separated by tabs: identity number, registration number, start and end.
    // A click flips a box, so each has to be unchecked beforehand.
    for (const char *name :
         {"chkInfoIDCard", "chkNationEnrollNo", "chkNationEnrollStart", "chkNationEnrollEnd"})
        arena::test::found(form->findChild<QCheckBox *>(name), name)->click();
    form->edtAthleteInfo->appendPlainText(
        QStringLiteral("110102201001070049\tGJ2026001\t2026-3-1\t2030-2-28"));
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnImportNationEnrollClick(form->btnImportNationEnroll);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    // The question answered above is also kept among the messages, so the result is looked for in
    // the last one.
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("导入完成！"));

    JsonValue ask = JsonValue::object(); // 刘思雨's record as the detail page reads it
    ask.add("functitle", "athleteinfo").add("athleteid", "A10004");
    // The record is asked for through the data module and not read from the form, so the check
    // rests on what the server stored.
    const JsonValue *record =
        dm->CallInterface(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &ask);
    ASSERT_TRUE(record);
    EXPECT_EQ(dm->GetResultText(record, 0, "enrollid_state"), QStringLiteral("GJ2026001"));
    // The end date comes back as it was pasted, with no zero added to the month.
    EXPECT_EQ(dm->GetResultText(record, 0, "enrolltime_state2"), QStringLiteral("2030-2-28"));
}
