#pragma once
// A button that adds or saves makes one record per user action:
//
//     kit::onAction(btnAddMedical, this, [this] { btnAddMedicalClick(btnAddMedical); });
//
// A double click is one action (its second press would otherwise click again as soon as the
// first request is done, and store the record twice), and a click that reaches the button while
// its handler still runs (its request waits; the event pump repaints meanwhile) is dropped.
// Later clicks are new actions, so a failed save can be repeated.

#include <QMetaObject>

#include <functional>

class QAbstractButton;
class QObject;

namespace kit {

QMetaObject::Connection onAction(QAbstractButton *button, QObject *context,
                                 std::function<void()> handler);
// The button's clicks are wired through onAction.
bool isOneAction(const QAbstractButton *button);

} // namespace kit
