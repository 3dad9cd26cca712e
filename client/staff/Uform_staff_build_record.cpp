// The record panel: the base group and the groups stacked under it by the page set-up, and the
// rights panels of the user-account pages.
#include "Uform_staff.h"

#include "DateTexts.h"
#include "FormKit.h"
#include "NullableDateEdit.h"
#include "StaffWidgets.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using staffui::field;

namespace {

// Makes a bare child widget that the caller still has to give a layout. The Latin-1 name becomes
// the object name, so names must stay plain ASCII; the parent owns the widget and deletes it with
// itself.
QWidget *group(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLineEdit *edit(QWidget *parent, const char *name) {
    return kit::edit(parent, name);
}

// Hands kit::combo an empty item list, so a box made here starts without entries and has to be
// filled after the build. The typed flag goes through unchanged and is false unless the caller
// asks for it.
QComboBox *choice(QWidget *parent, const char *name, bool typed = false) {
    return kit::combo(parent, name, {}, typed);
}

// The caption is set as the accessible name only: it reaches screen readers but is not drawn, so
// the panel around the list needs its own visible title. Mouse tracking is on so that the list
// gets move events with no button held down.
TTwoLineList *rightsList(QWidget *parent, const char *name, const QString &caption) {
    auto *list = new TTwoLineList(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(caption);
    list->setMouseTracking(true);
    return list;
}

} // namespace

// Builds the panel from top to bottom: each builder makes its widgets as children of plCoach_Info,
// stores them in the form's members and returns one widget for the stack. The order of the
// addWidget calls is the order on screen. The panel is returned without a parent, so the caller
// has to place it somewhere that takes ownership.
QWidget *TFrmStaff::buildRecordPanel() {
    // This must come before the builders below, because they read plCoach_Info as the parent of
    // their groups.
    plCoach_Info = new QWidget;
    plCoach_Info->setObjectName("plCoach_Info");
    // Locked boxes look it: the record panel shows values until the user asks to change them.
    plCoach_Info->setStyleSheet(
        QStringLiteral("QLineEdit:read-only { background: palette(window); }"));
    m_recordStack = new QVBoxLayout(plCoach_Info);
    m_recordStack->setContentsMargins(4, 4, 4, 4);
    m_recordStack->setSpacing(1);
    m_recordStack->addWidget(buildBaseGroup());
    m_recordStack->addWidget(buildCoachGroups());
    m_recordStack->addWidget(buildJudgeGroup());
    m_recordStack->addWidget(buildAccountGroups());
    // The stretch of 1 gives the spare height to the rights panels; the groups above are added
    // without stretch and so do not grow in their place.
    m_recordStack->addWidget(buildRightsPanels(), 1);
    // Runs last because findChildren sees just the grids that exist by now. The search goes down
    // through the holders too, so a group that uses staffui::grid is aligned with the others
    // without being listed here.
    staffui::alignCaptions(plCoach_Info->findChildren<QGridLayout *>());
    return plCoach_Info;
}

// Makes the boxes first and then places them with field(g, row, pair, caption, box), where pair 0
// is the left half of a row and pair 1 the right half. The order of creation follows neither rows
// nor halves, so a box's place is read from the field() calls alone.
QWidget *TFrmStaff::buildBaseGroup() {
    Layout_Base = group(plCoach_Info, "Layout_Base");
    // The grid is kept in m_baseGrid as well as in the local name, so that the form can still
    // reach the rows of this group once the build is done.
    QGridLayout *g = m_baseGrid = staffui::grid(Layout_Base);
    edtName_Staff = edit(Layout_Base, "edtName_Staff");
    edtIDCard_Staff = edit(Layout_Base, "edtIDCard_Staff");
    // All eighteen characters of an identity number show.
    edtIDCard_Staff->setMinimumWidth(
        edtIDCard_Staff->fontMetrics().horizontalAdvance(QStringLiteral("11010219900621002X")) +
        12);
    cmbUnit_Staff = choice(Layout_Base, "cmbUnit_Staff", true);
    // Unit names such as "演示一区代表团" show whole with room to spare, also while the column is
    // narrowed by a scroll bar.
    cmbUnit_Staff->setMinimumContentsLength(16); // Latin letters: about eight Chinese characters
    cmbSport_Staff = choice(Layout_Base, "cmbSport_Staff", true);
    edtGender = edit(Layout_Base, "edtGender");
    // A plain text box with the day pattern as its prompt, unlike edtUnitTime and edtDutyTime
    // below, which are date boxes. Code that reads it gets free text and cannot count on a valid
    // date.
    edtBirthday = kit::edit(Layout_Base, "edtBirthday", kit::datePattern(kit::DateKind::Day));
    chkIsForeign = kit::checkBox(Layout_Base, "chkIsForeign", QStringLiteral("是否外籍"));
    lbSchool = kit::label(Layout_Base, "lbSchool");
    edtAddress_Staff = edit(Layout_Base, "edtAddress_Staff");
    edtDept_Staff = edit(Layout_Base, "edtDept_Staff");
    edtTele_Staff = edit(Layout_Base, "edtTele_Staff");
    edtDuty_Staff = edit(Layout_Base, "edtDuty_Staff");
    // Layout_Coach has a nation box of its own, cmbNation, under the same caption. They are two
    // separate controls, and nothing here carries a value from one to the other.
    cmbNation2 = choice(Layout_Base, "cmbNation2");
    edtUnitTime = staffui::dateBox(Layout_Base, "edtUnitTime");
    edtDutyTime = staffui::dateBox(Layout_Base, "edtDutyTime");
    edtPostcode_Staff = edit(Layout_Base, "edtPostcode_Staff");
    cmbDutyType = choice(Layout_Base, "cmbDutyType", true);
    cmbDutyLevel = choice(Layout_Base, "cmbDutyLevel", true);

    // Where the result of field() is dropped, the caption can no longer be reached through a
    // member. The later rows keep theirs in lb members, because caption and box are separate
    // widgets and hiding or renaming a row has to deal with both.
    field(g, 0, 0, QStringLiteral("姓    名"), edtName_Staff);
    field(g, 0, 1, QStringLiteral("身份证号"), edtIDCard_Staff);
    field(g, 1, 0, QStringLiteral("注册单位"), cmbUnit_Staff);
    field(g, 1, 1, QStringLiteral("注册项目"), cmbSport_Staff);
    field(g, 2, 0, QStringLiteral("性    别"), edtGender);
    field(g, 2, 1, QStringLiteral("出生日期"), edtBirthday);
    // This call counts real grid columns, while field() counts caption-and-box pairs. Column 1 is
    // the box column of the left pair, and field(g, 3, 1) on the next line fills the right pair,
    // so both share row 3 without overlapping.
    g->addWidget(chkIsForeign, 3, 1);
    field(g, 3, 1, QStringLiteral("所属体校"), lbSchool);
    // The last argument makes the field wide, so it takes the whole of row 4 and nothing may be
    // placed at pair 1 there. The nullptr before it leaves the caption without an object name.
    field(g, 4, 0, QStringLiteral("通讯地址"), edtAddress_Staff, nullptr, true);
    field(g, 5, 0, QStringLiteral("工作部门"), edtDept_Staff);
    field(g, 5, 1, QStringLiteral("联系电话"), edtTele_Staff);
    lbDuty_Staff = field(g, 6, 0, QStringLiteral("职务或岗位"), edtDuty_Staff, "lbDuty_Staff");
    lbNation2 = field(g, 6, 1, QStringLiteral("民    族"), cmbNation2, "lbNation2");
    lbUnitTime = field(g, 7, 0, QStringLiteral("  本单位工作时间"), edtUnitTime, "lbUnitTime");
    lbDutyTime = field(g, 7, 1, QStringLiteral("岗位任职时间"), edtDutyTime, "lbDutyTime");
    lbPostCode = field(g, 8, 0, QStringLiteral("邮政编码"), edtPostcode_Staff, "lbPostCode");
    lbDutyType = field(g, 9, 0, QStringLiteral("岗位类型"), cmbDutyType, "lbDutyType");
    lbDutyLevel = field(g, 9, 1, QStringLiteral("岗位等级"), cmbDutyLevel, "lbDutyLevel");
    return Layout_Base;
}

// Puts three groups into one holder. Each group is a widget of its own, so it can be shown or
// hidden without touching the other two, and the column then closes the gap.
QWidget *TFrmStaff::buildCoachGroups() {
    auto *holder = group(plCoach_Info, "plCoachGroups");
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);

    Layout_CoachType = group(holder, "Layout_CoachType");
    cmbCoachType = choice(Layout_CoachType, "cmbCoachType");
    lbCoachType = field(staffui::grid(Layout_CoachType), 0, 0, QStringLiteral("注册教练类别"),
                        cmbCoachType, "lbCoachType");
    Layout_CoachClass = group(holder, "Layout_CoachClass");
    cmbCoachClass = choice(Layout_CoachClass, "cmbCoachClass", true);
    lbCoachClass = field(staffui::grid(Layout_CoachClass), 0, 0, QStringLiteral("教练类别"),
                         cmbCoachClass, "lbCoachClass");

    Layout_Coach = group(holder, "Layout_Coach");
    QGridLayout *g = staffui::grid(Layout_Coach);
    cmbPolitical = choice(Layout_Coach, "cmbPolitical");
    cmbNation = choice(Layout_Coach, "cmbNation");
    edtLocal = edit(Layout_Coach, "edtLocal");
    edtMajor = edit(Layout_Coach, "edtMajor");
    cmbEducation = choice(Layout_Coach, "cmbEducation");
    // A choice box like cmbEducation beside it, so its value is read and set through QComboBox and
    // not as the text of a line edit.
    edtDegree = choice(Layout_Coach, "edtDegree");
    edtGraduateSchool = edit(Layout_Coach, "edtGraduateSchool");
    // The prompt asks for a month, not a day, and the box is again plain text. Whatever reads it
    // must cope with a shorter date than the date boxes give.
    edtGraduateTime =
        kit::edit(Layout_Coach, "edtGraduateTime", kit::datePattern(kit::DateKind::Month));
    edtTeacherAge = edit(Layout_Coach, "edtTeacherAge");
    cmbProfessional = choice(Layout_Coach, "cmbProfessional", true);
    edtProfessionalTime = staffui::dateBox(Layout_Coach, "edtProfessionalTime");
    edtEmail = edit(Layout_Coach, "edtEmail");
    edtRemark = edit(Layout_Coach, "edtRemark");
    field(g, 0, 0, QStringLiteral("政治面貌"), cmbPolitical);
    field(g, 0, 1, QStringLiteral("民    族"), cmbNation);
    field(g, 1, 0, QStringLiteral("籍    贯"), edtLocal);
    field(g, 1, 1, QStringLiteral("所学专业"), edtMajor);
    field(g, 2, 0, QStringLiteral("学    历"), cmbEducation);
    field(g, 2, 1, QStringLiteral("学    位"), edtDegree);
    field(g, 3, 0, QStringLiteral("毕业院校"), edtGraduateSchool, nullptr, true);
    lbGraduateTime = field(g, 4, 0, QStringLiteral("毕业时间"), edtGraduateTime, "lbGraduateTime");
    lbTeacherAge = field(g, 4, 1, QStringLiteral("教    龄"), edtTeacherAge, "lbTeacherAge");
    lbProfessional = field(g, 5, 0, QStringLiteral("职称职级"), cmbProfessional, "lbProfessional");
    lbProfessionalTime =
        field(g, 5, 1, QStringLiteral("职称评定时间"), edtProfessionalTime, "lbProfessionalTime");
    lbEmail = field(g, 6, 0, QStringLiteral("电子邮箱"), edtEmail, "lbEmail", true);
    lbRemark = field(g, 7, 0, QStringLiteral("备    注"), edtRemark, "lbRemark", true);
    // Lists rows 4 to 7 of the grid as caption and box pairs, so that this part can be handled in
    // one go while rows 0 to 3 stay as they are. It has to be filled after the field() calls,
    // which create the captions. A field added to these rows needs both its caption and its box
    // here, or half a row is left behind.
    m_teachingPart = {lbGraduateTime, edtGraduateTime, lbTeacherAge,       edtTeacherAge,
                      lbProfessional, cmbProfessional, lbProfessionalTime, edtProfessionalTime,
                      lbEmail,        edtEmail,        lbRemark,           edtRemark};
    // The order on screen is set by this loop and not by the order in which the groups were made
    // above.
    for (QWidget *w : {Layout_CoachType, Layout_CoachClass, Layout_Coach})
        column->addWidget(w);
    return holder;
}

QWidget *TFrmStaff::buildJudgeGroup() {
    Layout_Judge = group(plCoach_Info, "Layout_Judge");
    QGridLayout *g = staffui::grid(Layout_Judge);
    // The lambda reads Layout_Judge when it is called, so the group must have been created before
    // the first judgeEdit().
    const auto judgeEdit = [this](const char *name) { return edit(Layout_Judge, name); };
    edtJudgeCardNo = judgeEdit("edtJudgeCardNo");
    edtJudgeCardDate = judgeEdit("edtJudgeCardDate");
    // The prompt is a hint that disappears once there is text; it does not check what is typed.
    // The card date is therefore free text to any code that reads it.
    edtJudgeCardDate->setPlaceholderText(kit::datePattern(kit::DateKind::Day));
    edtJudgeOrg = judgeEdit("edtJudgeOrg");
    edtHeight = judgeEdit("edtHeight");
    edtWeight = judgeEdit("edtWeight");
    edtShirtSize = judgeEdit("edtShirtSize");
    edtPantsSize = judgeEdit("edtPantsSize");
    edtShoeSize = judgeEdit("edtShoeSize");
    // The e-mail and remark boxes have counterparts in Layout_Coach, edtEmail and edtRemark. Code
    // that loads or saves a record has to choose the pair that belongs to the page being shown.
    edtEmail2 = judgeEdit("edtEmail2");
    edtRemark2 = judgeEdit("edtRemark2");
    field(g, 0, 0, QStringLiteral("裁判证号"), edtJudgeCardNo);
    field(g, 0, 1, QStringLiteral("发证日期"), edtJudgeCardDate);
    field(g, 1, 0, QStringLiteral("发证机构"), edtJudgeOrg);
    field(g, 1, 1, QStringLiteral("身    高"), edtHeight);
    field(g, 2, 0, QStringLiteral("体    重"), edtWeight);
    field(g, 2, 1, QStringLiteral("上衣尺码"), edtShirtSize);
    field(g, 3, 0, QStringLiteral("裤子尺码"), edtPantsSize);
    field(g, 3, 1, QStringLiteral("鞋    码"), edtShoeSize);
    field(g, 4, 0, QStringLiteral("电子邮箱"), edtEmail2);
    field(g, 5, 0, QStringLiteral("备    注"), edtRemark2, nullptr, true);
    return Layout_Judge;
}

// Builds four independent groups under one holder, with the same zero margins and spacing as the
// coach groups, so that nested groups line up with those placed directly in the panel.
QWidget *TFrmStaff::buildAccountGroups() {
    auto *holder = group(plCoach_Info, "plAccountGroups");
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    Layout_UnitDeclare = group(holder, "Layout_UnitDeclare");
    cmbUnitDeclare = choice(Layout_UnitDeclare, "cmbUnitDeclare");
    field(staffui::grid(Layout_UnitDeclare), 0, 0, QStringLiteral("二级申报单位"), cmbUnitDeclare);

    Layout_UserPass = group(holder, "Layout_UserPass");
    cmbUserPower_Staff = choice(Layout_UserPass, "cmbUserPower_Staff");
    field(staffui::grid(Layout_UserPass), 0, 0, QStringLiteral("用户权限"), cmbUserPower_Staff);

    Layout_Impower = group(holder, "Layout_Impower");
    QGridLayout *g = staffui::grid(Layout_Impower);
    edtStartTime_Impower = edit(Layout_Impower, "edtStartTime_Impower");
    edtEndTime_Impower = edit(Layout_Impower, "edtEndTime_Impower");
    // The tool tip tells the user what a double click and Enter do, but this loop sets texts only.
    // If that behaviour changes, the tip has to change with it.
    for (QLineEdit *e : {edtStartTime_Impower, edtEndTime_Impower}) {
        e->setToolTip(QStringLiteral("双击填入时间，回车发送"));
        e->setPlaceholderText(kit::datePattern(kit::DateKind::Moment));
    }
    // The position in the list follows the group number: 不分组 is index 0 and 第三组 is index 3. An
    // entry put in the middle would move the ones after it, so new groups belong at the end.
    cmbStaff_GroupNo =
        kit::combo(Layout_Impower, "cmbStaff_GroupNo",
                   {QStringLiteral("不分组"), QStringLiteral("第一组"), QStringLiteral("第二组"),
                    QStringLiteral("第三组"), QStringLiteral("第四组"), QStringLiteral("第五组"),
                    QStringLiteral("第六组"), QStringLiteral("第七组"), QStringLiteral("第八组"),
                    QStringLiteral("第九组")});
    field(g, 0, 0, QStringLiteral("授权操作开始时间"), edtStartTime_Impower);
    field(g, 0, 1, QStringLiteral("授权操作截止时间"), edtEndTime_Impower);
    field(g, 1, 0, QStringLiteral("职能分组"), cmbStaff_GroupNo);

    Layout_Status = group(holder, "Layout_Status");
    // This group uses a plain column and no grid, so the caption alignment at the end of
    // buildRecordPanel passes it by. Its left margin is set here by hand.
    auto *status = new QVBoxLayout(Layout_Status);
    status->setContentsMargins(8, 2, 4, 2);
    lbSavedUser = kit::label(Layout_Status, "lbSavedUser");
    lbStatus_Staff = kit::label(Layout_Status, "lbStatus_Staff");
    for (QLabel *l : {lbSavedUser, lbStatus_Staff}) {
        // Wrapping lets a long status text grow downwards; without it the label would ask for the
        // width of the whole line and push the record column wider.
        l->setWordWrap(true);
        status->addWidget(l);
    }
    for (QWidget *w : {Layout_UnitDeclare, Layout_UserPass, Layout_Impower, Layout_Status})
        column->addWidget(w);
    return holder;
}

QWidget *TFrmStaff::buildRightsPanels() {
    auto *holder = group(plCoach_Info, "plRights");
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(4);
    // titledPanel returns the panel and writes the panel's inner layout into this pointer. The
    // variable is reused three times, so the addWidget calls for one panel must come before the
    // next titledPanel call, or its widgets would land in the wrong panel.
    QVBoxLayout *column = nullptr;

    plStaffSports = staffui::titledPanel(holder, "plStaffSports",
                                         QStringLiteral("用户项目权限（选择项目添加）"), &column);
    cmbStaffSports = choice(plStaffSports, "cmbStaffSports");
    cmbStaffSports->setAccessibleName(QStringLiteral("添加项目权限"));
    ListSports = rightsList(plStaffSports, "ListSports", QStringLiteral("用户项目权限"));
    column->addWidget(cmbStaffSports);
    // The list has the only stretch in its panel, so it takes the free height while the choice box
    // keeps its own.
    column->addWidget(ListSports, 1);

    plUnitDeclare =
        staffui::titledPanel(holder, "plUnitDeclare", QStringLiteral("二级申报单位设置"), &column);
    ListResult = rightsList(plUnitDeclare, "ListResult", QStringLiteral("二级申报单位"));
    edtUnitDeclare = kit::edit(plUnitDeclare, "edtUnitDeclare", QStringLiteral("新的二级单位名称"));
    edtUnitDeclare->setAccessibleName(QStringLiteral("新的二级单位名称"));
    btnAddUnitDeclare =
        kit::button(plUnitDeclare, "btnAddUnitDeclare", QStringLiteral("添加新的二级单位"));
    column->addWidget(ListResult, 1);
    column->addWidget(edtUnitDeclare);
    column->addWidget(btnAddUnitDeclare);

    plStaffGames =
        staffui::titledPanel(holder, "plStaffGames", QStringLiteral("用户赛事权限设置"), &column);
    cmbStaffGame = choice(plStaffGames, "cmbStaffGame");
    cmbStaffGame->setAccessibleName(QStringLiteral("添加赛事权限"));
    ListStaffGames = rightsList(plStaffGames, "ListStaffGames", QStringLiteral("用户赛事权限"));
    column->addWidget(cmbStaffGame);
    column->addWidget(ListStaffGames, 1);

    // Equal stretch shares the width evenly among the panels that are visible. The minimum height
    // keeps the lists usable when the groups above take up most of the column.
    for (QWidget *panel : {plStaffSports, plUnitDeclare, plStaffGames}) {
        panel->setMinimumHeight(220);
        row->addWidget(panel, 1);
    }
    // The menu belongs to the form and not to one of the lists, and its action carries no data.
    // The code that opens it therefore has to know which list the deletion is meant for.
    pmDeleteList = new QMenu(this);
    pmDeleteList->setObjectName("pmDeleteList");
    mDeleteListItem = pmDeleteList->addAction(QStringLiteral("删除记录"));
    mDeleteListItem->setObjectName("mDeleteListItem");
    return holder;
}
