#include "ChosenRecord.h"

#include "Datamodule.h"
#include "FormKit.h"
#include "FreshInputs.h"
#include "platform/Dialogs.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QWidget>

#include <utility>

namespace kit {

namespace {

// A failure the engine kept no words for still gets some.
QString reasonOf(const TDM &dm) {
    const QString text = dm.GetLastErrorText().trimmed();
    return text.isEmpty() ? QStringLiteral("读取所选记录失败，请重新选择！") : text;
}

// Every row names, under each field asked, the id asked or none: the rows of one record's parts
// (its result fields, its sections) each carry the ids that a save of them is addressed by.
QString otherRecord(const JsonValue *rows, const AskedIds &asked) {
    for (int row = 0; row < rows->size(); ++row)
        for (const AskedId &key : asked)
            if (!answerIsFor(TDM::GetJsonArrayText(rows, row, key.field), key.id))
                return OtherRecordAnswer;
    return {};
}

} // namespace

QString readFailure(const TDM &dm, const JsonValue *answer, const AskedIds &asked) {
    if (!answer)
        return reasonOf(dm);
    return rowsFailure(dm, dm.GetResultRows(), asked);
}

QString rowsFailure(const TDM &dm, const JsonValue *rows, const AskedIds &asked) {
    if (!rows)
        return dm.GetLastErrorCode() < 0 ? reasonOf(dm) : NoRecordAnswer;
    if (!rows->isArray() || rows->size() == 0)
        return NoRecordAnswer;
    return otherRecord(rows, asked);
}

QString listFailure(const TDM &dm, const JsonValue *rows, const AskedIds &asked) {
    return rows && rows->isArray() ? otherRecord(rows, asked) : rowsFailure(dm, rows);
}

namespace {
QString *heldReadFailure = nullptr; // set while an add's reads run again
} // namespace

void tellReadFailure(const QString &why) {
    if (!heldReadFailure)
        platform::Dialogs::instance().information(why);
    else if (heldReadFailure->isEmpty())
        *heldReadFailure = why;
}

QString holdReadFailures(const std::function<void()> &reads) {
    QString held;
    QString *const outer = std::exchange(heldReadFailure, &held);
    reads();
    heldReadFailure = outer;
    return held;
}

void chooseNoRow(QListWidget *list) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(-1);
}

void TChosenRecord::Drop(const QString &why) const {
    if (m_view.forget)
        m_view.forget();
    pagekit::emptyInputs(m_view.boxes);
    for (QWidget *w : m_view.editing + m_view.saving)
        if (w)
            w->setEnabled(false);
    tellReadFailure(why);
}

void TChosenRecord::Open() const {
    for (QWidget *w : m_view.editing)
        if (w)
            w->setEnabled(true);
}

} // namespace kit
