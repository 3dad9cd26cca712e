#pragma once
// The login, registration and password-change requests and the reading of the login answer,
// apart from the form, so that their keys, order and rules can be checked on their own.

#include "shared/JsonValue.h"

#include <QString>
#include <functional>

class TDM;

namespace shell {

// Upper-case MD5 hex of the UTF-8 bytes: how passwords travel.
QString passwordHash(const QString &trimmedPassword);

struct LoginInput {
    QString phone;    // trimmed
    QString password; // trimmed
    QString orgKey;   // trimmed
    QString presetOrgId;
    QString roleKind; // "23", "27", ... of the first ticked role box, or empty
    QString clientPlatform;
    QString clientVersion;
};
JsonValue buildLoginRequest(const LoginInput &input);

// Fills the session from the login answer's first row, in the order the keys are read,
// including the derived fields, the endpoints of the organisation and parent clients and the
// status rule. The row may be null (everything then reads as empty).
void readLoginAnswer(TDM &dm, const JsonValue *row);
// A login answer opens a session only with a user row that names its organisation; any other
// answer with "Ret" 0 is a failed login with this message.
bool usableLoginRow(const JsonValue *row);
inline const QString UnusableLoginAnswer = QStringLiteral("登录失败：服务器未返回有效的用户资料！");

// The kind rule of the registration panel, decided on the item's text.
struct RegistrationKind {
    int kind = 0;
    int power = 0;
    bool unitShown = false;
    QString unitLabel;
    bool sportShown = false;
    QString sportLabel;
};
RegistrationKind registrationKindFor(const QString &itemText);
const QStringList &registrationKindItems();

struct RegistrationInput {
    QString userId, verifyCode, userName, idCard, password, password2, orgKey1, unit, sport;
    QString presetOrgId;
    int kind = 0;
    int power = 0;
    int shortNameMode = 0;
};

// The first failing check: its message and the name of the input that gets the focus.
struct InputCheck {
    QString message;
    QString focus;
    bool failed() const { return !message.isEmpty(); }
};
// `strength` is the data module's password rule (0 = accepted, message set otherwise).
using PasswordRule = std::function<int(const QString &password, QString &message)>;
InputCheck checkRegistration(const RegistrationInput &in, PasswordRule strength);
JsonValue buildRegistrationRequest(const RegistrationInput &in);

struct PasswordChangeInput {
    QString userId;   // trimmed
    QString oldPass;  // trimmed
    QString newPass;  // as typed
    QString newPass2; // as typed
};
InputCheck checkPasswordChange(const PasswordChangeInput &in, PasswordRule strength);
JsonValue buildPasswordChangeRequest(const PasswordChangeInput &in);
JsonValue buildInitialPasswordRequest(const QString &trimmedUserId);

} // namespace shell
