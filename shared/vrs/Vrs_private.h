#pragma once

// Texts and small helpers shared by the source files of TSQLServerFunc.

#include <QString>

namespace VrsTexts {
inline constexpr char NoOrg[] = "赛事机构未设置！";
inline constexpr char NoGame[] = "赛事未设置！";
inline constexpr char NoServer[] = "服务器地址没有初始化！";
inline constexpr char OrgNotFound[] = "机构代码错误！";
inline constexpr char GameNameNotFound[] = "赛事名称未设置！";
inline constexpr char SportNameNotFound[] = "大项名称未设置！";
inline constexpr char GameIdInvalid[] = "赛事代码无效！";
inline constexpr char SportIdInvalid[] = "大项代码无效！";
inline constexpr char BatchBusy[] = "前序操作未完成！";
inline constexpr char RowsInvalid[] = "数据无效！";
inline constexpr char RowsEmpty[] = "没有有效数据！";
inline constexpr char FileMissing[] = "文档打开失败！";
inline constexpr char FileEmpty[] = "成绩文档打开失败！";
inline constexpr char FileTooLarge[] = "文档太大，不能上传（上限 %1 MB）！";
inline constexpr char DocTypeUnsupported[] = "不支持的文档类别！";
inline constexpr char DocTypeMismatch[] = "文档类别不匹配！";
inline constexpr char ResultConfirmed[] = "对应成绩项已审核确认，不能修改！";
inline constexpr char BadReportAddress[] = "报表地址无效，不能打开：";
} // namespace VrsTexts

namespace VrsCodes {
constexpr int Refused = -999;
constexpr int BatchBusy = -998;
constexpr int BatchClosed = -997;
constexpr int NothingQueued = -990;
constexpr int FileUnreadable = -989;
constexpr int DocTypeUnsupported = -987;
constexpr int NoRows = -1;
} // namespace VrsCodes

inline QString vrsText(const char *utf8) {
    return QString::fromUtf8(utf8);
}
inline QString vrsNumber(int value) {
    return QString::number(value);
}
// General format of a double: at most 15 significant digits, no trailing zeros, "." separator.
inline QString vrsNumber(double value) {
    return QString::number(value, 'g', 15);
}

#include "shared/vrs/Vrs_function.h"

struct TSQLServerFunc::Batch {
    JsonValue queue = JsonValue::array();
};
