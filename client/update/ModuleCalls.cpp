#include "ModuleCalls.h"

#include "ModuleExports.h"
#include "shared/SqlText.h"

#include <QStringList>

namespace arena::update {

using namespace modules;

void captureFingerFromPhoto(const ClassicModuleHost &ridgecap, const ModuleSession &s,
                            const PhotoCapture &c) {
    const ModuleLibrary &lib = ridgecap.Library();
    const QString staffAndPass = s.staffId + QLatin1Char('|') + s.functionPass;
    lib.call<Proc>("ShowForm");
    lib.call<Ridgecap::SetUserID>("SetUserID", u16(s.userId));
    lib.call<NotifyProc>("SetAfterWorkEnd", c.workEnd);
    lib.call<TextPairCallbackProc>("SetAfterMatchOK", c.matchOk);
    lib.call<TextPairCallbackProc>("SetAfterMatchFail", c.matchFail);
    lib.call<IntProc>("SetFingerType", 1);
    lib.call<Ridgecap::SetAthlete>("SetAthlete", u16(c.athleteId), u16(c.athleteName),
                                   u16(staffAndPass), u16(s.orgId));
    lib.call<Ridgecap::StartTakeByImage>("StartTakeByImage", u16(c.athleteId), u16(c.athleteName),
                                         u16(c.fingerText), u16(c.photoBase64));
}

void openSchoolAthleteQuery(const ClassicModuleHost &campusmod, const ModuleSession &s,
                            const QString &schoolId, const QString &schoolName,
                            const QString &shortTitle) {
    const ModuleLibrary &lib = campusmod.Library();
    const QString title =
        schoolName + QStringLiteral("--") + shortTitle + QStringLiteral("--运动员分类统计查询");
    lib.call<Campusmod::SetOrgServer>("SetOrgServer", u16(s.serverIp), int32_t(s.serverPort));
    lib.call<Campusmod::SetUserID>("SetUserID", u16(s.orgId), u16(s.userId), u16(s.staffId),
                                   u16(schoolId), u16(schoolName));
    lib.call<Campusmod::SetTitle>("SetTitle", u16(title));
    lib.call<Proc>("GoAthleteQuery");
}

void openFitnessResults(const ClassicModuleHost &signupmod, const ModuleSession &s,
                        const FitnessRequest &r) {
    const ModuleLibrary &lib = signupmod.Library();
    const QString title = r.unitName + QStringLiteral("--身体机能素质测试成绩管理");
    const QRect &w = r.mainWindow;
    lib.call<Signupmod::SetOrgServer>("SetOrgServer", u16(s.serverIp), int32_t(s.serverPort));
    lib.call<Signupmod::SetUserID>("SetUserID", u16(s.orgId), u16(s.userId), u16(r.userText),
                                   int32_t(r.level));
    if (r.setGame)
        lib.call<Signupmod::SetGame>("SetGame", int32_t(0), u16(QString()), u16(r.enrollYear));
    lib.call<Signupmod::SetTitle>("SetTitle", u16(title));
    lib.call<RectProc>("SetPosition", w.left(), w.top(), w.width(), w.height());
    lib.call<Signupmod::SetQueryAddon>("SetQueryAddon", u16(r.queryAddon));
    switch (r.page) {
    case FitnessPage::Results:
        lib.call<IntProc>("GoFitnessResult", int32_t(r.mode));
        break;
    case FitnessPage::AthleteResults:
        lib.call<Signupmod::GoFitnessResultAthlete>("GoFitnessResult_Athlete", int32_t(r.mode),
                                                    u16(r.athleteId));
        break;
    case FitnessPage::SchoolResults:
        lib.call<IntProc>("GoFitnessResult_School", int32_t(r.mode));
        break;
    }
}

QString fitnessQueryAddon(const QStringList &athleteIds) {
    QStringList quoted;
    for (const QString &id : athleteIds)
        quoted << sqlText(id);
    return QStringLiteral(" a.fGlid in (") + quoted.join(u',') + QStringLiteral(" )");
}

} // namespace arena::update
