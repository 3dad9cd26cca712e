#include "DocumentImages.h"

#include <QPixmap>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace report::output {

QImage documentImage(const QTextDocument &document, const QString &name)
{
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    switch (resource.typeId()) {
    case QMetaType::QImage: return resource.value<QImage>();
    case QMetaType::QPixmap: return resource.value<QPixmap>().toImage();
    case QMetaType::QByteArray: return QImage::fromData(resource.toByteArray());
    default: return {};
    }
}

}  // namespace report::output
