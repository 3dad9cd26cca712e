#pragma once
// The record save of the entry tab as plain rules: the fields' states are taken once into a
// snapshot, and the checks and the two request bodies (registration, modification) are built
// from it, so that tests write the snapshot and read the body without widgets.

#include "shared/JsonValue.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace athleteform {

// One entry control as the save reads it.
struct FieldState {
    QString text;         // the edit's text, or the combo's edit text
    bool enabled = true;  // a disabled control is one whose value the modification does not send
    bool visible = true;  // hidden likewise, except for name and identity number
    int selected = -1;    // combos: the selected item, -1 for none
    QString selectedText; // combos: that item's text

    bool counts() const { return enabled && visible; }
};

// Every control of the record by its name; a name missing from the map reads as an empty,
// enabled and visible field.
struct RecordSnapshot {
    QMap<QString, FieldState> fields;
    int pageAthleteType = 0;
    int gameId = 0;
    int systemKind = 1;
    QString athleteId;
    QStringList classIds; // parallel to the items of cmbClassID

    FieldState field(const QString &name) const { return fields.value(name); }
    QString trimmed(const QString &name) const { return field(name).text.trimmed(); }
};

// The first failing check of the save, or "" when it may go on.
QString saveCheckMessage(const RecordSnapshot &record);
// "APP_Athlete_Registration": keys in the order the server reads them.
JsonValue registrationBody(const RecordSnapshot &record, const QString &orgId);
// "APP_Athlete_Modify": "__" for every field that does not count, "-99" for a class that does not.
JsonValue modificationBody(const RecordSnapshot &record, const QString &orgId);
// The path parameter of the saves and of every "APP_" write of the form: a blank for no staff id.
QString staffPathParameter(const QString &staffId);

// The control that Enter in `field` moves the focus to; "" for none.
QString enterTarget(const QString &field, bool nationEnrollVisible);
// The fields that Enter walks from, in the chain's order.
QStringList enterChainFields();

// Controls whose every change marks the record changed (one shared change handler).
const QStringList &trackedEdits();
// Combos whose closed drop-down marks the record changed; unit and sport count only with an item.
const QStringList &trackedCombos();

} // namespace athleteform
