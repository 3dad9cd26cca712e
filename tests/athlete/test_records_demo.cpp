// The record tabs tried as the sports-school demo user would, against the built devserver and
// the project's fixtures: "关联资料" opens an athlete's game results, he adds one, pastes more,
// deletes one after confirming, and adds a medical record that he reopens. With
// ATHLETE_SCREENSHOTS set to a folder, the pages are saved there.

#include "RecordsDemoFixture.h"
#include "RowMouse.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using athletetest::RecordsDemo;

// The school's administrator lists the school's athletes of 田径, and the chosen one shows his
// own record: the school's id is no athlete's record number.
TEST_F(RecordsDemo, TheSchoolsListShowsItsOwnAthletes) {
    QStringList ids;
    for (int i = 0; i < form->ListAthletes->count(); ++i)
        ids << form->ListAthletes->Row(i)->DataValue(QStringLiteral("athleteid"));
    EXPECT_EQ(ids.join(u','), QStringLiteral("A10006,A10011"));
    EXPECT_EQ(form->edtName_Athlete->text(), QStringLiteral("赵一鸣"));
    EXPECT_NE(form->edtSchoolNum_Athlete->text(), dm->SchoolID);
}

TEST_F(RecordsDemo, GameResultsFromTheRecordMenu) {
    ASSERT_EQ(form->CurAthleteID, QStringLiteral("A10006"));
    ASSERT_FALSE(form->btnInfoEntry->isHidden());
    form->btnInfoEntryClick(form->btnInfoEntry);
    ASSERT_EQ(form->LastPopupMenu, form->pmInfoEntry_School);
    form->pmInfoEntry_SchoolPopup(form->pmInfoEntry_School);
    ASSERT_TRUE(schoolItem("mInfo_ResultGame")->isEnabled());
    schoolItem("mInfo_ResultGame")->trigger();
    ASSERT_EQ(form->TabControl1->currentWidget(), form->tabGameResult);
    // His three results and the one of his earlier registration, newest first.
    EXPECT_EQ(rowTexts(form->ListResult),
              QStringList({"演示省第十六届运动会", "演示市青少年田径锦标赛", "全国青少年田径冠军赛",
                           "演示市中学生运动会"}));
    ASSERT_GT(form->ListResult->count(), 3);
    EXPECT_EQ(form->ListResult->Row(3)->ButtonText(), QStringLiteral("解除"));
    EXPECT_EQ(form->edtResultCoach->toPlainText(), QStringLiteral("【相关的教练】\n李教练\n孙海"));
    shoot("records_game_results.png");

    // One result through the record panel.
    form->btnToEntry_ResultClick(form->btnToEntry_Result);
    form->btnAdd_GameResultClick(form->btnAdd_GameResult);
    form->edtResult_AthleteNameDblClick(form->edtResult_AthleteName);
    // The athlete alone is no result, and a day that does not exist is never sent.
    form->btnSave_GameResultClick(form->btnSave_GameResult);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请输入参加赛事名称！"));
    form->edtResult_GameName->setEditText(QStringLiteral("演示市第五届运动会"));
    form->cmbResult_GameClass->setEditText(QStringLiteral("市运会"));
    form->edtResult_GameAddr->setText(QStringLiteral("市体育场"));
    form->edtResult_GameDate->setText(QStringLiteral("2026-09-20"));
    form->edtResult_GameGroup->setText(QStringLiteral("男子甲组"));
    form->edtResult_GameEvent->setText(QStringLiteral("跳远"));
    form->edtResult_GameResult->setText(QStringLiteral("6.88"));
    form->cmbResult_GameRank->setEditText(QStringLiteral("1"));
    form->edtResult_GameDate->setText(QStringLiteral("2026-02-30"));
    form->btnSave_GameResultClick(form->btnSave_GameResult);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("比赛时间“2026-02-30”不是有效日期！"));
    EXPECT_EQ(form->ListResult->count(), 4) << "nothing stored";
    form->edtResult_GameDate->setText(QStringLiteral("2026-09-20"));
    form->btnSave_GameResultClick(form->btnSave_GameResult);
    EXPECT_EQ(dialogs.messages().size(), 2) << dialogs.messages().join('|').toStdString();
    ASSERT_EQ(form->ListResult->count(), 5);
    ASSERT_FALSE(rowTexts(form->ListResult).isEmpty());
    EXPECT_EQ(rowTexts(form->ListResult).first(), QStringLiteral("演示市第五届运动会"));
    shoot("records_game_result_added.png");

    // Three more pasted on the game-result page ("参赛成绩登记"), where a school may import; the
    // server knows its athlete by his name alone too.
    EXPECT_FALSE(form->btnAddResult->isEnabled());
    openPage(38);
    ASSERT_EQ(form->TabControl1->currentWidget(), form->tabGameResult);
    ASSERT_EQ(form->ListResult->count(), 5);
    ASSERT_TRUE(form->btnAddResult->isEnabled());
    form->btnToImport_GameResultClick(form->btnToImport_GameResult);
    form->cmbGameClass->setCurrentIndex(form->cmbGameClass->findText(QStringLiteral("市运会")));
    form->edtGameName->setText(QStringLiteral("演示市第五届运动会"));
    form->edtGameAddr->setText(QStringLiteral("市体育场"));
    form->edtGameDate->setText(QStringLiteral("2026-09-21"));
    form->edtResults->setPlainText(QStringLiteral("【】\n"
                                                  "赵一鸣|A10006\t男子甲组\t400米\t50.12\t1\n"
                                                  "赵一鸣\t男子甲组\t4x100米\t43.80\t2\n"
                                                  "赵一鸣|A10006\t男子甲组\t三级跳远\t14.02\t3"));
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnAddResultClick(form->btnAddResult);
    ASSERT_EQ(form->ListResult->count(), 8) << dialogs.messages().join('|').toStdString();
    shoot("records_game_results_pasted.png");

    // Deleting the one entered by hand after the question.
    form->ListResult->setCurrentRow(3);
    ASSERT_EQ(form->ListResult->Row(3)->DataValue(QStringLiteral("eventname")),
              QStringLiteral("跳远"));
    form->RecordListButtonClick(form->ListResult, 3);
    ASSERT_EQ(form->LastPopupMenu, form->pmDeleteList);
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->mDeleteListItem->trigger();
    EXPECT_EQ(form->ListResult->count(), 7);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral("继续操作将删除该项成绩记录！\r\r删除以后不可恢复，请谨慎操作！\r\r"
                             "是否继续操作？"));
}

// The delete button of a row deletes that row, whichever row was chosen before.
TEST_F(RecordsDemo, ARowsDeleteButtonDeletesThatRow) {
    form->btnInfoEntryClick(form->btnInfoEntry);
    form->pmInfoEntry_SchoolPopup(form->pmInfoEntry_School);
    schoolItem("mInfo_ResultGame")->trigger();
    ASSERT_EQ(form->ListResult->count(), 4);
    form->ListResult->setCurrentRow(0);
    Q_EMIT form->ListResult->buttonClicked(form->ListResult->Row(1));
    EXPECT_EQ(form->ListResult->currentRow(), 1);
    ASSERT_EQ(form->LastPopupMenu, form->pmDeleteList);
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->mDeleteListItem->trigger();
    EXPECT_EQ(rowTexts(form->ListResult),
              QStringList({"演示省第十六届运动会", "全国青少年田径冠军赛", "演示市中学生运动会"}));
}

// Another page of the form starts with an empty athlete list, and with it an empty game-result
// panel: nothing of the athlete shown before stays on it.
TEST_F(RecordsDemo, AnotherPageForgetsTheGameResultShownBefore) {
    form->btnInfoEntryClick(form->btnInfoEntry);
    form->pmInfoEntry_SchoolPopup(form->pmInfoEntry_School);
    schoolItem("mInfo_ResultGame")->trigger();
    form->btnToEntry_ResultClick(form->btnToEntry_Result);
    form->ListResult->setCurrentRow(0);
    ASSERT_GT(form->ListResult->count(), 0);
    form->ListResultItemClick(form->ListResult, form->ListResult->Row(0));
    ASSERT_FALSE(form->edtResult_AthleteName->text().isEmpty());

    form->OpenPage(dm->UserFlag, dm->StaffID, 12, 0, QString(), false, false, false, 38, -1);
    form->ApplyPageMode(nullptr);
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabGameResult);
    EXPECT_EQ(form->ListResult->count(), 0);
    EXPECT_TRUE(form->edtResult_AthleteName->text().isEmpty());
    EXPECT_TRUE(form->edtResult_GameName->currentText().isEmpty());
    EXPECT_TRUE(form->edtResultCoach->toPlainText().isEmpty());
    EXPECT_TRUE(form->lbGameResult->text().isEmpty());
}

// The athlete list's double-click writes an athlete into a pasted table; on a result being
// added it first asks before the typed result goes, and keeps it on No.
TEST_F(RecordsDemo, AResultBeingAddedIsNotDroppedByAClickInTheAthleteList) {
    form->btnInfoEntryClick(form->btnInfoEntry);
    form->pmInfoEntry_SchoolPopup(form->pmInfoEntry_School);
    schoolItem("mInfo_ResultGame")->trigger();
    form->btnToEntry_ResultClick(form->btnToEntry_Result);
    form->btnAdd_GameResultClick(form->btnAdd_GameResult);
    QApplication::processEvents();
    QFocusEvent entered(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(form->edtResult_GameResult, &entered);
    for (const QChar typed : QStringLiteral("6.95")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
        QApplication::sendEvent(form->edtResult_GameResult, &key);
    }
    const QStringList results = rowTexts(form->ListResult);
    const int shown = rowOf(QStringLiteral("A10006"));
    const int other = shown == 0 ? 1 : 0;
    ASSERT_GT(form->ListAthletes->count(), 1);

    dialogs.nextAnswer(platform::Dialogs::No);
    arena::test::doubleClickRow(form->ListAthletes, form->ListAthletes->model()->index(other, 0));
    EXPECT_EQ(dialogs.messages(),
              QStringList{"尚有新录入的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r"
                          "是否继续？"});
    EXPECT_EQ(form->edtResult_GameResult->text(), QStringLiteral("6.95"));
    EXPECT_TRUE(form->plGameResultInfo->isEnabled());
    EXPECT_EQ(form->CurAthleteID, QStringLiteral("A10006"));
    EXPECT_EQ(form->ListAthletes->currentRow(), shown) << "the list stays on the athlete shown";
    EXPECT_EQ(rowTexts(form->ListResult), results) << "nothing reloaded";

    // Let go: the other athlete's results, and no result being added any more.
    const QString otherId = form->ListAthletes->Row(other)->DataValue(QStringLiteral("athleteid"));
    dialogs.nextAnswer(platform::Dialogs::Yes);
    arena::test::clickRow(form->ListAthletes, form->ListAthletes->model()->index(other, 0));
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(form->CurAthleteID, otherId);
    EXPECT_NE(form->edtResult_GameResult->text(), QStringLiteral("6.95"))
        << "the editor shows the other athlete's result, if any";
    EXPECT_NE(rowTexts(form->ListResult), results);
    EXPECT_FALSE(form->ResultAddPending);
}

TEST_F(RecordsDemo, AMedicalRecordIsAddedAndReopened) {
    form->btnInfoEntryClick(form->btnInfoEntry);
    form->pmInfoEntry_SchoolPopup(form->pmInfoEntry_School);
    schoolItem("mInfo_AthleteMedical")->trigger();
    ASSERT_EQ(form->TabControl1->currentWidget(), form->tabMedical);
    ASSERT_EQ(form->ListMedical->count(), 2);
    form->ListMedicalItemClick(form->ListMedical, form->ListMedical->Row(0));
    ASSERT_GT(form->MedicalMemos.size(), 0);
    EXPECT_EQ(form->MedicalMemos[0]->toPlainText(),
              QStringLiteral("训练后右膝前侧疼痛两周，上下楼梯加重。"));
    shoot("records_medical.png");

    form->edtMedicalDate->setText(QStringLiteral("2026-09-01"));
    arena::test::doubleClickWidget(form->btnAddMedical); // one record, however eager the click
    ASSERT_EQ(form->ListMedical->count(), 3);
    form->ListMedicalItemClick(form->ListMedical, form->ListMedical->Row(2));
    ASSERT_GT(form->MedicalMemos.size(), 0);
    form->MedicalMemos[0]->setPlainText(QStringLiteral("赛后左踝扭伤。\n肿胀明显。"));
    form->SaveMedicalText(1);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    ASSERT_GT(form->ListMedical->count(), 0);
    form->ListMedicalItemClick(form->ListMedical, form->ListMedical->Row(0));
    ASSERT_GT(form->ListMedical->count(), 2);
    form->ListMedicalItemClick(form->ListMedical, form->ListMedical->Row(2));
    ASSERT_GT(form->MedicalMemos.size(), 0);
    EXPECT_EQ(form->MedicalMemos[0]->toPlainText(), QStringLiteral("赛后左踝扭伤。\n肿胀明显。"));
}

TEST_F(RecordsDemo, AFitnessTestIsPastedUnderItsItems) {
    form->btnInfoEntryClick(form->btnInfoEntry);
    form->pmInfoEntry_SchoolPopup(form->pmInfoEntry_School);
    schoolItem("mInfo_ResultTest")->trigger();
    ASSERT_EQ(form->TabControl1->currentWidget(), form->tabTestResult);
    ASSERT_EQ(form->ListTestResult->count(), 1);
    form->cmbTestTypes->setCurrentIndex(0);
    form->cmbTestTypesChange(form->cmbTestTypes);
    ASSERT_GT(form->TestItemChecks.size(), 5);
    ASSERT_FALSE(form->TestItemChecks[5]->isHidden());
    ASSERT_GT(form->TestItemChecks.size(), 0);
    form->TestItemChecks[0]->setChecked(true);
    ASSERT_GT(form->TestItemChecks.size(), 1);
    form->TestItemChecks[1]->setChecked(true);
    form->btnAddTestTitleClick(form->btnAddTestTitle);
    form->edtTestResult->setPlainText(form->edtTestResult->toPlainText().section('\n', 0, 0) +
                                      QStringLiteral("\n赵一鸣|A10006\t4.08\t2.66"));
    form->edtTestDate->setText(QStringLiteral("2026-09-10"));
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnAddTestResultClick(form->btnAddTestResult);
    EXPECT_EQ(form->ListTestResult->count(), 2) << dialogs.messages().join('|').toStdString();
    shoot("records_fitness_tests.png");
}
