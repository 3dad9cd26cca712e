// The first tab: adding a school, and renaming, moving to another unit and deleting the school
// picked in the list.

#include "Uform_schoolpara.h"

#include "Datamodule.h"
#include "SchoolParaRules.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

void inform(const QString &text) {
    platform::Dialogs::instance().information(text);
}

} // namespace

// Name and type are required, the unit is not: without a choice it is sent as an empty text.
void TFrmSchoolPara::btnSave_SchoolClick(QObject *) {
    const QString name = edtSchoolName_Add->text().trimmed();
    if (name.isEmpty())
        return inform(QStringLiteral("请输入体校名称！"));
    if (cmbSchoolType->currentIndex() < 0)
        return inform(QStringLiteral("请选择体校类别！"));
    const QString unit = cmbUnit_Add->currentIndex() >= 0 ? cmbUnit_Add->currentText() : QString();
    QStringList fields = sessionFields();
    // The call takes its fields by position: the session fields first, then name, type and unit.
    fields << name << cmbSchoolType->currentText() << unit;
    if (!callSchool(QStringLiteral("APP_School_Add_School"), fields))
        return;
    // The new row is built from row 0 of the answer and not from the inputs, because the school's
    // id is known only from there.
    const auto field = [this](const char *key) {
        return m_dm.GetResultText(nullptr, 0, QString::fromLatin1(key));
    };
    addSchoolItem(field("schoolname") + u'(' + field("schoolid") + u')',
                  schoolpara::schoolItemDetail(field("school_type"), field("unit")),
                  field("schoolid"), field("schoolname"), field("unit"));
    refilter(ListSchools);
}

// The three stored values are what ListSchoolsItemClick, editedSchoolItem and restoreSchoolEdit
// read back, so the keys must stay the same in all of them.
void TFrmSchoolPara::addSchoolItem(const QString &text, const QString &detail, const QString &id,
                                   const QString &name, const QString &unit) {
    TTwoLineListItem *item = ListSchools->AddRow(text, detail);
    item->SetDataValue(QStringLiteral("schoolid"), id);
    item->SetDataValue(QStringLiteral("schoolname"), name);
    item->SetDataValue(QStringLiteral("unit"), unit);
    item->SetButtonText(QStringLiteral("修改"));
}

// Makes the clicked school the one being edited: EditSchoolID names it for the later rename, unit
// change and delete, which do not look at the list's current row.
void TFrmSchoolPara::ListSchoolsItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    ListSchools->setCurrentItem(item);
    EditSchoolID = item->DataValue(QStringLiteral("schoolid"));
    edtSchoolName->setText(item->DataValue(QStringLiteral("schoolname")));
    TDM::SelectComboItem(cmbUnit, item->DataValue(QStringLiteral("unit")));
    // Filling the panel is no edit. Until the user enters a field, leaving the name or a change of
    // unit writes nothing.
    SchoolEditEntered = false;
    plEditSchool->setEnabled(true);
}

// Searches by id at each use instead of keeping a pointer to the row, which could outlive it.
// Gives null when no row has the id, and the callers that touch the row test for that.
TTwoLineListItem *TFrmSchoolPara::editedSchoolItem() const {
    for (int i = 0; i < ListSchools->count(); ++i)
        if (ListSchools->Row(i)->DataValue(QStringLiteral("schoolid")) == EditSchoolID)
            return ListSchools->Row(i);
    return nullptr;
}

// After a failed change the panel shows again what the server keeps.
void TFrmSchoolPara::restoreSchoolEdit() {
    // The row can serve as the source because its data is changed only after a statement has
    // succeeded.
    if (const TTwoLineListItem *item = editedSchoolItem()) {
        edtSchoolName->setText(item->DataValue(QStringLiteral("schoolname")));
        TDM::SelectComboItem(cmbUnit, item->DataValue(QStringLiteral("unit")));
    }
}

// Each visit to the field starts unchanged, so merely passing through it asks nothing on exit.
void TFrmSchoolPara::edtSchoolNameEnter(QObject *) {
    SchoolEditEntered = true;
    SchoolNameChanged = false;
}

void TFrmSchoolPara::edtSchoolNameChange(QObject *) {
    SchoolNameChanged = true;
}

void TFrmSchoolPara::edtSchoolNameExit(QObject *) {
    const QString name = edtSchoolName->text().trimmed();
    // A blank name, an untouched field or no picked school ends here without a message.
    if (name.isEmpty() || !SchoolEditEntered || !SchoolNameChanged || EditSchoolID.isEmpty())
        return;
    // The flags are cleared before the question opens, so another exit event while the dialog has
    // the focus does not ask a second time.
    SchoolEditEntered = SchoolNameChanged = false;
    if (!confirmed(QStringLiteral("继续操作将修改学校名称！\r\r请谨慎操作！\r\r是否继续操作？")))
        return;
    if (m_dm.ExecSql(schoolpara::renameSchoolSql(name, EditSchoolID, m_dm.OrgID)) < 0) {
        showError();
        return restoreSchoolEdit();
    }
    // Only the row is brought up to date, without reloading the list. Its text keeps the form used
    // when a school is added, such as name(12) for id 12.
    if (TTwoLineListItem *item = editedSchoolItem()) {
        item->SetDataValue(QStringLiteral("schoolname"), name);
        item->setText(name + u'(' + EditSchoolID + u')');
    }
}

void TFrmSchoolPara::cmbUnitEnter(QObject *) {
    SchoolEditEntered = true;
}

void TFrmSchoolPara::cmbUnitChange(QObject *) {
    // The flag tells a choice made by the user from one set by code, and an index of -1 means the
    // box was merely cleared.
    if (cmbUnit->currentIndex() < 0 || !SchoolEditEntered)
        return;
    // Cleared at once, so that one entry into the box leads to at most one question, and putting
    // the old unit back after a failure is not taken for a new choice.
    SchoolEditEntered = false;
    if (!confirmed(
            QStringLiteral("继续操作将修改学校所属注册单位！\r\r请谨慎操作！\r\r是否继续操作？")))
        return;
    const QString unit = cmbUnit->currentText();
    if (m_dm.ExecSql(schoolpara::schoolUnitSql(unit, EditSchoolID, m_dm.OrgID)) < 0) {
        showError();
        return restoreSchoolEdit();
    }
    if (TTwoLineListItem *item = editedSchoolItem()) {
        item->SetDataValue(QStringLiteral("unit"), unit);
        item->SetDetail(schoolpara::withUnit(item->Detail(), unit));
    }
}

void TFrmSchoolPara::btnDeleteSchoolClick(QObject *) {
    if (EditSchoolID.isEmpty())
        return;
    // The athletes are counted before the user is asked. A count above 0 forbids the delete; a
    // missing answer is treated as an error and not as 0.
    const JsonValue *counted = m_dm.OpenSql(QStringLiteral("Counts"),
                                            schoolpara::athleteCountSql(m_dm.OrgID, EditSchoolID));
    if (!counted)
        return showError(); // without the count the school may still have athletes
    if (TDM::GetJsonArrayInt(counted, 0, QStringLiteral("Counts")) > 0)
        return inform(QStringLiteral("该体校已有运动员资料，不能删除"));
    if (!confirmed(QStringLiteral(
            "继续操作将删除该体校记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？")))
        return;
    if (m_dm.ExecSql(schoolpara::deleteSchoolSql(EditSchoolID, m_dm.OrgID)) < 0)
        return showError();
    // Has to run before EditSchoolID is cleared, since the row is found by that id. Deleting a
    // null pointer does nothing, so a row already gone is no problem.
    delete editedSchoolItem();
    ListSchools->setCurrentItem(nullptr); // no other school looks picked
    // With the id empty, a later exit from the name or click on delete returns at once, and the
    // index of -1 set below is ignored by cmbUnitChange.
    EditSchoolID.clear();
    edtSchoolName->clear();
    cmbUnit->setCurrentIndex(-1);
    plEditSchool->setEnabled(false);
}
