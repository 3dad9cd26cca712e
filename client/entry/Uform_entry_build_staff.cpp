// The staff, judge and black-list tabs of the entry page: the candidates with one person's
// details, photo and entry kind; the judges with their duty; the eligibility lists as a tree
// with the drop target that imports a list or an entry-correction workbook.
#include "Uform_entry.h"

#include "DropTarget.h"
#include "EntryWidgets.h"
#include "FormKit.h"
#include "TwoLineList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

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

QWidget *panel(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The list column of a tab: the count with the reload button over the list.
QWidget *listColumn(QWidget *parent, const char *name, QLabel *&counts, const char *countsName,
                    QPushButton *&reload, const char *reloadName, TTwoLineList *&list,
                    const char *listName, const QString &listCaption) {
    QWidget *column = panel(parent, name);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    counts = kit::label(column, countsName);
    reload = kit::button(column, reloadName, QStringLiteral("关闭"));
    reload->setToolTip(QStringLiteral("重新载入本项的名单"));
    header->addWidget(counts, 1);
    header->addWidget(reload);
    layout->addLayout(header);
    list = entrypage::namedList(column, listName, listCaption);
    layout->addWidget(list, 1);
    return column;
}

} // namespace

// The nine boxes of a person's details, read-only, each with its caption.
void TFrmEntry::buildPersonBoxes(QWidget *parent, QFormLayout *form, const char *suffix,
                                 PersonBoxes &boxes) {
    const struct {
        QLineEdit *PersonBoxes::*box;
        const char *name;
        const char16_t *caption;
    } rows[] = {{&PersonBoxes::name, "edtName_", u"姓    名"},
                {&PersonBoxes::gender, "edtGender_", u"性别"},
                {&PersonBoxes::unit, "edtUnit_", u"参赛单位"},
                {&PersonBoxes::birthday, "edtBirthday_", u"出生日期"},
                {&PersonBoxes::idCard, "edtIDCard_", u"身份证号"},
                {&PersonBoxes::duty, "edtDuty_", u"工作单位 及职务"},
                {&PersonBoxes::telephone, "edtTelephone_", u"联系电话"},
                {&PersonBoxes::address, "edtAddress_", u"通讯地址"},
                {&PersonBoxes::postCode, "edtPostCode_", u"邮政编码"}};
    for (const auto &row : rows) {
        const QByteArray name = QByteArray(row.name) + suffix;
        QLineEdit *box = kit::edit(parent, name.constData());
        box->setReadOnly(true);
        form->addRow(kit::labelFor(parent, ("lb" + name.mid(3)).constData(),
                                   QString::fromUtf16(row.caption), box),
                     box);
        boxes.*row.box = box;
    }
}

void TFrmEntry::buildHookTabs() {
    buildStaffTab();
    buildJudgeTab();
    buildListTab();
}

void TFrmEntry::buildStaffTab() {
    tabStaffEntry = tab(Tab_Entry, "tabStaffEntry");
    auto *staff = new QHBoxLayout(tabStaffEntry);
    plMsg_StaffDelegation = callout(tabStaffEntry, "plMsg_StaffDelegation");
    plMsg_StaffType = callout(tabStaffEntry, "plMsg_StaffType");
    staff->addWidget(listColumn(tabStaffEntry, "plStaffList", lbStaffCounts, "lbStaffCounts",
                                SpeedButton1, "SpeedButton1", ListStaffs, "ListStaffs",
                                QStringLiteral("工作人员")),
                     1);

    plStaff_Entry_Info = panel(tabStaffEntry, "plStaff_Entry_Info");
    auto *info = new QHBoxLayout(plStaff_Entry_Info);
    auto *fields = new QFormLayout;
    buildPersonBoxes(plStaff_Entry_Info, fields, "Staff", StaffBoxes);
    plStaff_Delegation = panel(plStaff_Entry_Info, "plStaff_Delegation");
    auto *delegation = new QHBoxLayout(plStaff_Delegation);
    delegation->setContentsMargins(0, 0, 0, 0);
    cmbDelegation_Staff = new entrypage::TPopupCombo(plStaff_Delegation);
    cmbDelegation_Staff->setObjectName("cmbDelegation_Staff");
    delegation->addWidget(kit::labelFor(plStaff_Delegation, "lbDelegation_Staff",
                                        QStringLiteral("报名队伍"), cmbDelegation_Staff));
    delegation->addWidget(cmbDelegation_Staff, 1);
    plStaff_Delegation->hide();
    fields->addRow(plStaff_Delegation);
    cmbStaffEntryType = new entrypage::TPopupCombo(plStaff_Entry_Info);
    cmbStaffEntryType->setObjectName("cmbStaffEntryType");
    fields->addRow(kit::labelFor(plStaff_Entry_Info, "lbStaffEntryType", QStringLiteral("报名类别"),
                                 cmbStaffEntryType),
                   cmbStaffEntryType);
    btnDeleteStaffEntry =
        kit::button(plStaff_Entry_Info, "btnDeleteStaffEntry", QStringLiteral("取消报名"));
    btnDeleteStaffEntry->hide();
    fields->addRow(QString(), btnDeleteStaffEntry);
    info->addLayout(fields, 1);

    auto *photo = new QVBoxLayout;
    imgPhoto = kit::label(plStaff_Entry_Info, "imgPhoto");
    imgPhoto->setAccessibleName(QStringLiteral("工作人员照片"));
    imgPhoto->setFixedSize(150, 200);
    imgPhoto->setScaledContents(true);
    imgPhoto->setFrameShape(QFrame::StyledPanel);
    dtStaffphoto = new TDropTarget(
        QStringLiteral("需要上传照片的，按下鼠标左键将照片文件拖入此框中放开（支持Jpg、Png格式） "),
        plStaff_Entry_Info);
    dtStaffphoto->setObjectName("dtStaffphoto");
    dtStaffphoto->setFixedWidth(150);
    photo->addWidget(imgPhoto);
    photo->addWidget(dtStaffphoto);
    photo->addStretch(1);
    info->addLayout(photo);
    staff->addWidget(plStaff_Entry_Info, 2);
}

void TFrmEntry::buildJudgeTab() {
    tabJudgeEntry = tab(Tab_Entry, "tabJudgeEntry");
    auto *judge = new QHBoxLayout(tabJudgeEntry);
    plJudgeList =
        listColumn(tabJudgeEntry, "plJudgeList", lbJudgeCounts, "lbJudgeCounts", SpeedButton2,
                   "SpeedButton2", ListJudges, "ListJudges", QStringLiteral("裁判员"));
    plJudgeList->setFixedWidth(300);
    judge->addWidget(plJudgeList);
    plJudgeEntryInfo = panel(tabJudgeEntry, "plJudgeEntryInfo");
    auto *fields = new QFormLayout(plJudgeEntryInfo);
    buildPersonBoxes(plJudgeEntryInfo, fields, "Judge", JudgeBoxes);
    cmbJudgeEntryType = new entrypage::TPopupCombo(plJudgeEntryInfo);
    cmbJudgeEntryType->setObjectName("cmbJudgeEntryType");
    fields->addRow(kit::labelFor(plJudgeEntryInfo, "lbJudgeEntryType", QStringLiteral("裁判职务"),
                                 cmbJudgeEntryType),
                   cmbJudgeEntryType);
    btnDeleteJudgeEntry =
        kit::button(plJudgeEntryInfo, "btnDeleteJudgeEntry", QStringLiteral("取消报名"));
    btnDeleteJudgeEntry->hide();
    fields->addRow(QString(), btnDeleteJudgeEntry);
    judge->addWidget(plJudgeEntryInfo, 1);
}

void TFrmEntry::buildListTab() {
    tabBlackList_Athlete = tab(Tab_Entry, "tabBlackList_Athlete");
    auto *lists = new QVBoxLayout(tabBlackList_Athlete);
    auto *listBar = new QHBoxLayout;
    cmbListType = kit::combo(tabBlackList_Athlete, "cmbListType");
    listBar->addWidget(kit::labelFor(tabBlackList_Athlete, "lbListType",
                                     QStringLiteral("黑名单管理"), cmbListType));
    listBar->addWidget(cmbListType, 1);
    lists->addLayout(listBar);
    treeBlackList = new QTreeWidget(tabBlackList_Athlete);
    treeBlackList->setObjectName("treeBlackList");
    treeBlackList->setAccessibleName(QStringLiteral("名单"));
    treeBlackList->setHeaderHidden(true);
    lists->addWidget(treeBlackList, 1);
    dtResultDoc2 = new TDropTarget(
        QStringLiteral("按下鼠标左键将要导入的EXCEL名单文件拖入此框中放开"), tabBlackList_Athlete);
    dtResultDoc2->setObjectName("dtResultDoc2");
    lists->addWidget(dtResultDoc2);
    lbTarget1_Title =
        kit::label(tabBlackList_Athlete, "lbTarget1_Title", QStringLiteral("导入进度"));
    lists->addWidget(lbTarget1_Title);
}
