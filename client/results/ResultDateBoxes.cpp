/*
 * Supplies two fixed lists that pair the date boxes of the forms with the kind of value each
 * holds: a day, a time or a month.
 */
#include "ResultDateBoxes.h"

namespace resultform {

const QList<views::DateBoxRow> &resultDateBoxes() {
    using K = kit::DateKind;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<views::DateBoxRow> rows = {
        {"成绩文档日程", "edtScheduleDate", "比赛日期", K::Day},
        {"成绩文档日程", "edtScheduleTime", "开始时间", K::Time},
        {"现场编排日程", "edtScheduleDate_VRS", "比赛日期", K::Day},
        {"现场编排日程", "edtScheduleTime_VRS", "开始时间", K::Time},
    };
    return rows;
}

const QList<views::DateBoxRow> &totalDateBoxes() {
    static const QList<views::DateBoxRow> rows = {
        {"运动员统计查询", "edtStartDate", "此年月以前出生", kit::DateKind::Month},
    };
    return rows;
}

} // namespace resultform
