#pragma once
// One demo login's walk of its report items (report_walk.cpp runs it): a page is prepared as a
// user would (queried with the first choice of its game, sport and unit boxes, the first row of
// every list, tree and grid chosen), then every report button and right-click menu shown is
// fired and every report item triggered; each is judged and listed with its requests. An item
// that asks for a choice gets the page's filters one at a time; a second pass chooses the last
// row of every list and runs again the items that printed the first row's record or showed no
// data.

#include "ReportWalk.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace arena::test {
class RecordingOpener;
class WalkServer;
} // namespace arena::test

namespace reportwalk {

class WalkDialogs;
class Watchdog;

// One report item as it is listed: where it was, what it is, and what came of it.
struct Item {
    QString page, opener, text, name;
    Judgement judgement;
    QString chosen;
    bool recordNamed = false;
    QString requests, details;
    QString content; // the rows or text it showed
    QString sameAs;  // an earlier item of another name that showed exactly the same
    double seconds = 0;
};

class LoginWalk {
public:
    LoginWalk(arena::test::WalkServer &server, WalkDialogs &dialogs,
              arena::test::RecordingOpener &opener, Watchdog &watchdog);
    ~LoginWalk();
    LoginWalk(const LoginWalk &) = delete;
    LoginWalk &operator=(const LoginWalk &) = delete;

    // The page that `pressed` opened (the main window's current page), named `pageName` in the
    // lists.
    void walkPage(QWidget *pressed, const QString &pageName);
    // Every item so far, and the requests file's lines: page preparations and "@N" for item N.
    QList<Item> &items();
    const QStringList &log() const;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

// A canned answer shows the same rows whatever the item asks for: each item with data that shows
// exactly what an earlier item of another name showed names that item.
void markSameContent(QList<Item> &items);

} // namespace reportwalk
