/*
 * Serves the staff form from tables that the test fills, through one router installed for a fixed
 * list of functions. The router looks up each request when it arrives, so a test can change an
 * answer between two clicks. The form itself is created by the first openQueryPage, after the test
 * has set up its session and rows.
 */
#include "StaffFixture.h"

#include "Datamodule.h"

namespace stafftest {

std::vector<fake::Received> titled(const fake::FakeServer &server, const std::string &function,
                                   const std::string &functitle) {
    std::vector<fake::Received> found;
    for (const fake::Received &r : fake::requestsOf(server, function))
        if (r.functitle == functitle)
            found.push_back(r);
    return found;
}

void StaffFixture::SetUp() {
    DmFixture::SetUp();
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    dm->Func->SetServer(dm->ServerIP, dm->ServerPort);
    for (const char *function :
         {"Interface_Staff_Function", "Interface_Coach_Function", "Interface_Coach_Enroll_Function",
          "Interface_Org_Para_Function", "Interface_Common_Function_Portal",
          "Interface_School_Function", "Interface_Athlete_Info_Function", "Interface_Get_GameList",
          "Interface_Entry_Function", "APP_Open_Sql"})
        org.on(function, [this](const fake::Received &r) { return route(r); });
    // The router does not look at which server was asked, so a prepared answer for this function
    // holds for both.
    platform.on("Interface_Common_Function_Portal",
                [this](const fake::Received &r) { return route(r); });
    // A default session; a test may call logIn again before it opens a page, since openQueryPage
    // reads the kind and staff id from dm.
    logIn(22, 9);
}

void StaffFixture::TearDown() {
    form.reset();
    dialogs.reset();
    DmFixture::TearDown();
}

void StaffFixture::logIn(int kind, int power) {
    dm->OrgID = QStringLiteral("org1");
    dm->UserID = QStringLiteral("u1");
    dm->StaffID = QStringLiteral("s1");
    dm->FunctionPass = QStringLiteral("fp1");
    dm->UserFlag = kind;
    dm->AccountUserFlag = kind;
    dm->UserPower = power;
    dm->OrgType = 2;
    dm->OrgFuncType = 1;
}

// Takes the inside of one JSON object: "name":"x" is stored as [{"name":"x"}]. A second call for
// the same id replaces the first.
void StaffFixture::record(const QString &staffId, const QString &membersJson) {
    m_records[staffId] = ("[{" + membersJson + "}]").toStdString();
}

void StaffFixture::answer(const std::string &function, const std::string &functitle,
                          const std::string &rowsJson, int ret) {
    // Only the sign of ret chooses the branch: below zero rowsJson is the error text, otherwise it
    // is the rows and ret is not used.
    m_answers[{function, functitle}] =
        ret < 0 ? fake::Answer::error(ret, rowsJson) : fake::Answer::rows(rowsJson);
}

fake::Answer StaffFixture::route(const fake::Received &r) {
    // Explicit answers come first, so they also override the list and the records below.
    if (const auto it = m_answers.find({r.function, r.functitle}); it != m_answers.end())
        return it->second;
    if (r.function == "Interface_Staff_Function" && r.functitle == "stafflist")
        return fake::Answer::rows(m_list);
    if (r.function == "Interface_Staff_Function" && r.functitle.empty()) {
        const QString id = QString::fromStdString(r.member("staffid"));
        // A set failure wins over a record of the same id; an id with neither gets the error -5.
        if (m_failures.contains(id))
            return m_failures[id];
        return m_records.contains(id) ? fake::Answer::rows(m_records[id])
                                      : fake::Answer::error(-5, "无此人员资料！");
    }
    // A request nobody prepared gets an error, not an empty list that could pass for a real
    // answer.
    return fake::Answer::error(-1, "no route");
}

void StaffFixture::openQueryPage(int staffType, int functionCode, bool mayAdd, bool own,
                                 int startMode) {
    // Later calls reuse the form, so what it holds carries over from one page to the next.
    if (!form)
        form = std::make_unique<TFrmStaff>(*dm);
    form->OpenPageQuery(dm->UserFlag, dm->StaffID, staffType, functionCode, QString(), mayAdd,
                        false, own, startMode);
    form->ApplyPageMode(nullptr);
}

} // namespace stafftest
