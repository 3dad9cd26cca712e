// The record tabs as a new user walks them against the built devserver: the judge adds an
// officiating record and sees his points, the administrator opens a coach's training with its
// picture and adds a training record.

#include "DemoWalk.h"
#include "Found.h"
#include "NullableDateEdit.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <map>

namespace {

using stafftest::DemoWalk;

TEST_F(DemoWalk, TheJudgeAddsAnOfficiatingRecordAndSeesHisPoints) {
    logIn(QStringLiteral("10027"), 27, 0);
    // The arguments repeat the account's kind, 27, from the login above; the page mode is applied
    // by a separate call, before the query.
    form->OpenPageWithFlags(dm->UserFlag, dm->StaffID, 27, 23, QString(), true, false);
    form->ApplyPageMode(nullptr); // 裁判执裁简历录入
    form->btnQueryClick();
    ASSERT_GE(row(QStringLiteral("王裁判")), 0) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(form->ListAthletes->count(), 1) << "a judge's account lists his own record only";
    click(row(QStringLiteral("王裁判")));
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbResume_Judge);
    // His points of each year: 6 of 2025 and 8 of 2026; this and last year are the server's.
    std::map<int, int> points{{2025, 6}, {2026, 8}};
    // The title depends on the day of the run. In 2026 it shows 6 for last year, 8 for this year
    // and 14 in total; in 2027 it would show 8, 0 and 14, since the map gives 0 for a year it does
    // not hold.
    const int year = QDate::currentDate().year();
    // Captures the points by reference, so the same lambda gives the new title once the points of
    // 2026 are raised below.
    const auto title = [&](int records) {
        return QStringLiteral(
                   "王裁判 执裁简历资料 共有：%1 条，上年度积分：%2分，本年度积分：%3分，"
                   "个人总积分：%4分")
            .arg(records)
            .arg(points[year - 1])
            .arg(points[year])
            .arg(points[2025] + points[2026]);
    };
    EXPECT_EQ(form->lbTitle_Judge->text(), title(2));
    // Taken before the add button is pressed, so that the count after the save can be compared
    // with it.
    const int before = form->ListResume_Judge->count();

    form->btnAdd_JudgeClick();
    EXPECT_EQ(form->edtSport_Judge->text(), QStringLiteral("游泳"));
    form->edtStardate_Judge->SetText(QStringLiteral("2026-06-20"));
    form->edtEnddate_Judge->SetText(QStringLiteral("2026-06-21"));
    ASSERT_GT(form->edtGameName_Judge->count(), 0) << "the games of his sport";
    form->edtGameName_Judge->setCurrentIndex(0);
    form->edtGameAddress_Judge->setText(QStringLiteral("演示市游泳馆"));
    // Choosing a game from code does not leave the field, so its exit handler is called here,
    // before the class and the duty are chosen.
    form->edtGameName_JudgeExit();
    form->cmbJudgeGameClass->setCurrentIndex(0);
    ASSERT_GT(form->cmbJudgeDuty->count(), 0) << "the duties of his sport";
    form->cmbJudgeDuty->setCurrentIndex(0);
    form->btnSave_JudgeClick();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(form->ListResume_Judge->count(), before + 1);
    // Two days as 计时员 of a national game, 6 points a day, as the judge parameters give them.
    points[2026] += 12;
    EXPECT_EQ(form->lbTitle_Judge->text(), title(3));
    // Ties the 6 points a day to the class chosen above by index 0.
    EXPECT_EQ(form->cmbJudgeGameClass->itemText(0), QStringLiteral("全国比赛"));
    // Every row is searched, so the test does not depend on where the list puts the new record.
    // The 20th and the 21st both count, which gives 2 days and 2 × 6 = 12 points.
    bool shown = false;
    for (int i = 0; i < form->ListResume_Judge->count(); ++i)
        shown = shown || form->ListResume_Judge->Row(i)->Detail().contains(
                             QStringLiteral("共2天\t每天6分\t共计12分"));
    EXPECT_TRUE(shown) << "the new record counts its days and points";
}

TEST_F(DemoWalk, TheAdministratorAddsATrainingRecordToACoach) {
    logIn(QStringLiteral("10001"), 22, 9);
    open(23, 1, false, 0); // 教练资料管理
    form->cmbUnit->setCurrentIndex(form->cmbUnit->findText(QStringLiteral("演示一区代表团")));
    form->btnQueryClick();
    ASSERT_GE(row(QStringLiteral("李教练")), 0) << dialogs.messages().join(u'|').toStdString();
    click(row(QStringLiteral("李教练")));
    // Checked before the tab is opened, as adding a record below needs the right to change this
    // coach's records.
    ASSERT_TRUE(form->RecordModifiable);
    form->mTrainingClick();
    EXPECT_EQ(form->lbTitle_Training->text(), QStringLiteral("李教练 培训经历 资料 共有：2 条"));
    ASSERT_GT(form->ListTraining->count(), 0);
    // The first record has a picture. Showing it first also matters for the end of the test, where
    // the new record must not keep it on the form.
    form->ListTrainingItemClick(form->ListTraining->item(0));
    EXPECT_FALSE(form->Image_Training->pixmap().isNull()) << "the course's certificate";
    EXPECT_TRUE(form->btnDelPic_Training->isEnabled());

    form->btnAdd_TrainingClick();
    // Returns the field by its object name; the name is handed to found as well as to the search.
    const auto edit = [&](const char *name) {
        return arena::test::found(form->findChild<QLineEdit *>(QLatin1String(name)), name);
    };
    const auto date = [&](const char *name) {
        return arena::test::found(form->findChild<TNullableDateEdit *>(QLatin1String(name)), name);
    };
    date("edtStart_Training")->SetText("2026-07-06");
    date("edtEnd_Training")->SetText("2026-07-10");
    edit("edtUnit_Training")->setText(QStringLiteral("演示市体育局"));
    edit("edtName_Training")->setText(QStringLiteral("体能训练专题研修班"));
    edit("edtPlace_Training")->setText(QStringLiteral("演示市体校"));
    edit("edtTeacher_Training")->setText(QStringLiteral("王强"));
    arena::test::found(form->findChild<QComboBox *>("cmbType_Training"), "cmbType_Training")
        ->setCurrentIndex(0);
    arena::test::found(form->findChild<QComboBox *>("cmbClass_Training"), "cmbClass_Training")
        ->setCurrentIndex(2);
    // The fields are filled from code, so the exit handler of the name field is called by hand
    // before the save.
    form->edtName_TrainingExit();
    form->btnSave_TrainingClick();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(form->lbTitle_Training->text(), QStringLiteral("李教练 培训经历 资料 共有：3 条"));
    // Guards item(2) below. With two records before the save, the new one is expected third, at
    // index 2.
    ASSERT_GT(form->ListTraining->count(), 2);
    form->ListTrainingItemClick(form->ListTraining->item(2));
    // The picture of the first record was on the form until this click, so an empty pixmap shows
    // that changing to a record without one clears it.
    EXPECT_TRUE(form->Image_Training->pixmap().isNull());
    EXPECT_TRUE(form->btnAddPic_Training->isEnabled()) << "a picture may be added to it";
}

} // namespace
