#pragma once
// The worksheet of each Excel road: the recorded cells of a builder table (the look of the
// template page: a caption across the table, bold shaded headings, bordered rows shaded in
// turn), or a whole document as the report shows it (its paragraphs as rows across the sheet,
// its tables cell by cell with their spans and borders).

#include "HtmlTemplateWriter.h"
#include "SheetModel.h"

class QTextDocument;

namespace report::output {

// The caption row, the heading row and table.cellTexts.size() / columnCount data rows.
SheetModel sheetOfTable(const TemplateTable &table, const QString &caption);

// `orientation` 0 portrait, otherwise landscape. Pictures are left out.
SheetModel sheetOfDocument(const QTextDocument &document, int orientation);

} // namespace report::output
