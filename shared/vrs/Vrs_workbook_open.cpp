/*
 * Gives the program its workbook opener in one of two builds. With ARENA_VRS_WITH_PLATFORM the
 * opened workbook is wrapped as a VrsSheet that owns it; without it, each open answers an error
 * code and text. In both, the sheet pointer stays null unless the code is 0, so a caller has to
 * look at the code first.
 */
#include "shared/vrs/Vrs_workbook.h"

#ifdef ARENA_VRS_WITH_PLATFORM
#include "platform/Workbook.h"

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
        // On failure only the code and text travel on, and the opened workbook is not wrapped.
        if (opened.code == 0)
            result.sheet = std::make_unique<PlatformSheet>(std::move(opened.workbook));
        return result;
    };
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

#endif
