#pragma once
// A record tab's Save button that its page switches on once certain fields are filled says, while
// it is off and its entry panel open, which fields it waits for: its tip when pointed at, and its
// description for screen readers, read from `waiting` ("请先填写训练项目").

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QWidget;

namespace views {

void tellWhatSaveWaitsFor(QAbstractButton *save, const QWidget *entry,
                          std::function<QString()> waiting);

// "请先填写训练单位、训练项目": the captions of the fields still missing (the first of a pair is
// whether it is), "" when none is.
QString waitingFor(std::initializer_list<std::pair<bool, const char *>> fields);
// The same of the captions of the missing fields themselves.
QString waitingFor(const QStringList &missing);

} // namespace views
