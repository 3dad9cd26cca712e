// The import frame's host over the data module: workbook files, dialogs, the server session
// and the work callbacks.

#include "DmImports.h"
#include "ImportFrame.h"

#include "platform/Dialogs.h"
#include "platform/ProgressText.h"
#include "platform/Workbook.h"

#include <QCoreApplication>

namespace {

// Adapter that lets the import frame reach the data module without knowing it. It holds only a
// reference and lives on the stack of runSpreadsheetImport, so nothing may keep it after the run
// returns.
class DmImportHost final : public imports::ImportHost {
public:
    DmImportHost(TDMImports &dm) : m_dm(dm) {}

    std::unique_ptr<platform::Workbook> openWorkbook(const QString &path,
                                                     QString &reason) override {
        platform::WorkbookOpen opened = platform::openWorkbook(path);
        // The reason is handed over whether or not the open worked; the workbook pointer is moved
        // out last because it has a single owner.
        reason = opened.reason;
        return std::move(opened.workbook);
    }
    platform::WorkbookSave saveMarks(const QString &path,
                                     const QList<platform::CellWrite> &marks) override {
        return platform::writeWorkbookCells(path, marks, m_dm.ImportOfficeSettings);
    }
    void showMessage(const QString &text) override {
        platform::Dialogs::instance().information(text);
    }
    int confirmYesNo(const QString &text) override { return m_dm.ConfirmYesNo(text); }
    void refreshFunctionPass() override { m_dm.RefreshFunctionPass(); }
    QString lastErrorText() override { return m_dm.GetLastErrorText(); }
    void workStart() override {
        if (m_dm.WorkStartCallback)
            m_dm.WorkStartCallback();
    }
    void workEnd() override {
        if (m_dm.WorkEndCallback)
            m_dm.WorkEndCallback();
    }
    void workProgress(int row) override {
        if (m_dm.WorkProgressCallback)
            m_dm.WorkProgressCallback(row);
    }
    void processEvents() override {
        // Repaints, timers and network events go on during a long import, while clicks and keys
        // stay queued until a later loop. Code run from here may still ask for an import, which
        // the m_importRunning check refuses.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    TDMImports &m_dm;
};

} // namespace

int TDMImports::runSpreadsheetImport(const imports::SpreadsheetImportParams &params,
                                     const QString &file, platform::ProgressText *progress) {
    // Returns before touching progress, whose busy state may belong to the import already running.
    if (m_importRunning) {
        platform::Dialogs::instance().information(
            QStringLiteral("正在导入数据，请等待当前导入结束后再试！"));
        return -1;
    }
    m_importRunning = true;
    if (progress)
        progress->setBusy(true);
    DmImportHost host(*this);
    const int result = imports::SpreadsheetImportFrame(params, host).run(file, progress);
    if (progress)
        progress->setBusy(false);
    // Cleared after run has returned. An early return added above must clear it too, or later
    // imports on this module would be refused.
    m_importRunning = false;
    return result;
}
