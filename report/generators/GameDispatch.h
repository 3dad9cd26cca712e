#pragma once
// The report-type codes of the game reports: results-service bulletins 501 to 510 (the game
// codes 1 to 29 join them). Resolving a code is pure; the exports run the call.

#include <optional>

namespace GameDispatch {

// The bulletin kind of a results-service code (the code less 500); none for 505 to 508 and every
// code outside 501 to 510.
std::optional<int> bulletinKind(int code);

// The exported variants' code: above 2000 asks for a spreadsheet, above 1000 for a document.
enum class Format { Pdf, Word, Excel };
struct ExportCode {
    int code;
    Format format;
};
ExportCode reduceBulletinCode(int code);

} // namespace GameDispatch
