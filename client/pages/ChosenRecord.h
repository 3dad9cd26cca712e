#pragma once
// Choosing a record (a list row, a tree node, an item of a choice box) reads it from the server
// into the page's boxes, where the user then changes and saves it. A read that fails, or whose
// answer brings no record, leaves the page on no record: boxes still showing the record before
// (or showing nothing under the new record's id) would send what is typed next into a record
// that was not chosen, or into none at all without a word.
//
// An answer whose row names another record than the one asked (a late or crossed answer, the
// record shown before) is dropped the same way: typed over, it would be saved with the other
// record's values, or into the other record itself where its ids fill the boxes.
//
// Each page's loader judges its answer, with the fields of the row that name the record, and
// when that gives a reason, drops the record:
//
//     const QString why =
//         kit::readFailure(m_dm, answer, {{QStringLiteral("JudgeGameID"), gameId}});
//     if (!why.isEmpty())
//         return JudgeGameRecord.Drop(why);
//     JudgeGameRecord.Open();

#include <QList>
#include <QString>

#include <functional>

class JsonValue;
class QListWidget;
class QWidget;
class TDM;

namespace kit {

inline const QString NoRecordAnswer = QStringLiteral("服务器没有返回所选记录的资料，请重新选择！");

// A field of the answer's rows that names the record, and the id that was asked for it.
struct AskedId {
    QString field;
    QString id;
};
using AskedIds = QList<AskedId>;

// Why the read of one record came to nothing, as the page tells it: the engine's reason when no
// answer came, NoRecordAnswer when the answer holds no row, OtherRecordAnswer (FormKit.h) when
// a row names another id under a field of `asked`; empty when it brought the record.
QString readFailure(const TDM &dm, const JsonValue *answer, const AskedIds &asked = {});
// The same for the rows of a remote-SQL query (null when it failed).
QString rowsFailure(const TDM &dm, const JsonValue *rows, const AskedIds &asked = {});
// The same for rows that may rightly be none (the records of a list, a text not yet written):
// only a failed read, an answer without rows at all, or a row of another record is a failure.
QString listFailure(const TDM &dm, const JsonValue *rows, const AskedIds &asked = {});

// The list chooses no row, without a handler hearing of it: no row stays chosen for a record
// that the page does not show.
void chooseNoRow(QListWidget *list);

// Tells why a chosen record could not be read; while the reads after an add run
// (TTakenAdds::Reread), the reason is kept instead, for the add's note to tell.
void tellReadFailure(const QString &why);
// Runs `reads` keeping the first reason they would tell: the one returned, "" for none.
QString holdReadFailures(const std::function<void()> &reads);

// The record a page shows: the boxes that show it, what changes and saves it, and the page's
// own note of which record that is.
class TChosenRecord {
public:
    struct View {
        QList<QWidget *> boxes;   // input boxes; a panel stands for the boxes in it
        QList<QWidget *> editing; // the panels and buttons that change the record
        QList<QWidget *> saving;  // what saves or removes it: off on a drop, then the page's rule
        std::function<void()> forget; // empties the page's ids of the record and its chosen row
    };

    TChosenRecord() = default;
    explicit TChosenRecord(View view) : m_view(std::move(view)) {}
    void SetView(View view) { m_view = std::move(view); }

    // The read failed: every box emptied without a change handler hearing of it, editing and
    // saving off, the record forgotten, and the reason told.
    void Drop(const QString &why) const;
    // The read brought the record: the editing panels and buttons are on again.
    void Open() const;

private:
    View m_view;
};

} // namespace kit
