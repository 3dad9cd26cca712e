// Which user action runs which handler. Only user actions are bound (FormEvents.h): the page's
// fills by code send nothing and write nothing.

#include "Uform_schoolpara.h"

#include "EventBinding.h"
#include "FormEvents.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

using views::onUserClick;
using views::onUserPick;

namespace {

using Slot = void (TFrmSchoolPara::*)(QObject *);
using ItemSlot = void (TFrmSchoolPara::*)(TTwoLineListItem *);

// Wires a button to a member handler that expects a sender. The handler gets null instead of the
// button, so a handler bound here cannot tell from its argument which button was pressed.
void click(TFrmSchoolPara *form, QPushButton *button, Slot slot) {
    onUserClick(button, form, [form, slot] { (form->*slot)(nullptr); });
}

// The picked index is dropped and the sender is null, so a handler bound here has to read the
// choice from the combo box itself.
void pick(TFrmSchoolPara *form, QComboBox *combo, Slot slot) {
    onUserPick(combo, form, [form, slot](int) { (form->*slot)(nullptr); });
}

// Unlike click and pick, this hands the handler the item whose button was pressed, so it need not
// depend on the list's current row. The form is the connection's context, which ends the
// connection when the form is destroyed.
void rowButton(TFrmSchoolPara *form, TTwoLineList *list, ItemSlot slot) {
    QObject::connect(list, &TTwoLineList::buttonClicked, form,
                     [form, slot](TTwoLineListItem *item) { (form->*slot)(item); });
}

// Leaving the box, by focus or by Return, runs its exit handler.
void onLeave(TFrmSchoolPara *form, QLineEdit *box, Slot slot) {
    // Return does not by itself move the focus, so a box confirmed with Return can run its handler
    // a second time when the focus later leaves. An exit handler must therefore cope with being
    // called twice for one edit.
    views::onFocusOut(box, [form, slot, box] { (form->*slot)(box); });
    QObject::connect(box, &QLineEdit::returnPressed, form,
                     [form, slot, box] { (form->*slot)(box); });
}

} // namespace

// Run this after buildPage, because the tables copy the widget pointers and use them at once. Run
// it once per form: connections to lambdas are not merged, so a second run would make each of
// those handlers fire twice.
void TFrmSchoolPara::bindHandlers() {
    using F = TFrmSchoolPara;
    pick(this, cmbSchools, &F::cmbSchoolsChange);
    // A button added to the page needs a row here to do anything on a click. The button and
    // handler are copied into the connection, so the table may go away when the method ends.
    const QList<QPair<QPushButton *, Slot>> clicks = {
        {btnSchoolPara, &F::btnSchoolParaClick},
        {btnSchoolPara2, &F::btnSchoolPara2Click},
        {btnSchoolPara3, &F::btnSchoolPara3Click},
        {btnSchoolPara4, &F::btnSchoolPara4Click},
        {btnSchoolPara5, &F::btnSchoolPara5Click},
        {btnSchoolPara6, &F::btnSchoolPara6Click},
        {btnSave_School, &F::btnSave_SchoolClick},
        {btnDeleteSchool, &F::btnDeleteSchoolClick},
        {btnAddSport, &F::btnAddSportClick},
        {btnAddGrade, &F::btnAddGradeClick},
        {btnAddClass, &F::btnAddClassClick},
        {btnAddQuality, &F::btnAddQualityClick},
        {btnAddFromCounty, &F::btnAddFromCountyClick},
        {btnAddSubUnit, &F::btnAddSubUnitClick},
        {btnAddCoachGroup, &F::btnAddCoachGroupClick},
        {btnAddTrainingGroup, &F::btnAddTrainingGroupClick},
        {btnAddDeptment, &F::btnAddDeptmentClick},
        {btnAddAward, &F::btnAddAwardClick},
        {btnAddTest, &F::btnAddTestClick},
        {btnAddOutline, &F::btnAddOutlineClick},
        {btnAddCourse, &F::btnAddCourseClick},
    };
    for (const auto &[button, slot] : clicks)
        click(this, button, slot);
    // The stage buttons share one handler, so each passes itself as the sender; that argument is
    // what tells the stages apart. buildTeamsTab fills btnAddGrades, so this loop binds nothing if
    // it runs before that.
    for (QPushButton *stage : btnAddGrades)
        onUserClick(stage, this, [this, stage] { btnAddGrade1Click(stage); });

    // The event is taken from the viewport because that is the area left for the content inside
    // the frame and scroll bars. buildTeamsTab leaves the box non-resizable, so Qt does not fit
    // plInfo2 to the viewport by itself.
    bind::onEvent(HorzScrollBox1->viewport(), QEvent::Resize, [this] { HorzScrollBox1Resize(); });

    // QListWidget reports its base item type, while the handler works on two-line rows. The
    // checked cast yields null for an item of another class.
    connect(ListSchools, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListSchoolsItemClick(dynamic_cast<TTwoLineListItem *>(item));
    });
    // The row's "修改" button picks the school as a click on the row does.
    connect(ListSchools, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListSchoolsItemClick(item); });
    // The name box runs through three handlers in turn: enter on focus, change on each edit by the
    // user, and exit on focus loss or Return.
    bind::onFocusIn(edtSchoolName, [this] { edtSchoolNameEnter(); });
    views::onUserEdit(edtSchoolName, this, [this](const QString &) { edtSchoolNameChange(); });
    onLeave(this, edtSchoolName, &F::edtSchoolNameExit);
    bind::onFocusIn(cmbUnit, [this] { cmbUnitEnter(); });
    pick(this, cmbUnit, &F::cmbUnitChange);

    pick(this, cmbTestType, &F::cmbTestTypeChange);
    pick(this, cmbTeam_Test, &F::cmbTeam_TestChange);
    pick(this, cmbTeam_Outline, &F::cmbTeam_OutlineChange);
    // A combo box opens its list on the first press, so its double click seldom arrives; Delete
    // and Backspace clear the team as well.
    bind::onDoubleClick(cmbTeam_CoachGroup, [this] { cmbTeam_CoachGroupDblClick(); });
    // The cast to a key event is valid because this binding asks for KeyPress events alone. The
    // event type and the cast must be changed together.
    bind::onEvent(cmbTeam_CoachGroup, QEvent::KeyPress, [this](QEvent *event) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
            cmbTeam_CoachGroupDblClick();
    });
    cmbTeam_CoachGroup->setToolTip(QStringLiteral("双击或按Delete键清除所选队伍"));
    // The double-clicked item is not passed on, so the handler has to find the row through the
    // list, for example as its current item.
    connect(ListCoachGroup, &QListWidget::itemDoubleClicked, this,
            [this] { ListCoachGroupDblClick(); });
    bind::onDoubleClick(Panel14, [this] { Panel14DblClick(); });
    bind::onDoubleClick(Panel11, [this] { Panel11DblClick(); });

    // Row buttons of these lists go to a ButtonClick handler per list. ListSchools is left out on
    // purpose of this table: its row button is bound above to select the school.
    const QList<QPair<TTwoLineList *, ItemSlot>> deletes = {
        {ListQuality, &F::ListQualityButtonClick},
        {ListCounty, &F::ListCountyButtonClick},
        {ListUnit2, &F::ListUnit2ButtonClick},
        {ListTeams, &F::ListTeamsButtonClick},
        {ListGrades, &F::ListGradesButtonClick},
        {ListClasses, &F::ListClassesButtonClick},
        {ListCoachGroup, &F::ListCoachGroupButtonClick},
        {ListTrainingGroup, &F::ListTrainingGroupButtonClick},
        {ListTest, &F::ListTestButtonClick},
        {ListOutLine, &F::ListOutLineButtonClick},
        {ListCourse, &F::ListCourseButtonClick},
        {ListDeptment, &F::ListDeptmentButtonClick},
        {ListAward, &F::ListAwardButtonClick},
    };
    for (const auto &[list, slot] : deletes)
        rowButton(this, list, slot);
    // The details boxes are bound last and need the members that buildDetailsPanel looks up by
    // name.
    bindDetails();
}

// Connects the school details to their record and binds the boxes and flags. The text boxes share
// their enter and change handlers, while each has an exit handler of its own.
void TFrmSchoolPara::bindDetails() {
    // The callback resets the three state flags and drops the pending edits in one step, so that
    // no pending edit is left behind once the flags say that nothing was entered or changed.
    DetailsRecord.SetView({{Panel45}, {Panel45}, {}, [this] {
                               DetailsEntered = DetailsChanged = DetailsRead = false;
                               m_detailsPending.clear();
                           }});
    using F = TFrmSchoolPara;
    const QList<QPair<QLineEdit *, Slot>> texts = {
        {edtSchool_Address, &F::edtSchool_AddressExit},
        {edtSchool_PostCode, &F::edtSchool_PostCodeExit},
        {edtSchool_Tele, &F::edtSchool_TeleExit},
        {edtSchool_Org, &F::edtSchool_OrgExit},
        {edtSchool_Date, &F::edtSchool_DateExit},
        {edtSchool_Scale, &F::edtSchool_ScaleExit},
        {edtSchool_Area, &F::edtSchool_AreaExit},
        {edtSchool_Building, &F::edtSchool_BuildingExit},
        {edtSchool_Teachers, &F::edtSchool_TeachersExit},
    };
    for (const auto &[box, slot] : texts) {
        // Although named after the address box, this handler and the change handler below serve
        // every box in the table. They get the box as an argument to know which one is meant.
        bind::onFocusIn(box, [this, box] { edtSchool_AddressEnter(box); });
        views::onUserEdit(box, this,
                          [this, box](const QString &) { edtSchool_AddressChangeTracking(box); });
        onLeave(this, box, slot);
    }
    const QList<QPair<QCheckBox *, Slot>> flags = {
        {chkBase_ZJ, &F::chkBase_ZJExit},
        {chkBase_ZX, &F::chkBase_ZXExit},
        {chkBase_SJ, &F::chkBase_SJExit},
    };
    // A check box has no Return signal to bind, so its exit handler runs on focus loss alone. The
    // shared change handler is bound to the user's click, which keeps it apart from ticks set by
    // code.
    for (const auto &[box, slot] : flags) {
        bind::onFocusIn(box, [this, box] { chkBase_ZJEnter(box); });
        onUserClick(box, this, [this, box] { chkBase_ZJChange(box); });
        views::onFocusOut(box, [this, box, slot] { (this->*slot)(box); });
    }
}
