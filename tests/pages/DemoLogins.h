#pragma once
// The nine demo logins of the README, as tests/pages/CMakeLists.txt hands them to the walks
// (ARENA_WALK_LOGINS); --gtest_filter='*/13800138031' walks one.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

inline std::vector<std::string> demoLogins() {
    std::vector<std::string> logins;
    for (const QString &login : QStringLiteral(ARENA_WALK_LOGINS).split(QLatin1Char(',')))
        logins.push_back(login.toStdString());
    return logins;
}
