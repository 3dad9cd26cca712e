#include "StaffPhotoRequests.h"

namespace staffpage {

namespace {
JsonValue photoHead(const Session &s, const QString &staffId) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), s.orgId)
        .add(QStringLiteral("userid"), s.userId)
        .add(QStringLiteral("mstaffid"), s.staffId)
        .add(QStringLiteral("functionpass"), s.functionPass)
        .add(QStringLiteral("staffid"), staffId);
    return body;
}
} // namespace

JsonValue photoStatusBody(const Session &session, const QString &staffId) {
    JsonValue body = photoHead(session, staffId);
    body.add(QStringLiteral("functitle"), QStringLiteral("photostatus"));
    return body;
}

JsonValue photoDeleteBody(const Session &session, const QString &staffId, const QString &kindId) {
    JsonValue body = photoHead(session, staffId);
    body.add(QStringLiteral("phototype"), kindId)
        .add(QStringLiteral("photoid"), QStringLiteral("0"))
        .add(QStringLiteral("functitle"), QStringLiteral("photodelete"));
    return body;
}

QString photoUploadParams(const QString &orgId, const QString &staffId, const QString &kindId) {
    return orgId + u'/' + staffId + u'/' + kindId + QStringLiteral("/0");
}

int cropSide(const QString &text) {
    return text.trimmed().toInt();
}

} // namespace staffpage
