#pragma once
// Pictures of a report document, whichever way they were put into its resources.

#include <QImage>
#include <QString>

class QTextDocument;

namespace report::output {

// The picture named by an image format; loads (and so caches) it when the document only refers
// to it. Null when there is none.
QImage documentImage(const QTextDocument &document, const QString &name);

}  // namespace report::output
