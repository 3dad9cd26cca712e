#pragma once
// The home page's statistics text and quick-button tiles, built from the one row of counters
// the server answers, held as a tile catalogue and a tile sequence per user kind.

#include <QList>
#include <QString>
#include <functional>

namespace shell {

// A key of the answer row as text; a missing key reads as empty text.
using AnswerText = std::function<QString(const QString &key)>;

struct HomeSession {
    int kind = 0;
    int power = 0;
    bool declareTime = false;
    bool approveTime = false;
    bool confirmTime = false;
    QString schoolId;
};

struct HomeTile {
    int tag = 0;
    QString caption;
    bool setsHint = false; // false: the button keeps the hint it had
    QString hint;
    bool operator==(const HomeTile &) const = default;
};

inline constexpr int kMaxHomeTiles = 15;

// Kinds for which the home page asks the server for its counters.
bool homeAsksServer(int kind);

// The tiles in button order; never more than kMaxHomeTiles.
QList<HomeTile> homeTiles(const HomeSession &session, const AnswerText &answer);

// The registration statistics of the year, one labelled line per counter.
QString homeStatistics(int kind, const QString &enrollYear, const AnswerText &answer);

// The integer value of a counter: 0 when it is not a decimal number.
int answerInt(const AnswerText &answer, const QString &key);

} // namespace shell
