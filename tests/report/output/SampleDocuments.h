#pragma once
// Report-shaped documents for the output tests: a title, a bordered table with merged cells,
// Chinese and Latin text, a picture.

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTextDocument;

namespace report::output::testing {

// A titled table of `rows` data rows ("选手N", "单位N", N); the first two header cells merged.
std::unique_ptr<QTextDocument> tableDocument(const QString &title, int rows);

// A report table of `columns` columns, each a share of the page as the query tables have them,
// after the paragraph "宽表": one heading row "列c" and `dataRows` rows of "r-c" (r from 1).
// With `fixedWidth`, every column that many pixels wide: a form, whose columns the pages keep.
std::unique_ptr<QTextDocument> gridDocument(int dataRows, int columns, int fixedWidth = 0);

// Query rows of "unit" (代表队 of four rows each), "name" (运动员N) and a "note" of `lines(i)`
// lines for row i ("第N行第L句", joined as a cell's lines); with `wrapping`, the fourth of every
// seven lines six times as long, so that it wraps in its column.
QJsonArray noteRows(int rows, const std::function<int(int)> &lines, bool wrapping = false);
// The cells of row `i` (from 1) of a register with remarks: number, name, sex, unit, score and a
// remark `remarkLength` characters long that wraps in a narrow column.
QStringList remarkRow(int i, int remarkLength);

// True for the name an untitled export gets: a GUID in lower case, 8-4-4-4-12 hex digits.
bool isLowerCaseGuidName(const QString &name);

// Captured text of a program run, for the read-back tools; empty when it failed.
QString runTool(const QString &program, const QStringList &args, int timeoutMs = 60000);

// A stand-in office program written into `folder`: it "converts" by copying its input under the
// asked extension (or, for the macro that stores without layout, to the macro's target), so the
// roads around the converter run without LibreOffice.
QString fakeOfficeProgram(const QString &folder);

} // namespace report::output::testing
