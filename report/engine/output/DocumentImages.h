#pragma once
// Pictures of a report document, whichever way they were put into its resources.

#include <QImage>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace report::output {

// The picture named by an image format; loads (and so caches) it when the document only refers
// to it. Null when there is none.
QImage documentImage(const QTextDocument &document, const QString &name);

// The names of the pictures that the document's text shows, each once, in document order.
QStringList documentImageNames(const QTextDocument &document);

// Appends `source` (text, tables, formats) at the end of `target`, with the pictures it names.
void appendDocument(QTextDocument &target, const QTextDocument &source);

} // namespace report::output
