// The coach tree of the training-team pages (and the school's game-result tree on page 31):
// choosing a group or a coach narrows the athlete list.
#include "Uform_athlete.h"

#include "AthleteActionRules.h"
#include "AthleteCoachTree.h"
#include "AthleteConditions.h"
#include "Datamodule.h"
#include "TwoLineList.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace athleteform;

void TFrmAthlete::LoadCoachTree() {
    if (plLeft_Coach->isHidden())
        return;
    CoachFilter.clear();
    TreePlanSport = QStringLiteral("XX");
    if (loadCoachGroupTree(m_dm, treeCoachs, SchoolID, SchoolName, TreeLeafLevel) == 0)
        plLeft_Coach->hide();
}

void TFrmAthlete::showTeamManageButton() {
    if (btnTeamManage->isVisibleTo(plFunc_Athlete))
        return;
    TeamManageLeads = false;
    for (const QPushButton *b :
         plFunc_Athlete->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        TeamManageLeads = TeamManageLeads || (b != btnClose && b->isVisibleTo(plFunc_Athlete));
    placeActionButton(btnTeamManage, actionX(0));
    btnTeamManage->show();
    plInfo1Resize();
}

void TFrmAthlete::treeCoachsClick(QObject *) {
    QTreeWidgetItem *node = treeCoachs->currentItem();
    if (!node)
        return;
    const int level = treeNodeLevel(node);
    if (PageCode == 31) {
        if (level != TreeLeafLevel)
            return;
        TreeEnrollYear = TDM::TreeNodeText(node, QStringLiteral("enrollyear"));
        TreeGameClass = TDM::TreeNodeText(node, QStringLiteral("gameclass"));
        TreeGameName = TDM::TreeNodeText(node, QStringLiteral("gamename"));
        LoadGameResults(QString(), sql::gameNodeCondition(TreeGameName, TreeGameClass,
                                                          TreeEnrollYear, m_dm.SchoolOnlyMode));
        return;
    }
    if (level == 2) {
        QuerySport = TDM::TreeNodeText(node, QStringLiteral("groupsport"));
        GroupSport = QuerySport; // the team pages work on the chosen group
        CoachFilter.clear();
        CoachFilterName.clear();
        showTeamManageButton();
    } else if (level == 3) {
        CoachFilter = TDM::TreeNodeText(node, QStringLiteral("staffid"));
        CoachFilterName = TDM::TreeNodeText(node, QStringLiteral("name"));
        QuerySport = TDM::TreeNodeText(node, QStringLiteral("groupsport"));
        GroupSport = QuerySport; // the team pages work on the chosen group
        if (ListAthletes->count() == 0)
            showTeamManageButton();
    }
}

void TFrmAthlete::treeCoachsDblClick(QObject *) {
    QTreeWidgetItem *node = treeCoachs->currentItem();
    if (!node)
        return;
    const int level = treeNodeLevel(node);
    if (PageCode == 31) {
        if (level == TreeLeafLevel) {
            TreeEnrollYear = TDM::TreeNodeText(node, QStringLiteral("enrollyear"));
            TreeGameClass = TDM::TreeNodeText(node, QStringLiteral("gameclass"));
            TreeGameName = TDM::TreeNodeText(node, QStringLiteral("gamename"));
        }
        return;
    }
    auto reloadPlans = [this] {
        if (TreePlanSport == QuerySport)
            return;
        TreePlanSport = QuerySport;
        if (!QuerySport.isEmpty() && TabControl1->currentWidget() == tabTrainingGame)
            LoadTrainingPlans(TrainingPlanKind, QuerySport, QString());
    };
    if (level == 2) {
        QuerySport = TDM::TreeNodeText(node, QStringLiteral("groupsport"));
        GroupSport = QuerySport; // the team pages work on the chosen group
        reloadPlans();
        CoachFilter = QStringLiteral("XX");
        CoachFilterName.clear();
        QueryAthleteList();
        showTeamManageButton();
    } else if (level == 3) {
        CoachFilter = TDM::TreeNodeText(node, QStringLiteral("staffid"));
        CoachFilterName = TDM::TreeNodeText(node, QStringLiteral("name"));
        QuerySport = TDM::TreeNodeText(node, QStringLiteral("groupsport"));
        GroupSport = QuerySport; // the team pages work on the chosen group
        QueryAthleteList();
        reloadPlans();
        if (ListAthletes->count() == 0) {
            showTeamManageButton();
        } else if (PageCode == 26 || PageCode == 28) {
            mInfo_CultureClick(nullptr);
        } else if (PageCode == 32) {
            mInfo_ResultCultureClick(nullptr);
        } else if (PageCode == 33) {
            mInfo_ResultTestClick(nullptr);
        } else if (PageCode == 34) {
            mInfo_AthleteMedicalClick(nullptr);
        }
    }
}

void TFrmAthlete::treeCoachsMouseMove(QObject *, double x, double y) {
    LastMouseX = int(x);
    LastMouseY = int(y);
}
