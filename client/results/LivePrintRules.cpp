/*
 * Builds the column lists and title of the combined-event standings, and looks up on-site prints
 * in one constant table whose flags decide the heat number passed on.
 */
#include "LivePrintRules.h"

namespace results {

namespace {

// clang-format off
constexpr OnSitePrint kPrints[] = {
    {"mPrintStartList",      1, false, true},
    {"mPrintStartListHeat",  1, true,  false},
    {"mPrintCheckList",      3, false, false},
    {"mPrintResultListHeat", 2, true,  false},
    {"mPrintResultList",     2, false, true},
    {"mPrintResultAllround", 4, false, true},
    {"mPrintRankList",       9, false, true},
};
// clang-format on

} // namespace

NodeViewLists AllroundLists(const QStringList &events) {
    NodeViewLists lists{QStringLiteral("rowno;eventtitle;delegation;athletenames;athletenumbers;"
                                       "place;score"),
                        QStringLiteral("序号;全能项目;单位;姓名;比赛号;名次;全能分"),
                        QStringLiteral("40;140;80;80;60;40;60")};
    // The position advances over blank names too: "A", " ", "B" adds score1 and score3, never
    // score2.
    for (int k = 1; k <= events.size(); ++k) {
        const QString name = events.at(k - 1).trimmed();
        if (name.isEmpty())
            continue;
        // Fields, titles and specs are matched by position, seven base entries each, so an event
        // must extend all three or later columns shift.
        lists.titles += u';' + name;
        lists.fields += QStringLiteral(";score") + QString::number(k);
        lists.specs += QStringLiteral(";60");
    }
    return lists;
}

QString AllroundTitle(const QString &eventClass, const QString &round, int rowCount) {
    return eventClass + u'-' + round + QStringLiteral("-全能成绩单，共") +
           QString::number(rowCount) + u'行';
}

std::span<const OnSitePrint> OnSitePrints() {
    return kPrints;
}

// Matches the whole name, case-sensitively; an unlisted item gives nullptr, and a hit points into
// the static table, so it is not to be deleted.
const OnSitePrint *FindOnSitePrint(const QString &item) {
    for (const OnSitePrint &print : kPrints)
        if (item == QLatin1StringView(print.item))
            return &print;
    return nullptr;
}

// For a node on heat 3, mPrintRankList gives -1 and mPrintStartListHeat gives 3. needsHeat is not
// checked here, so a heat of 0 passes through.
int PrintHeatNo(const OnSitePrint &print, int nodeHeatNo) {
    return print.wholeEvent ? -1 : nodeHeatNo;
}

} // namespace results
