/*
 * Turns the raw arguments of C exports into Qt values and prepares the process for showing
 * reports. haveWidgetApplication() supplies the QApplication, and installLibraryDialogs() picks
 * the dialogs by the platform that application runs on. A row of cells goes from addRow() or
 * writeRow() through cellList() to hostArray(), which repairs and parses a copy of the text. The
 * cells, or the reason for refusing the text, come back the same way and end in the report window.
 */
#include "LibraryExports.h"

#include "ReportServerFunc.h"
#include "Report_form_vcl.h"

#include "platform/Dialogs.h"
#include "platform/widgets/WidgetDialogs.h"
#include "shared/DeploymentSettings.h"

#include <QApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLibraryExports, "arena.report.exports")

namespace LibraryExports {

bool haveWidgetApplication(const char *name) {
    // Qt refers to argc and argv for as long as the application lives, so both, and the bytes
    // behind argv[0], are static; locals would dangle after the return.
    static int argc = 1;
    static QByteArray appName;
    static char *argv[] = {nullptr, nullptr};
    if (!QCoreApplication::instance()) {
        appName = QByteArray(name);
        argv[0] = appName.data();
        new QApplication(argc, argv); // lives for the process, as the host's would
    }
    // A host with a plain QCoreApplication or QGuiApplication fails this cast, and Qt allows no
    // second application object beside it.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    qCWarning(lcLibraryExports, "the host runs no widget application; reports are unavailable");
    return false;
}

DeploymentDefaults deploymentDefaults() {
    const DeploymentSettings &deployment = DeploymentSettings::instance();
    return {deployment.value(QStringLiteral("SignKey")),
            deployment.value(QStringLiteral("CipherKey")),
            deployment.value(QStringLiteral("PlatformHost0"))};
}

namespace {

// A host running without a screen: nobody could answer a dialog. Messages go to the log, questions
// are answered No, nothing is opened, and a save takes the file the dialog proposes, as a user
// pressing Save would, so a batch host still gets its document.
class HeadlessDialogs final : public platform::Dialogs {
public:
    void information(const QString &text, const QString &) override { log(text); }
    void warning(const QString &text, const QString &) override { log(text); }
    void error(const QString &text, const QString &) override { log(text); }
    int confirmYesNo(const QString &text, const QString &) override {
        log(text);
        return No;
    }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &proposed, const QString &) override {
        return proposed;
    }

private:
    static void log(const QString &text) {
        qCInfo(lcLibraryExports, "without a screen: %s", qUtf8Printable(text));
    }
};

} // namespace

void installLibraryDialogs() {
    static platform::WidgetDialogs widgetDialogs;
    static HeadlessDialogs headlessDialogs;
    if (&platform::Dialogs::instance() != &platform::Dialogs::fallback())
        return;
    // Qt sets the platform name while constructing the application, so this must run after
    // haveWidgetApplication(); without an application the test fails and the widget dialogs are
    // taken.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        platform::Dialogs::install(&headlessDialogs);
    else
        platform::Dialogs::install(&widgetDialogs);
}

std::optional<QJsonArray> hostArray(const QByteArray &json, const char *what, const char *item,
                                    QString *reason) {
    // Half a surrogate pair would refuse the whole text: its row keeps its other characters.
    QByteArray text(json);
    // The replacement happens with or without `what`, which governs the log alone.
    if (const auto lone = ReportServerAccess::replaceLoneSurrogates(text); lone && what)
        qCWarning(lcLibraryExports, "%s: the text %s of %s %d cannot be read, replaced", what,
                  lone->escape.constData(), item, lone->row);
    QString why;
    auto rows = ReportServerAccess::frameRowsFromJsonText(text, &why);
    if (!rows && what)
        qCWarning(lcLibraryExports, "%s: refused: %s", what, qUtf8Printable(why));
    if (reason)
        *reason = why;
    return rows;
}

std::optional<QStringList> cellList(const char *json, const char *what, QString *why) {
    if (!json)
        return std::nullopt;
    const auto rows = hostArray(QByteArray(json), what, "cell", why);
    if (!rows)
        return std::nullopt;
    QStringList cells;
    // The conversion has already turned numbers and nulls into texts, so toString() keeps them:
    // ["A",12,null] gives "A", "12" and "". An object as a cell is no text and becomes an empty
    // cell, which keeps the later cells in their columns.
    for (const QJsonValue &cell : *rows)
        cells << cell.toString();
    return cells;
}

void addRow(TReportForm &w, const char *json, int vAlign) {
    if (!json)
        return;
    QString why;
    // Null has already returned, so the else branch means a text that was refused, and `why` is
    // filled.
    if (const auto cells = cellList(json, "AddRowToTable", &why))
        w.AddRowToTable(&*cells, vAlign);
    else
        w.AddUnreadableRow(why);
}

void writeRow(TReportForm &w, const char *json, int row, int vAlign) {
    if (!json)
        return;
    QString why;
    if (const auto cells = cellList(json, "WriteTxtToTableRow", &why))
        w.WriteTxtToTableRow(&*cells, row, vAlign);
    else
        w.WriteUnreadableRow(row, why);
}

} // namespace LibraryExports
