#pragma once
// The rules of the identity card and the campus card on the athlete form: what a card reading
// is started for (registering, declaring or looking up athletes) and with which target, and
// whether the menu of the linked card opens with or without its unlink item.

#include <QString>

namespace athleteform {

// A card reading the form starts: the registration target and the work mode of the card frame,
// or the refusal shown instead.
struct CardReading {
    QString refusal; // not empty: shown, and nothing starts
    int athleteType = 0;
    QString unit, sport, schoolId;
    int workMode = 0;
};

// "刷身份证登记": every card read registers a new athlete of the page's type for the unit and
// sport chosen in the query bar (type 12 needs no unit).
CardReading registerByCard(int pageAthleteType, const QString &unit, const QString &sport,
                           const QString &schoolId);
// Every card read declares its athlete's registration.
CardReading declareByCard(int pageAthleteType, const QString &unit);
// Every card read looks its athlete up (and shows him).
CardReading lookUpByCard(int pageAthleteType, const QString &unit, int userFlag,
                         const QString &schoolId);

// The menu of the linked card, opened by a double click on the card picture.
enum class CardMenu { None, WithUnlink, WithoutUnlink };
struct CardMenuInputs {
    int hasIdCard = 0;
    int pageAccess = 4;
    int userFlag = 0;
    int userPower = 0;
    int athleteStatus = 0;
    int enrollType = 0;
};
CardMenu cardMenu(const CardMenuInputs &in);

} // namespace athleteform
