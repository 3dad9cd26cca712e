#pragma once
// The sports-school records of one athlete as plain values: the three entry records (sport
// level, training resume, parent) with their list and save functions, rows and request bodies,
// and the six texts of a medical record.

#include "GameResults.h"

namespace athleteform {

struct SchoolRecordKind {
    int listCode;             // RecordListCode of its list
    const char *listFunction; // path: organisation / school / athlete
    const char *saveFunction; // path: staff; JSON body
    const char *titleSuffix;  // after the athlete's name
    QStringList dataKeys;     // the row's values the list item keeps
    QStringList bodyKeys;     // the entry's values in the body's order, after orgid and athleteid
};
const SchoolRecordKind &levelRecords();
const SchoolRecordKind &resumeRecords();
const SchoolRecordKind &familyRecords();

// A list row: the server's "title" and "details", the kind's data values, button "删除".
RecordRow schoolRecordRow(const SchoolRecordKind &kind, const RowColumn &column);
// "orgid", "athleteid", the entry's values under bodyKeys, "functionpass".
JsonValue schoolRecordBody(const SchoolRecordKind &kind, const QString &orgId,
                           const QString &athleteId, const QStringList &values,
                           const QString &functionPass);

// A fitness-test or outline-exam result: the server's "title", or its type, sport and date (and
// for an outline exam the score and verdict); the keys that delete it.
RecordRow assessmentRow(bool outline, const RowColumn &column);

// The six texts of a medical record, numbered 1 to 6 in this order.
struct MedicalText {
    const char *field, *memo, *caption, *saveButton;
};
const QList<MedicalText> &medicalTexts();
// The distinct characters of the lines that GBK cannot hold (the stored texts are GBK, which
// other programs read); "" when all can be stored.
QString charactersOutsideGbk(const QStringList &lines);

} // namespace athleteform
