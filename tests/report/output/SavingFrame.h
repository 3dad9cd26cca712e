#pragma once
// A report frame of either library whose saves land in a scratch folder, for the tests that
// read the saved files back.
#include "RecordingOpener.h"
#include "Rveframe.h"
#include "TRVE_FrameOutput.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>

struct SavingFrame {
    explicit SavingFrame(const TRVE_FrameVariant &variant) : frame(nullptr, variant) {
        frame.SetPumpMessages(false);
    }
    // The print library asks for every file, the report library names it itself.
    QString savePdf() {
        const QString asked = dir.filePath(QStringLiteral("report.pdf"));
        dialogs.nextAnswer(asked);
        output.ExportPdf();
        return frame.Variant().savesAskForFile ? asked : frame.ExportFileName();
    }
    QString saveWord() {
        const QString asked = dir.filePath(QStringLiteral("report.doc"));
        dialogs.nextAnswer(asked);
        output.SaveToDoc();
        return frame.Variant().savesAskForFile ? asked : frame.ExportFileName();
    }
    // The report window's "转换为Word、Excel、Htm" with a Word file chosen.
    QString saveAsWord() {
        const QString chosen = dir.filePath(QStringLiteral("saved.doc"));
        dialogs.nextAnswer(chosen);
        output.btnSaveAsClick();
        return chosen;
    }
    // The same with an RTF file chosen.
    QString saveAsRtf() {
        const QString chosen = dir.filePath(QStringLiteral("saved.rtf"));
        dialogs.nextAnswer(chosen);
        output.btnSaveAsClick();
        return chosen;
    }
    QString saveExcel() {
        const QString asked = dir.filePath(QStringLiteral("report.xls"));
        dialogs.nextAnswer(asked);
        output.SaveToExcel();
        return frame.Variant().savesAskForFile ? asked : frame.ExportFileName();
    }
    // Through the save dialog that every library shows for a chosen folder.
    QString saveExcelDir(const QString &name) {
        const QString file = dir.filePath(name);
        dialogs.nextAnswer(file);
        output.SaveToExcelDir(dir.path());
        return file;
    }

    QTemporaryDir dir;
    TRVE_Frame frame;
    TRVE_FrameOutput output{&frame};
    arena::test::RecordingOpener opener;
    platform::ScriptedDialogs dialogs;
};
