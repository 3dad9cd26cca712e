#pragma once
// Reading a report document file in two steps: parse() checks the whole file and keeps what it
// holds as plain data; build() turns checked data into a document. Nothing of a refused file
// reaches a QTextDocument.

#include "ReportStyles.h"

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QTextFormat>

#include <memory>
#include <vector>

class QTextDocument;

namespace report::output::docfile {

struct Item;

struct Fragment {
    QTextCharFormat format;
    QString text;       // for a picture run, one U+FFFC per picture
    bool image = false; // the format is an image format naming a picture
};

struct Cell {
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    QTextCharFormat format; // without spans and object index: the table gives those
    std::vector<Item> items;
};

struct Item {
    enum class Kind { Block, Table, Frame };
    Kind kind = Kind::Block;
    QTextBlockFormat blockFormat; // Block
    QTextCharFormat charFormat;   // Block
    std::vector<Fragment> fragments;
    QTextFrameFormat frameFormat; // Frame and Table (a table format then)
    int rows = 0, columns = 0;    // Table
    std::vector<Cell> cells;      // Table, in row order
    std::vector<Item> children;   // Frame
};

struct ParsedDocument {
    QList<ReportTextStyle> appendedTextStyles;
    QList<ReportParaStyle> appendedParaStyles;
    QList<QPair<QString, QImage>> pictures;
    QStringList missingPictures; // named by runs but not stored: shown empty, never looked up
    std::vector<Item> body;
};

// The file's bytes; null with `error` saying why when the file is refused.
std::unique_ptr<ParsedDocument> parse(QByteArrayView file, QString &error);

// Fills a fresh document and style sheet.
void build(const ParsedDocument &parsed, QTextDocument &document, ReportStyleSheet &styles);

} // namespace report::output::docfile
