// A registration-year page: loading the newest year in use, adding, deleting and initialising a
// year, and the setters of its dates and of the athletes' cut-off birth year.

#include "Uform_para_regyears.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "NullableDateEdit.h"
#include "ParaShellRules.h"
#include "RegistrationCalls.h"
#include "TwoLineList.h"
#include "Uform_para.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

QString TEnrollYearPage::noYearText() {
    return QStringLiteral("当前没有注册年度，请先添加注册年度！");
}

// Put together anew on each call, so it carries the function password that the data module holds
// at that moment.
RegRequests::Session TEnrollYearPage::session() const {
    return {m_dm.OrgID, m_dm.UserID, m_dm.StaffID, m_dm.FunctionPass};
}

// The refresh has to come first, since session() reads the password as it stands when called.
RegRequests::Session TEnrollYearPage::freshSession() {
    m_dm.RefreshFunctionPass();
    return session();
}

// The year shown on the page, which the delete, initialise and field requests act on; the year
// being typed for an addition is in edtEnrollYear_New.
QString TEnrollYearPage::year() const {
    return edtEnrollYear->text().trimmed();
}

void TEnrollYearPage::tell(const QString &text) {
    platform::Dialogs::instance().information(text);
}

void TEnrollYearPage::tellLastError() {
    tell(m_dm.GetLastErrorText());
}

// Returns the reason of a failed read, or "" when the read worked, even if it brought no year. A
// quiet call leaves the telling to the caller.
QString TEnrollYearPage::LoadEnrollYear(bool quiet) {
    const YearRules::KindTexts &k = YearRules::Of(m_kind);
    const JsonValue *rows =
        m_dm.OpenSql(QLatin1String(k.fields), YearRules::NewestYearSql(m_kind, m_dm.OrgID));
    const bool hasRow = rows && rows->isArray() && rows->size() > 0;
    // A failed read shows no year, as a page without one does, but says so: the year may exist.
    const QString failure = kit::listFailure(m_dm, rows);
    // The flag belongs to the form, not to this page, and must cover every change to the boxes
    // below so that none counts as an edit.
    m_form.Loading = true;
    if (hasRow)
        showRow(rows);
    else
        ClearYear();
    // -1 stands for no year at all, which keeps it apart from a year whose flag is 0.
    const int initFlag = hasRow ? TDM::GetJsonArrayInt(rows, 0, QStringLiteral("InitFlag")) : -1;
    showState(YearRules::StateOf(m_kind, hasRow, initFlag, m_dm.OrgFuncType));
    // The typed year is cleared only when a year could be shown, so it survives a failed read.
    if (hasRow)
        edtEnrollYear_New->clear();
    m_form.Loading = false;
    // Runs after Loading has been reset, and only for athletes with a year.
    if (hasRow && m_kind == Kind::Athlete)
        loadSportChoices();
    if (!failure.isEmpty() && !quiet)
        tell(failure);
    return failure;
}

// The boxes tested for null do not exist on every kind of page.
void TEnrollYearPage::ClearYear() {
    edtEnrollYear->clear();
    for (TNullableDateEdit *date : std::as_const(Dates))
        date->SetText(QString());
    if (edtMinBirthYear)
        edtMinBirthYear->clear();
    if (edtSportEndDate)
        edtSportEndDate->SetText(QString());
    // The supplementary sports belonged to the year that is gone.
    if (cmbEnrollSports)
        cmbEnrollSports->clear();
    if (ListSports)
        ListSports->clear();
}

void TEnrollYearPage::showRow(const JsonValue *rows) {
    // The date controls' Hints name field and title: the row's field is the first part.
    const auto field = [rows](const QString &hint) {
        return TDM::GetJsonArrayText(rows, 0, HintFieldBinding(hint).name);
    };
    const QString year = field(QStringLiteral("EnrollYear"));
    edtEnrollYear->setText(year);
    const bool gun = m_kind == Kind::Athlete && m_dm.OrgFuncType == ParaShell::GunFuncType;
    // Gun organisations keep the year with its declaration and approval periods only.
    for (int i = 0; i < Dates.size(); ++i) {
        // Only the first four dates, indexes 0 to 3, are filled for a gun organisation; from index
        // 4 on they are emptied, so that nothing of an earlier display remains.
        if (gun && i >= 4)
            Dates[i]->SetText(QString());
        else if (!FieldFill::keepsTyped(Dates[i], year)) // the year shown again: kept to mend
            FieldFill::date(Dates[i], field);
    }
    if (edtMinBirthYear && !gun)
        edtMinBirthYear->setText(field(QStringLiteral("EndBirthYear")));
}

// The flag is kept because btnEnrollYear_DeleteClick tests it again later.
void TEnrollYearPage::showState(const YearRules::PageState &state) {
    m_initFlag = state.initFlag;
    btnEnrollYear_Delete->setVisible(state.deleteShown);
    btnEnrollYear_Init->setVisible(state.initShown);
    if (plEnrollYear_Info2)
        plEnrollYear_Info2->setVisible(state.secondPanelShown);
}

void TEnrollYearPage::btnEnrollYear_AddClick() {
    const QString newYear = edtEnrollYear_New->text().trimmed();
    if (newYear.isEmpty())
        return;
    if (newYear.size() != 4) {
        tell(QStringLiteral("请输入4位数字的年度！"));
        return;
    }
    // The kind is part of the key, so 2025 for athletes and 2025 for coaches count as two
    // different additions.
    const QList<kit::AddedRecord> added{
        {QStringLiteral("注册年度"), QString::number(int(m_kind)), newYear}};
    if (!m_form.TakenAdds.MayAdd(added))
        return;
    if (!RegRequests::Send(m_dm,
                           RegRequests::EnrollYear(freshSession(), m_kind,
                                                   RegRequests::YearOperation::Add, newYear))) {
        tellLastError();
        return;
    }
    // Read quietly, because the server has already accepted the year: a failure here concerns the
    // display, not the addition. It goes to TakenAdds along with the record, and success is told
    // only when the page could be read.
    const QString unread = LoadEnrollYear(true);
    if (unread.isEmpty())
        tell(QString::fromUtf8(YearRules::Of(m_kind).added));
    m_form.TakenAdds.Taken(added, unread);
}

// Only a flag of 0 lets the deletion go on to its question.
void TEnrollYearPage::btnEnrollYear_DeleteClick() {
    if (m_initFlag != 0)
        return;
    if (m_dm.ConfirmYesNo(QString::fromUtf8(YearRules::Of(m_kind).deleteQuestion)) !=
        platform::Dialogs::Yes)
        return;
    if (!RegRequests::Send(m_dm,
                           RegRequests::EnrollYear(freshSession(), m_kind,
                                                   RegRequests::YearOperation::Delete, year())))
        tellLastError();
    // Read again after a refusal as well as after success, so the page shows the newest year that
    // the server still has, or none.
    LoadEnrollYear();
}

void TEnrollYearPage::btnEnrollYear_InitClick() {
    if (m_dm.ConfirmYesNo(QString::fromUtf8(YearRules::Of(m_kind).initQuestion)) !=
        platform::Dialogs::Yes)
        return;
    // The initialisation sends the function password as last read.
    if (!RegRequests::Send(m_dm, RegRequests::EnrollYear(session(), m_kind,
                                                         RegRequests::YearOperation::Initialise,
                                                         year()))) {
        tellLastError();
        return;
    }
    // The page is not read again here, so the two buttons are hidden by hand; after a refusal they
    // stay.
    btnEnrollYear_Init->hide();
    btnEnrollYear_Delete->hide();
    tell(QString::fromUtf8(YearRules::Of(m_kind).initialised));
}

// One handler serves several date controls; the sender tells which of them is to be committed.
void TEnrollYearPage::edtDeclare_StartClosePicker(QWidget *sender) {
    m_setters->Commit(sender);
}

void TEnrollYearPage::edtMinBirthYearExit() {
    m_setters->Commit(edtMinBirthYear);
}

// On false the user has already been told why, so a caller need not tell it again.
bool TEnrollYearPage::sendField(const RegRequests::YearOperation operation, const THintField &field,
                                const QString &value) {
    // A field is stored under a year, so without one nothing is sent and the password is not
    // refreshed.
    if (year().isEmpty()) {
        tell(noYearText());
        return false;
    }
    if (!RegRequests::Send(m_dm, RegRequests::EnrollYear(freshSession(), m_kind, operation, year(),
                                                         {field.name, field.title, value}))) {
        tellLastError();
        return false;
    }
    return true;
}
