// The texts of a report's recorded cells, row after row. A long table records millions of short
// texts; kept as one buffer with their ends, they take a few bytes each and no block of the
// allocator's of their own, so the fill's freed working data is not held in pages it shares
// with them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class RecordedTexts {
public:
    void append(const QString &text) {
        m_chars.append(text);
        m_ends.append(m_chars.size());
    }
    void append(const QStringList &texts) {
        for (const QString &text : texts)
            append(text);
    }
    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    void clear() {
        m_chars = QString();
        m_ends = QList<qsizetype>();
    }
    QString at(qsizetype i) const {
        const qsizetype begin = i > 0 ? m_ends.at(i - 1) : 0;
        return m_chars.mid(begin, m_ends.at(i) - begin);
    }
    QStringList toList() const {
        QStringList texts;
        texts.reserve(size());
        for (qsizetype i = 0; i < size(); ++i)
            texts.append(at(i));
        return texts;
    }

private:
    QString m_chars;
    QList<qsizetype> m_ends; // where each text ends in m_chars
};
