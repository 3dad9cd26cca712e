// The report menus of the athlete form, the report buttons of the record tabs and the report
// page. Every menu is a table: item name, caption, handler and the report type in its Tag; a
// row without caption is a separator, one without handler an item that does nothing.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "FormKit.h"
#include "Frame_stringgrid.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace athleteform::build;

namespace {

using Handler = void (TFrmAthlete::*)(QObject *);

// Turns static tables of rows into the form's report menus, and adds the print buttons and the
// close row of the report page. A row passes through addItem, which makes the action, names it and
// ties it to a member function that receives the action itself as sender. buildReportMenus then
// finds by object name the items that the form keeps in fields, so the names in the tables are
// lookup keys. It needs pmTeamManage and treeCoachs to exist already; buildReportButtons needs the
// three add buttons and the layout of tabReport.
struct ReportItem {
    const char *name;
    const char *caption; // null: a separator
    Handler handler;     // null: the item has no action
    // Zero, the value of a row that leaves it out, means that addItem sets no Tag property at all.
    int tag = 0;
};

using F = TFrmAthlete;

// Nothing looks these items up by name later. The pairs of handler and tag from 160 to 163 recur
// in kSchool, so a change to one of them belongs in both tables.
const ReportItem kRegistration[] = {
    {"MenuItem8", "当前运动员注册登记表", &F::mAthleteInfoClick, 160},
    {"MenuItem9", nullptr, nullptr},
    {"MenuItem10", "当前运动员注册档案", &F::mAthleteLogClick, 161},
    {"MenuItem11", "当前运动员参赛报名记录", &F::mAthleteEntryClick, 162},
    {"MenuItem12", "当前运动员参赛成绩记录", &F::mAthleteResultClick, 163},
    {"MenuItem18", nullptr, nullptr},
    {"MenuItem20", "首次注册申报汇总表", &F::mDeclareList_NewClick, 102},
    {"MenuItem21", "年度确认申报汇总表", &F::mDeclareList_ConfirmClick, 103},
};

// Rows whose names match form fields, such as mAthleteInfo and mGameResult_Certify, are fetched by
// name in buildReportMenus. A row renamed here alone would leave its field null.
const ReportItem kSchool[] = {
    {"mAthleteInfo_School", "体校运动员资料表", &F::mAthleteInfo_SchoolClick},
    {"mAthleteInfo_School_Approve", "体校运动员进队离队审批表",
     &F::mAthleteInfo_School_ApproveClick},
    {"mAthleteInfo", "当前运动员注册登记表", &F::mAthleteInfoClick, 160},
    {"MenuItem4", nullptr, nullptr},
    {"mAthleteLog", "当前运动员资料档案", &F::mAthleteLogClick, 161},
    {"mAthleteEntry", "当前运动员参赛报名记录", &F::mAthleteEntryClick, 162},
    {"mAthleteResult", "当前运动员参赛成绩记录", &F::mAthleteResultClick, 163},
    {"mAthlete_Test", "个人身体机能测试查询", &F::mAthlete_TestClick},
    {"mAthlete_Culture", "个人文化课成绩查询", &F::mAthlete_CultureClick},
    {"mAthlete_GameList", "个人参赛成绩数据查询", &F::mAthlete_GameListClick},
    {"mAthlete_Outline", "个人大纲考核记录查询", &F::mAthlete_OutlineClick},
    {"mAthlete_Level", "运动员等级评定记录表", &F::mAthlete_LevelClick},
    {"MenuItem5", nullptr, nullptr},
    {"mAthleteList", "列表中运动员资料清单", &F::mAthleteListClick},
    {"MenuItem29", nullptr, nullptr},
    {"mGameResult_Certify", "运动员成绩证明", &F::mAthleteGameResultClick},
};

// MenuItem47 goes to mAthlete_GameListClick without a tag, while the like-captioned mAthleteResult
// of kSchool goes to mAthleteResultClick with tag 163. Only mAthleteResult_Cert is kept in a
// field.
const ReportItem kTraining[] = {
    {"MenuItem39", "该运动员基本信息表", &F::mAthleteInfo_SchoolClick},
    {"MenuItem40", "该运动员进队离队审批表", &F::mAthleteInfo_School_ApproveClick},
    {"MenuItem44", nullptr, nullptr},
    {"MenuItem45", "该运动员资料档案", &F::mAthleteLogClick, 161},
    {"MenuItem47", "该运动员参赛成绩记录", &F::mAthlete_GameListClick},
    {"MenuItem52", "该运动员等级申报记录表", &F::MenuItem52Click},
    {"MenuItem57", nullptr, nullptr},
    {"mAthleteResult_Cert", "该运动员成绩证明", &F::mAthleteGameResultClick},
    {"MenuItem53", nullptr, nullptr},
    {"MenuItem54", "列表中运动员资料清单", &F::MenuItem54Click},
};

// The first row shares its handler with the first row of kOutline. The handler is passed the
// action, whose name differs between the two menus.
const ReportItem kTest[] = {
    {"mSelectAthlete_Test", "选择模版要打印的运动员", &F::mSelectAthlete_OutlineClick},
    {"mReport_Test_Template", "打印身体机能素质测试模版", &F::mReport_Test_TemplateClick},
    {"mReport_Test", "打印身体机能素质测试记录表", &F::mReport_TestClick},
};

const ReportItem kOutline[] = {
    {"mSelectAthlete_Outline", "选择模版要打印的运动员", &F::mSelectAthlete_OutlineClick},
    {"mResport_Outline_Template", "打印大纲考核成绩记录表模版", &F::mResport_Outline_TemplateClick},
    {"mResport_Outline", "打印大纲考核成绩记录表", &F::mResport_OutlineClick},
};

const ReportItem kMedical[] = {
    {"mMedical_Cur", "打印当前显示的医疗记录", &F::mMedical_CurClick},
    {"mMedical_Year", "打印本年度所有医疗记录", &F::mMedical_YearClick},
    {"mMedical_Year2", "打印2年内所有医疗记录", &F::mMedical_Year2Click},
    {"mMedical_All", "打印历年所有医疗记录", &F::mMedical_AllClick},
};

const ReportItem kCoachTree[] = {
    {"mCoachTotal", "打印全部教练员名单", &F::mCoachTotalClick},
    {"mCoachTotal_Group", "打印项目(中心)教练员名单", &F::mCoachTotal_GroupClick},
    {"mAthleteTotal_Coach", "打印教练员带训运动员名单", &F::mAthleteTotal_CoachClick},
};

// The five rosters by training status, once for the group and once for everybody.
const char *const kRosterCaptions[] = {"正式运动员名单", "集训运动员名单", "临时集训运动员名单",
                                       "全部在训运动员名单", "已退役/输送运动员名单"};
// Paired by index with kRosterCaptions: entry 2 here, the third handler, runs under the third
// caption. Reordering the captions means reordering both handler arrays.
const Handler kGroupRosters[] = {&F::mAthleteTotal_Group1Click, &F::mAthleteTotal_Group2Click,
                                 &F::mAthleteTotal_Group3Click, &F::mAthleteTotal_Group4Click,
                                 &F::mAthleteTotal_Group5Click};
// Same order as kGroupRosters. addRosterMenu takes a reference to exactly five handlers, so an
// array of another length does not compile.
const Handler kAllRosters[] = {&F::mAthleteTotal1Click, &F::mAthleteTotal2Click,
                               &F::mAthleteTotal3Click, &F::mAthleteTotal4Click,
                               &F::mAthleteTotal5Click};

// The two result totals share their handlers with mResultTotal_This and mResultTotal_Last of the
// team menu. MenuItem70 and MenuItem74 have handlers too, but buildReportMenus disables them, and
// a disabled action does not trigger.
const ReportItem kGameResultTree[] = {
    {"mGameResultClassCur", "本年度运动员成绩档次汇总表", &F::mGameResultClassCurClick},
    {"mGameResultClassLast", "上年度运动员成绩档次汇总表", &F::mGameResultClassLastClick},
    {"mGameResultClassAll", "运动员历史成绩档次汇总表", &F::mGameResultClassAllClick},
    {"MenuItem71", nullptr, nullptr},
    {"MenuItem69", "打印本年度成绩汇总表", &F::mResultTotal_ThisClick},
    {"MenuItem73", "打印上年度成绩汇总表", &F::mResultTotal_LastClick},
    {"MenuItem43", nullptr, nullptr},
    {"MenuItem70", "打印本年度成绩册", &F::mResultBook_ThisClick},
    {"MenuItem74", "打印上年度成绩册", &F::mResultBook_LastClick},
};

// The print items at the end of the team menu.
const ReportItem kTeamPrints[] = {
    {"MenuItem31", nullptr, nullptr},
    {"mAthleteTotal_Training", "打印国家队集训人员名单", &F::mAthleteTotal_TrainingClick},
    {"mList_GameTraining", "打印年度备战阵容汇总表", &F::mList_GameTrainingClick},
    {"mTotalGame_Out", "打印年度赛事计划汇总表", &F::mTotalGame_OutClick},
    {"mTotalTraining_Out", "打印年度外训计划汇总表", &F::mTotalTraining_OutClick},
    {"mTotal_TrainingFrom", "打印外来训练单位登记清单", &F::mTotal_TrainingFromClick},
    {"mTotal_Vaction", "打印赛后调整休假安排表", nullptr},
    {"MenuItem35", nullptr, nullptr},
    {"mResultCert", "打印运动员成绩证明", &F::mAthleteGameResultClick},
    {"MenuItem34", nullptr, nullptr},
    {"mLevelTotal_This", "打印本年度等级申请汇总表", &F::mLevelTotal_ThisClick},
    {"mResultTotal_This", "打印本年度成绩汇总表", &F::mResultTotal_ThisClick},
    {"mResultBook_This", "打印本年度成绩册", &F::mResultBook_ThisClick},
    {"MenuItem32", nullptr, nullptr},
    {"mLevelTotal_Last", "打印上年度等级申请汇总表", &F::mLevelTotal_LastClick},
    {"mResultTotal_Last", "打印上年度成绩汇总表", &F::mResultTotal_LastClick},
    {"mResultBook_Last", "打印上年度成绩册", &F::mResultBook_LastClick},
};

// The parent owns the menu, so nothing here deletes one. The object name matters as well:
// treeCoachs refers to its menu by that name.
QMenu *newMenu(QWidget *parent, const char *name) {
    auto *m = new QMenu(parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// Makes one action at the end of `menu`. The menu owns it, which is what lets named() find it
// among the menu's children.
QAction *addItem(TFrmAthlete *form, QMenu *menu, const ReportItem &item) {
    QAction *a =
        item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
    // Separators are named as well, so they can be looked up like any other item.
    a->setObjectName(QString::fromLatin1(item.name));
    if (item.tag)
        a->setProperty("Tag", item.tag);
    // With `form` as the context object, Qt drops the connection when the form is destroyed. The
    // lambda copies `handler` because `item` may be a temporary, as in addRosterMenu.
    if (const Handler handler = item.handler)
        QObject::connect(a, &QAction::triggered, form, [form, a, handler] { (form->*handler)(a); });
    return a;
}

// N is deduced from the table itself, so rows can be added or removed without keeping a count.
template <size_t N> void addItems(TFrmAthlete *form, QMenu *menu, const ReportItem (&items)[N]) {
    for (const ReportItem &item : items)
        addItem(form, menu, item);
}

// A sub-menu of the five rosters; its item carries `name`, its entries `name`1 ... `name`5.
QAction *addRosterMenu(TFrmAthlete *form, QMenu *menu, const char *name, const char *caption,
                       const Handler (&handlers)[5]) {
    // The sub-menu is a child of `menu`, so a search from the parent menu also reaches the roster
    // entries.
    QMenu *sub = newMenu(menu, name);
    sub->setTitle(QString::fromUtf8(caption));
    for (int i = 0; i < 5; ++i) {
        // For i = 2 and the name mAthleteTotal_Group this gives mAthleteTotal_Group3 with the
        // third caption and handler. The bytes need to live only for this pass, since addItem
        // copies the name into a QString.
        const QByteArray entry = QByteArray(name) + QByteArray::number(i + 1);
        addItem(form, sub, {entry.constData(), kRosterCaptions[i], handlers[i]});
    }
    // addMenu returns the sub-menu's own menu action, whose text is the title set above. Menu and
    // action end up with the same object name; lookups stay clear because findChild also filters
    // by type.
    QAction *item = menu->addMenu(sub);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// Searches the children of `menu` at every depth and returns null if none has the name.
// buildReportMenus uses some results without a check, so those names must stay in the tables.
QAction *named(QMenu *menu, const char *name) {
    return menu->findChild<QAction *>(QString::fromLatin1(name));
}

// Puts `button` into the layout that holds `anchor`, right after it.
void placeAfter(QWidget *anchor, QPushButton *button) {
    // A std::function, because the lambda has to call itself for nested layouts. It returns true
    // once the anchor is found, which ends the search at every level; a null layout fails the loop
    // condition and gives false.
    const std::function<bool(QLayout *)> insert = [&](QLayout *layout) {
        for (int i = 0; layout && i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == anchor) {
                // Only a box layout has a position to insert at, so the anchor must sit in one for
                // the button to be placed. An anchor at index 0 puts the button at index 1 and
                // moves later items along.
                if (auto *box = qobject_cast<QBoxLayout *>(layout))
                    box->insertWidget(i + 1, button);
                return true;
            }
            // An item that holds a widget or a spacer has no layout, so the call gets null and
            // returns false at once. Layouts of child widgets are not entered, only layouts nested
            // in this one.
            if (insert(item->layout()))
                return true;
        }
        return false;
    };
    insert(anchor->parentWidget()->layout());
}

} // namespace

// Runs from buildMenus after buildTeamMenu, since the print items are appended to what the team
// menu already holds. Each menu is filled before its items are looked up, because named() sees
// only actions that exist.
void TFrmAthlete::buildReportMenus() {
    pmReport = newMenu(this, "pmReport");
    addItems(this, pmReport, kRegistration);
    pmReport_School = newMenu(this, "pmReport_School");
    addItems(this, pmReport_School, kSchool);
    mAthleteInfo = named(pmReport_School, "mAthleteInfo");
    mAthleteInfo_School = named(pmReport_School, "mAthleteInfo_School");
    mAthleteInfo_School_Approve = named(pmReport_School, "mAthleteInfo_School_Approve");
    mAthleteLog = named(pmReport_School, "mAthleteLog");
    mAthleteEntry = named(pmReport_School, "mAthleteEntry");
    mAthleteResult = named(pmReport_School, "mAthleteResult");
    mGameResult_Certify = named(pmReport_School, "mGameResult_Certify");
    // aboutToShow comes before the menu appears, so pmReport_SchoolPopup runs at each opening
    // while the items can still be changed. The training menu below works the same way.
    connect(pmReport_School, &QMenu::aboutToShow, this,
            [this] { pmReport_SchoolPopup(pmReport_School); });
    pmReport_Training = newMenu(this, "pmReport_Training");
    addItems(this, pmReport_Training, kTraining);
    mAthleteResult_Cert = named(pmReport_Training, "mAthleteResult_Cert");
    connect(pmReport_Training, &QMenu::aboutToShow, this,
            [this] { pmReport_TrainingPopup(pmReport_Training); });
    pmReport_Test = newMenu(this, "pmReport_Test");
    addItems(this, pmReport_Test, kTest);
    pmReport_Outline = newMenu(this, "pmReport_Outline");
    addItems(this, pmReport_Outline, kOutline);
    pmReport_Medical = newMenu(this, "pmReport_Medical");
    addItems(this, pmReport_Medical, kMedical);

    pmReport_School_Coach = newMenu(this, "pmReport_School_Coach");
    addItems(this, pmReport_School_Coach, kCoachTree);
    mCoachTotal = named(pmReport_School_Coach, "mCoachTotal");
    mCoachTotal_Group = named(pmReport_School_Coach, "mCoachTotal_Group");
    mAthleteTotal_Coach = named(pmReport_School_Coach, "mAthleteTotal_Coach");
    // Call order is menu order here: the two roster sub-menus follow the three rows of kCoachTree,
    // then come a separator and mTraining_Coach.
    mAthleteTotal_Group = addRosterMenu(this, pmReport_School_Coach, "mAthleteTotal_Group",
                                        "打印项目(中心)运动员名单", kGroupRosters);
    mAthleteTotal = addRosterMenu(this, pmReport_School_Coach, "mAthleteTotal",
                                  "打印全部运动员名单", kAllRosters);
    addItem(this, pmReport_School_Coach, {"MenuItem33", nullptr, nullptr});
    // A team-management command that enables with the coach nodes; it has no print.
    mTraining_Coach =
        addItem(this, pmReport_School_Coach, {"mTraining_Coach", "教练员集训登记", nullptr});
    pmReport_School_GameResult = newMenu(this, "pmReport_School_GameResult");
    addItems(this, pmReport_School_GameResult, kGameResultTree);
    addItems(this, pmTeamManage, kTeamPrints);
    // The post-game leave list has nothing to print: its item stays out of sight.
    named(pmTeamManage, "mTotal_Vaction")->setVisible(false);
    // The yearly result books have no report to print: their items show greyed.
    for (QAction *book :
         {named(pmReport_School_GameResult, "MenuItem70"),
          named(pmReport_School_GameResult, "MenuItem74"), named(pmTeamManage, "mResultBook_This"),
          named(pmTeamManage, "mResultBook_Last")})
        book->setEnabled(false);

    // The property holds the object name of the menu, not a pointer, so it must match the name
    // given to newMenu above.
    treeCoachs->setProperty("PopupMenu", QStringLiteral("pmReport_School_Coach"));
    // Without this policy the tree would not emit customContextMenuRequested, and the connection
    // below would never fire.
    treeCoachs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(treeCoachs, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { treeCoachsContextMenu(at); });
}

// Must run after the record tabs are built: it reads the parents and layouts of the add buttons
// and the layout of tabReport.
void TFrmAthlete::buildReportButtons() {
    const auto button = [this](QWidget *anchor, const char *name, const char *caption,
                               Handler handler) {
        // The button gets the same parent as its anchor, since a layout can manage only widgets
        // that belong to the widget it is set on.
        QPushButton *b = kit::button(anchor->parentWidget(), name, QString::fromUtf8(caption));
        placeAfter(anchor, b);
        // `b` and `handler` are captured by value because the connection outlives this local
        // helper.
        connect(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
        return b;
    };
    btnReport_Test =
        button(btnAddTestResult, "btnReport_Test", "测试成绩模版打印", &F::btnReport_TestClick);
    btnReport_Outline =
        button(btnAddOutline, "btnReport_Outline", "测试成绩模版打印", &F::btnReport_OutlineClick);
    btnReportMedical =
        button(btnAddMedical, "btnReportMedical", "医疗档案打印", &F::btnReportMedicalClick);

    auto *close = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes the close button to the
    // right edge.
    close->addStretch(1);
    btnReturn = kit::button(tabReport, "btnReturn", QStringLiteral("关闭"));
    close->addWidget(btnReturn);
    // Index 0 puts the row above frmReportSheet, which buildRecordTabs has already added to the
    // same layout.
    qobject_cast<QBoxLayout *>(tabReport->layout())->insertLayout(0, close);
    connect(btnReturn, &QPushButton::clicked, this, [this] { btnReturnClick(btnReturn); });
}
