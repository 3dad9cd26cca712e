// The standard registration reports of the report menu, and the spreadsheets dropped on the
// side panel, which go to the data module's importers.

#include "Uform_total.h"

#include "Datamodule.h"
#include "DropTarget.h"
#include "Frame_stringgrid.h"
#include "TotalExports.h"
#include "platform/Dialogs.h"
#include "platform/widgets/LabelProgressText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void TFrmTotal::mListApproveOKClick(int tag) {
    exportReport(tag, false);
}

void TFrmTotal::MenuItem6Click(int tag) {
    exportReport(tag, true);
}

// Both report menus end here and differ only in `school`. The grid is hidden first, then
// PlanReportExport turns the tag and the boxes' current choices into the arguments of the data
// module's export.
void TFrmTotal::exportReport(int tag, bool school) {
    if (frmTotalSheet->isVisible())
        frmTotalSheet->hide();
    const QString year =
        cmbEnrollYear->currentIndex() >= 0 ? cmbEnrollYear->currentText() : QString();
    const total::ReportExport e =
        total::PlanReportExport(tag, school, cmbUnit->currentText(), cmbSport->currentText(), year,
                                chkReportServer->isChecked(), chkReportXls->isChecked());
    // The switches were already read into the plan, so clearing them affects the next export and
    // not this one.
    if (e.clearSwitches) {
        chkReportXls->setChecked(false);
        chkReportServer->setChecked(false);
    }
    m_dm.Standard_PDF_Athlete_Total(e.code, m_dm.OrgID, e.year, e.unit, e.sport, e.condition,
                                    e.byServer);
}

// Only the first file decides whether the drag is taken. The verdict is also kept in DropAccepted,
// which the drop handler reads later; an empty list changes neither.
void TFrmTotal::dtResultDoc2DragOver(const QStringList &files, Qt::DropAction &operation) {
    if (files.isEmpty())
        return;
    const bool spreadsheet = total::IsSpreadsheet(files.first());
    operation = spreadsheet ? Qt::CopyAction : Qt::IgnoreAction;
    DropAccepted = spreadsheet ? 1 : 0;
}

void TFrmTotal::dtResultDoc2DragDrop(const QStringList &files) {
    if (files.isEmpty())
        return;
    // Several files led by a spreadsheet are refused as a whole, before the label is cleared or
    // any import starts.
    if (files.size() > 1 && DropAccepted == 1) {
        platform::Dialogs::instance().information(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    lbCounts->clear();
    lbCounts->show();
    for (const QString &path : files) {
        if (!total::IsSpreadsheet(path))
            continue;
        importDropped(path);
        // Gives the label a chance to repaint between files without letting clicks in.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// Handles one file: its path alone selects the importer. `progress` is handed on by address and
// lives until the function returns, so an importer must not keep the pointer beyond its call.
void TFrmTotal::importDropped(const QString &path) {
    platform::LabelProgressText progress(
        lbCounts, {static_cast<QWidget *>(dtResultDoc2), btnAthleteQuery, btnSetBonage});
    // A copy of its own, so the import keeps one organisation even if m_dm.OrgID changes
    // meanwhile.
    const QString org = m_dm.OrgID;
    using I = total::DropImporter;
    switch (total::RouteDroppedFile(path)) {
    case I::RegistrationCardNumbers:
        m_dm.ImportRegistrationCardNumbers(path, org, QString(), &progress);
        break;
    case I::NationalRegistrationDates:
        m_dm.ImportNationalRegistrationDates(path, org, QString(), &progress);
        break;
    case I::BoneAgeResults:
        m_dm.ImportBoneAgeResults(path, org, QString(), &progress);
        break;
    case I::CultureTestResults:
        m_dm.ImportCultureTestResults(path, org, &progress);
        break;
    case I::FitnessTestResults:
        m_dm.ImportFitnessTestResults(path, org, &progress);
        break;
    // An unrecognised spreadsheet is reported and left alone; the caller's loop then goes on to
    // the next file.
    case I::None:
        platform::Dialogs::instance().information(QStringLiteral("暂不支持该文件导入！"));
        break;
    }
}
