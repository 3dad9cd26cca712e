/*
 * Puts an entry form before two fake servers and drives it as a user would. SetUp fills the
 * session, registers canned answers and only then builds the form. answer and refuse register
 * further replies of the entry function by functitle, while sent and asked read back what the
 * organisation's server received. chooseAthlete walks from opening the page to a selected athlete
 * and clears both servers at the end; clickEvent goes on from the event list.
 */
#include "EntryFixture.h"

#include "TwoLineList.h"

namespace entrytest {

// Values go in as strings, so {"gameid", "7"} becomes the text "7" and not a number. An empty list
// gives an array without elements.
std::string rows(std::initializer_list<Row> list) {
    JsonValue array = JsonValue::array();
    for (const Row &row : list) {
        JsonValue object = JsonValue::object();
        for (const auto &[key, value] : row)
            object.add(QString::fromUtf8(key), QString::fromUtf8(value));
        array.append(object);
    }
    return array.toJson().toStdString();
}

void EntryForm::SetUp() {
    // The base fixture comes first because the lines below already use the dm, org and platform
    // inherited from it.
    DmFixture::SetUp();
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    dm->OrgID = QStringLiteral("O1");
    dm->UserID = QStringLiteral("U1");
    dm->StaffID = QStringLiteral("S1");
    dm->FunctionPass = QStringLiteral("P1");
    dm->UserFlag = 20;
    dm->UserPower = 9;
    dm->Unit = QStringLiteral("一中");
    dm->EnrollYear = QStringLiteral("2026");
    dm->DocumentsFolder = documents.path();
    dm->Func->SetServer(dm->ServerIP, dm->ServerPort); // the message parser's road
    platform.on("Interface_Common_Function_Portal", "gradelist",
                fake::Answer::rows(rows({{{"enrollgrade", "初一"}}, {{"enrollgrade", "初二"}}})));
    platform.on("Interface_Common_Function_Portal", "entrystafftypes",
                fake::Answer::rows(rows({{{"id", "1"}, {"stafftype", "领队"}}})));
    org.on("APP_Open_Sql", fake::Answer::rows("[]"));
    org.on("Interface_Game_Para_Function", "gameinfo",
           fake::Answer::rows(rows({{{"GameType", "1"},
                                     {"GameClass", "0"},
                                     {"EnrollYear", "2026"},
                                     {"GameName", "市运会"}}})));
    form = std::make_unique<TFrmEntry>(*dm);
    form->SetHost(&host);
}

void EntryForm::TearDown() {
    // The form was built on *dm, so it goes before the base fixture takes its turn.
    form.reset();
    dialogs.reset();
    DmFixture::TearDown();
}

void EntryForm::answer(const char *functitle, const std::string &json) {
    org.on("Interface_Entry_Function", functitle, fake::Answer::rows(json));
}

void EntryForm::refuse(const char *functitle, const char *message) {
    org.on("Interface_Entry_Function", functitle, fake::Answer::error(-3, message));
}

std::vector<fake::Received> EntryForm::sent(const char *functitle) const {
    std::vector<fake::Received> found;
    for (const fake::Received &r : fake::requestsOf(org, "Interface_Entry_Function"))
        if (r.functitle == functitle)
            found.push_back(r);
    return found;
}

QStringList EntryForm::asked() const {
    QStringList names;
    // A request with functitle "eventlist" is listed as "eventlist", a game list request as
    // "Interface_Get_GameList". Requests to the platform server do not appear.
    for (const fake::Received &r : org.received())
        names << QString::fromStdString(r.function == "Interface_Entry_Function" ? r.functitle
                                                                                 : r.function);
    return names;
}

// An empty sportRow or athleteRows selects the default row; eventRows is used as given. A failed
// ASSERT ends only this method, so the calling test carries on after it.
void EntryForm::chooseAthlete(const std::string &eventRows, const std::string &sportRow,
                              const std::string &athleteRows) {
    org.on("Interface_Get_GameList", "entrygamelist",
           fake::Answer::rows(rows({{{"gamename", "市运会"}, {"gameid", "7"}}})));
    answer(
        "sportlist",
        sportRow.empty()
            ? rows(
                  {{{"sportid", "SP"}, {"sportname", "田径"}, {"gameid", "7"}, {"sportlogo", "0"}}})
            : sportRow);
    answer("athletelist", athleteRows.empty()
                              ? rows({{{"athleteid", "A1"}, {"name", "张三"}, {"unit", "一中"}}})
                              : athleteRows);
    answer("athleteinfo", rows({{{"delegationid", "D1"},
                                 {"groupid", "G1"},
                                 {"name", "张三"},
                                 {"unit", "一中"},
                                 {"feerequired", "0"}}}));
    answer("eventlist", eventRows);
    form->OpenPage(20, "S1", 0, {}, 1, 0);
    form->ApplyPageMode();
    ASSERT_GT(form->ListSports->count(), 0);
    form->ListSportsItemClick(form->ListSports->Row(0));
    // Making the row current and calling the handler are separate steps; together they stand for
    // one click.
    form->ListAthletes->setCurrentRow(0);
    ASSERT_GT(form->ListAthletes->count(), 0);
    form->ListAthletesItemClick(form->ListAthletes->Row(0));
    // Clearing comes last, after the walk's own requests.
    org.clear();
    platform.clear();
}

TTwoLineListItem *EntryForm::clickEvent(int row) {
    // ASSERT macros need a void function, so a bad row is reported with ADD_FAILURE and the caller
    // gets nullptr.
    if (row < 0 || row >= form->ListEntry->count()) {
        ADD_FAILURE() << "the entry list has no row " << row;
        return nullptr;
    }
    TTwoLineListItem *item = form->ListEntry->Row(row);
    form->ListEntry->setCurrentItem(item);
    form->ListEntryItemClick(item);
    return item;
}

} // namespace entrytest
