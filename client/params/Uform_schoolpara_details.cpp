// The school details of the sixth tab: read (or created) when the tab is shown, and written
// field by field when the user leaves a field after changing it. There is no save button.

#include "Uform_schoolpara.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "FreshInputs.h"
#include "SchoolParaRules.h"
#include "platform/Dialogs.h"
#include "shared/SqlText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

void TFrmSchoolPara::loadDetails() {
    DetailsEntered = DetailsChanged = false;
    m_detailsPending.clear();
    const QString name = cmbSchools->currentText();
    const QString fields = schoolpara::detailsFieldList();
    const QString select = schoolpara::detailsSelectSql(CurSchoolID);
    const JsonValue *rows = m_dm.OpenSql(fields, select);
    if (rows && rows->isArray() && rows->size() == 0)
        rows = m_dm.ExecSql(schoolpara::detailsInsertSql(CurSchoolID, name)) < 0
                   ? nullptr
                   : m_dm.OpenSql(fields, select);
    // Details that cannot be read, or another school's, are not shown to be typed over: a change
    // would go to no row, over what the row holds, or with the other school's facts.
    if (const QString why =
            kit::rowsFailure(m_dm, rows, {{QStringLiteral("SchoolID"), CurSchoolID}});
        !why.isEmpty())
        return DetailsRecord.Drop(why);
    clearDetails();
    edtSchoolName_Details->setText(name);
    DetailsRecord.Open();
    fillDetails(rows);
    DetailsRead = true;
}

void TFrmSchoolPara::fillDetails(const JsonValue *rows) {
    for (const schoolpara::DetailText &text : schoolpara::detailTexts())
        Panel45->findChild<QLineEdit *>(QLatin1StringView(text.control))
            ->setText(TDM::GetJsonArrayText(rows, 0, QString::fromLatin1(text.column)));
    for (const schoolpara::DetailFlag &flag : schoolpara::detailFlags())
        Panel45->findChild<QCheckBox *>(QLatin1StringView(flag.control))
            ->setChecked(schoolpara::flagSet(
                TDM::GetJsonArrayText(rows, 0, QString::fromLatin1(flag.column))));
}

// Another school's facts never stay on show under this school's name.
void TFrmSchoolPara::clearDetails() {
    DetailsRead = false;
    pagekit::emptyInputs({Panel45});
    Panel45->setEnabled(false);
}

void TFrmSchoolPara::edtSchool_AddressEnter(QObject *sender) {
    DetailsEntered = true;
    DetailsChanged = m_detailsPending.contains(sender); // a failed write is tried again
}

void TFrmSchoolPara::edtSchool_AddressChangeTracking(QObject *) {
    if (DetailsEntered)
        DetailsChanged = true;
}

void TFrmSchoolPara::chkBase_ZJEnter(QObject *sender) {
    edtSchool_AddressEnter(sender);
}

void TFrmSchoolPara::chkBase_ZJChange(QObject *sender) {
    edtSchool_AddressChangeTracking(sender);
}

void TFrmSchoolPara::detailTextExit(QLineEdit *box) {
    // A date typed wrong is told by its box and kept there; the change waits for the mended one.
    if (DetailsChanged && views::dateRefusalOf(box).isEmpty())
        writeDetail(box, sqlText(box->text().trimmed()));
}

void TFrmSchoolPara::detailFlagExit(QCheckBox *box) {
    if (DetailsChanged)
        writeDetail(box, box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFrmSchoolPara::writeDetail(QWidget *control, const QString &value) {
    DetailsChanged = false;
    // Still in the box after Return: further typing counts as a new change.
    DetailsEntered = control->hasFocus();
    if (!schoolChosen() || !DetailsRead)
        return;
    const QString sql = schoolpara::detailsUpdateSql(
        schoolpara::detailColumn(control->objectName()), value, CurSchoolID);
    if (m_dm.ExecSql(sql) >= 0) {
        m_detailsPending.remove(control);
        return;
    }
    m_detailsPending.insert(control);
    DetailsEntered = false;
    showError();
}

void TFrmSchoolPara::edtSchool_AddressExit(QObject *) {
    detailTextExit(edtSchool_Address);
}

void TFrmSchoolPara::edtSchool_PostCodeExit(QObject *) {
    detailTextExit(edtSchool_PostCode);
}

void TFrmSchoolPara::edtSchool_TeleExit(QObject *) {
    detailTextExit(edtSchool_Tele);
}

void TFrmSchoolPara::edtSchool_OrgExit(QObject *) {
    detailTextExit(edtSchool_Org);
}

void TFrmSchoolPara::edtSchool_DateExit(QObject *) {
    detailTextExit(edtSchool_Date);
}

void TFrmSchoolPara::edtSchool_ScaleExit(QObject *) {
    detailTextExit(edtSchool_Scale);
}

void TFrmSchoolPara::edtSchool_AreaExit(QObject *) {
    detailTextExit(edtSchool_Area);
}

void TFrmSchoolPara::edtSchool_BuildingExit(QObject *) {
    detailTextExit(edtSchool_Building);
}

void TFrmSchoolPara::edtSchool_TeachersExit(QObject *) {
    detailTextExit(edtSchool_Teachers);
}

void TFrmSchoolPara::chkBase_ZJExit(QObject *) {
    detailFlagExit(chkBase_ZJ);
}

void TFrmSchoolPara::chkBase_ZXExit(QObject *) {
    detailFlagExit(chkBase_ZX);
}

void TFrmSchoolPara::chkBase_SJExit(QObject *) {
    detailFlagExit(chkBase_SJ);
}
