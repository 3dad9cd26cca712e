#pragma once
// The coach statistics tree of a sports school: its coaches counted by sport group,
// professional title and coach class, each counted group carrying the list condition that
// selects exactly its coaches. The queries and the grouping of their rows are pure; the loader
// fills a tree through the data module.

#include "shared/JsonValue.h"

#include <QList>
#include <QString>

class QTreeWidget;
class TDM;

namespace coachtree {

enum Category { SportGroup = 0, Professional = 1, CoachClass = 2 };
inline constexpr int CategoryCount = 3;

// Who counts: the school and the logged-in user, whose kind and power may narrow the count.
struct Scope {
    QString orgId, schoolId;
    int userFlag = 0, userPower = 0;
    QString sport, staffId; // the user's own sport and staff id
    bool sportsFlag = false;
};

inline constexpr char Fields[] = "GroupName;Counts;Type";
QString CountSql(Category category, const Scope &scope);
// The list condition of one group of the school, without the user's restriction.
QString GroupCondition(Category category, const QString &groupName, const QString &schoolId);

struct Group {
    QString text; // GroupName + "【" + Counts + "人】"
    QString groupName, condition, type;
};
struct CategoryNode {
    QString text; // the caption, with "【共N人】" when N is above 0
    QList<Group> groups;
};
CategoryNode BuildCategory(Category category, const JsonValue *rows, const QString &schoolId);

// The level of the tree whose nodes carry a list condition.
inline constexpr int LeafLevel = 3;

} // namespace coachtree

// Fills the tree for the school: the root, the three categories and their groups. Returns the
// number of group nodes and sets leafLevel; an empty school id leaves the tree and leafLevel
// alone and returns 0.
int LoadCoachStatTree(TDM &dm, QTreeWidget *tree, const QString &schoolId,
                      const QString &schoolName, int &leafLevel);
