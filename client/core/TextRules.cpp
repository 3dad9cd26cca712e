/*
 * Checks, converts and cuts short texts with independent functions that share no state.
 * checkPasswordStrength and cutGbkBytes work on 8-bit bytes, so their limits count bytes; the
 * others work on QString characters. Bad input is reported through the return value: a rule code,
 * an empty optional or the unchanged text.
 */
#include "TextRules.h"

namespace TextRules {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// True when each of the first five bytes differs from the one before it by step.
bool firstFiveRun(const QByteArray &bytes, int step) {
    // The unsigned casts keep the step right across 0x7F and 0x80. The caller must make sure that
    // five bytes exist.
    for (int i = 1; i < 5; ++i) {
        if (static_cast<unsigned char>(bytes[i]) - static_cast<unsigned char>(bytes[i - 1]) != step)
            return false;
    }
    return true;
}

// A version part read as a whole number; no value when it is not one.
std::optional<qint64> partNumber(const QString &part) {
    bool ok = false;
    const qint64 value = part.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

int checkPasswordStrength(const QByteArray &bytes, QString &message) {
    message.clear();
    // The server keeps a password's 8-bit form in 200 bytes with its terminator.
    if (bytes.size() > MaxPasswordBytes) {
        message = QStringLiteral("密码太长，不能超过199个字节（一个汉字算2个字节）！");
        return PasswordRuleFailed;
    }
    bool hasDigit = false;
    bool hasLetter = false;
    for (char c : bytes) {
        hasDigit = hasDigit || isDigit(c);
        hasLetter = hasLetter || isLetter(c);
    }
    // Every rule is tested and the last failing one names the message.
    struct Rule {
        bool failed;
        const char *text;
    };
    // The table below evaluates every condition while it is built, so this guard keeps
    // firstFiveRun from reading past a short password.
    const bool five = bytes.size() >= 5;
    const Rule rules[] = {
        {!hasDigit || !hasLetter, "密码必须同时包含数字和字母！"},
        {bytes.size() < 8, "纯数字密码不能少于8位！"},
        {five && firstFiveRun(bytes, 0), "用户密码过于简单！"},
        {five && firstFiveRun(bytes, 1), "用户密码太过简单！"},
        {five && firstFiveRun(bytes, -1), "用户密码太过简单！"},
    };
    int result = 0;
    // "11111" fails the first three rules, and the third one's message remains.
    for (const Rule &rule : rules) {
        if (rule.failed) {
            result = PasswordRuleFailed;
            message = QString::fromUtf8(rule.text);
        }
    }
    return result;
}

std::optional<double> versionToNumber(const QString &version) {
    const QString text = version.trimmed();
    if (text.isEmpty())
        return 0.0;
    // A text without points is not weighted: "5" gives 5, while "5.0" gives 5*10^10.
    if (!text.contains(QLatin1Char('.'))) {
        const auto whole = partNumber(text);
        if (!whole)
            return std::nullopt;
        return static_cast<double>(*whole);
    }
    const QStringList parts = text.split(QLatin1Char('.'));
    static const double weights[] = {1e10, 1e8, 1e4, 1};
    double number = partNumber(parts[0]).value_or(0) * weights[0];
    for (int i = 1; i < parts.size() && i < 4; ++i) {
        const auto part = partNumber(parts[i].left(20));
        if (!part)
            return std::nullopt;
        number += static_cast<double>(*part) * weights[i];
    }
    return number;
}

QStringList splitSkippingEmpty(const QString &text, const QString &separator) {
    // QString::split would cut at every character for an empty separator.
    if (separator.isEmpty())
        return text.isEmpty() ? QStringList() : QStringList{text};
    return text.split(separator, Qt::SkipEmptyParts);
}

QString replaceText(const QString &text, const QString &oldText, const QString &newText) {
    // QString::replace would insert the new text around every character if the old text were
    // empty.
    if (oldText.isEmpty())
        return text;
    QString result = text;
    return result.replace(oldText, newText, Qt::CaseSensitive);
}

bool formattedMessageWantsProgress(const QString &message) {
    static const char *const words[] = {"表", "名单", "清单", "秩序单", "同步", "备份"};
    for (const char *word : words) {
        if (message.contains(QString::fromUtf8(word), Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString trimControls(const QString &text) {
    // Only codes up to 0x20 count as blank, so a full-width space (U+3000) stays.
    auto isBlank = [](QChar c) { return c.unicode() <= 0x20; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QByteArray cutGbkBytes(const QByteArray &gbk, int maxBytes) {
    int end = 0;
    while (end < gbk.size()) {
        // A GBK lead byte (0x81..0xFE) starts a two-byte character.
        const int width = static_cast<unsigned char>(gbk[end]) >= 0x81 ? 2 : 1;
        // With a limit of 5, three two-byte characters are cut to two, 4 bytes. A lead byte at the
        // very end without its second byte is dropped.
        if (end + width > maxBytes || end + width > gbk.size())
            break;
        end += width;
    }
    return gbk.left(end);
}

} // namespace TextRules
