/*
 * Each function works out its answer from its arguments alone and leaves showing or sending
 * anything to the caller.
 */
#include "PersonalRules.h"

#include "UserKinds.h"

namespace personal {

SchoolRow schoolRowFor(int accountKind, const QString &schoolId, const QString &schoolName) {
    SchoolRow row;
    if (accountKind == UserKind::None || accountKind == UserKind::Athlete) {
        row.item = schoolName;
        return row;
    }
    // An empty name leaves item unset here, while the branch above sets it even to an empty
    // string.
    if (!schoolName.isEmpty())
        row.item = schoolName;
    if (accountKind == UserKind::Coach || accountKind == UserKind::SportsSchool) {
        row.linked = !schoolId.isEmpty();
        row.linkButton = schoolId.isEmpty();
    }
    return row;
}

int columnHeight(int boxHeight) {
    return boxHeight < 600 ? 600 : boxHeight - 1;
}

QString passwordChangeRefusal(const QString &newPassword, const QString &repeated,
                              const PasswordRule &rule) {
    if (newPassword != repeated)
        return PasswordsDiffer;
    QString message;
    // A refusal without a message gets a general text, because an empty result would read as
    // approval.
    if (rule(newPassword.trimmed(), message) != 0)
        return message.isEmpty() ? QStringLiteral("密码不符合要求！") : message;
    return {};
}

} // namespace personal
