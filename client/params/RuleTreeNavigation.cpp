#include "RuleTreeNavigation.h"

#include <QTreeWidgetItem>

namespace RuleTreeNavigation {
namespace {

void collapseAllBelow(QTreeWidgetItem *item) {
    for (int i = 0; i < item->childCount(); ++i) {
        collapseAllBelow(item->child(i));
        item->child(i)->setExpanded(false);
    }
}

void collapse(QTreeWidgetItem *item) {
    if (item)
        item->setExpanded(false);
}

struct LevelCommands {
    int level;
    const char *commands;
};
const LevelCommands kCommands[] = {
    {GameLevel, "mImportmSportRuleXml"},
    {SportLevel, "mSportDelete mSportToInfo mSportEntryTime mSportJudgeTime mClearEntryTime "
                 "mExportSportRuleXml"},
    {GroupLevel, "mGroupDelete mGroupDeleteEvent"},
    {EventLevel, "mEventDelete mEventScoreType mEventLimited mEventResultType mEventLimitedSport"},
};

} // namespace

int LevelOf(const QTreeWidgetItem *item) {
    int level = 0;
    for (; item; item = item->parent())
        ++level;
    return level;
}

QTreeWidgetItem *Open(QTreeWidgetItem *current, QTreeWidgetItem *clicked) {
    const int c = LevelOf(current);
    switch (LevelOf(clicked)) {
    case GameLevel:
        collapseAllBelow(clicked);
        break;
    case SportLevel:
        if (c == GroupLevel && current->parent() != clicked)
            collapse(current->parent());
        else if (c == SportLevel)
            collapse(current); // the clicked sport itself too: it opens again below
        break;
    case GroupLevel:
        if (c == SportLevel && current != clicked->parent())
            collapse(current);
        else if (c == GroupLevel && current->parent() == clicked->parent())
            collapse(current);
        else if (c == GroupLevel)
            collapse(current->parent()); // a group of another sport: its whole branch
        break;
    default:
        return current; // events open nothing and close nothing
    }
    clicked->setExpanded(true);
    return clicked;
}

QStringList CommandsAt(int level) {
    for (const LevelCommands &row : kCommands)
        if (row.level == level)
            return QString::fromLatin1(row.commands).split(u' ');
    return {};
}

QStringList AllCommands() {
    QStringList all;
    for (const LevelCommands &row : kCommands)
        all << CommandsAt(row.level);
    return all;
}

} // namespace RuleTreeNavigation
