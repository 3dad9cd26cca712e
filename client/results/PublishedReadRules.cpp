#include "PublishedReadRules.h"

#include "shared/ResultMarks.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <optional>

#include <string_view>

namespace results {

namespace {

using resultmarks::MarkKind;

// A message box names this many cells; the rest are counted.
constexpr int kNamedCells = 10;

constexpr MarkField kPlace{"place", MarkKind::Place};
// The bar heights of a height event, held to the rule of a new height.
constexpr MarkField kBarHeight{"height", MarkKind::BarHeight};

// How the messages name what a list is of, and what it holds; in the order of PublishedList.
struct ListWords {
    const char16_t *unit, *noun;
};
constexpr ListWords kWords[] = {{u"本组", u"成绩"}, {u"本轮", u"成绩"}, {u"本项", u"名次"}};

QString unitOf(PublishedList list) {
    return QString::fromUtf16(kWords[int(list)].unit);
}

QString nounOf(PublishedList list) {
    return QString::fromUtf16(kWords[int(list)].noun);
}

QString waitText(PublishedList list) {
    return nounOf(list) + QStringLiteral("检查前不能发布，请稍后重试！");
}

// The members of a row under that name, in any case, as the client's field lookup finds them.
std::vector<const JsonValue *> membersOf(const JsonValue &row, const QString &name) {
    std::vector<const JsonValue *> members;
    for (int i = 0; row.isObject() && i < row.size(); ++i)
        if (row.keyAt(i).compare(name, Qt::CaseInsensitive) == 0)
            members.push_back(&row.at(i));
    return members;
}

// Whether the row names that number under that name, once.
bool names(const JsonValue &row, const char *name, int number) {
    const auto members = membersOf(row, QString::fromLatin1(name));
    return members.size() == 1 && !members.front()->isNull() &&
           members.front()->valueText().trimmed() == QString::number(number);
}

int countOf(const JsonValue *rows) {
    return rows && rows->isArray() ? rows->size() : 0;
}

// The text of the row's one member of that name; none when it is missing, null or given twice.
std::optional<QString> onlyText(const JsonValue &row, const char *name) {
    const auto members = membersOf(row, QString::fromLatin1(name));
    if (members.size() != 1 || members.front()->isNull())
        return std::nullopt;
    return members.front()->valueText().trimmed();
}

// The heat a row names once, as a number above 0; 0 when it names none.
int heatOf(const JsonValue &row) {
    bool ok = false;
    const int heat = onlyText(row, "heatno").value_or(QString()).toInt(&ok);
    return ok && heat > 0 ? heat : 0;
}

// How a message names the athlete of a start-list row: by name, else by number.
QString athleteName(const JsonValue &row) {
    const QString name = onlyText(row, "athletenames").value_or(QString());
    return name.isEmpty() ? onlyText(row, "athletenumbers").value_or(QString()) : name;
}

// The first row that is not of the schedule item (and of the heat, for one heat's list).
int strayRow(const PublishedRead &read, const JsonValue *rows) {
    const bool heat = read.list == PublishedList::HeatResults;
    for (int i = 0; i < countOf(rows); ++i) {
        const JsonValue &row = rows->at(i);
        if (!names(row, "scheduleid", read.scheduleId) ||
            (heat && !names(row, "heatno", read.heatNo)))
            return i;
    }
    return -1;
}

QString strayRefusal(const PublishedRead &read) {
    const QString unit = unitOf(read.list);
    const auto refusal = [&](const JsonValue *rows, const QString &what) {
        const int stray = strayRow(read, rows);
        if (stray < 0)
            return QString();
        return QStringLiteral("服务器返回的") + unit + what + QStringLiteral("中，") +
               MarkRowLabel(rows->at(stray), stray) + QStringLiteral("不是") + unit +
               QStringLiteral("的，") + waitText(read.list);
    };
    const QString rows = refusal(read.rows, nounOf(read.list));
    return rows.isEmpty() ? refusal(read.entrants, QStringLiteral("秩序单")) : rows;
}

// A refusal that names one row of the rows or of the start list read.
QString rowRefusal(const PublishedRead &read, bool startList, int index, const QString &fault) {
    const JsonValue *rows = startList ? read.entrants : read.rows;
    return QStringLiteral("服务器返回的") + unitOf(read.list) +
           (startList ? QStringLiteral("秩序单") : nounOf(read.list)) + QStringLiteral("中，") +
           MarkRowLabel(rows->at(index), index) + fault + u'，' + waitText(read.list);
}

// Who a row is of: the athlete's number, unit and name, as a bulletin shows him; none when the
// row names none of them, or one of them twice.
std::optional<QString> athleteOf(const JsonValue &row) {
    QStringList parts;
    bool named = false;
    for (const char *field : {"athletenumbers", "delegation", "athletenames"}) {
        const auto members = membersOf(row, QString::fromLatin1(field));
        if (members.size() > 1)
            return std::nullopt;
        const bool empty = members.empty() || members.front()->isNull();
        parts << (empty ? QString() : members.front()->valueText().trimmed());
        named = named || !parts.back().isEmpty();
    }
    return named ? std::optional<QString>(parts.join(QChar(0x1f))) : std::nullopt;
}

// The athletes of a list, each with the first row that names him; a refusal where a row names
// no athlete or one an earlier row names.
struct Athletes {
    QHash<QString, int> rowOf;
    QString refusal;
};

Athletes athletesOf(const PublishedRead &read, bool startList) {
    Athletes athletes;
    const JsonValue *rows = startList ? read.entrants : read.rows;
    for (int i = 0; i < countOf(rows) && athletes.refusal.isEmpty(); ++i) {
        const std::optional<QString> athlete = athleteOf(rows->at(i));
        if (!athlete)
            athletes.refusal = rowRefusal(read, startList, i, QStringLiteral("未写明运动员"));
        else if (const int first = athletes.rowOf.value(*athlete, -1); first >= 0)
            athletes.refusal =
                rowRefusal(read, startList, i,
                           QStringLiteral("与") + MarkRowLabel(rows->at(first), first) +
                               QStringLiteral("是同一名运动员"));
        else
            athletes.rowOf.insert(*athlete, i);
    }
    return athletes;
}

// Each athlete of the start list has exactly one row, and no row is of another athlete: rows
// that count right can still be one athlete's four times, or the wrong athletes'.
QString matchRefusal(const PublishedRead &read) {
    const int rows = countOf(read.rows), entrants = countOf(read.entrants);
    const QString unit = unitOf(read.list), noun = nounOf(read.list);
    if (rows == 0 && entrants > 0)
        return QStringLiteral("未能读取") + unit + noun + u'，' + waitText(read.list);
    const Athletes listed = athletesOf(read, true);
    if (!listed.refusal.isEmpty())
        return listed.refusal;
    const Athletes shown = athletesOf(read, false);
    if (!shown.refusal.isEmpty())
        return shown.refusal;
    for (auto it = shown.rowOf.cbegin(); it != shown.rowOf.cend(); ++it)
        if (!listed.rowOf.contains(it.key()))
            return rowRefusal(read, false, it.value(),
                              QStringLiteral("不在") + unit + QStringLiteral("秩序单中"));
    QStringList missing;
    for (int i = 0; i < entrants; ++i)
        if (const auto athlete = athleteOf(read.entrants->at(i)); !shown.rowOf.contains(*athlete))
            missing << athleteName(read.entrants->at(i));
    if (missing.isEmpty())
        return {};
    return QStringLiteral("服务器返回的%1%2有%3行，%1秩序单有%4名运动员，缺少%5，")
               .arg(unit, noun)
               .arg(rows)
               .arg(entrants)
               .arg(missing.join(QStringLiteral("、"))) +
           waitText(read.list);
}

// A race's round goes public heat by heat, each with its wind: every row names its heat.
QString heatlessRefusal(const PublishedRead &read) {
    if (read.list != PublishedList::RoundResults || read.shape != EventShape::Track)
        return {};
    for (int i = 0; i < countOf(read.rows); ++i)
        if (heatOf(read.rows->at(i)) <= 0)
            return rowRefusal(read, false, i, QStringLiteral("没有写明组次"));
    return {};
}

// What is wrong with one checked member of a row; empty when it can be checked.
QString memberFault(const JsonValue &row, const char *field, bool required, const QString &title) {
    const auto members = membersOf(row, QString::fromLatin1(field));
    const QString quoted = QStringLiteral("“") + title + QStringLiteral("”");
    if (members.empty())
        return required ? QStringLiteral("缺少") + quoted : QString();
    if (members.size() > 1) {
        QStringList values;
        for (const JsonValue *member : members)
            values << QStringLiteral("“") + member->valueText() + QStringLiteral("”");
        return quoted + QStringLiteral("有%1个值：").arg(members.size()) +
               values.join(QStringLiteral("、"));
    }
    return members.front()->isNull() ? quoted + QStringLiteral("没有值") : QString();
}

QString memberRefusal(const PublishedRead &read, const std::vector<PublishedColumn> &columns) {
    QStringList lines;
    int faults = 0;
    for (int i = 0; i < countOf(read.rows); ++i) {
        const JsonValue &row = read.rows->at(i);
        for (const PublishedColumn &column : columns) {
            const QString fault =
                memberFault(row, column.mark.field, column.required,
                            PublishedColumnTitle(read.list, read.shape,
                                                 QString::fromLatin1(column.mark.field)));
            if (!fault.isEmpty() && ++faults <= kNamedCells)
                lines << MarkRowLabel(row, i) + fault;
        }
    }
    if (faults == 0)
        return {};
    if (faults > kNamedCells)
        lines << QStringLiteral("……另有%1处").arg(faults - kNamedCells);
    return lines.join(u'\r') + QStringLiteral("\r\r服务器返回的") + unitOf(read.list) +
           nounOf(read.list) + QStringLiteral("不完整，") + waitText(read.list);
}

} // namespace

std::vector<PublishedColumn> PublishedColumnsOf(PublishedList list, EventShape shape) {
    std::vector<PublishedColumn> columns;
    const auto add = [&columns](std::span<const MarkField> marks, bool required) {
        for (const MarkField &mark : marks)
            columns.push_back({mark, required});
    };
    // A heat's save holds its result and reaction time; the result alone is every event's.
    const std::span<const MarkField> heat = MarkFieldsOf(6);
    std::span<const MarkField> result = heat;
    for (const MarkField &mark : heat)
        if (std::string_view(mark.field) == "result")
            result = {&mark, 1};
    if (list == PublishedList::RankList) {
        add({&kPlace, 1}, true);
        add(result, true);
    } else if (shape == EventShape::Track) {
        add(heat, true);
    } else if (shape == EventShape::Distance) {
        add(result, true);
        add(MarkFieldsOf(13), false); // trials and their winds, where the list carries them
    } else {
        add(result, true);
        add({&kBarHeight, 1}, false);
        add(MarkFieldsOf(12), false);
    }
    return columns;
}

QString PublishedColumnTitle(PublishedList list, EventShape shape, const QString &field) {
    NodeViewContext secondGroup;
    secondGroup.trialGroup = 2;
    std::vector<NodeViewLists> views;
    if (list == PublishedList::RankList)
        views.push_back(ListsOfView(9, {}));
    views.push_back(ListsOfView(6, {}));
    if (shape == EventShape::Distance) {
        views.push_back(ListsOfView(13, {}));
        views.push_back(ListsOfView(13, secondGroup));
    } else if (shape == EventShape::Height) {
        views.push_back(ListsOfView(12, {}));
    }
    for (const NodeViewLists &lists : views)
        if (QString title = ColumnTitleOf(lists, field); !title.isEmpty())
            return title;
    return field;
}

QString PublishedReadRefusal(const PublishedRead &read) {
    if (QString refusal = strayRefusal(read); !refusal.isEmpty())
        return refusal;
    if (QString refusal = heatlessRefusal(read); !refusal.isEmpty())
        return refusal;
    if (QString refusal = matchRefusal(read); !refusal.isEmpty())
        return refusal;
    const std::vector<PublishedColumn> columns = PublishedColumnsOf(read.list, read.shape);
    if (QString refusal = memberRefusal(read, columns); !refusal.isEmpty())
        return refusal;
    if (countOf(read.rows) == 0)
        return {};
    std::vector<MarkField> marks;
    for (const PublishedColumn &column : columns)
        marks.push_back(column.mark);
    const auto cells = MarkCellsOf(*read.rows, marks, {0, read.shape != EventShape::Track},
                                   [&read](const QString &field) {
                                       return PublishedColumnTitle(read.list, read.shape, field);
                                   });
    return resultmarks::refusedMarks(cells);
}

std::vector<int> HeatsOfRows(const JsonValue *rows) {
    std::vector<int> heats;
    for (int i = 0; i < countOf(rows); ++i)
        if (const int heat = heatOf(rows->at(i));
            heat > 0 && std::find(heats.begin(), heats.end(), heat) == heats.end())
            heats.push_back(heat);
    return heats;
}

bool HeatTakesWind(const QString &sportEnroll, double eventDistance) {
    return sportEnroll == u"田径" && eventDistance > 0;
}

QString HeatWindRefusal(const HeatStateRead &read) {
    const QString heat = QStringLiteral("第%1组").arg(read.heatNo);
    const QString wait = waitText(PublishedList::HeatResults);
    if (countOf(read.rows) != 1)
        return QStringLiteral("未能读取") + heat + QStringLiteral("的风速，") + wait;
    const JsonValue &row = read.rows->at(0);
    // A state that names its heat must name this one; one that names none is taken as it.
    const auto namesOther = [&row](const char *field, int number) {
        const auto members = membersOf(row, QString::fromLatin1(field));
        if (members.empty())
            return false;
        const auto text = onlyText(row, field);
        return !text || (!text->isEmpty() && *text != QString::number(number));
    };
    if (namesOther("scheduleid", read.scheduleId) || namesOther("heatno", read.heatNo))
        return QStringLiteral("服务器返回的赛程状态不是") + heat + QStringLiteral("的，") + wait;
    const QString distanceFault =
        memberFault(row, "eventdistance", true, QStringLiteral("比赛距离"));
    if (!distanceFault.isEmpty())
        return heat + distanceFault + u'，' + wait;
    bool known = false;
    const double distance = onlyText(row, "eventdistance")->toDouble(&known);
    if (!known)
        return heat + QStringLiteral("的比赛距离不是数字，") + wait;
    if (!HeatTakesWind(read.sportEnroll, distance))
        return {};
    const QString title = QStringLiteral("本组风速");
    if (const QString fault = memberFault(row, "wind", true, title); !fault.isEmpty())
        return heat + fault + u'，' + wait;
    const resultmarks::MarkCell cell{heat, title, *onlyText(row, "wind"),
                                     resultmarks::MarkKind::Wind};
    return resultmarks::refusedMarks({&cell, 1});
}

} // namespace results
