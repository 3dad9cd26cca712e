#pragma once
// The code lists of the event, age-segment and rank-score panels, and how the event panel
// looks for an event's kind. Pure data.

#include "RuleCodes.h"

namespace RuleCodes {

const CodeList &EventTypeCodes(); // "单人项目" (0) ... "不需报名的团体项" (10); 6 and 7 have none
const CodeList &EventClassCodes(); // the entry-result formats, not in code order

// Lists whose value is the item number.
QStringList HaveToEntryItems();        // "0-无必赛项设置" ... "2-本项设置为必赛项"
QStringList TiedScoreTypeItems();      // scoring of tied places
QStringList AgreementScoreTypeItems(); // scoring of athletes under an agreement
QStringList DoubleScoreTypeItems();    // scoring of athletes counted for two teams
QStringList MedalTypeItems();          // "默认方式", "计金牌", "计银牌", "计铜牌"
QStringList GroupAgeGenderItems();     // "男子", "女子", "混合": the words the server takes

// The event panel for an event kind (the stored code) and gender: the caption of the limit per
// unit, whether the most and fewest members per entry, the male and female counts and the
// reserves take input.
struct EventKindLayout {
    QString caption;
    bool memberLimits, genderLimits, reserves;
};
EventKindLayout EventKindLayoutOf(int kind, const QString &gender);
// The panel right after a new kind was saved, which has a rule of its own: the four member
// limits open or close together (a relay's stay closed until it is opened again) and the
// gender plays no part. Kinds without an item fall back to the loader's rule.
EventKindLayout EventKindLayoutAfterSave(int kind, const QString &gender);

} // namespace RuleCodes
