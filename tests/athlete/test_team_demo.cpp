// The national-team training and the game line-up tried as the sports-school team's demo user
// would, against the built devserver and the project's fixtures: he chooses 赵一鸣 and the
// group 田径 in the coach tree, registers a training call-up, finishes it, and adds a line-up
// entry for a planned game.

#include "AthleteDemoFixture.h"
#include "NullableDateEdit.h"
#include "QStringPrinting.h"
#include "TwoLineList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

class TeamDemo : public athletetest::AthleteDemo {
protected:
    void SetUp() override {
        AthleteDemo::SetUp();
        openSchoolAthletes(6); // 13800138032: the school run as a training team
        const int row = rowOf(QStringLiteral("A10006"));
        ASSERT_GE(row, 0) << dialogs.messages().join('|').toStdString();
        form->ListAthletes->setCurrentRow(row);
        form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(row));
        QTreeWidgetItem *root = form->treeCoachs->topLevelItem(0);
        ASSERT_TRUE(root && root->childCount() == 2);
        QTreeWidgetItem *group = root->child(0)->text(0).startsWith(QStringLiteral("田径"))
                                     ? root->child(0)
                                     : root->child(1);
        ASSERT_TRUE(group->text(0).startsWith(QStringLiteral("田径")));
        form->treeCoachs->setCurrentItem(group);
        form->treeCoachsClick(form->treeCoachs);
    }
    void menuEntry(const char *name) {
        form->btnTeamManageClick(form->btnTeamManage);
        for (QAction *a : form->pmTeamManage->actions())
            if (a->objectName() == QLatin1String(name))
                a->trigger();
    }
};

// The shown buttons of the record's row that lie on one another.
QStringList overlappingButtons(const QWidget *row) {
    QList<const QPushButton *> shown;
    for (const QPushButton *b : row->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(row))
            shown << b;
    QStringList pairs;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                pairs << shown[i]->text() + QStringLiteral(" / ") + shown[j]->text();
    return pairs;
}

} // namespace

// "队伍管理", offered by the group beside the record's buttons, and "放弃" while the record is
// edited each take a place of their own, whatever the width of the detail box.
TEST_F(TeamDemo, TheRowsButtonsKeepPlacesOfTheirOwnBesideTeamManageAndWhileEditing) {
    ASSERT_FALSE(form->btnTeamManage->isHidden());
    const auto check = [this](const char *step) {
        for (int width : {1100, 1400, 1800}) {
            form->resize(width, 860);
            QApplication::processEvents();
            EXPECT_EQ(overlappingButtons(form->plFunc_Athlete).join(u'|').toStdString(), "")
                << step << " at " << width;
        }
    };
    check("the group chosen");
    ASSERT_TRUE(form->btnModify_Athlete->isVisible());
    form->btnModify_AthleteClick(form->btnModify_Athlete);
    ASSERT_TRUE(form->btnClose->isVisible()) << dialogs.messages().join('|').toStdString();
    check("editing");
    EXPECT_EQ(form->btnTeamManage->x(), 4) << "at the left edge";
    form->btnCloseClick(form->btnClose);
}

TEST_F(TeamDemo, TrainingCallUpIsRegisteredAndFinished) {
    ASSERT_EQ(form->GroupSport, "田径");
    menuEntry("mTraining_Nation");
    ASSERT_EQ(form->TabControl1->currentWidget(), form->tabTraining);
    ASSERT_EQ(form->ListTraining->count(), 2) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(form->edtTraining_Name->text(), "赵一鸣");
    form->edtTeamName->setText("国家青年田径队");
    form->edtTraining_Address->setText("秦皇岛");
    form->edtTraining_StartDate->SetText("2026-07-01");
    form->btnSave_TrainingClick(form->btnSave_Training);
    ASSERT_EQ(form->ListTraining->count(), 3) << dialogs.messages().join('|').toStdString();
    shoot("team_training.png");

    const int added = rowWhere(form->ListTraining, "address", "秦皇岛");
    ASSERT_GE(added, 0);
    form->ListTrainingItemClick(form->ListTraining->Row(added));
    ASSERT_TRUE(form->chkTraining_Finished->isEnabled());
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->chkTraining_Finished->click();
    const int finished = rowWhere(form->ListTraining, "address", "秦皇岛");
    ASSERT_GE(finished, 0);
    EXPECT_EQ(form->ListTraining->Row(finished)->DataValue("isfinished"), "1");
}

TEST_F(TeamDemo, LineupEntryForAPlannedGame) {
    menuEntry("mGameDeclare");
    ASSERT_EQ(form->TabControl1->currentWidget(), form->tabGameTraining);
    EXPECT_EQ(form->lbGameTraining->text(), "演示市体育运动学校田径项目2026年度 大赛备战名单");
    ASSERT_EQ(form->listGameTraining->count(), 2);
    form->btnAdd_GameTrainingClick(form->btnAdd_GameTraining);
    form->edtGameT_AthleteDblClick(form->edtGameT_Athlete);
    EXPECT_EQ(form->edtGameT_Athlete->text(), "赵一鸣|A10006");
    const int game = form->cmbGameT_GameName->findText("演示省第十六届运动会");
    ASSERT_GE(game, 0);
    form->edtResult_GameName1Enter(form->cmbGameT_GameName);
    form->cmbGameT_GameName->setCurrentIndex(game);
    form->cmbGameT_GameNameChange(form->cmbGameT_GameName);
    EXPECT_EQ(form->cmbGameT_GameClass->currentText(), "省运会");
    form->edtGameT_Event->setText("男子甲组200米");
    form->cmbGameT_Rank->setCurrentIndex(0);
    form->btnSave_GameTrainingClick(form->btnSave_GameTraining);
    ASSERT_EQ(form->listGameTraining->count(), 3) << dialogs.messages().join('|').toStdString();
    shoot("team_lineup.png");
}

// A row's "操作" button opens its menu for that row's athlete, whichever was shown before; a
// click the page refuses (unsaved changes) opens no menu and keeps the athlete shown.
TEST_F(TeamDemo, ARowsButtonChoosesItsAthleteBeforeTheMenu) {
    ASSERT_TRUE(form->ListAthletes->property("RowButton").toBool());
    ASSERT_GE(form->ListAthletes->count(), 2);
    const int shown = form->ListAthletes->currentRow();
    ASSERT_GE(shown, 0);
    ASSERT_EQ(form->CurAthleteID, form->ListAthletes->Row(shown)->DataValue("athleteid"));
    const int other = shown == 0 ? 1 : 0;
    const QString otherId = form->ListAthletes->Row(other)->DataValue("athleteid");
    form->LastRowMenu = nullptr;
    Q_EMIT form->ListAthletes->buttonClicked(form->ListAthletes->Row(other));
    EXPECT_EQ(form->ListAthletes->currentRow(), other);
    EXPECT_EQ(form->CurAthleteID, otherId);
    EXPECT_NE(form->LastRowMenu, nullptr);

    form->LastRowMenu = nullptr;
    form->EditMode = form->InfoModified = true;
    Q_EMIT form->ListAthletes->buttonClicked(form->ListAthletes->Row(shown));
    EXPECT_EQ(form->LastRowMenu, nullptr);
    EXPECT_EQ(form->CurAthleteID, otherId);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), "未保存修改的资料，请先保存或主动放弃！");
}

// The school's lists hold its own athletes only: the coach tree's group, a sport and a name
// that belongs to a middle school's athlete.
TEST_F(TeamDemo, TheSchoolsListsHoldItsOwnAthletesOnly) {
    const auto listed = [this] {
        QStringList ids;
        for (int i = 0; i < form->ListAthletes->count(); ++i)
            ids << form->ListAthletes->Row(i)->DataValue("athleteid");
        return ids;
    };
    EXPECT_EQ(listed(), QStringList({"A10006", "A10011"})) << "the group 田径";
    const struct {
        const char *sport, *name;
        QStringList ids;
    } cases[] = {
        {"田径", "", {"A10006", "A10011"}},
        {"游泳", "", {"A10007"}},
        {"", "张小明", {}},
    };
    for (const auto &c : cases) {
        form->cmbSport->setCurrentIndex(form->cmbSport->findText(QString::fromUtf8(c.sport)));
        form->edtName_Search->setText(QString::fromUtf8(c.name));
        form->btnQueryClick(form->btnQuery);
        EXPECT_EQ(listed(), c.ids) << c.sport << c.name;
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}
