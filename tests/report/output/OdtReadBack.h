#pragma once
// Reads a flat ODF text document (ours, or what LibreOffice writes when it reads a Word file
// back) into what the Word tests look at: the page layout and header and footer of the first
// master page, the styles with their properties, and the body's paragraphs and tables with the
// texts of their cells. Fields read as "{PAGE}" and "{PAGES}", tabs as "\t".

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace report::output::testing {

struct OdtParagraph {
    QString text;
    QString style;
    QStringList spanStyles; // of the spans in it, in order
};

struct OdtCell {
    QString text; // the cell's paragraphs joined by "\n"
    QString style;
    int columns = 1, rows = 1;
    bool covered = false;
};

struct OdtTable {
    int headerRows = 0;
    QList<QList<OdtCell>> rows;
};

struct OdtStyle {
    QString family, parent;
    QHash<QString, QString> properties; // "fo:text-align" -> "end", of all its property elements
};

struct OdtDocument {
    bool ok = false;
    QString error;
    QHash<QString, OdtStyle> styles;
    QHash<QString, QString> defaultParagraph; // the default paragraph style's properties
    QHash<QString, QString> pageLayout;       // of the first master page
    QHash<QString, QString> headerArea, footerArea;
    QList<OdtParagraph> header, footer;
    QList<OdtParagraph> paragraphs; // of the body, outside tables
    QList<OdtTable> tables;
    QString outline; // the body's paragraphs and tables in their order: "P" and "T"

    // The property as the style, its parents or the default style give it; "" when none does.
    QString property(const QString &style, const QString &name) const;
    // The property of a paragraph's text: its first span's, else its own style's.
    QString textProperty(const OdtParagraph &paragraph, const QString &name) const;
};

OdtDocument readOdt(const QByteArray &flatOdt);
OdtDocument readOdtFile(const QString &file);

// A length such as "0.4165in", "1.5cm", "30pt" or "12mm" in points; -1 when it is none.
double odtPoints(const QString &length);

} // namespace report::output::testing
