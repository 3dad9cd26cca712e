#include "shared/vrs/Vrs_function.h"
#include "shared/vrs/Vrs_workbook.h"

// The client's outside world where the tree has the platform layer: workbooks through its
// xlsx/xls reader, messages through its dialog service, addresses through its desktop opener.
// Without it, no workbook can be read and messages and addresses go nowhere until the owner
// installs its own seams.

#ifdef ARENA_VRS_WITH_PLATFORM
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/Workbook.h"

#include <QUrl>

namespace {
class PlatformSheet final : public VrsSheet {
public:
    explicit PlatformSheet(std::unique_ptr<platform::Workbook> workbook)
        : m_workbook(std::move(workbook)) {}
    QString cellText(int row, int column) const override {
        return m_workbook->cellText(row, column);
    }

private:
    std::unique_ptr<platform::Workbook> m_workbook;
};
} // namespace

VrsWorkbookOpener vrsPlatformWorkbookOpener() {
    return [](const QString &filePath) {
        platform::WorkbookOpen opened = platform::openWorkbook(filePath);
        VrsWorkbookOpen result;
        result.code = opened.code;
        result.errorText = opened.errorText;
        if (opened.code == 0)
            result.sheet = std::make_unique<PlatformSheet>(std::move(opened.workbook));
        return result;
    };
}

TSQLServerFunc::TMessageSink vrsPlatformMessageSink() {
    return [](const QString &text) { platform::Dialogs::instance().information(text); };
}

TSQLServerFunc::TUrlOpener vrsPlatformUrlOpener() {
    return [](const QString &url) { return platform::DesktopOpener::instance().open(QUrl(url)); };
}

#else

VrsWorkbookOpener vrsPlatformWorkbookOpener() {
    return [](const QString &) {
        VrsWorkbookOpen result;
        result.code = InterfaceErrorCodes::NoSignKey; // the reader's "no spreadsheet program"
        result.errorText = QString::fromUtf8(VrsReaderTexts::NoReader);
        return result;
    };
}

TSQLServerFunc::TMessageSink vrsPlatformMessageSink() {
    return {};
}

TSQLServerFunc::TUrlOpener vrsPlatformUrlOpener() {
    return {};
}

#endif
