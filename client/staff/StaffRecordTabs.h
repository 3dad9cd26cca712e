#pragma once
// The personal record tabs of a coach or judge (coaching resume, officiating record, training,
// research): each tab's fields, checks, request keys and list texts held as data, the request
// bodies, the list items and titles, and the record menu. Pure: no widget, no request sent.

#include "DateTexts.h"
#include "StaffListQuery.h"
#include "StaffRequests.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace staffpage {

enum class RecordTabKind { Resume, Judge, Training, Research };

enum class FieldKind {
    Date,        // "yyyy-mm-dd" or empty
    Text,        // a free text box
    Choice,      // one of fixed (or loaded) items; no choice counts as missing
    TypedChoice, // free text or a listed item
};

struct RecordField {
    RecordField(QString fieldKey, QString controlName, QString fieldCaption,
                FieldKind fieldKind = FieldKind::Text, QStringList choices = {},
                QString answerKey = {}, QString emptyPrompt = {})
        : key(std::move(fieldKey)), control(std::move(controlName)),
          caption(std::move(fieldCaption)), kind(fieldKind), items(std::move(choices)),
          rowKey(std::move(answerKey)), prompt(std::move(emptyPrompt)) {}

    QString key;     // key of the save request (and of the answer row unless rowKey says)
    QString control; // the control's name
    QString caption;
    FieldKind kind = FieldKind::Text;
    QStringList items; // fixed items of a choice, in order
    QString rowKey;    // key of the answer row when it differs
    QString prompt;    // grey text of an empty box
    bool wide = false; // takes a whole row of the entry: its texts run long
    QString rowField() const { return rowKey.isEmpty() ? key : rowKey; }
};

struct FieldCheck {
    QString key, message;
};

struct RecordTabSpec {
    RecordTabKind kind = RecordTabKind::Resume;
    QString suffix; // of the tab's control names: "Resume", "Training", ...
    QString listTitle, newTitle, deleteTitle;
    QString idKey;                    // the record id in a row: "resumeid", ...
    QList<RecordField> fields;        // in the order the entry panel shows them
    QStringList requestKeys;          // the save request's value keys, in order
    bool sendsRecordId = false;       // the save request ends its values with "id"
    bool deleteInPersonOrder = false; // the delete request starts like a list request
    QList<FieldCheck> checks;         // tested at saving, in order
    // The keys of the date fields whose period runs from the first to the second; none empty.
    std::pair<QString, QString> period;
    QStringList dataKeys;  // the row values a list item keeps, after "staffid"
    QString heading;       // " 执教简历 资料" and so on
    QString loadedHeading; // before " 共有：" count " 条"
    QString failedHeading; // followed by " 暂无记录"
    int photoType = 0;     // 0: the tab's records carry no picture
    QString deleteQuestion;

    const RecordField *field(const QString &key) const;
    // The rule of a date field: its caption, and its check's text where it must be filled.
    kit::DateRule dateRule(const RecordField &field) const;
};

// What a tab's Save waits for while it is off: the captions of the fields its save asks for
// (its checks, in their order) that `given` finds not filled yet.
QStringList fieldsSaveWaitsFor(const RecordTabSpec &tab,
                               const std::function<bool(const QString &key)> &given);

const RecordTabSpec &resumeTab();
const RecordTabSpec &judgeTab();
const RecordTabSpec &trainingTab();
const RecordTabSpec &researchTab();
// All four, in the order above; tests walk them.
QList<const RecordTabSpec *> recordTabs();

JsonValue recordListBody(const RecordTabSpec &tab, const Session &session, const QString &staffId);
// `values` in the order of tab.requestKeys; the record id follows where the tab sends it.
JsonValue recordNewBody(const RecordTabSpec &tab, const Session &session, const QString &staffId,
                        const Keys &values, const QString &recordId);
JsonValue recordDeleteBody(const RecordTabSpec &tab, const Session &session, const QString &staffId,
                           const QString &recordId);
JsonValue recordPictureDeleteBody(const Session &session, const QString &staffId, int photoType,
                                  const QString &recordId);
// The upload path parameters of a record's picture: org/staff/type/record.
QString recordPictureParams(const QString &orgId, const QString &staffId, int photoType,
                            const QString &recordId);

// Reads one value of an answer row; a missing key reads as "".
using RowText = std::function<QString(const QString &key)>;
// The list item of a row. `sport` stands in for a resume row's missing sport.
ListItem recordListItem(const RecordTabSpec &tab, const RowText &row, const QString &staffId,
                        const QString &sport);
ListItem recordListItem(const RecordTabSpec &tab, const JsonValue *rows, int row,
                        const QString &staffId, const QString &sport);

enum class TitleState { Opening, Loaded, Failed };
QString recordTitle(const RecordTabSpec &tab, const QString &name, TitleState state, int count);
struct JudgeScores {
    QString thisYear, lastYear, total;
};
// The officiating tab's loaded line with the points.
QString judgeLoadedTitle(const QString &name, int count, const JudgeScores &scores);

// The coaching years filled in when the end date is left: the difference of the two years, only
// while both dates hold text and the years box is empty.
std::optional<QString> resumeYears(const QString &start, const QString &end, const QString &years);

// The record menu: which of its items a person of this staff type gets.
struct RecordMenuItems {
    bool resume = false, judge = false, training = false, research = false;
    bool operator==(const RecordMenuItems &) const = default;
};
RecordMenuItems recordMenuItems(int staffType);
// Whether the record button opens its menu on a page of this function code.
bool opensRecordMenu(int functionCode);

} // namespace staffpage
