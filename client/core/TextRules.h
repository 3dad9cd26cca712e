#pragma once
// Small text rules of the data module that need neither the server nor the settings:
// password rules, version numbers, splitting and replacing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace TextRules {

// Result of a password that fails a rule.
constexpr int PasswordRuleFailed = -82;
// The longest password the rules take, in 8-bit bytes.
constexpr int MaxPasswordBytes = 199;

// Applies the password rules to the password's 8-bit bytes. Returns 0 or PasswordRuleFailed;
// message is emptied and then holds the text of the last rule that failed. A password longer
// than MaxPasswordBytes is refused with its own message before any rule runs; a shorter one is
// examined whole.
int checkPasswordStrength(const QByteArray &bytes, QString &message);

// a.b.c.d -> a*10^10 + b*10^8 + c*10^4 + d. No value when a later part (or a text
// without points) is not a number; a first part that is not a number counts as 0.
std::optional<double> versionToNumber(const QString &version);

// Pieces between occurrences of the separator; empty pieces are skipped. An empty
// separator gives the whole text as one piece.
QStringList splitSkippingEmpty(const QString &text, const QString &separator);

// Every occurrence replaced, left to right, case-sensitive, without rescanning the
// replacement. An empty old text leaves the text unchanged.
QString replaceText(const QString &text, const QString &oldText, const QString &newText);

// True when a formatted message names a kind of work that takes long enough for the
// waiting panel (tables, lists, schedules, synchronisation, backups).
bool formattedMessageWantsProgress(const QString &message);

// Text with spaces and control characters removed at both ends.
QString trimControls(const QString &text);

// At most maxBytes bytes of a GBK text, cut only between whole characters.
QByteArray cutGbkBytes(const QByteArray &gbk, int maxBytes);

} // namespace TextRules
