#pragma once

#include "ClassicModuleHost.h"

namespace arena::update {

// The call sequences the working forms make through a loaded module host. Each export is
// called only when bound; nothing happens when the module is not loaded.

// Fingerprint capture from the athlete's photo (libRidgecap.so).
struct PhotoCapture {
    QString athleteId;
    QString athleteName;
    QString fingerText;
    QString photoBase64;
    ModuleNotify workEnd = nullptr;
    ModuleTextPairCallback matchOk = nullptr;
    ModuleTextPairCallback matchFail = nullptr;
};
void captureFingerFromPhoto(const ClassicModuleHost &ridgecap, const ModuleSession &session,
                            const PhotoCapture &capture);

// Athlete statistics query of the sports-school module (libCampusmod.so); the window is titled
// "<school>--<shortTitle>--运动员分类统计查询".
void openSchoolAthleteQuery(const ClassicModuleHost &campusmod, const ModuleSession &session,
                            const QString &schoolId, const QString &schoolName,
                            const QString &shortTitle);

// Fitness-result pages of the registration-control module (libSignupmod.so).
enum class FitnessPage { Results, AthleteResults, SchoolResults };
struct FitnessRequest {
    QString userText; // chosen by the caller from the user's kind and power
    int level = 0;
    bool setGame = true; // SetGame (0, "", enrollYear); the school page of the switcher skips it
    QString enrollYear;
    QString unitName; // unit or school name heading the title
    QRect mainWindow;
    QString queryAddon;
    FitnessPage page = FitnessPage::Results;
    int mode = 3;      // 3 or 4; the school page takes 3
    QString athleteId; // AthleteResults only
};
void openFitnessResults(const ClassicModuleHost &signupmod, const ModuleSession &session,
                        const FitnessRequest &request);

// The module's filter to the listed athletes: " a.fGlid in ('A1','A2' )", each id quoted.
QString fitnessQueryAddon(const QStringList &athleteIds);

} // namespace arena::update
