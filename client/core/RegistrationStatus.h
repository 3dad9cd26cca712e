#pragma once
// The short registration status text shown behind an athlete's name, from the athlete type, the
// registration kind and the status number. Pure table, no state.

#include <QString>

QString registrationStatusText(int athleteType, int enrollType, int status);
