#pragma once
// Reading what a fake server received, for tests that work with Qt texts.
#include "FakeServer.h"

#include <QString>
#include <QStringList>

namespace fake {

// The keys of a request body in the order they were sent.
inline QStringList bodyKeys(const Received &received) {
    QStringList keys;
    for (const auto &[key, value] : memberTexts(received.json))
        keys << QString::fromStdString(key);
    return keys;
}

// The keys and values of a request body in the order sent, as "key=value" lines.
inline QStringList bodyLines(const Received &received) {
    QStringList lines;
    for (const auto &[key, value] : memberTexts(received.json))
        lines << QString::fromStdString(key + "=" + value);
    return lines;
}

// The text a request carried under a key of its body.
inline QString member(const Received &received, const char *key) {
    return QString::fromStdString(received.member(key));
}

// The requests of one function, in arrival order.
inline std::vector<Received> requestsOf(const FakeServer &server, const std::string &function) {
    std::vector<Received> found;
    for (const Received &r : server.received())
        if (r.function == function)
            found.push_back(r);
    return found;
}

} // namespace fake
