#pragma once
// Tests of a title cell, written as a small pattern so that an importer's column table reads
// like the list of titles it accepts:
//
//   "=姓名|=NAME"                 exact: the trimmed cell equals one of the texts
//   "项目|SPORT"                  contains: the cell contains one of the words
//   "出生+日期/年月/年份"          every "+" part must be contained; "a/b" passes on either word
//   "协议+起始+!双重"              "!" part: the word must not be contained
//
// Alternatives are separated by "|". A text or word holding a Latin letter is compared with the
// upper-cased cell, so "NAME" also finds "name". Trimming removes code points up to U+0020 at
// both ends (U+3000 and U+00A0 stay).

#include <QList>
#include <QString>
#include <QStringList>

namespace imports {

class TitleTest {
public:
    TitleTest() = default;
    TitleTest(const char *pattern) : TitleTest(QString::fromUtf8(pattern)) {}
    explicit TitleTest(const QString &pattern);

    bool passes(const QString &cell) const;
    bool isEmpty() const { return m_alternatives.isEmpty(); }

private:
    struct Alternative {
        QString exact;               // set for an exact test
        QList<QStringList> required; // each: any of these words
        QStringList excluded;
    };
    QList<Alternative> m_alternatives;
};

// The one trim of imported texts.
QString trimCell(const QString &text);

} // namespace imports
