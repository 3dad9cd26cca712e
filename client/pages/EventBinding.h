#pragma once
// Binds an event of one widget to a handler, so that a form wires a click on a label, a double
// click on a panel or a focus change of an edit in one line instead of an eventFilter chain:
//
//     bind::onClick(lbWebLink, [this] { lbWebLinkClick(); });
//     bind::onFocusOut(edtuser->lineEdit(), [this] { plMsg->hide(); });
//
// The binding lives as long as the widget; the event still reaches the widget afterwards.
// Once a form's destructor has begun (markClosing), the bindings inside it run no more: the
// children's teardown still sends focus and leave events, and their handlers would call into a
// form whose own parts are already gone.

#include <QEvent>
#include <functional>

class QObject;

namespace bind {

// Every event of `type` that `target` receives runs the handler, which may look at the event.
void onEvent(QObject *target, QEvent::Type type, std::function<void(QEvent *)> handler);
void onEvent(QObject *target, QEvent::Type type, std::function<void()> handler);

// A left-button press and release inside the widget.
void onClick(QObject *target, std::function<void()> handler);
// On a non-editable combo box, a quick second press on the list the first press opened counts
// as the double click too: the list closes and the choice stays.
void onDoubleClick(QObject *target, std::function<void()> handler);
void onFocusIn(QObject *target, std::function<void()> handler);
void onFocusOut(QObject *target, std::function<void()> handler);
// The mouse enters or leaves the widget.
void onEnter(QObject *target, std::function<void()> handler);
void onLeave(QObject *target, std::function<void()> handler);

// Called first in a form's destructor, for the form and any part of it hosted elsewhere.
void markClosing(QObject *form);

} // namespace bind
