#pragma once
// The entry page on the fake organisation and platform servers, with a logged-in declaring
// unit, a scripted dialog service, a recording main window and a desktop opener that records.

#include "DmFixture.h"
#include "QStringPrinting.h"
#include "ReceivedRequests.h"
#include "RecordingHost.h"
#include "RecordingOpener.h"
#include "Uform_entry.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>

#include <ostream>

#include <initializer_list>
#include <memory>
#include <utility>

class TTwoLineListItem;

namespace entrytest {

using Row = std::initializer_list<std::pair<const char *, const char *>>;

// Rows as the JSON text of an answer.
std::string rows(std::initializer_list<Row> rows);

using fake::member;

class EntryForm : public coretest::DmFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The entry function's answer for one operation.
    void answer(const char *functitle, const std::string &json);
    void refuse(const char *functitle, const char *message);
    // The entry function's requests of one operation, in order.
    std::vector<fake::Received> sent(const char *functitle) const;
    // What the organisation's server was asked, in order: the entry function's operations by
    // their functitle, every other function by its name.
    QStringList asked() const;

    // Game 7 and sport SP chosen as a user would, then athlete A1 (the first of `athleteRows`)
    // with the event rows given.
    void chooseAthlete(const std::string &eventRows, const std::string &sportRow = {},
                       const std::string &athleteRows = {});
    TTwoLineListItem *clickEvent(int row);

    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    arena::test::RecordingOpener opener;
    RecordingHost host;
    QTemporaryDir documents;
    std::unique_ptr<TFrmEntry> form;
};

} // namespace entrytest
