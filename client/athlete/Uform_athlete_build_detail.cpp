// The detail tab: the detail panel at its designed places, the action row and the coach,
// gun and history panels inside it.
#include "Uform_athlete.h"

#include "AthleteActionRules.h"
#include "AthleteBuildKit.h"
#include "AthleteDetailLayout.h"
#include "FormKit.h"
#include "Idcardfmx.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

using namespace athleteform;
using namespace athleteform::build;

namespace {

// Turns the table of designed controls into the detail tab: makeControl creates one widget per
// entry at its absolute place, pairLabels gives inputs their captions, and bindDetailMembers finds
// the widgets by object name to fill the form's members. The names are therefore the link between
// table and class. buildDetailTab sets up the containers and then runs the action row, the detail
// panel and the photo column in turn. Layouts and extra controls inside the designed panels are
// added only after the members are bound.
QWidget *makeControl(QWidget *parent, const DesignedControl &d) {
    const QString caption = QString::fromUtf8(d.caption);
    QWidget *w = nullptr;
    switch (d.kind) {
    case ControlKind::Label: {
        QLabel *label = kit::label(parent, d.name, caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w = label;
        break;
    }
    case ControlKind::Edit: {
        QLineEdit *edit = kit::edit(parent, d.name, QString::fromUtf8(d.prompt));
        // A maxLength of 0 leaves Qt's default limit in place. Passing the 0 on would make a field
        // that accepts no text.
        if (d.maxLength > 0)
            edit->setMaxLength(d.maxLength);
        w = edit;
        break;
    }
    case ControlKind::Combo:
        w = comboBox(parent, d.name, false);
        break;
    case ControlKind::ComboEdit:
        w = comboBox(parent, d.name, true);
        break;
    case ControlKind::Check:
        w = kit::checkBox(parent, d.name, caption);
        break;
    case ControlKind::Button:
        w = kit::button(parent, d.name, caption);
        break;
    case ControlKind::Panel:
        w = panel(parent, d.name);
        break;
    }
    // w starts as null and is used right after the switch, so a new ControlKind needs its own case
    // above. The position is relative to the parent, which must not have a layout of its own or
    // these places would be overwritten.
    w->setGeometry(d.x, d.y, d.width, d.height);
    return w;
}

// The label standing left of an input in the same row is the input's caption.
void pairLabels(QWidget *parent) {
    const auto &all = designedDetailControls();
    // Comparing i + 1 with the size keeps the second access in range and also works for an empty
    // table, where 0 + 1 < 0 is false; size() - 1 would wrap to a huge number there. Five entries
    // give the pairs 0-1 up to 3-4.
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        const DesignedControl &label = all[i];
        const DesignedControl &input = all[i + 1];
        // An input has to follow its label directly in the table. In a run of Label, Label, Edit
        // only the second label is paired. Panels and buttons take no caption from a label, while
        // check boxes do.
        if (label.kind != ControlKind::Label || input.kind == ControlKind::Label ||
            input.kind == ControlKind::Panel || input.kind == ControlKind::Button)
            continue;
        auto *l = parent->findChild<QLabel *>(QString::fromLatin1(label.name));
        auto *w = parent->findChild<QWidget *>(QString::fromLatin1(input.name));
        if (!l || !w)
            continue;
        l->setBuddy(w);
        // simplified() trims the ends and folds inner runs of spaces into one, so a caption padded
        // to "  a   b " gives the accessible name "a b".
        w->setAccessibleName(l->text().simplified());
    }
}

// The buttons start hidden and at the same place, one over another, so a button needs its own
// position before it is shown beside others.
QPushButton *actionButton(QWidget *parent, const char *name, const char *caption) {
    QPushButton *b = kit::button(parent, name, QString::fromUtf8(caption));
    b->setGeometry(4, 4, 88, 32);
    b->setIconSize(QSize(10, 10));
    b->hide();
    return b;
}

} // namespace

// The tab holds two scroll areas side by side. The details take the free width, and the photo
// column keeps the fixed width it gets in buildPhotoColumn.
void TFrmAthlete::buildDetailTab() {
    tbEntry = panel(TabControl1, "tbEntry");
    TabControl1->addTab(tbEntry, QStringLiteral("资料录入"));
    auto *row = new QHBoxLayout(tbEntry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    plInfo1 = new QScrollArea(tbEntry);
    plInfo1->setObjectName("plInfo1");
    plInfo1->setFrameShape(QFrame::NoFrame);
    // No parent is needed, because setWidget takes ownership of the panel. A QScrollArea does not
    // resize its content by default, so plInfo keeps the size set here and scroll bars appear when
    // the visible area is smaller.
    plInfo = panel(nullptr, "plInfo");
    plInfo->resize(460, 980);
    plInfo1->setWidget(plInfo);
    plInfo1->viewport()->installEventFilter(this);
    buildActionRow();
    buildDetailPanel();
    row->addWidget(plInfo1, 1);
    // This call creates plImage1, so it has to come before the line that adds plImage1 to the row.
    buildPhotoColumn();
    row->addWidget(plImage1);
}

// Needs plInfo. The strip has no layout: its buttons stand at coordinates, so hiding one leaves a
// gap until the others are moved.
void TFrmAthlete::buildActionRow() {
    plFunc_Athlete = panel(plInfo, "plFunc_Athlete");
    plFunc_Athlete->setGeometry(0, 0, 460, 40);
    // Six characters and an icon fit the 88 units of a slot only with a small icon and no side
    // padding.
    plFunc_Athlete->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 0px; }"));
    btnModify_Athlete = actionButton(plFunc_Athlete, "btnModify_Athlete", "修改资料");
    btnAthleteModify = actionButton(plFunc_Athlete, "btnAthleteModify", "管理员修改");
    btnDeclare = actionButton(plFunc_Athlete, "btnDeclare", "注册申报");
    btnDeclareCancel = actionButton(plFunc_Athlete, "btnDeclareCancel", "取消申报");
    btnApproveOK = actionButton(plFunc_Athlete, "btnApproveOK", "审核通过");
    btnApproveFail = actionButton(plFunc_Athlete, "btnApproveFail", "审核退回");
    btnApproveUndo = actionButton(plFunc_Athlete, "btnApproveUndo", "取消审核");
    btnInfoEntry = actionButton(plFunc_Athlete, "btnInfoEntry", "关联资料");
    btnRequest = actionButton(plFunc_Athlete, "btnRequest", "注册业务申请");
    btnRequest_School = actionButton(plFunc_Athlete, "btnRequest_School", "体校业务申请");
    btnReport = actionButton(plFunc_Athlete, "btnReport", "注册报表");
    btnQueryTotal = actionButton(plFunc_Athlete, "btnQueryTotal", "统计查询");
    btnReturnSchool = actionButton(plFunc_Athlete, "btnReturnSchool", "离校/输送返回");
    btnTeamManage = actionButton(plFunc_Athlete, "btnTeamManage", "队伍管理");
    btnToRecord = actionButton(plFunc_Athlete, "btnToRecord", "提交市局备案");
    btnDeclareNoIDCard = actionButton(plFunc_Athlete, "btnDeclareNoIDCard", "无身份证申报");
    // This button does not stay in the row. buildEditMenus moves it into plRequest2, gives it
    // another text and hides it again, so it must exist before that call.
    btnRequestApplying = actionButton(plFunc_Athlete, "btnRequestApplying", "申请处理中");
    // Designed places of the buttons that are shown without being packed.
    btnApproveOK->move(actionX(2), 4);
    btnApproveFail->move(actionX(3), 4);
    btnApproveUndo->move(actionX(2), 4);
    btnDeclareNoIDCard->move(actionX(4), 4);
    btnClose = kit::button(plFunc_Athlete, "btnClose", QStringLiteral("放弃"));
    // Measured from the right edge of the 460 wide strip: x is 460 - 4 - 60 = 396, and the button
    // ends at 456.
    btnClose->setGeometry(460 - 4 - 60, 4, 60, 32);
    btnClose->hide();
    btnClose->installEventFilter(this);
}

// The steps build on each other: the controls are created, then found again by name for captions
// and members, and only then given layouts and children. Before bindDetailMembers has run, members
// such as plAthlete_Coach and lbUnitDeclare do not yet point to these controls.
void TFrmAthlete::buildDetailPanel() {
    plAthlete_Info = panel(plInfo, "plAthlete_Info");
    // The action row ends at 40, so starting at 44 leaves a gap of 4 below it.
    plAthlete_Info->setGeometry(0, 44, 460, 1080);
    // The returned pointers can be dropped, because the parent owns the widgets and the later
    // steps find them by name.
    for (const DesignedControl &d : designedDetailControls())
        makeControl(plAthlete_Info, d);
    pairLabels(plAthlete_Info);
    bindDetailMembers();
    // The typed unit stands where the unit list stands, under the same caption.
    edtUnitDeclare->setAccessibleName(kit::captionOf(lbUnitDeclare));
    btnReadResultByID = kit::button(plAthlete_Info, "btnReadResultByID",
                                    QStringLiteral("按身份证号查询注册系统成绩"));
    btnReadResultByID->hide();

    // The table fixed the outer place and size of this panel; the layout arranges only what is
    // inside. plAthlete_Coach2 is filled the same way, with a button added below its box.
    auto *coach = new QVBoxLayout(plAthlete_Coach);
    coach->setContentsMargins(0, 0, 0, 0);
    coach->setSpacing(0);
    cmbAthlete_Coach = comboBox(plAthlete_Coach, "cmbAthlete_Coach", false);
    lbCoach_Change =
        buddyLabel(plAthlete_Coach, "lbCoach_Change", "变更带训教练", cmbAthlete_Coach);
    coach->addWidget(lbCoach_Change);
    coach->addWidget(cmbAthlete_Coach);
    auto *coach2 = new QVBoxLayout(plAthlete_Coach2);
    coach2->setContentsMargins(0, 0, 0, 0);
    coach2->setSpacing(0);
    cmbAthlete_Coach2 = comboBox(plAthlete_Coach2, "cmbAthlete_Coach2", false);
    lbCoach_Change2 =
        buddyLabel(plAthlete_Coach2, "lbCoach_Change2", "变更带训教练", cmbAthlete_Coach2);
    btnCoachFUnc = kit::button(plAthlete_Coach2, "btnCoachFUnc", QStringLiteral("选择教练后点击"));
    coach2->addWidget(lbCoach_Change2);
    coach2->addWidget(cmbAthlete_Coach2);
    coach2->addWidget(btnCoachFUnc);
    plAthlete_Coach->hide();
    plAthlete_Coach2->hide();

    auto *guns = new QHBoxLayout(plAthlete_Guns);
    guns->setContentsMargins(24, 4, 24, 4);
    cmbAthlete_Guns = labelledInto(guns, plAthlete_Guns, "运动员持枪登记",
                                   comboBox(plAthlete_Guns, "cmbAthlete_Guns", false));
    plAthlete_Guns->hide();

    auto *history = new QVBoxLayout(plCoachHistory);
    history->setContentsMargins(8, 0, 8, 0);
    history->setSpacing(2);
    lbList_Title = kit::label(plCoachHistory, "lbList_Title", QStringLiteral("运动员历任教练信息"));
    lbList_Title->setFixedHeight(22);
    ListCoachHistory = new TTwoLineList(plCoachHistory);
    ListCoachHistory->setObjectName("ListCoachHistory");
    ListCoachHistory->setAccessibleName(QStringLiteral("运动员历任教练信息"));
    plCoachTime = panel(plCoachHistory, "plCoachTime");
    plCoachTime->setFixedHeight(37);
    auto *period = new QHBoxLayout(plCoachTime);
    period->setContentsMargins(0, 0, 0, 0);
    edtCoachStart = labelledInto(period, plCoachTime, "调整任教开始时间",
                                 kit::edit(plCoachTime, "edtCoachStart"));
    edtCoachEnd = labelledInto(period, plCoachTime, "调整任教截止时间",
                               kit::edit(plCoachTime, "edtCoachEnd"));
    // Only the list stretches, between the title of 22 and the period row of 37. With two gaps of
    // 2 and the period row shown, a panel 200 high leaves 200 - 22 - 37 - 4 = 137 for the list.
    history->addWidget(lbList_Title);
    history->addWidget(ListCoachHistory, 1);
    history->addWidget(plCoachTime);
    plCoachHistory->hide();

    plRemark_Athlete = panel(plAthlete_Info, "plRemark_Athlete");
    plRemark_Athlete->hide();
    lbNationFlag->setFlat(true);
    lbNationFlag->hide();
}

// Looks a control up by its object name at any depth below LayoutForm. An unknown name gives null,
// so callers have to check the result. The identity card frame is answered from its member without
// a search.
QWidget *TFrmAthlete::PageControl(const QString &name) const {
    if (name == QLatin1String("myIDCardFrame"))
        return myIDCardFrame;
    // The page layout lives in the main window while the page is hosted: look there.
    return LayoutForm->findChild<QWidget *>(name);
}

// Has to run after the makeControl loop and before any use of these members. It also undoes the
// common label alignment for three status labels and hides the save and delete buttons.
void TFrmAthlete::bindDetailMembers() {
    // The widget class is taken from the member's own type: for a QComboBox pointer W becomes
    // QComboBox. A control is found only if both its name and its class fit, so the kind in the
    // table has to agree with the member declared in the class.
    auto find = [this](auto *&member, const char *name) {
        using W = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
        member = plAthlete_Info->findChild<W *>(QString::fromLatin1(name));
        // A debug build stops here and reports the name that was not found. A release build
        // normally leaves the check out and the member stays null, so a renamed table entry has to
        // be renamed below as well.
        Q_ASSERT_X(member, "bindDetailMembers", name);
    };
    // The strings must match the table letter for letter, including spellings such as
    // edtParantName_Athlete.
    find(cmbUnit_Athlete, "cmbUnit_Athlete");
    find(cmbSport_Athlete, "cmbSport_Athlete");
    find(cmbGrade_Athlete, "cmbGrade_Athlete");
    find(cmbClassID, "cmbClassID");
    find(cmbUnitDeclare, "cmbUnitDeclare");
    find(cmbCounty, "cmbCounty");
    find(cmbQuality, "cmbQuality");
    find(cmbBoardFeelType, "cmbBoardFeelType");
    find(cmbBoardStandard, "cmbBoardStandard");
    find(cmbDormBuildingNo, "cmbDormBuildingNo");
    find(cmbAthleteFlag_Athlete, "cmbAthleteFlag_Athlete");
    find(cmbNationality, "cmbNationality");
    find(edtName_Athlete, "edtName_Athlete");
    find(edtIDCard_Athlete, "edtIDCard_Athlete");
    find(edtAddress_Athlete, "edtAddress_Athlete");
    find(edtSchoolReg, "edtSchoolReg");
    find(edtSchool_Athlete, "edtSchool_Athlete");
    find(edtSchool_Time, "edtSchool_Time");
    find(edtTrainingTime, "edtTrainingTime");
    find(edtCoach_Athlete, "edtCoach_Athlete");
    find(edtSchoolNum_Athlete, "edtSchoolNum_Athlete");
    find(edtNationEnrollNo, "edtNationEnrollNo");
    find(edtNationTime, "edtNationTime");
    find(edtNationTime2, "edtNationTime2");
    find(edtPolice_Athlete, "edtPolice_Athlete");
    find(edtHousehold_Athlete, "edtHousehold_Athlete");
    find(edtNativePlace_Athlete, "edtNativePlace_Athlete");
    find(edtParantName_Athlete, "edtParantName_Athlete");
    find(edtParantTele_Athlete, "edtParantTele_Athlete");
    find(edtParantUnit_Athlete, "edtParantUnit_Athlete");
    find(edtParantAddress_Athlete, "edtParantAddress_Athlete");
    find(edtUnitDeclare, "edtUnitDeclare");
    find(edtAddon, "edtAddon");
    find(edtTrainingStart, "edtTrainingStart");
    find(edtTrainingEnd, "edtTrainingEnd");
    find(edtDormRoomNo, "edtDormRoomNo");
    find(edtCultureResult, "edtCultureResult");
    find(edtBedNo, "edtBedNo");
    find(edtGender_Athlete, "edtGender_Athlete");
    find(edtBirthYear, "edtBirthYear");
    find(edtAthleteRemark, "edtAthleteRemark");
    find(chkAtSchool, "chkAtSchool");
    find(chkNonLocal, "chkNonLocal");
    find(chkProfessional, "chkProfessional");
    find(lbUnitDeclare, "lbUnitDeclare");
    find(lbBirthYear, "lbBirthYear");
    find(lbStatus_Finger, "lbStatus_Finger");
    find(lbStatus_Athlete, "lbStatus_Athlete");
    find(lbEnrollID, "lbEnrollID");
    find(lbNationFlag, "lbNationFlag");
    find(plAthlete_Coach, "plAthlete_Coach");
    find(plAthlete_Coach2, "plAthlete_Coach2");
    find(plAthlete_Guns, "plAthlete_Guns");
    find(plCoachHistory, "plCoachHistory");
    find(btnSave_Athlete, "btnSave_Athlete");
    find(btnDeleteAthlete, "btnDeleteAthlete");
    // makeControl aligns every label to the right, as suits a caption beside its input; these
    // three are the exceptions.
    for (QLabel *status : {lbStatus_Finger, lbStatus_Athlete, lbEnrollID})
        status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    btnSave_Athlete->hide();
    btnDeleteAthlete->hide();
}
