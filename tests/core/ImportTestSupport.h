#pragma once
// Helpers of the importer tests: sheets from rows of texts (in memory, or written as .xlsx),
// a recording host for the import frame and a recording progress line.

#include "FakeServer.h"
#include "ImportFrame.h"
#include "ReceivedRequests.h"

#include "platform/ProgressText.h"
#include "platform/WorkbookSheet.h"

#include <QStringList>

#include <deque>

namespace importtest {

using Rows = QList<QStringList>;

// Row i of `rows` is sheet row firstRow + i; column j is column j + 1.
std::unique_ptr<platform::WorkbookSheet> sheetOf(const Rows &rows, int firstRow = 1);

using fake::bodyKeys;

// The same rows as an .xlsx file (all cells strings); the path written.
QString writeXlsx(const QString &path, const Rows &rows, int firstRow = 1);

class RecordingProgress final : public platform::ProgressText {
public:
    void setText(const QString &text) override { texts << text; }
    void setBusy(bool busy) override { busyChanges << busy; }
    QString last() const { return texts.isEmpty() ? QString() : texts.last(); }
    QStringList texts;
    QList<bool> busyChanges;
};

// Answers confirmations from a queue (an empty queue answers No) and records all it is asked.
class FakeHost final : public imports::ImportHost {
public:
    explicit FakeHost(Rows rows, int firstRow = 1) : m_rows(std::move(rows)), m_first(firstRow) {}

    std::unique_ptr<platform::Workbook> openWorkbook(const QString &, QString &reason) override;
    platform::WorkbookSave saveMarks(const QString &,
                                     const QList<platform::CellWrite> &marks) override {
        saved = marks;
        ++saves;
        return saveResult;
    }
    void showMessage(const QString &text) override { messages << text; }
    int confirmYesNo(const QString &text) override;
    void refreshFunctionPass() override { ++refreshes; }
    QString lastErrorText() override { return error; }
    void workStart() override { events << QStringLiteral("start"); }
    void workEnd() override { events << QStringLiteral("end"); }
    void workProgress(int row) override { progressRows << row; }
    void processEvents() override {}

    bool openFails = false;
    std::deque<int> answers; // 6 Yes, 7 No
    QStringList messages, questions, events;
    QList<int> progressRows;
    QList<platform::CellWrite> saved;
    platform::WorkbookSave saveResult;
    QString error = QStringLiteral("身份证号码已存在");
    int saves = 0;
    int refreshes = 0;

private:
    Rows m_rows;
    int m_first;
};

} // namespace importtest
