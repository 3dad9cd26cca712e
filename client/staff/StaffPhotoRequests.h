#pragma once
// The staff photos' requests: the status line of a person's pictures, deleting one picture, and
// what the camera frame is told for a new one. Pure.

#include "StaffSession.h"
#include "shared/JsonValue.h"

namespace staffpage {

JsonValue photoStatusBody(const Session &session, const QString &staffId);
// The picture of one kind ("photoid" of the kind list); "photoid" "0" is the person's only one.
JsonValue photoDeleteBody(const Session &session, const QString &staffId, const QString &kindId);

inline const QString PhotoUploadFunction = QStringLiteral("APP_Coach_Save_Pic");
QString photoUploadParams(const QString &orgId, const QString &staffId, const QString &kindId);
// A crop side of the kind list: 0 when empty or not a number.
int cropSide(const QString &text);

inline const QString PhotoDeleteQuestion =
    QStringLiteral("继续操作将删除该图片资料！\r\r图片删除以后不可恢复，请谨慎操作！\r\r"
                   "是否继续删除？");

} // namespace staffpage
