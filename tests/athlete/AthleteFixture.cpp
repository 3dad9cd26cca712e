/*
 * Puts the athlete form on the data module of the base fixture, with scripted dialogs and login
 * fields filled in before the form is constructed. Teardown runs the other way round. The free
 * functions turn what a fake server received into Qt strings that tests can compare.
 */
#include "AthleteFixture.h"

namespace athletetest {

void AthleteFixture::SetUp() {
    DmFixture::SetUp();
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    logIn(22, 9);
    form = std::make_unique<TFrmAthlete>(*dm);
    form->LayoutForm->resize(1280, 800);
}

void AthleteFixture::TearDown() {
    // The form was built on *dm, so it goes before the base fixture's teardown.
    form.reset();
    dialogs.reset();
    DmFixture::TearDown();
}

void AthleteFixture::logIn(int userFlag, int power) {
    dm->OrgID = "O1";
    dm->UserID = "U1";
    dm->StaffID = "S1";
    dm->FunctionPass = "P1";
    dm->UserFlag = userFlag;
    dm->UserPower = power;
    dm->OrgFuncType = 1;
    dm->OrgType = 1;
}

void AthleteFixture::showRecordAthlete() {
    form->SchoolID = "X1";
    form->CurAthleteID = "A1";
    form->CurAthleteName = "张三";
    form->PageAccess = 3;
}

void AthleteFixture::openPage(int pageCode, int athleteType, int systemKind, bool allowOpenQuery,
                              bool canAdd) {
    form->OpenPage(dm->UserFlag, dm->StaffID, athleteType, 0, QString(), allowOpenQuery, canAdd,
                   false, pageCode, -1);
    form->SetBatchEditAllowed(false);
    form->SetSystemKind(systemKind);
    form->ApplyPageMode(nullptr);
}

QStringList functionsOf(const fake::FakeServer &server) {
    QStringList out;
    for (const fake::Received &r : server.received())
        out << QString::fromStdString(r.function);
    return out;
}

QString lastParams(const fake::Received &request, size_t n) {
    QStringList parts;
    // With 5 parameters and n = 2 this starts at index 3; with 1 parameter and n = 2 it starts at
    // 0, as the unsigned subtraction would wrap.
    const size_t from = request.suffix.size() > n ? request.suffix.size() - n : 0;
    for (size_t i = from; i < request.suffix.size(); ++i)
        parts << QString::fromStdString(request.suffix[i]);
    return parts.join('/');
}

} // namespace athletetest
