#pragma once
// The staff form on fake servers: an organisation administrator logged in, a scripted dialog
// service, and a router that answers the staff functions from rows the test sets.

#include "DmFixture.h"
#include "QStringPrinting.h"
#include "ReceivedRequests.h"
#include "Uform_staff.h"
#include "platform/Dialogs.h"

#include <QMap>

#include <memory>
#include <ostream>

namespace stafftest {

using fake::bodyLines;
// Requests of one function and title, in arrival order.
std::vector<fake::Received> titled(const fake::FakeServer &server, const std::string &function,
                                   const std::string &functitle);

class StaffFixture : public coretest::DmFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The session of a logged-in user of this kind and power.
    void logIn(int kind, int power);
    // The record answer of a staff id (one row of JSON members) and the list answer.
    void record(const QString &staffId, const QString &membersJson);
    // The record request of a staff id answers so (set before the form reads it).
    void failRecord(const QString &staffId, const fake::Answer &answer) {
        m_failures[staffId] = answer;
    }
    void listRows(const std::string &rowsJson) { m_list = rowsJson; }
    // Answers one function and title with these rows (or with an error when ret < 0).
    void answer(const std::string &function, const std::string &functitle,
                const std::string &rowsJson, int ret = 0);
    void answer(const std::string &function, const std::string &functitle,
                const fake::Answer &answer) {
        m_answers[{function, functitle}] = answer;
    }
    // Creates the form and opens a page as the main window does.
    void openQueryPage(int staffType, int functionCode, bool mayAdd = false, bool own = false,
                       int startMode = 0);
    int requestCount() const { return int(org.received().size() + platform.received().size()); }

    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<TFrmStaff> form;

private:
    fake::Answer route(const fake::Received &r);
    QMap<QString, std::string> m_records;
    QMap<QString, fake::Answer> m_failures;
    std::map<std::pair<std::string, std::string>, fake::Answer> m_answers;
    std::string m_list = "[]";
};

} // namespace stafftest
