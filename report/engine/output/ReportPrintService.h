#pragma once
// Print and preview of a report document: the printer set-up with the orientation read back,
// then the pages of the paginator to the printer or into the preview window.

#include "ReportOutputTypes.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class TPreview_Form;

namespace report::output {

class ReportPaginator;

class ReportPrintService {
public:
    // Runs the printer set-up dialog; true when confirmed. Tests answer it themselves.
    using SetupDialog = std::function<bool(QPrinter &)>;
    // Shows the preview window modally.
    using ShowModal = std::function<void(TPreview_Form &)>;

    static SetupDialog defaultSetupDialog();

    // Sets the printer to the frame's orientation, runs the dialog and writes the orientation the
    // printer ends with back into `orientation`, confirmed or not.
    static bool printSetup(QPrinter &printer, int &orientation, const SetupDialog &dialog);

    // The whole print command; false when cancelled or when the document has no pages.
    static bool print(const QTextDocument &document, ReportPageSettings page, int &orientation,
                      const QString &printTitle, QPrinter &printer, const SetupDialog &dialog);

    // The whole preview command. `window` is created on first use (owned by `owner`, kept for
    // later previews); nothing is shown when the document has no pages.
    static bool preview(const QTextDocument &document, ReportPageSettings page, int &orientation,
                        const QString &printTitle, bool printButtonVisible, TPreview_Form *&window,
                        QWidget *owner, QPrinter &printer, const SetupDialog &dialog,
                        const ShowModal &show = {});
};

} // namespace report::output
