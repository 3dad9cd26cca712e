#pragma once
// The personal centre's rules, apart from the widgets: which school row the page shows, the
// height of its columns, the path parameters of the school requests and the checks of a
// password change.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace personal {

// The school row for the user kind the account works as (TDM::AccountUserFlag).
struct SchoolRow {
    bool linked = false;         // "已关联到注册体校" with the school's name
    bool linkButton = false;     // "关联到注册体校"
    std::optional<QString> item; // the only item of the school box, selected
};
SchoolRow schoolRowFor(int accountKind, const QString &schoolId, const QString &schoolName);

// The page and its left column fill their scroll box, but are never lower than 600.
int columnHeight(int boxHeight);

// The data module's password rules: 0 when the password passes, otherwise the message.
using PasswordRule = std::function<int(const QString &password, QString &message)>;
// Why a password change may not be sent, or empty: the two new boxes are compared as typed,
// then the trimmed new password goes through the rules.
QString passwordChangeRefusal(const QString &newPassword, const QString &repeated,
                              const PasswordRule &rule);
inline const QString PasswordsDiffer = QStringLiteral("两次输入的密码不一致，请重新输入！");

// A link answered without the account's row at the school is no link: the session keeps its
// power and status.
inline const QString SchoolLinkWithoutRow =
    QStringLiteral("关联体校失败：服务器没有返回关联后的用户资料，请重新关联！");

} // namespace personal
