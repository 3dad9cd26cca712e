// Fillers and selectors of combo boxes, combo edits and string lists.

#include "DmViews.h"
#include "RegistrationStatus.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// Empties a combo before a replacing fill; a combo edit loses its text too.
void emptyCombo(QComboBox *combo, QStringList *ids) {
    combo->clear();
    if (combo->isEditable())
        combo->setEditText(QString());
    if (ids)
        ids->clear();
}

// One item per row (an empty text when the row lacks the field), so that item i and id i stay
// with row i; nothing is selected afterwards.
int addRows(QComboBox *combo, const QString &nameField, const JsonValue *rows,
            const QString &idField, QStringList *ids) {
    const int n = rows->isArray() ? rows->size() : 0;
    QStringList names;
    for (int i = 0; i < n; ++i) {
        names << TDMViews::GetJsonArrayText(rows, i, nameField);
        if (ids)
            ids->append(idField.isEmpty() ? QString()
                                          : TDMViews::GetJsonArrayText(rows, i, idField));
    }
    combo->addItems(names);
    combo->setCurrentIndex(-1);
    return n;
}

} // namespace

QString TDMViews::GetRegistrationStatusText(int athleteType, int enrollType, int status) {
    return registrationStatusText(athleteType, enrollType, status);
}

const JsonValue *TDMViews::fillerRows(const QString &nameField, const QString &idField,
                                      const QString &sql) {
    if (nameField.isEmpty())
        return nullptr;
    const QString fields = idField.isEmpty() ? nameField : nameField + u';' + idField;
    return OpenSql(fields, sql);
}

int TDMViews::LoadListFromSql(QStringList &list, const QString &field, const QString &sql,
                              bool append) {
    if (!append)
        list.clear();
    const JsonValue *rows = fillerRows(field, {}, sql);
    if (!rows)
        return 0;
    const int n = rows->isArray() ? rows->size() : 0;
    for (int i = 0; i < n; ++i)
        list << GetJsonArrayText(rows, i, field);
    return n;
}

int TDMViews::LoadComboFromSql(QComboBox *combo, const QString &nameField, const QString &sql,
                               bool append) {
    return LoadComboAndListFromSql(combo, nameField, sql, append, {}, nullptr);
}

int TDMViews::LoadComboAndListFromSql(QComboBox *combo, const QString &nameField,
                                      const QString &sql, bool append, const QString &idField,
                                      QStringList *ids) {
    if (!append)
        emptyCombo(combo, ids);
    const JsonValue *rows = fillerRows(nameField, idField, sql);
    return rows ? addRows(combo, nameField, rows, idField, ids) : 0;
}

int TDMViews::LoadComboEditFromSql(QComboBox *comboEdit, const QString &nameField,
                                   const QString &sql, bool append) {
    return LoadComboAndListFromSql(comboEdit, nameField, sql, append, {}, nullptr);
}

int TDMViews::LoadComboEditAndListFromSql(QComboBox *comboEdit, const QString &nameField,
                                          const QString &sql, bool append, const QString &idField,
                                          QStringList *ids) {
    return LoadComboAndListFromSql(comboEdit, nameField, sql, append, idField, ids);
}

int TDMViews::LoadComboEditFromRows(QComboBox *comboEdit, const QString &nameField,
                                    const JsonValue *rows, bool append) {
    return LoadComboAndListFromRows(comboEdit, nameField, rows, append, {}, nullptr);
}

int TDMViews::LoadComboEditAndListFromRows(QComboBox *comboEdit, const QString &nameField,
                                           const JsonValue *rows, bool append,
                                           const QString &idField, QStringList *ids) {
    return LoadComboAndListFromRows(comboEdit, nameField, rows, append, idField, ids);
}

int TDMViews::LoadComboAndListFromRows(QComboBox *combo, const QString &nameField,
                                       const JsonValue *rows, bool append, const QString &idField,
                                       QStringList *ids) {
    if (!append)
        emptyCombo(combo, ids);
    if (nameField.isEmpty() || !rows)
        return 0;
    return addRows(combo, nameField, rows, idField, ids);
}

int TDMViews::FindComboItem(const QComboBox *combo, const QString &text) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text)
            return i;
    return -1;
}

int TDMViews::FindComboEditItem(const QComboBox *comboEdit, const QString &text) {
    return FindComboItem(comboEdit, text);
}

int TDMViews::SelectComboItem(QComboBox *combo, const QString &text) {
    const int index = FindComboItem(combo, text);
    combo->setCurrentIndex(index);
    return index;
}

int TDMViews::SelectComboEditItem(QComboBox *comboEdit, const QString &text) {
    return SelectComboItem(comboEdit, text);
}

int TDMViews::FindListItem(const QStringList *list, const QString &text) {
    return list ? int(list->indexOf(text)) : -1;
}

int TDMViews::SelectComboByListValue(QComboBox *combo, const QStringList *ids, const QString &id) {
    const int index = FindListItem(ids, id);
    combo->setCurrentIndex(index);
    return index;
}

int TDMViews::SelectComboEditByListValue(QComboBox *comboEdit, const QStringList *ids,
                                         const QString &id) {
    return SelectComboByListValue(comboEdit, ids, id);
}

void TDMViews::SetComboIndex(QComboBox *combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void TDMViews::SetCheckBox(QCheckBox *box, int value) {
    box->setChecked(value != 0);
}

void TDMViews::FillComboFromList(QComboBox *combo, const QStringList &list) {
    combo->clear();
    combo->addItems(list);
    combo->setCurrentIndex(-1);
}
