/*
 * Reads what the running program gives away: the report libraries' log lines, and the names of
 * objects and of the library behind them. installLibraryLog() puts in a message handler that
 * collects the libraries' message boxes and hands warnings and graver messages to the previous
 * handler; removeLibraryLog() puts that one back, so it belongs after an install.
 */
#include "WalkProbes.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <dlfcn.h>

namespace reportwalk {
namespace {

QStringList g_libraryMessages;
QtMessageHandler g_previousHandler = nullptr;

void libraryLog(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    static const QString prefix = QStringLiteral("without a screen: ");
    if (context.category && qstrcmp(context.category, "arena.report.exports") == 0 &&
        text.startsWith(prefix)) {
        g_libraryMessages << text.mid(prefix.size());
        return;
    }
    // The offscreen platform's notes on popups it cannot grab say nothing of a report.
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (type != QtInfoMsg && type != QtDebugMsg && g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

QString oneLine(QString text) {
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified();
}

QString shownName(const QObject *o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                     : o->objectName();
}

// A class's static meta object lies in the library that defines the class, so its address leads
// dladdr() to that file.
QString libraryOf(const QObject *object) {
    Dl_info info{};
    if (::dladdr(static_cast<const void *>(object->metaObject()), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    return QStringLiteral("?");
}

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    // Tested at the end, so events get one pass even with `ms` 0.
    do
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    while (timer.elapsed() < ms);
}

void installLibraryLog() {
    QLoggingCategory::setFilterRules(QStringLiteral("arena.report.exports.info=true"));
    g_previousHandler = qInstallMessageHandler(libraryLog);
}

void removeLibraryLog() {
    qInstallMessageHandler(g_previousHandler);
}

// A live reference to a list that only grows: one step's messages are those past the size noted
// before it.
const QStringList &libraryMessages() {
    return g_libraryMessages;
}

} // namespace reportwalk
