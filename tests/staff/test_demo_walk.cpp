// The demo as a new user walks it, against the built devserver and its fixtures: the
// administrator lists a unit's coaches, opens one, approves a pending registration and adds a
// sport right; the coach changes his own record and saves it.

#include "DemoWalk.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using stafftest::DemoWalk;

TEST_F(DemoWalk, TheAdministratorApprovesACoachAndGrantsASport) {
    logIn(QStringLiteral("10001"), 22, 9);
    open(23, 1, false, 0); // 教练资料管理
    form->cmbUnit->setCurrentIndex(form->cmbUnit->findText(QStringLiteral("演示一区代表团")));
    // The chosen unit shows whole.
    EXPECT_GT(form->cmbUnit->minimumSizeHint().width(),
              form->cmbUnit->fontMetrics().horizontalAdvance(QStringLiteral("演示一区代表团")) +
                  16);
    form->btnQueryClick();
    ASSERT_GE(form->ListAthletes->count(), 3) << dialogs.messages().join(u'|').toStdString();
    click(row(QStringLiteral("陈志强")));
    EXPECT_EQ(form->edtName_Staff->text(), QStringLiteral("陈志强"));
    EXPECT_GE(form->edtIDCard_Staff->minimumWidth(),
              form->edtIDCard_Staff->fontMetrics().horizontalAdvance(form->edtIDCard_Staff->text()))
        << "the whole identity number shows";
    // So does a unit, with room to spare also while a scroll bar narrows the record's column.
    EXPECT_GT(
        form->cmbUnit_Staff->minimumSizeHint().width(),
        form->cmbUnit_Staff->fontMetrics().horizontalAdvance(QStringLiteral("演示一区代表团")) +
            32);
    EXPECT_EQ(form->cmbSport_Staff->currentText(), QStringLiteral("游泳"));

    open(23, 7, false, -2); // 教练资料审核: an administrator names a unit or a sport first
    EXPECT_EQ(dialogs.messages(), QStringList{"请先选择单位或项目！"});
    form->cmbUnit->setCurrentIndex(form->cmbUnit->findText(QStringLiteral("演示一区代表团")));
    form->btnQueryClick();
    const int pending = row(QStringLiteral("王建国"));
    ASSERT_GE(pending, 0);
    click(pending);
    ASSERT_FALSE(form->btnApproveOK->isHidden());
    const QString before = form->ListAthletes->item(pending)->text();
    form->btnApproveOKClick();
    EXPECT_TRUE(form->btnApproveOK->isHidden());
    EXPECT_FALSE(form->btnApproveUndo->isHidden());
    // The row shows the status the server now holds.
    EXPECT_EQ(form->ListAthletes->item(pending)->text(), QStringLiteral("王建国\t审核通过"))
        << before.toStdString();
    form->btnQueryClick();
    EXPECT_EQ(row(QStringLiteral("王建国")), -1) << "no longer waiting";

    open(-35, 9, false, 0); // 用户资料查询
    form->cmbUserType->setCurrentIndex(form->cmbUserType->findText(QStringLiteral("教练用户")));
    form->btnQueryClick();
    click(row(QStringLiteral("王建国")));
    const int sports = form->ListSports->count();
    form->cmbStaffSports->setCurrentIndex(form->cmbStaffSports->findText(QStringLiteral("射击")));
    form->cmbStaffSportsChange();
    ASSERT_EQ(form->ListSports->count(), sports + 1) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(form->ListSports->Row(sports)->text(), QStringLiteral("射击"));
    EXPECT_EQ(dialogs.messages().size(), 1) << dialogs.messages().join(u'|').toStdString();
}

TEST_F(DemoWalk, TheCoachChangesHisOwnRecord) {
    logIn(QStringLiteral("10023"), 23, 0);
    open(23, 1, true, 0); // 教练员资料申报
    form->btnQueryClick();
    ASSERT_EQ(form->ListAthletes->count(), 1) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(form->edtName_Staff->text(), QStringLiteral("李教练"));
    EXPECT_TRUE(form->btnApproveOK->isHidden()) << "nobody approves himself";
    ASSERT_FALSE(form->btnModify_Staff->isHidden());
    form->btnModify_StaffClick();
    form->edtTele_Staff->setText(QStringLiteral("13800138123"));
    form->edtMajor->setText(QStringLiteral("运动训练（短跑）"));
    form->btnSave_CoachClick();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_FALSE(form->Modifying);
    EXPECT_EQ(form->edtTele_Staff->text(), QStringLiteral("13800138123"));
    EXPECT_EQ(form->edtMajor->text(), QStringLiteral("运动训练（短跑）"));
    EXPECT_TRUE(form->edtTele_Staff->isReadOnly());

    form->btnDeclareClick();
    EXPECT_EQ(form->lbStatus_Staff->text().section(QStringLiteral("||"), 0, 0),
              QStringLiteral("待审核"));
}

} // namespace
