#include "StaffPhotoRequests.h"

#include "StaffRequests.h"

namespace staffpage {

JsonValue photoStatusBody(const Session &session, const QString &staffId) {
    return personBody(session, staffId, {}, QStringLiteral("photostatus"));
}

JsonValue photoDeleteBody(const Session &session, const QString &staffId, const QString &kindId) {
    return personBody(
        session, staffId,
        {{QStringLiteral("phototype"), kindId}, {QStringLiteral("photoid"), QStringLiteral("0")}},
        QStringLiteral("photodelete"));
}

QString photoUploadParams(const QString &orgId, const QString &staffId, const QString &kindId) {
    return orgId + u'/' + staffId + u'/' + kindId + QStringLiteral("/0");
}

int cropSide(const QString &text) {
    return text.trimmed().toInt();
}

} // namespace staffpage
