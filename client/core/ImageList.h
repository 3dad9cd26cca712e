#pragma once
// The program's shared icons, by role ("save", "add", "delete", "back", "approve", "request",
// "card", "zoom", "rotate", "close", ...): the desktop theme's icon of the role, else the style's
// standard one, so that buttons look at home on every desktop.

#include <QIcon>
#include <QStringList>

class TImageList {
public:
    // The icon of a role; a null icon for a role the list does not know.
    QIcon Icon(const QString &role) const;
    // Every role the list knows, in the list's order.
    static QStringList Roles();
};
