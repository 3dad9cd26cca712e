/*
 * Gathers the names of the pictures a document's text shows, loads each as a QImage whatever form
 * its resource has, and stores it again under that name when one document is appended to another.
 */
#include "DocumentImages.h"

#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVariant>

namespace report::output {

QImage documentImage(const QTextDocument &document, const QString &name) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    switch (resource.typeId()) {
    case QMetaType::QImage:
        return resource.value<QImage>();
    case QMetaType::QPixmap:
        return resource.value<QPixmap>().toImage();
    case QMetaType::QByteArray:
        // Bytes that hold no readable picture also give a null image, so callers need a single
        // test for every kind of miss.
        return QImage::fromData(resource.toByteArray());
    default:
        return {};
    }
}

QStringList documentImageNames(const QTextDocument &document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFormat format = it.fragment().charFormat();
            if (format.isImageFormat() && !names.contains(format.toImageFormat().name()))
                names << format.toImageFormat().name();
        }
    }
    return names;
}

void appendDocument(QTextDocument &target, const QTextDocument &source) {
    for (const QString &name : documentImageNames(source)) {
        const QImage picture = documentImage(source, name);
        // A name without a picture is skipped here; its image format still arrives with the text
        // inserted below.
        if (!picture.isNull())
            target.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }
    QTextCursor end(&target);
    end.movePosition(QTextCursor::End);
    end.insertFragment(QTextDocumentFragment(&source));
}

} // namespace report::output
