#pragma once
// SetUserID's identity text and power code for the registration-control module's fitness pages,
// by user kind: the registration page and the athlete form know every kind below, the school
// page only the school's own.

#include <QString>

struct FitnessUserOf {
    int kind = 0, power = 0;
    QString unit, schoolId, schoolName, staffId;
    bool allKinds = true;
};
struct FitnessUser {
    QString text;
    int powerCode = 0;
};
FitnessUser fitnessUser(const FitnessUserOf &user);
