#pragma once
// A page brought through the states a user's choices lead to, for whoever looks at each: as
// opened; with the first choice of each box that says what the page is about (a game, its
// sport, a school); queried, with the page's filters given their first choice one at a time
// while the query lists nothing; with the first row of every list, tree and grid chosen, one
// after the other, as choosing one fills the next (a sport its athletes, an athlete his events);
// and with each tab the user can click.

#include <QString>

#include <functional>

class QWidget;

namespace layoutwalk {

// `visit` runs after each step with the step's name ("赛事 cmbEntryGame=…", "行 ListAthletes=…").
void walkStates(QWidget *page, const std::function<void(const QString &state)> &visit);

} // namespace layoutwalk
