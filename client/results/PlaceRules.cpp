/*
 * Checks the places of a ranking against the marks and against each other. PlaceFaults faults
 * places beside a code and gathers the rest as numbers, which outOfOrder then sorts and walks for
 * breaks. Both add to one list of row and message pairs, whose lines RefusedPlaces joins with the
 * rule.
 */
#include "PlaceRules.h"

#include "shared/ResultMarks.h"

#include <algorithm>
#include <vector>

namespace results {

const char16_t kPlaceOrderRule[] =
    u"名次依次排列，只有并列名次之后才空出名次（如1、2、2、4）；DQ、DNS、DNF、NM没有名次";

namespace {

bool isCode(const QString &mark) {
    const QString plain = resultmarks::plainMark(mark);
    return std::any_of(std::begin(resultmarks::kLegendCodes), std::end(resultmarks::kLegendCodes),
                       [&plain](const char16_t *code) { return plain == code; });
}

QString placeText(const PlacedRow &row) {
    return row.row + QStringLiteral("“名次”的“") + row.place + QStringLiteral("”");
}

} // namespace

namespace {

using Placed = std::vector<std::pair<int, std::size_t>>;     // place, row; in row order
using Faults = std::vector<std::pair<std::size_t, QString>>; // row, fault

// The first row of each run of equal places that does not stand where the places ahead put it.
void outOfOrder(std::span<const PlacedRow> rows, Placed placed, PlaceOrder order, Faults &faults) {
    // Stable, so that tied rows keep their row order and a fault names the topmost of them.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // After the sort the front is the lowest place, so 5, 6, 6, 8 holds under FromFirst.
    int expected = order == PlaceOrder::FromFirst && !placed.empty() ? placed.front().first : 1;
    for (std::size_t i = 0, end = 0; i < placed.size(); i = end) {
        const int place = placed[i].first;
        for (end = i; end < placed.size() && placed[end].first == place;)
            ++end;
        if (place != expected)
            faults.emplace_back(placed[i].second,
                                placeText(rows[placed[i].second]) +
                                    QStringLiteral("不是有效名次：应为%1").arg(expected));
        // Counts on from the place as typed, so one gap gives one fault: in 1, 3, 4 the 3 is
        // refused (2 expected), then 4 is expected and holds.
        expected = place + int(end - i);
    }
}

} // namespace

QStringList PlaceFaults(std::span<const PlacedRow> rows, PlaceOrder order) {
    Faults faults;
    Placed placed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString place = resultmarks::plainMark(rows[i].place);
        // Rows skipped here take up no place in the order: 1, blank, 2 holds.
        if (place.isEmpty() || !resultmarks::isAcceptedMark(place, resultmarks::MarkKind::Place))
            continue;
        if (isCode(rows[i].mark))
            faults.emplace_back(i, placeText(rows[i]) + QStringLiteral("不是有效名次：成绩为") +
                                       resultmarks::plainMark(rows[i].mark) +
                                       QStringLiteral("，没有名次"));
        else
            placed.emplace_back(place.toInt(), i);
    }
    if (order != PlaceOrder::None)
        outOfOrder(rows, std::move(placed), order, faults);
    // Order faults were added after the code faults and by place, so the row order has to be
    // restored.
    std::stable_sort(faults.begin(), faults.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList lines;
    for (const auto &[row, fault] : faults)
        lines << fault;
    return lines;
}

QString RefusedPlaces(const QStringList &faults) {
    return resultmarks::refusalOf(faults, {QString::fromUtf16(kPlaceOrderRule)});
}

} // namespace results
