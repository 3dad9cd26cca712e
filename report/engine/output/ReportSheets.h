#pragma once
// The worksheet of each Excel road: the recorded cells of a builder table (the look of the
// template page: a caption across the table, bold shaded headings, bordered rows shaded in
// turn), or a whole document as the report shows it (its paragraphs as rows across the sheet,
// its tables cell by cell with their spans and borders, one block after the other). A column
// under a text heading (SheetNumbers.h) is text in every row, and so is a form's value beside
// such a label.

#include "HtmlTemplateWriter.h"
#include "SheetModel.h"

class QTextDocument;

namespace report::output {

// Without table.document: the caption row (none for a blank caption), the heading row and
// table.cellTexts.size() / columnCount data rows. With it: the document as sheetOfDocument()
// shows it, its query tables with their recorded values (ReportFormat::RecordedCells into
// table.cellTexts), under a caption that is not blank when the document does not start with it;
// a page header (table.pageHeader) first, the page note (table.pageNote) last.
SheetModel sheetOfTable(const TemplateTable &table, const QString &caption);

// `orientation` 0 portrait, otherwise landscape. Pictures are left out. A page header (the
// bulletin's) comes first, as every page of the report starts with it.
SheetModel sheetOfDocument(const QTextDocument &document, int orientation,
                           const QTextDocument *pageHeader = nullptr);

} // namespace report::output
