#include "GameResultTree.h"

#include "shared/SqlText.h"

#include <algorithm>

namespace GameResultTree {

int ClassRank(const QString &gameClass) {
    static const char16_t *const words[] = {u"奥运", u"世界", u"国际", u"亚洲",
                                            u"全运", u"全国", u"省运", u"省"};
    for (int i = 0; i < int(std::size(words)); ++i)
        if (gameClass.contains(QString::fromUtf16(words[i])))
            return i + 1;
    return 9;
}

QString QuerySql(const Scope &s) {
    if (!s.schoolOnly)
        return QStringLiteral("select left(gameDate,4) as EnrollYear, gameClass, gameName, "
                              "count(*) as Counts from School..Result_Game where SchoolID=") +
               sqlText(s.schoolId) +
               QStringLiteral(" group by left(gameDate,4), gameClass, gameName"
                              " order by left(gameDate,4), gameName, gameClass");
    QString where = QStringLiteral(" where OrgID=") + sqlText(s.orgId) +
                    QStringLiteral(" and SchoolID=") + sqlText(s.schoolId) +
                    QStringLiteral(" and Type in (0,1)");
    const QString staffRows = QStringLiteral(" where OrgID=") + sqlText(s.orgId) +
                              QStringLiteral(" and StaffID=") + sqlText(s.staffId);
    if (s.userFlag == 23 && s.userPower == 3)
        where += QStringLiteral(" and (SportName=") + sqlText(s.sport) +
                 QStringLiteral(" or SportName in (select SportName from Info_Staff_Sports") +
                 staffRows + QStringLiteral("))");
    else if (s.userFlag == 23)
        where += QStringLiteral(" and Athleteid in (select AthleteID from Info_Athlete_Staff") +
                 staffRows + QStringLiteral(" and IsInDuty<>0)");
    return QStringLiteral("select EnrollYear, GameClass as gameClass, GameName as gameName, "
                          "count(*) as Counts from IRS_GameResult_Athlete") +
           where +
           QStringLiteral(" group by EnrollYear, GameClass, GameName"
                          " order by EnrollYear desc, GameName, GameClass");
}

namespace {

struct Game {
    QString year, gameClass, gameName, countText;
    int count = 0;
    int yearOrder = 0;
    int rank = 9;
};

QString rowText(const JsonValue &row, const char *key) {
    const QString name = QLatin1String(key);
    const JsonValue *value = row.value(name);
    if (!value)
        value = row.value(name.toLower());
    return value ? value->text() : QString();
}

QList<Game> readGames(const JsonValue *rows) {
    QList<Game> games;
    QStringList years;
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const JsonValue &row = rows->at(i);
        Game g{rowText(row, "EnrollYear"), rowText(row, "gameClass"), rowText(row, "gameName"),
               rowText(row, "Counts")};
        g.count = g.countText.toInt();
        if (!years.contains(g.year))
            years << g.year;
        g.yearOrder = int(years.indexOf(g.year));
        g.rank = ClassRank(g.gameClass);
        games.append(g);
    }
    // The query has ordered years and names; ranks order the games within a year.
    std::stable_sort(games.begin(), games.end(), [](const Game &a, const Game &b) {
        return a.yearOrder != b.yearOrder ? a.yearOrder < b.yearOrder : a.rank < b.rank;
    });
    QList<Game> merged;
    for (const Game &g : games) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Game &m) {
            return m.year == g.year && m.rank == g.rank && m.gameName == g.gameName;
        });
        if (same == merged.end()) {
            merged.append(g);
            continue;
        }
        same->gameClass = qMin(same->gameClass, g.gameClass);
        same->count += g.count;
        same->countText = QString::number(same->count);
    }
    return merged;
}

struct Totals {
    int games = 0;
    int people = 0;
    QString text() const { return QStringLiteral("【共%1项赛事，%2人次】").arg(games).arg(people); }
};

} // namespace

QList<YearNode> Build(const JsonValue *rows) {
    QList<YearNode> years;
    Totals yearTotals, classTotals;
    auto closeClass = [&] {
        if (!years.isEmpty() && !years.last().classes.isEmpty())
            years.last().classes.last().text += classTotals.text();
        classTotals = {};
    };
    auto closeYear = [&] {
        closeClass();
        if (!years.isEmpty())
            years.last().text += yearTotals.text();
        yearTotals = {};
    };
    QString openYear, openClass;
    for (const Game &g : readGames(rows)) {
        if (years.isEmpty() || g.year != openYear) {
            closeYear();
            years.append({g.year + QStringLiteral("年度"), {}});
            openYear = g.year;
        }
        if (years.last().classes.isEmpty() || g.gameClass != openClass) {
            closeClass();
            years.last().classes.append({g.gameClass + QStringLiteral("类"), {}});
            openClass = g.gameClass;
        }
        years.last().classes.last().games.append(
            {g.gameName + QStringLiteral("【") + g.countText + QStringLiteral("人次】"), g.year,
             g.gameClass, g.gameName});
        for (Totals *t : {&yearTotals, &classTotals}) {
            ++t->games;
            t->people += g.count;
        }
    }
    closeYear();
    return years;
}

} // namespace GameResultTree
