// Loading one record: the record panel filled from the answer, the function buttons that its
// rights flags grant (StaffRecordRules), its second-level units, photo titles and rights lists.
#include "Uform_staff.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "FormKit.h"
#include "NullableDateEdit.h"
#include "StaffRecordRules.h"
#include "StaffRequests.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace staffpage;

namespace {

// Date fields may come with a time of day; the date box keeps the date.
QString dateText(const QString &text) {
    // A value such as "2021-03-05 14:30:00" becomes "2021-03-05"; an empty one stays empty.
    return text.trimmed().left(10);
}

// Selects the item equal to the text, case included. Without a match the index becomes -1, so a
// fixed list shows no choice, while an editable box still shows the text itself. The edit text has
// to be set after the index, because changing the index rewrites it.
void setComboText(QComboBox *box, const QString &text) {
    const int index = box->findText(text);
    box->setCurrentIndex(index);
    if (box->isEditable())
        box->setEditText(text);
}

} // namespace

// Reads row 0 of the answer m_dm currently holds, as no particular answer is passed. It must
// therefore run before another request is made.
QString TFrmStaff::answerText(const char *field) const {
    return m_dm.GetResultText(nullptr, 0, QLatin1String(field));
}

// Clears the panel, asks for the person and returns false after telling the failure. On success
// the Cur... fields are set first, and the buttons, unit choices, photo titles and rights lists
// are then worked out from them.
bool TFrmStaff::LoadStaffRecord(const QString &staffId) {
    // Callers pass CurStaffID itself, which the clearing empties.
    const QString id = staffId;
    ClearRecordPanel();
    const JsonValue body = staffRecordRequest(session(), id, FunctionCode);
    // The cleared panel stays: no person is chosen, nothing can be changed or saved. An answer
    // for another person is never shown under this one's row, nor saved to.
    const QString failure =
        kit::readFailure(m_dm, m_dm.CallInterfaceEx(StaffFunction, {}, &body, false),
                         {{QStringLiteral("staffid"), id}});
    if (!failure.isEmpty()) {
        kit::tellReadFailure(failure);
        return false;
    }
    // Has to come first: it sets CurUserKind, CurUserPower, CurUnit and CurStaffID, which the
    // steps below read.
    fillRecordFields();
    placeFunctionButtons();
    const int kind = CurUserKind;
    // Kind 26 gets the choices here but not the list of units further down, whose condition leaves
    // it out.
    if ((kind == 34 || kind == 20 || kind == 23 || kind == 26) && m_dm.OrgFuncType != 10)
        fillUnitDeclareChoices();
    const QString photoStatus = answerText("photostatus");
    lbPhotoStatus->setText(photoStatus.isEmpty() ? QStringLiteral("尚未录入图片资料")
                                                 : photoStatus);
    fillPhotoTitles();
    // From here on the rights lists make requests of their own, so everything taken through
    // answerText or GetResultFieldArray is read above this line.
    showRecordRights();
    // The unit list is the same for two people of one unit, so it is fetched again only when the
    // unit differs from the one last listed. Adding or deleting a unit reloads the list directly
    // for that reason.
    if ((kind == 34 || kind == 20 || kind == 23) && CurUnit != UnitDeclareListUnit) {
        LoadUnitDeclareList(CurUnit);
        UnitDeclareListUnit = CurUnit;
    }
    return true;
}

void TFrmStaff::fillRecordFields() {
    const int code = FunctionCode;
    fillRecordIdentity();
    fillBaseFields();
    fillRecordChoices();
    lbStatus_Staff->setText(recordStatusLine(code, answerText("enrollstatus"),
                                             answerText("approvestatus"), answerText("status")));
    lbSchool->setText(answerText("schoolname"));
    lbSavedUser->setText(savedUserLine(code, answerText("useridpass"), answerText("photostatus")));
    // Pages 0 and 10 leave the personal fields alone. The judge pages below pass this test too, so
    // they get both sets of fields.
    if (code != 0 && code != 10)
        fillPersonFields();
    if (code == 2 || code == 22 || code == 23 || code == 8)
        fillJudgeFields();
    fillPeriod();
}

// The record state and its unit and sport boxes by the record's kind.
void TFrmStaff::fillRecordIdentity() {
    CurSport = answerText("sport");
    const QString kindText = answerText("stafftype");
    // A missing kind is taken as 23; text that is not a number gives 0.
    CurUserKind = kindText.isEmpty() ? 23 : kindText.toInt();
    const QString unit = answerText("unit");
    const RecordBoxes boxes = recordBoxes(CurUserKind, m_dm.UserPower, unit.isEmpty());
    // For a kind the rules do not know, both boxes keep their content and visibility.
    if (boxes.known) {
        if (boxes.setUnit)
            setComboText(cmbUnit_Staff, unit);
        cmbUnit_Staff->setVisible(boxes.unitVisible);
        if (boxes.setSport)
            setComboText(cmbSport_Staff, CurSport);
        cmbSport_Staff->setVisible(boxes.sportVisible);
    }
    CurUnit = unit;
    CurUnitDeclare = answerText("unitdeclare");
    // Puts back the id that clearing the panel emptied. It comes from the answer, which has
    // already been checked to be for the person asked for.
    CurStaffID = answerText("staffid");
    CurUserPower = m_dm.GetResultInt(nullptr, 0, QStringLiteral("userpower"));
    CurUserID = answerText("userid");
}

void TFrmStaff::fillBaseFields() {
    edtName_Staff->setText(answerText("name"));
    // Taken from the box, so the name used in reports is the one on screen.
    CurStaffName = edtName_Staff->text();
    const struct {
        QLineEdit *edit;
        const char *field;
    } texts[] = {{edtIDCard_Staff, "idcard"},   {edtAddress_Staff, "address"},
                 {edtDept_Staff, "department"}, {edtDuty_Staff, "duty"},
                 {edtTele_Staff, "mobile"},     {edtPostcode_Staff, "postalcode"},
                 {edtGender, "gender"},         {edtBirthday, "birthday"}};
    for (const auto &t : texts)
        t.edit->setText(answerText(t.field));
    edtUnitTime->SetText(dateText(answerText("unittime")));
    edtDutyTime->SetText(dateText(answerText("dutytime")));
    setComboText(cmbDutyType, answerText("dutytype"));
    setComboText(cmbDutyLevel, answerText("dutylevel"));
}

// The group, the foreign tick, the coach type of a coach and the power of an account.
void TFrmStaff::fillRecordChoices() {
    const bool accounts = isUserAccountPage(FunctionCode);
    // The group number is used directly as the index and held within 0 to 9: an empty answer gives
    // 0 and "12" gives 9. cmbStaff_GroupNoClosePopup sends the index back as the number.
    if (accounts)
        cmbStaff_GroupNo->setCurrentIndex(qBound(0, answerText("groupno").toInt(), 9));
    const QString foreign = answerText("isforeign");
    // Empty, "0" and text that is not a number all leave the tick off; "1" sets it.
    chkIsForeign->setChecked(!foreign.isEmpty() && foreign.toInt() != 0);
    // A record without a kind counts as a coach, but not for the coach type.
    const bool coach = answerText("stafftype").toInt() == 23;
    if (coach)
        cmbCoachType->setCurrentIndex(coachTypeIndex(answerText("coachtypeint")));
    // These depend on an explicit kind of 23, unlike CurUserKind, which is also 23 when the answer
    // names no kind.
    for (QWidget *w : QList<QWidget *>{lbCoachType, edtPostcode_Staff, lbPostCode})
        w->setEnabled(coach);
    if (accounts || FunctionCode == 10)
        TDMViews::SelectComboItem(cmbUserPower_Staff, answerText("userpowertext"));
}

// Only an organisation administrator sets an account's authorised period.
void TFrmStaff::fillPeriod() {
    const bool period =
        isUserAccountPage(FunctionCode) && m_dm.UserFlag == 22 && m_dm.UserPower >= 9;
    if (period) {
        edtStartTime_Impower->setText(answerText("impowerstarttime"));
        edtEndTime_Impower->setText(answerText("impowerendtime"));
    }
    // Set both ways on each load, so that boxes enabled for one record do not stay enabled where
    // the conditions no longer hold.
    Layout_Impower->setEnabled(period);
    edtStartTime_Impower->setEnabled(period);
    edtEndTime_Impower->setEnabled(period);
}

void TFrmStaff::fillPersonFields() {
    const QString nation = answerText("nation");
    // isHidden is true only for a box that was itself hidden, so the box is also filled when the
    // page around it is not on screen yet; isVisible would be false then.
    if (!cmbNation2->isHidden())
        setComboText(cmbNation2, nation);
    setComboText(cmbNation, nation);
    setComboText(cmbPolitical, answerText("politics"));
    setComboText(cmbEducation, answerText("education"));
    setComboText(edtDegree, answerText("degree"));
    setComboText(cmbProfessional, answerText("professional"));
    edtProfessionalTime->SetText(dateText(answerText("professionaltime")));
    const struct {
        QLineEdit *edit;
        const char *field;
    } texts[] = {{edtLocal, "local"},           {edtMajor, "major"},
                 {edtGraduateSchool, "school"}, {edtGraduateTime, "graduatetime"},
                 {edtTeacherAge, "teacherage"}, {edtEmail, "email"},
                 {edtRemark, "remark"}};
    for (const auto &t : texts)
        t.edit->setText(answerText(t.field));
    setComboText(cmbCoachClass, answerText("coachclass"));
}

// Email and remark are written to a second pair of boxes here. fillPersonFields has already put
// the same two values into the first pair, since no judge page is 0 or 10.
void TFrmStaff::fillJudgeFields() {
    const struct {
        QLineEdit *edit;
        const char *field;
    } texts[] = {{edtJudgeCardNo, "judgecardno"},
                 {edtJudgeCardDate, "judgecarddate"},
                 {edtJudgeOrg, "judgeorg"},
                 {edtHeight, "height"},
                 {edtWeight, "weight"},
                 {edtShirtSize, "shirtsize"},
                 {edtPantsSize, "pantssize"},
                 {edtShoeSize, "shoesize"},
                 {edtEmail2, "email"},
                 {edtRemark2, "remark"}};
    for (const auto &t : texts)
        t.edit->setText(answerText(t.field));
}

// Looks among the function buttons by object name, so the names in the button plan must equal
// those object names.
QPushButton *TFrmStaff::functionButton(const QString &name) const {
    for (QPushButton *b : m_functionButtons)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void TFrmStaff::placeFunctionButtons() {
    // One text for each field in the order of RightsFlagFields, empty ones included, because
    // rightsFlags gets only the texts and can tell them apart by position alone.
    QStringList flagTexts;
    for (const char *field : RightsFlagFields)
        flagTexts << answerText(field);
    ButtonContext context;
    context.functionCode = FunctionCode;
    context.userFlag = m_dm.UserFlag;
    context.userPower = m_dm.UserPower;
    context.recordKind = CurUserKind;
    context.hasSchool = !answerText("schoolname").isEmpty();
    context.flags = rightsFlags(flagTexts);
    const ButtonPlan plan = functionButtons(context);
    // The list holds the buttons of the current record only; wrapping would otherwise lay out
    // those of the previous one as well. Nothing here hides a button, so buttons shown for an
    // earlier record must be hidden before this runs.
    m_placedButtons.clear();
    for (const PlacedButton &placed : plan.placed) {
        QPushButton *b = functionButton(placed.name);
        b->move(placed.x, FunctionButtonTop);
        b->show();
        // Keeps the planned x and not the button's present position, so that each later wrap
        // starts from the same single row, whatever the last width was.
        m_placedButtons.append({b, placed.x});
    }
    // A row not on screen has no width yet: it wraps when it is shown or resized.
    if (plFuncButtons->isVisible())
        wrapFunctionButtons();
    RecordModifiable = plan.modifiable;
    btnPhotoTake->setVisible(plan.photoTake);
}

void TFrmStaff::wrapFunctionButtons() {
    // Breaks the planned row into lines. Say the margin is 10, the panel 310 wide and the buttons
    // 100 wide at x 10, 115 and 220: room is 300, the third would end at 320, so it moves to x 10
    // on the next line and shift becomes 210. A fourth at 325 then lands at 115, keeping the
    // planned gap.
    const int room = plFuncButtons->width() - FunctionButtonMargin;
    int shift = 0;
    int line = 0;
    for (const auto &[b, x] : m_placedButtons) {
        // A hidden button takes no part in the breaking, but its planned place stays as a gap,
        // since the others keep their own x.
        if (b->isHidden())
            continue;
        int left = x - shift;
        // A button already at the margin is never moved down, so one wider than the panel does not
        // leave an empty line above it.
        if (left > FunctionButtonMargin && left + b->width() > room) {
            ++line;
            shift = x - FunctionButtonMargin;
            left = FunctionButtonMargin;
        }
        b->move(left, FunctionButtonTop + line * FunctionButtonLine);
    }
    // line counts from 0, so even a row without buttons keeps the height of one line.
    setFunctionButtonLines(line + 1);
}

void TFrmStaff::setFunctionButtonLines(int lines) {
    const int height = 2 * FunctionButtonTop + lines * FunctionButtonLine - 4;
    // The outer panel stays 4 higher than the row inside it; both heights are fixed, so they must
    // change together.
    plFuncButtons->setFixedHeight(height);
    plFunc_Athlete->setFixedHeight(height + 4);
}

// The record's own second-level unit among those of its unit; the choices are refilled only
// when the unit changed.
void TFrmStaff::fillUnitDeclareChoices() {
    const JsonValue *units =
        m_dm.GetResultFieldArray(nullptr, 0, QStringLiteral("unitdeclarelist"));
    // LoadedUnit is set only after a real refill. If the answer has no array, the old choices stay
    // and the next load tries again; clearing LoadedUnit forces a refill for the same unit.
    if (CurUnit != LoadedUnit && units && units->isArray()) {
        cmbUnitDeclare->clear();
        for (int i = 0; i < units->size(); ++i)
            cmbUnitDeclare->addItem(
                TDMRequests::GetJsonArrayText(units, i, QStringLiteral("unitname")));
        LoadedUnit = CurUnit;
    }
    // Selected after the refill, because clear() drops the selection, and selected even without a
    // refill, as two people of one unit may have different second-level units.
    cmbUnitDeclare->setCurrentIndex(TDMViews::FindComboItem(cmbUnitDeclare, CurUnitDeclare));
    if (m_dm.UserPower >= 9)
        cmbUnitDeclare->setEnabled(true);
}

void TFrmStaff::fillPhotoTitles() {
    const JsonValue *titles = m_dm.GetResultFieldArray(nullptr, 0, QStringLiteral("phototitles"));
    // The titles depend on the kind of person, so they are kept until a record of another kind
    // arrives.
    if (CurUserKind != PhotoTitlesKind && titles && titles->isArray()) {
        cmbPhotoTitles->clear();
        PhotoTitleIDs.clear();
        PhotoTitleWidths.clear();
        PhotoTitleHeights.clear();
        const auto text = [titles](int row, const char *field) {
            return TDMRequests::GetJsonArrayText(titles, row, QLatin1String(field));
        };
        // The three lists run parallel to the combo box: index i in each belongs to title i. They
        // must be cleared and filled together with it.
        for (int i = 0; i < titles->size(); ++i) {
            cmbPhotoTitles->addItem(text(i, "phototitle"));
            PhotoTitleIDs << text(i, "photoid");
            PhotoTitleWidths << text(i, "width");
            PhotoTitleHeights << text(i, "height");
        }
        PhotoTitlesKind = CurUserKind;
    }
    cmbPhotoTitles->setCurrentIndex(-1);
}

void TFrmStaff::showRecordRights() {
    if (isUserAccountPage(FunctionCode)) {
        // Each rights list is requested only if its panel is shown.
        const AccountRights rights =
            accountRecordRights(CurUserKind, CurUserPower, m_dm.OrgFuncType);
        plStaffSports->setVisible(rights.sports);
        if (rights.sports)
            LoadStaffSports(CurStaffID);
        plStaffGames->setVisible(rights.games);
        if (rights.games)
            LoadStaffGames(CurStaffID);
        // No choice is preselected. An index below 0 also makes the change handlers of both boxes
        // return at once, so loading a record never sends a right to the server.
        cmbStaffGame->setCurrentIndex(-1);
        cmbStaffSports->setCurrentIndex(-1);
        const int kind = CurUserKind;
        Layout_UnitDeclare->setVisible(kind == 34 || kind == 20 || kind == 30);
    } else if (FunctionCode == 10) {
        LoadStaffSports(CurStaffID);
        plStaffSports->show();
        cmbStaffSports->setCurrentIndex(-1);
        Layout_UnitDeclare->show();
    } else {
        plStaffSports->hide();
    }
}
