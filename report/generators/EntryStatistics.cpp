/*
 * Turns count rows into the text cells of an entry statistics table. The constructor fixes the
 * captions, the column specs and the numbering of the group columns; add() then folds each row
 * into the open event and the running totals, and rows() formats both. All three rely on one
 * column numbering, in which the group columns follow two base cells and, in gender mode, two
 * gender cells. Rows of one event must arrive next to each other, because only the last event
 * stays open.
 */
#include "EntryStatistics.h"

namespace EntryStatistics {

namespace {

struct UnitTexts {
    const char *base, *gender, *groupTail, *totals;
};

// The returned reference stays valid because the texts are function-local statics. In each text
// ';' separates columns, while '\r' stays inside a caption.
const UnitTexts &texts(CountUnit unit) {
    static const UnitTexts kBoats{"项目名称;报名艇数;报名人数",
                                  ";男子\r报名艇数\r(人数);女子\r报名艇数\r(人数)",
                                  "\r报名艇数\r(人数)", "总计(艇次、人次)"};
    static const UnitTexts kTeams{"项目名称;报名队数;报名人数",
                                  ";男子\r报名队数\r(人数);女子\r报名队数\r(人数)",
                                  "\r报名队数\r(人数)", "总计(队次、人次)"};
    static const UnitTexts kEntries{"项目名称;报名项数;报名人数",
                                    ";男子\r报名项数\r(人数);女子\r报名项数\r(人数)",
                                    "\r报名项数\r(人数)", "总计(项次、人次)"};
    switch (unit) {
    case CountUnit::Boats:
        return kBoats;
    case CountUnit::Teams:
        return kTeams;
    default:
        return kEntries;
    }
}

bool isMan(const QString &gender) {
    return gender == QStringLiteral("M") || gender == QStringLiteral("男");
}

bool isWoman(const QString &gender) {
    return gender == QStringLiteral("F") || gender == QStringLiteral("女");
}

// A zero count leaves the event's cell empty; the totals row bypasses this and prints its zeros.
QString number(int n) {
    return n == 0 ? QString() : QString::number(n);
}

QString withAthletes(int entries, int athletes) {
    return QString::number(entries) + QLatin1Char('(') + QString::number(athletes) +
           QLatin1Char(')');
}

} // namespace

CountUnit countUnit(const QString &sportEnroll) {
    const QString s = sportEnroll.trimmed();
    auto has = [&s](const char *text) { return s.contains(QString::fromUtf8(text)); };
    // The boat test comes first, so a name that matches it is never tested as a team sport. "沙滩排球"
    // contains "排球" but also "沙滩", so it falls through to Entries.
    if (has("艇") || has("回旋"))
        return CountUnit::Boats;
    if (has("篮球") || (has("排球") && !has("沙滩")) || has("手球") || has("足球") || has("水球") ||
        has("棒球") || has("垒球") || has("曲棍球"))
        return CountUnit::Teams;
    return CountUnit::Entries;
}

Accumulator::Accumulator(CountUnit unit, bool genderMode, const QList<GroupName> &groups,
                         Flavour flavour)
    : m_unit(unit), m_genderMode(genderMode), m_groupNames(int(groups.size())),
      m_groupCase(GameReport::bookletRules(flavour).groupNamesIgnoreCase ? Qt::CaseInsensitive
                                                                         : Qt::CaseSensitive) {
    const UnitTexts &t = texts(unit);
    m_captions = QString::fromUtf8(t.base);
    m_specs = QStringLiteral("90C;60C;60C");
    if (genderMode) {
        m_captions += QString::fromUtf8(t.gender);
        m_specs += QStringLiteral(";60C;60C");
    }
    // Group columns exist only from two names up; add() applies the same limit through
    // m_groupNames, so both must change together.
    if (groups.size() >= 2) {
        const QString tail = QString::fromUtf8(t.groupTail);
        for (const GroupName &g : groups) {
            const QString name = g.name.trimmed();
            const QString gender = g.gender.trimmed();
            Group group{name};
            auto column = [&](const QString &prefix) {
                m_captions += QLatin1Char(';') + prefix + name + tail;
                m_specs += QStringLiteral(";60C");
            };
            if (!genderMode) {
                group.first = m_groupColumns++;
                column(QString());
            } else if (g.groups > 1 || gender == QStringLiteral("X")) {
                // A split group takes two neighbouring columns, men first; groupColumn() relies on
                // that order when it returns first + 1 for women.
                group.first = m_groupColumns;
                group.split = true;
                m_groupColumns += 2;
                column(QStringLiteral("男子\r"));
                column(QStringLiteral("女子\r"));
            } else if (gender == QStringLiteral("F") || gender == QStringLiteral("M")) {
                // Any other gender value adds no column here. The group is still stored with first
                // at -1, so its rows are found but get no group cell.
                group.first = m_groupColumns++;
                column(gender == QStringLiteral("F") ? QStringLiteral("女子\r")
                                                     : QStringLiteral("男子\r"));
            }
            m_groups << group;
        }
    }
    // One cell per column after the event name. In gender mode, a split group and a women's group
    // give 4 + 3 = 7 cells.
    m_totals = QList<Cell>((genderMode ? 4 : 2) + m_groupColumns);
}

// Chosen by the number of group names, not of columns: 0 or 1 gives 12, 2 or 3 gives 13, more
// gives 18.
int Accumulator::textStyle() const {
    if (m_groupNames < 2)
        return 12;
    return m_groupNames <= 3 ? 13 : 18;
}

// The first group whose name matches decides. A group with a single column takes the row whatever
// its gender, while a split group returns -1 for a gender that is neither man nor woman.
int Accumulator::groupColumn(const CountRow &row) const {
    const QString name = row.groupName.trimmed();
    for (const Group &g : m_groups) {
        if (g.name.compare(name, m_groupCase) != 0)
            continue;
        if (g.first < 0)
            return -1;
        if (!g.split)
            return g.first;
        const QString gender = row.gender.trimmed();
        if (isMan(gender))
            return g.first;
        if (isWoman(gender))
            return g.first + 1;
        return -1;
    }
    return -1;
}

void Accumulator::add(const CountRow &row) {
    const QString name = row.eventName.trimmed();
    // A change of name or of the team flag opens a new event, so the sequence A, B, A yields three
    // event rows. The empty test is needed because a first row with an empty name and no team flag
    // equals the initial open state, and last() needs an element.
    if (m_events.isEmpty() || name != m_openName || row.teamMember != m_openTeam) {
        EventRow e;
        e.label = row.teamMember ? name + QStringLiteral("+团体") : name;
        e.groups = QList<Cell>(m_groupColumns);
        m_events << e;
        m_openName = name;
        m_openTeam = row.teamMember;
    }
    EventRow &e = m_events.last();
    auto total = [this, &row](int column) {
        m_totals[column].entries += row.entries;
        m_totals[column].athletes += row.athletes;
    };
    e.entries += row.entries;
    e.athletes += row.athletes;
    // The first two totals each use one half of their cell: index 0 holds entries, index 1
    // athletes. rows() reads them the same way.
    m_totals[0].entries += row.entries;
    m_totals[1].athletes += row.athletes;
    const QString gender = row.gender.trimmed();
    // A row of unknown gender has already been counted in the event and base totals, so men plus
    // women can be less than the total.
    if (isMan(gender)) {
        e.menEntries += row.entries;
        e.menAthletes += row.athletes;
        if (m_genderMode)
            total(2);
    } else if (isWoman(gender)) {
        e.womenEntries += row.entries;
        e.womenAthletes += row.athletes;
        if (m_genderMode)
            total(3);
    }
    // Without a group column the row ends here, with its event, base and gender figures already
    // added.
    const int column = m_groupNames >= 2 ? groupColumn(row) : -1;
    if (column < 0)
        return;
    // Two rows in one group cell add up, so that the cell agrees with the totals.
    Cell &cell = e.groups[column];
    cell.entries += row.entries;
    cell.athletes += row.athletes;
    cell.reached = true;
    // Shifts the group column past the base and gender cells: column 1 is total 5 in gender mode
    // and total 3 otherwise.
    total((m_genderMode ? 4 : 2) + column);
}

// The cell order must follow the captions built in the constructor. A group cell that was reached
// prints even zeros, as "0(0)", and an unreached one holds a space; gender cells go empty when
// their entries are zero.
QStringList Accumulator::eventCells(const EventRow &e) const {
    QStringList cells{e.label, number(e.entries), number(e.athletes)};
    if (m_genderMode) {
        cells << (e.menEntries == 0 ? QString() : withAthletes(e.menEntries, e.menAthletes));
        cells << (e.womenEntries == 0 ? QString() : withAthletes(e.womenEntries, e.womenAthletes));
    }
    for (const Cell &c : e.groups)
        cells << (c.reached ? withAthletes(c.entries, c.athletes) : QStringLiteral(" "));
    return cells;
}

QList<QStringList> Accumulator::rows() const {
    QList<QStringList> out;
    for (const EventRow &e : m_events)
        out << eventCells(e);
    QStringList totals{QString::fromUtf8(texts(m_unit).totals),
                       QString::number(m_totals[0].entries), QString::number(m_totals[1].athletes)};
    // From index 2 on, a cell pairs both figures, so 3 entries with 12 athletes print as "3(12)".
    // Zero entries print a plain "0" without the athletes.
    for (qsizetype c = 2; c < m_totals.size(); ++c)
        totals << (m_totals[c].entries > 0 ? withAthletes(m_totals[c].entries, m_totals[c].athletes)
                                           : QStringLiteral("0"));
    out << totals;
    return out;
}

} // namespace EntryStatistics
