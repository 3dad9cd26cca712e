#include "FitnessUser.h"

#include "UserKinds.h"

#include <QStringList>

FitnessUser fitnessUser(const FitnessUserOf &u) {
    const QString schoolText = QStringList{u.unit, u.schoolId, u.schoolName, u.staffId}.join(u'|');
    if (u.kind == UserKind::FitnessUser && u.allKinds)
        return {u.staffId, u.power + 50};
    if (u.kind == UserKind::DeclaringUnit || (u.kind == UserKind::CountyUnit && u.allKinds))
        return {u.unit + QStringLiteral("|||") + u.staffId, u.power + 80};
    if (u.kind == UserKind::SportsSchool)
        return {schoolText, u.power + 70};
    if (u.kind == UserKind::Coach)
        return {schoolText, u.power + 90};
    return {u.staffId, u.power};
}
