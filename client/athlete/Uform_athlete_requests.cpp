// Business requests of the shown athlete: the sixteen openers that prepare the request panel,
// submitting and withdrawing, the score type of a double-scoring request and the two direct
// moves to and from the provincial sports school.
#include "Uform_athlete.h"

#include "AthleteEditRules.h"
#include "AthleteRequestForms.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace athleteform;

namespace {

// The same three boxes serve every request type, so each property is set in both directions; one
// set only when needed would carry over to the next request.
void prepareField(QLabel *label, QLineEdit *edit, const RequestField &f, const QString &value) {
    const bool shown = f.source != RequestSource::Hidden;
    label->setVisible(shown);
    edit->setVisible(shown);
    label->setText(f.caption ? QString::fromUtf8(f.caption) : QString());
    edit->setPlaceholderText(f.hint ? QString::fromUtf8(f.hint) : QString());
    edit->setAccessibleName(label->text());
    // setValidator() does not delete the validator it replaces, so the old one is deleted here.
    // With the Any filter the box then has none.
    delete edit->validator();
    // Both patterns also accept an empty box. Digits lets "2024" through, the other filter
    // "2024-05" as well. The new validator is a child of the box.
    if (f.filter != InputFilter::Any)
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(f.filter == InputFilter::Digits ? QStringLiteral("[0-9]*")
                                                               : QStringLiteral("[0-9-]*")),
            edit));
    // 32767 is Qt's own default length and lifts an earlier request's limit. This comes before
    // setText(), since a shorter limit left over would cut the new value.
    edit->setMaxLength(f.maxLength > 0 ? f.maxLength : 32767);
    // Lifts the lock that cmbEnrollRequestTypeChange() puts on the box for a fixed ratio.
    edit->setReadOnly(false);
    edit->setEnabled(f.source == RequestSource::Typed); // the athlete's values are read-only
    edit->setText(value);
    // The rule takes its name from the label, so the caption must be set first. A box that is not
    // a date gets an empty rule in place of its previous one.
    views::holdDate(edit, f.date == RequestDate::None
                              ? kit::DateRule{}
                              : kit::DateRule{label->text(), f.date == RequestDate::Day
                                                                 ? kit::DateKind::Day
                                                                 : kit::DateKind::Month});
}

} // namespace

// An unknown type returns before anything on the panel or the pending type is changed.
void TFrmAthlete::OpenBusinessRequest(int type) {
    const BusinessOpener *o = businessOpener(type);
    if (!o)
        return;
    lbRequestTitle3->setText(QString::fromUtf8(o->title));
    // Kept for btnRequestApplyingClick(), which builds the value by this type; the panel itself
    // does not hold it.
    PendingRequestType = type;
    RequestAthlete a{CurSport,       CurUnit,    CurTrainingPlace, CurIDNumber,  CurCardNo,
                     CurSchoolGrade, CurOldUnit, CurCoachEnroll,   CurScoreUnit, CurNonLocal};
    prepareField(lbOld, edtOld, o->first, sourceText(o->first.source, a));
    prepareField(lbNew, edtNew, o->second, sourceText(o->second.source, a));
    prepareField(lbYear, edtYear, o->third, sourceText(o->third.source, a));
    // Called for each request, with null when the second and third boxes do not form a period, so
    // that an earlier pairing does not stay.
    views::holdPeriod(edtNew, o->datePeriod ? edtYear : nullptr);
    lbEnrollRequestType->setVisible(type == 7);
    cmbEnrollRequestType->setVisible(type == 7);
    // Clears the score type of the previous request. Should the change handler be reached, it
    // ignores an index below zero.
    cmbEnrollRequestType->setCurrentIndex(-1);
    btnRequestApplying->show();
    plApproveButtons2->hide();
    plRequest2->show();
    plRequestInfo2->setEnabled(true);
    const std::pair<RequestFocus, QLineEdit *> focus[] = {
        {RequestFocus::Old, edtOld}, {RequestFocus::New, edtNew}, {RequestFocus::Year, edtYear}};
    // Focus is given last, after the panel is shown and enabled, because a disabled box cannot
    // take it. A focus value outside the table leaves the focus where it is.
    for (const auto &[where, edit] : focus)
        if (where == o->focus)
            edit->setFocus();
}

// Every request of the athlete goes through here, submitted or withdrawn. It returns true only
// after the server accepted it and the athlete was shown again with the new state.
bool TFrmAthlete::sendAthleteRequest(const QString &functype, const QString &type,
                                     const QString &value) {
    // The pass is part of the body, so it has to be refreshed before the body is built.
    m_dm.RefreshFunctionPass();
    const JsonValue body =
        AthleteRequestBody({m_dm.OrgID, m_dm.FunctionPass}, CurAthleteID, functype, type, value);
    if (!m_dm.CallAppPost(QStringLiteral("APP_Athlete_Request_Func"),
                          staffPathParameter(m_dm.StaffID), &body)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return false;
    }
    ShowAthleteInfo(CurAthleteID);
    return true;
}

void TFrmAthlete::btnRequestApplyingClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    // The dates are checked before any text is read, so a refused date never reaches the request
    // value.
    if (views::datesRefused({edtOld, edtNew, edtYear}))
        return;
    RequestInputs in;
    in.oldText = edtOld->text();
    in.newText = edtNew->text();
    in.yearText = edtYear->text();
    // Tells the rules whether the third box takes part in this request. isHidden() reads the box's
    // own flag, whatever the state of the panel around it.
    in.yearVisible = !edtYear->isHidden();
    // Without a choice scoreType stays empty, and requestValue() decides whether that is refused.
    if (cmbEnrollRequestType->currentIndex() >= 0)
        in.scoreType = cmbEnrollRequestType->currentText();
    in.nonLocalKind = CurNonLocal;
    const RequestValue value = requestValue(PendingRequestType, in);
    if (!value.refusal.isEmpty()) {
        platform::Dialogs::instance().information(value.refusal);
        return;
    }
    sendAthleteRequest(QStringLiteral("1"), QString::number(PendingRequestType), value.value);
}

void TFrmAthlete::btnRequestUndoClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    if (m_dm.ConfirmYesNo(QStringLiteral("是否撤销该运动员尚未审核的业务申请？")) !=
        platform::Dialogs::Yes)
        return;
    // Function type "9" withdraws where "1" submits. It carries no request type and no value.
    sendAthleteRequest(QStringLiteral("9"), QString(), QString());
}

// Submits directly, without the request panel. The empty-ID test comes first, so no question is
// asked when no athlete is shown.
void TFrmAthlete::mChangeUnitClick(QObject *) {
    if (CurAthleteID.isEmpty() ||
        m_dm.ConfirmYesNo(QStringLiteral(
            "继续操作将该运动员的注册单位更改为省体校！\r\r更改后该运动员的所有操作权限均转移到"
            "省体校！\r\r请谨慎操作！\r\r是否继续更改？")) != platform::Dialogs::Yes)
        return;
    sendAthleteRequest(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("省体校"));
}

void TFrmAthlete::mChangeOldUnitClick(QObject *) {
    if (CurAthleteID.isEmpty() ||
        m_dm.ConfirmYesNo(QStringLiteral(
            "继续操作将该运动员从省体校转回原单位！\r\r更改后该运动员的所有操作权限均转移到原"
            "单位！\r\r请谨慎操作！\r\r是否继续更改？")) != platform::Dialogs::Yes)
        return;
    // The same request type as the move to the provincial school; only the value differs, here the
    // athlete's former unit.
    sendAthleteRequest(QStringLiteral("1"), QStringLiteral("2"), CurOldUnit);
}

// Arms the change handler once the user has entered the box; before that a change of the score
// type does not touch the ratio box.
void TFrmAthlete::cmbEnrollRequestTypeEnter(QObject *) {
    ScoreTypeArmed = true;
}

void TFrmAthlete::cmbEnrollRequestTypeChange(QObject *) {
    const int index = cmbEnrollRequestType->currentIndex();
    if (!ScoreTypeArmed || index < 0)
        return;
    const QString ratio = ScoreTypeRatios.value(index);
    // A ratio such as "50" is written into the box and locked. An empty ratio or "0" clears the
    // box and leaves it open for typing.
    const bool fixed = !ratio.isEmpty() && ratio != QLatin1String("0");
    edtNew->setText(fixed ? ratio : QString());
    edtNew->setReadOnly(fixed);
}

// For this request type a double click fills in the tick mark, but only into an empty box, so text
// already there is kept.
void TFrmAthlete::edtOldDblClick(QObject *) {
    if (PendingRequestType == 6 && edtOld->text().isEmpty())
        edtOld->setText(QStringLiteral("√"));
}

void TFrmAthlete::btnRequestClick(QObject *) {
    popupMenu(pmRequest_Enroll, btnRequest, 40, 20);
}

void TFrmAthlete::btnDeclareNoIDCardClick(QObject *) {
    OpenBusinessRequest(4);
}

void TFrmAthlete::btnToRecordClick(QObject *) {} // offered by nothing yet; hidden with the detail

void TFrmAthlete::connectRequestHandlers() {
    // The menu items carry their request type as a property, so one loop binds them all. Items
    // without it, such as separators, are skipped. The menu must be filled before this runs.
    for (QAction *item : pmRequest_Enroll->actions()) {
        const QVariant type = item->property("requestType");
        if (type.isValid())
            connect(item, &QAction::triggered, this,
                    [this, type] { OpenBusinessRequest(type.toInt()); });
    }
    connect(mChangeUnit, &QAction::triggered, this, [this] { mChangeUnitClick(mChangeUnit); });
    connect(mChangeOldUnit, &QAction::triggered, this,
            [this] { mChangeOldUnitClick(mChangeOldUnit); });
    views::onUserClick(btnRequestApplying, this,
                       [this] { btnRequestApplyingClick(btnRequestApplying); });
    bind::onFocusIn(cmbEnrollRequestType,
                    [this] { cmbEnrollRequestTypeEnter(cmbEnrollRequestType); });
    // A press on a box that already has the focus raises no focus event, so the mouse press arms
    // the handler as well.
    bind::onEvent(cmbEnrollRequestType, QEvent::MouseButtonPress,
                  [this] { cmbEnrollRequestTypeEnter(cmbEnrollRequestType); });
    views::onUserPick(cmbEnrollRequestType, this,
                      [this](int) { cmbEnrollRequestTypeChange(cmbEnrollRequestType); });
    bind::onDoubleClick(edtOld, [this] { edtOldDblClick(edtOld); });
    // The items of this menu use the same property, but their numbers go to OpenSchoolRequest()
    // and not to OpenBusinessRequest().
    for (QAction *item : pmRequest->actions()) {
        const QVariant type = item->property("requestType");
        if (type.isValid())
            connect(item, &QAction::triggered, this,
                    [this, type] { OpenSchoolRequest(type.toInt()); });
    }
    connect(pmRequest, &QMenu::aboutToShow, this, [this] { pmRequestPopup(pmRequest); });
    connectCoachHandlers();
}
