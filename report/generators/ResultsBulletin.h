#pragma once
// The results bulletins of one event from the competition-results service: order of play,
// check-in list, results, all-round results and rank lists, each under the game-report header.

#include "GameReportFrame.h"

#include <QString>

class TRVE_Frame;
class TReportServerFunc;

namespace ResultsBulletin {

// The event the header read: height, distance and all-round events lay their results out apart.
struct EventKind {
    bool height = false;
    bool distance = false;
    bool allRound = false;
};

// The kinds 1, 2, 3, 4, 9 and 10 (not in the print library) and their header titles; empty for
// any other kind.
QString kindTitle(int kind, GameReport::Flavour flavour = GameReport::Flavour::Docsmith);

struct Columns {
    QString fields, captions, specs;
    int cellStyle = 11;
};

// The fixed columns of kinds 1, 3, 9 and 10.
Columns fixedColumns(int kind);
// The results of kind 2: leading columns by event and heat, the trial columns from the answer's
// notice text ("|"-separated trial names), the trailing columns.
Columns resultColumns(const EventKind &event, int heatNo, const QString &trialNames,
                      bool distanceLayout);
// The all-round results: each event's points over its result, then the total.
Columns allRoundColumns(const QString &eventNames);
// The cell text style by the number of trials or events.
int cellStyleFor(int pieces);

// The note at the foot of every page of a results bulletin.
QString resultsLegend(int heatNo, const QString &sportEnroll);

// What the header shows and the print title is made of.
struct HeaderTexts {
    QString gameName, sportName, title, eventTitle, eventClass, round, venue, gameDate, startTime;
    int heatNo = 0;
};
QString printTitle(const HeaderTexts &h);
// Row 2, column 1 of the header: the class, the round and the heat.
QString roundText(const HeaderTexts &h);

// What the paper says of a game session that did not open: "请先指定报表赛事！" while no game was
// chosen; the failure and its reason when the server could not be read or does not hold the
// game chosen.
QString sessionFailureText(const TReportServerFunc *server);

// A paper that says why a bulletin was not made: the title and text the bulletins write, under a
// print title (the name its saves take) that says it is one, "无法生成报表-" and the title.
// Returns the text.
QString failurePaper(TRVE_Frame &frame, const QString &title, const QString &text);

// Writes the 3×3 header with the two logos into the frame's page header and sets the print
// title: 0, -999 without a server object, -998 without organisation, -997 without game session,
// or the failed schedule request's code (with a failure paper, whose text goes to `failure`).
int DrawGameReportHeader(TRVE_Frame &frame, TReportServerFunc *server, int scheduleId, int heatNo,
                         const QString &title, EventKind &event, GameReport::Flavour flavour,
                         QString *failure = nullptr);

// The bulletin of an open game session; kind as of the results-service codes less 500. Returns
// the text of the failure paper written instead, empty when the bulletin was made.
QString build(TRVE_Frame &frame, TReportServerFunc *server, int kind, int scheduleId, int heatNo,
              const QString &eventId, GameReport::Flavour flavour);

} // namespace ResultsBulletin
