#pragma once
// The event entry statistics as a pure accumulator: the columns of the table (base, gender and
// group columns) and, row by row of the server's counts, the event rows and the totals row.

#include "GameReportFrame.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace EntryStatistics {

using GameReport::Flavour;

// What one entry is in a sport: a boat, a team, or an event entry.
enum class CountUnit { Boats, Teams, Entries };
CountUnit countUnit(const QString &sportEnroll);

// A group name of the sport: how many groups carry it and the smallest gender among them.
struct GroupName {
    QString name;
    int groups = 0;
    QString gender;
};

// One row of the server's counts: an event (or its team members), a gender and a group.
struct CountRow {
    QString eventName;
    bool teamMember = false;
    QString gender, groupName;
    int athletes = 0, entries = 0;
};

class Accumulator {
public:
    Accumulator(CountUnit unit, bool genderMode, const QList<GroupName> &groups,
                Flavour flavour = Flavour::Docsmith);

    QString captions() const { return m_captions; }
    QString specs() const { return m_specs; }
    int textStyle() const;

    void add(const CountRow &row);
    // The event rows in answer order, then the totals row.
    QList<QStringList> rows() const;

private:
    struct Group {
        QString name;
        int first = -1;     // the first group column, -1 without one
        bool split = false; // men and women in two columns
    };
    struct Cell {
        int entries = 0, athletes = 0;
        bool reached = false;
    };
    struct EventRow {
        QString label;
        int entries = 0, athletes = 0, menEntries = 0, menAthletes = 0, womenEntries = 0,
            womenAthletes = 0;
        QList<Cell> groups;
    };

    int groupColumn(const CountRow &row) const;
    QStringList eventCells(const EventRow &e) const;

    CountUnit m_unit;
    bool m_genderMode;
    int m_groupNames;
    Qt::CaseSensitivity m_groupCase; // how a row's group name finds its group
    QString m_captions, m_specs;
    QList<Group> m_groups;
    int m_groupColumns = 0;
    QList<EventRow> m_events;
    QString m_openName;
    bool m_openTeam = false;
    // Totals per table column after the event name: entries and athletes.
    QList<Cell> m_totals;
};

} // namespace EntryStatistics
