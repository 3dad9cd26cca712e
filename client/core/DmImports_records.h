#pragma once
// The record-breaking list importer's value rules, apart so that they can be tested alone.

#include <QString>

#include <optional>

namespace imports::records {

// "M", "F", "X" or "" from a gender text.
QString genderCode(const QString &text);
// 2022/5/3 and 2022-5-3 give 2022-05-03; other texts pass unchanged; nothing when a day or
// month piece is not a whole number.
std::optional<QString> gameDate(const QString &text);
// Names on several lines of one cell as one "|"-separated list.
QString athleteNames(const QString &text);

} // namespace imports::records
