// The staff, judge and black-list tabs of the entry page, and the hooks through which the
// modes that open them reach their work. The team-staff entry, the judge recommendation and
// assignment and the list management fill them; until then the tabs show their empty lists and
// the hooks load nothing.
#include "Uform_entry.h"

#include "EntryWidgets.h"
#include "FormKit.h"
#include "TwoLineList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

namespace {

QWidget *tab(QStackedWidget *tabs, const char *name) {
    auto *page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    tabs->addWidget(page);
    return page;
}

QWidget *callout(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->hide();
    return w;
}

} // namespace

void TFrmEntry::buildHookTabs() {
    tabStaffEntry = tab(Tab_Entry, "tabStaffEntry");
    auto *staff = new QVBoxLayout(tabStaffEntry);
    plMsg_StaffDelegation = callout(tabStaffEntry, "plMsg_StaffDelegation");
    plMsg_StaffType = callout(tabStaffEntry, "plMsg_StaffType");
    auto *staffBar = new QHBoxLayout;
    cmbDelegation_Staff = kit::combo(tabStaffEntry, "cmbDelegation_Staff");
    cmbDelegation_Staff->setAccessibleName(QStringLiteral("参赛队伍"));
    cmbStaffEntryType = kit::combo(tabStaffEntry, "cmbStaffEntryType");
    cmbStaffEntryType->setAccessibleName(QStringLiteral("工作人员类别"));
    SpeedButton1 = kit::button(tabStaffEntry, "SpeedButton1", QStringLiteral("关闭"));
    staffBar->addWidget(cmbDelegation_Staff, 1);
    staffBar->addWidget(cmbStaffEntryType, 1);
    staffBar->addWidget(SpeedButton1);
    staff->addLayout(staffBar);
    lbStaffCounts = kit::label(tabStaffEntry, "lbStaffCounts");
    ListStaffs = entrypage::namedList(tabStaffEntry, "ListStaffs", QStringLiteral("工作人员"));
    plStaff_Entry_Info = callout(tabStaffEntry, "plStaff_Entry_Info");
    staff->addWidget(lbStaffCounts);
    staff->addWidget(ListStaffs, 1);

    tabJudgeEntry = tab(Tab_Entry, "tabJudgeEntry");
    auto *judge = new QHBoxLayout(tabJudgeEntry);
    plJudgeList = new QWidget(tabJudgeEntry);
    plJudgeList->setObjectName("plJudgeList");
    plJudgeList->setFixedWidth(300);
    auto *judges = new QVBoxLayout(plJudgeList);
    lbJudgeCounts = kit::label(plJudgeList, "lbJudgeCounts");
    ListJudges = entrypage::namedList(plJudgeList, "ListJudges", QStringLiteral("裁判员"));
    judges->addWidget(lbJudgeCounts);
    judges->addWidget(ListJudges, 1);
    judge->addWidget(plJudgeList);
    plJudgeEntryInfo = new QWidget(tabJudgeEntry);
    plJudgeEntryInfo->setObjectName("plJudgeEntryInfo");
    auto *judgeInfo = new QVBoxLayout(plJudgeEntryInfo);
    cmbJudgeEntryType = kit::combo(plJudgeEntryInfo, "cmbJudgeEntryType");
    cmbJudgeEntryType->setAccessibleName(QStringLiteral("裁判职务"));
    SpeedButton2 = kit::button(plJudgeEntryInfo, "SpeedButton2", QStringLiteral("关闭"));
    judgeInfo->addWidget(cmbJudgeEntryType);
    judgeInfo->addStretch(1);
    judgeInfo->addWidget(SpeedButton2);
    judge->addWidget(plJudgeEntryInfo, 1);

    tabBlackList_Athlete = tab(Tab_Entry, "tabBlackList_Athlete");
    auto *lists = new QVBoxLayout(tabBlackList_Athlete);
    auto *listBar = new QHBoxLayout;
    cmbListType = kit::combo(tabBlackList_Athlete, "cmbListType");
    QLabel *caption = kit::label(tabBlackList_Athlete, "lbListType", QStringLiteral("黑名单管理"));
    caption->setBuddy(cmbListType);
    listBar->addWidget(caption);
    listBar->addWidget(cmbListType, 1);
    lists->addLayout(listBar);
    lists->addStretch(1);
}

void TFrmEntry::LoadJudgeList(int, const QString &) {}

void TFrmEntry::LoadStaffList(int, const QString &) {}

void TFrmEntry::showSportMenuItems() {
    static const char *const items[] = {"mStaffEntryGo",
                                        "mGameStaff",
                                        "mDelegationEntryGo",
                                        "mGameDelegationStaff",
                                        "mSheet_EntryAthleteList",
                                        "mSheet_EntryList_Event",
                                        "mSheet_EntryList_Event1",
                                        "mSheet_EntryList_Event2",
                                        "mSheet_EntryList_Delegation",
                                        "mSportTotal",
                                        "mGameTotal",
                                        "mEntryTotalSimple",
                                        "mGameTotalEnd",
                                        "mGameTotalSimple",
                                        "mGameTotalStaff"};
    for (const char *name : items)
        if (QAction *item = pmSport->findChild<QAction *>(QLatin1String(name)))
            item->setVisible(true);
}
