#pragma once
// The athlete form on a data module whose servers are fakes on the loopback, with a scripted
// dialog service; a logged-in organisation manager unless a test says otherwise.

#include "DmFixture.h"
#include "QStringPrinting.h"
#include "ReceivedRequests.h"
#include "Uform_athlete.h"
#include "platform/Dialogs.h"

#include <memory>
#include <ostream>

namespace athletetest {

class AthleteFixture : public coretest::DmFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void logIn(int userFlag, int power);
    // The record tabs' athlete: 张三 (A1) of school X1, on a page that may edit records.
    void showRecordAthlete();
    // OpenPage, SetBatchEditAllowed, SetSystemKind and ApplyPageMode, as the main window does.
    void openPage(int pageCode, int athleteType, int systemKind = 1, bool allowOpenQuery = false,
                  bool canAdd = false);

    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<TFrmAthlete> form;
};

// The functions the server received, in order.
QStringList functionsOf(const fake::FakeServer &server);
using fake::requestsOf;
// The last n path parameters of a request joined by "/".
QString lastParams(const fake::Received &request, size_t n);
using fake::member;

} // namespace athletetest
