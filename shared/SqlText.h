#pragma once

#include <QString>

#include <optional>

// How a value enters remote SQL text. The server runs the statement as sent, so this is the
// client's whole defence against a value that would change the statement.
enum class SqlValueKind {
    Text,    // a string literal, every single quote doubled: O'Brien -> 'O''Brien'
    Integer, // a whole number, re-printed after parsing: " 007 " -> 7
    Number,  // a decimal number, re-printed after parsing: "1.50" -> 1.5
};

// The one writer of SQL values; nullopt when a number kind is given something that is not one.
std::optional<QString> sqlValue(const QString &value, SqlValueKind kind);

// A finite decimal number ("." as separator, blanks around it allowed); nullopt for anything
// else, "nan" and "inf" included, which no caller can add up or store.
std::optional<double> parseFiniteNumber(const QString &text);

// Shorthand for the text kind, which cannot fail.
inline QString sqlText(const QString &value) {
    return *sqlValue(value, SqlValueKind::Text);
}
