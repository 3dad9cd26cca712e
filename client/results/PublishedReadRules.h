#pragma once
// What a publication of results or places would make public, checked on a fresh read of the
// service before it goes out: the rows must be those of the heat, round or event (each names its
// schedule item, a heat's rows their heat too, and so every row of a race's round), one for each
// athlete of its start list and none of another athlete (named by number, unit and name), and each
// must carry the marks that the event's saves hold to a rule (a missing or null member is no
// empty mark, and a member given twice leaves unknown which one the public gets), every mark
// passing its rule. The form reads the service; the tests walk the columns of every list.

#include "LiveSaveRules.h"

#include "shared/JsonValue.h"

#include <QString>

#include <vector>

namespace results {

// The list that a publication makes public.
enum class PublishedList {
    HeatResults,  // one heat's results (and its result notice)
    RoundResults, // a whole round's results (and its result notice)
    RankList,     // an event's places (the rank information and the rank notice)
};

// The kind of event, which decides the mark columns: a track or swimming event's times and
// reaction times, a distance event's trials and winds, a height event's bar heights and trials.
enum class EventShape { Track, Distance, Height };

// One column checked before a publication; a required one must be in every row.
struct PublishedColumn {
    MarkField mark;
    bool required;
};

// The columns checked for that list of that kind of event, in the order a refusal names them.
std::vector<PublishedColumn> PublishedColumnsOf(PublishedList list, EventShape shape);

// The heading a refusal names a checked column of that list of that kind of event by.
QString PublishedColumnTitle(PublishedList list, EventShape shape, const QString &field);

// What was read for a publication.
struct PublishedRead {
    PublishedList list = PublishedList::HeatResults;
    EventShape shape = EventShape::Track;
    int scheduleId = -1;
    int heatNo = 0;                      // the heat of HeatResults
    const JsonValue *rows = nullptr;     // the list read; null: the answer held none
    const JsonValue *entrants = nullptr; // the start list read; null: the answer held none
};

// Why what was read may not be published, as the message says it; empty when it may go out.
QString PublishedReadRefusal(const PublishedRead &read);

// A heat's wind goes public with its results. The service keeps it with the heat, beside the
// rows: the heats whose rows a round's list holds, each once, in the order they first show.
std::vector<int> HeatsOfRows(const JsonValue *rows);
// Whether a heat of the sport and event takes a wind (an athletics race with a distance), as the
// on-site page shows the heat's wind box.
bool HeatTakesWind(const QString &sportEnroll, double eventDistance);

// What was read of a heat's state, which holds its wind.
struct HeatStateRead {
    int scheduleId = -1;
    int heatNo = 0;
    QString sportEnroll;
    const JsonValue *rows = nullptr; // the state read; null: the answer held none
};
// Why the heat's wind may not go public with its results, as the message says it; empty when
// it may. The state must be the heat's and carry its distance, and, where that takes a wind,
// the wind once, passing the rule of the wind box's save ("" is a wind not measured yet).
QString HeatWindRefusal(const HeatStateRead &read);

} // namespace results
