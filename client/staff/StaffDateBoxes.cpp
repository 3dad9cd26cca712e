/*
 * Holds one table, built on the first call and shared by reference afterwards, that pairs each
 * date box with its caption and the precision it takes.
 */
#include "StaffDateBoxes.h"

namespace staffpage {

const QList<views::DateBoxRow> &staffDateBoxes() {
    using K = kit::DateKind;
    // The last row names its start box, so renaming that box means changing both strings.
    static const QList<views::DateBoxRow> rows = {
        {"人员资料", "edtBirthday", "出生日期", K::Day},
        {"人员资料", "edtUnitTime", "本单位工作时间", K::Day},
        {"人员资料", "edtDutyTime", "岗位任职时间", K::Day},
        {"人员资料", "edtGraduateTime", "毕业时间", K::Month},
        {"人员资料", "edtProfessionalTime", "职称评定时间", K::Day},
        {"人员资料", "edtJudgeCardDate", "发证日期", K::Day},
        {"人员资料", "edtStartTime_Impower", "授权操作开始时间", K::Moment},
        views::periodEnd("edtStartTime_Impower",
                         {"人员资料", "edtEndTime_Impower", "授权操作截止时间", K::Moment}),
    };
    return rows;
}

} // namespace staffpage
