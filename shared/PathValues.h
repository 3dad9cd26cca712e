#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <type_traits>
#include <utility>

// The values of a path call, each sent as one path segment: a "/" or another reserved character
// inside a value is percent-encoded, so a typed or listed text can never split a field or add
// one. A plain "/"-joined text converts too, for callers whose values hold no "/" (ids, codes,
// numbers); it is split at every "/".
class PathValues {
public:
    PathValues() = default;
    PathValues(QStringList values) : m_values(std::move(values)) {}
    PathValues(std::initializer_list<QString> values) : m_values(values) {}
    template <typename Text, std::enable_if_t<std::is_convertible_v<Text, QString> &&
                                                  !std::is_same_v<std::decay_t<Text>, QStringList>,
                                              int> = 0>
    PathValues(Text &&joined) {
        const QString text(std::forward<Text>(joined));
        if (!text.isEmpty())
            m_values = text.split(u'/');
    }

    const QStringList &values() const { return m_values; }
    bool isEmpty() const { return m_values.isEmpty(); }
    // These values after the given leading ones.
    PathValues withHead(const QStringList &head) const { return PathValues(head + m_values); }
    // The "/"-joined text, for messages and logs; not for building a path.
    QString joined() const { return m_values.join(u'/'); }

private:
    QStringList m_values;
};
