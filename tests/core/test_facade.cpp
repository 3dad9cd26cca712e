/*
 * Drives one TDM against three fake servers (`org`, `platform`, `parent`) and checks both sides of
 * a call: the request that arrived and what TDM keeps afterwards. The usual order is to register
 * an answer under a method name, make the call through `dm`, then read the server's last request
 * and the last error, request count or rows in `dm`. Getters work on the state left by the latest
 * call, so the order of calls within a test matters. The fixture's `workStarts` and `workEnds`
 * count how often the waiting panel was opened and closed.
 */
#include "DmFixture.h"
#include "NoRecordAnswers.h"
#include "platform/Dialogs.h"

#include <QBuffer>
#include <functional>

using namespace coretest;

namespace {

// The server at which a call must arrive; `Roads::server` turns the value into the fixture's fake.
enum class Target { Org, Platform, Parent };

// One table row: a call to make and the request it must leave behind. The fields after `call` are
// expectations only and do not influence the call.
struct RoadCase {
    const char *name;
    // The signature has a body even for GET calls, whose lambdas ignore it, so that a single loop
    // can run the whole table.
    std::function<const JsonValue *(TDM &, const JsonValue *body)> call;
    Target target;
    const char *method; // "GET" / "POST"
    // GET rows hold -1. The loop looks for a member inside the body only when this is 0 or more.
    int bodyMode;       // as the server saw it
    // Do not set this together with `withUser`: the loop tests them as if / else if, so the user
    // id would go unchecked and stay in front of the tail.
    bool signedSuffix;  // address and time first
    // Compared as a whole list once the leading segments are taken off, so a segment too many
    // fails just like a missing one.
    QStringList tail;   // path segments after the address (and time, or user id)
    bool withUser;      // path roads: the user id follows the address
    // True expects exactly one start and one end of the panel, false expects neither.
    bool progress;      // the call asked for the waiting panel
    const char *extra;
};

// Turns the received path into a QStringList, so that leading segments can be taken off and the
// rest compared with `RoadCase::tail`.
QStringList segments(const fake::Received &r) {
    QStringList list;
    for (const std::string &s : r.suffix)
        list << qs(s);
    return list;
}

class Roads : public DmFixture {
protected:
    // A value that is neither Org nor Platform falls through to the parent server; a new Target
    // needs its own branch here.
    fake::FakeServer &server(Target target) {
        return target == Target::Org ? org : target == Target::Platform ? platform : parent;
    }
};

// Runs the calls through one loop. To cover another call method, add a row: the lambda makes the
// call, the other columns state the expected request.
TEST_F(Roads, EveryCallMethodReachesItsRoad) {
    // Only the slash separates parameters. The bar stays inside its segment, so this text must
    // arrive as the three segments in `params`, not four.
    const QString p = "org1/staff|pass/x";
    const QStringList params{"org1", "staff|pass", "x"};
    // clang-format off
    const RoadCase cases[] = {
        {"CallInterface", [](TDM &d, const JsonValue *b) { return d.CallInterface("Interface_A", "", b); },
         Target::Org, "POST", 2, true, {}, false, false, ""},
        {"CallInterfaceEx", [](TDM &d, const JsonValue *b) { return d.CallInterfaceEx("Interface_A", "", b, true); },
         Target::Org, "POST", 2, true, {}, false, true, ""},
        {"CallInterfaceWithExtra",
         [](TDM &d, const JsonValue *b) { return d.CallInterfaceWithExtra("Interface_A", "", b, "PHOTO64", false); },
         Target::Org, "POST", 2, true, {}, false, false, "PHOTO64"},
        {"CallInterfaceRaw",
         [](TDM &d, const JsonValue *b) { return d.CallInterfaceRaw("Interface_A", "sfx", b, "", 1, false); },
         Target::Org, "POST", 1, true, {"sfx"}, false, false, ""},
        {"CallPlatformInterface",
         [](TDM &d, const JsonValue *b) { return d.CallPlatformInterface("Interface_A", "", b); },
         Target::Platform, "POST", 2, true, {}, false, false, ""},
        {"CallPlatformInterfaceEx",
         [](TDM &d, const JsonValue *b) { return d.CallPlatformInterfaceEx("Interface_A", "", b, true); },
         Target::Platform, "POST", 2, true, {}, false, true, ""},
        {"CallPlatformInterfaceWithExtra",
         [](TDM &d, const JsonValue *b) { return d.CallPlatformInterfaceWithExtra("Interface_A", "", b, "E1", false); },
         Target::Platform, "POST", 2, true, {}, false, false, "E1"},
        {"CallPlatformInterfaceRaw",
         [](TDM &d, const JsonValue *b) { return d.CallPlatformInterfaceRaw("Interface_A", "", b, "", 1, false); },
         Target::Platform, "POST", 1, true, {}, false, false, ""},
        {"CallApp", [p](TDM &d, const JsonValue *) { return d.CallApp("APP_A", p); },
         Target::Org, "GET", -1, false, params, true, false, ""},
        {"CallAppEx", [p](TDM &d, const JsonValue *) { return d.CallAppEx("APP_A", p, true); },
         Target::Org, "GET", -1, false, params, true, true, ""},
        {"CallAppPost", [p](TDM &d, const JsonValue *b) { return d.CallAppPost("APP_A", p, b); },
         Target::Org, "POST", 0, false, params, true, false, ""},
        {"CallAppPostEx", [p](TDM &d, const JsonValue *b) { return d.CallAppPostEx("APP_A", p, b, true); },
         Target::Org, "POST", 0, false, params, true, true, ""},
        {"CallAppBare", [p](TDM &d, const JsonValue *) { return d.CallAppBare("APP_A", p); },
         Target::Org, "GET", -1, false, params, false, false, ""},
        {"CallAppBareRaw", [p](TDM &d, const JsonValue *) { return d.CallAppBareRaw("APP_A", p, true); },
         Target::Org, "GET", -1, false, params, false, true, ""},
        {"CallParentApp", [p](TDM &d, const JsonValue *) { return d.CallParentApp("APP_A", p); },
         Target::Parent, "GET", -1, false, params, true, false, ""},
        {"CallPlatformApp", [p](TDM &d, const JsonValue *) { return d.CallPlatformApp("APP_A", p); },
         Target::Platform, "GET", -1, false, params, true, false, ""},
        {"CallPlatformAppPost", [p](TDM &d, const JsonValue *b) { return d.CallPlatformAppPost("APP_A", p, b); },
         Target::Platform, "POST", 0, false, params, true, false, ""},
        {"CallPlatformAppRaw(body)",
         [p](TDM &d, const JsonValue *b) { return d.CallPlatformAppRaw("APP_A", p, b, false); },
         Target::Platform, "POST", 0, false, params, true, false, ""},
        {"CallPlatformAppRaw(null)",
         [p](TDM &d, const JsonValue *) { return d.CallPlatformAppRaw("APP_A", p, nullptr, true); },
         Target::Platform, "GET", -1, false, params, true, true, ""},
        {"CallPlatformAppBare", [p](TDM &d, const JsonValue *) { return d.CallPlatformAppBare("APP_A", p); },
         Target::Platform, "GET", -1, false, params, false, false, ""},
        {"CallPlatformAppBarePost",
         [p](TDM &d, const JsonValue *b) { return d.CallPlatformAppBarePost("APP_A", p, b); },
         Target::Platform, "POST", 0, false, params, false, false, ""},
        {"CallPlatformAppBareRaw(body)",
         [p](TDM &d, const JsonValue *b) { return d.CallPlatformAppBareRaw("APP_A", p, b, false); },
         Target::Platform, "POST", 0, false, params, false, false, ""},
        {"CallPlatformAppBareRaw(null)",
         [p](TDM &d, const JsonValue *) { return d.CallPlatformAppBareRaw("APP_A", "", nullptr, false); },
         Target::Platform, "GET", -1, false, {}, false, false, ""},
    };
    // clang-format on
    const auto ok = fake::Answer::rows(R"([{"v":"1"}])");
    // All three servers know both names, so a call that takes the wrong road still gets a good
    // answer. The mistake then shows in the request counts below, not as an unexplained call
    // failure.
    for (fake::FakeServer *s : {&org, &platform, &parent}) {
        s->on("Interface_A", ok);
        s->on("APP_A", ok);
    }
    // The "functitle" member is the probe that is read back from the server's side to show that
    // the body arrived readable in its mode.
    JsonValue body = JsonValue::object();
    body.add("orgid", "org1").add("functitle", "probe");
    const QString address = dm->Func->GetClientAddress();
    for (const RoadCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (fake::FakeServer *s : {&org, &platform, &parent})
            s->clear();
        // The fixture's counters add up over calls, so they start from zero for each row.
        workStarts = workEnds = 0;
        // `RequestCount` is not reset between rows; only its growth by one is checked.
        const int count = dm->RequestCount;
        // Any value but 0 would do. It makes the check for 0 below prove that the call itself
        // reset the counter.
        dm->IdleCounter = 7;
        const JsonValue *answer = c.call(*dm, &body);
        // A null answer ends the whole test here, so the rows after it do not run.
        ASSERT_NE(answer, nullptr) << qPrintable(dm->GetLastErrorText());
        EXPECT_EQ(dm->RequestCount, count + 1);
        EXPECT_EQ(dm->IdleCounter, 0);
        EXPECT_EQ(dm->GetFirstResultText(answer, "v"), "1");
        fake::FakeServer &target = server(c.target);
        // Must hold before `last()` is read. Together with the sum below it shows that the other
        // two servers received nothing.
        ASSERT_EQ(target.received().size(), 1u);
        EXPECT_EQ(org.received().size() + platform.received().size() + parent.received().size(),
                  1u);
        const fake::Received r = target.last();
        EXPECT_EQ(r.service, "TResult_ServerMethods1");
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.bodyMode, c.bodyMode);
        EXPECT_EQ(r.extra, c.extra);
        // The leading segments are peeled off one by one. CallApp, for instance, arrives as
        // address, user id, "org1", "staff|pass", "x"; after two takes the remaining three must
        // equal the tail. CallInterfaceRaw arrives as address, time, "sfx" and leaves one.
        QStringList seg = segments(r);
        // `takeFirst` needs a list that is not empty, hence the assertions ahead of it here and
        // below.
        ASSERT_FALSE(seg.isEmpty());
        EXPECT_EQ(seg.takeFirst(), address);
        if (c.signedSuffix) {
            EXPECT_TRUE(r.signatureOk);
            ASSERT_FALSE(seg.isEmpty());
            seg.takeFirst(); // the time text, checked by the server
        } else if (c.withUser) {
            ASSERT_FALSE(seg.isEmpty());
            EXPECT_EQ(seg.takeFirst(), dm->Func->UserID);
        }
        // Rows with neither flag, such as CallAppBare, come here with only the address removed, so
        // a user id sent by mistake would fail this comparison.
        EXPECT_EQ(seg, c.tail);
        if (c.bodyMode >= 0) {
            EXPECT_EQ(r.member("functitle"), "probe");
        }
        EXPECT_EQ(workStarts, c.progress ? 1 : 0);
        // Holds for rows without a panel too: an end without a start would also be an error.
        EXPECT_EQ(workEnds, workStarts);
    }
}

// The extra text travels apart from the path: it arrives in `extra`, while the parameters stay in
// the suffix.
TEST_F(Roads, CallAppWithExtraHandsTheTextOn) {
    org.on("APP_School_Save_Medical", fake::Answer::rows("[]"));
    ASSERT_NE(dm->CallAppWithExtra("APP_School_Save_Medical", "org1/a1", "QUJD"), nullptr);
    const fake::Received r = org.last();
    EXPECT_EQ(r.extra, "QUJD");
    // Two segments stand before the two parameters, which makes four. The assertion also guards
    // the index 2 used next.
    ASSERT_GE(r.suffix.size(), 4u);
    EXPECT_EQ(r.suffix[2], "org1");
    EXPECT_EQ(dm->RequestCount, 1);
}

// The same TDM fails and then succeeds with nothing changed but the server setting, so the address
// must not be fixed when the object is created.
TEST_F(Roads, ReadsTheRoadAtTheMomentOfTheCall) {
    org.on("APP_A", fake::Answer::rows("[]"));
    dm->ServerIP.clear(); // before the login there is no organisation server
    EXPECT_EQ(dm->CallApp("APP_A", ""), nullptr);
    EXPECT_EQ(dm->GetLastErrorCode(), -999);
    // An attempt that reaches no server still counts as a request.
    EXPECT_EQ(dm->RequestCount, 1);
    dm->SetServer("127.0.0.1", org.port());
    EXPECT_NE(dm->CallApp("APP_A", ""), nullptr);
    // The success replaces the -999 left by the failed call.
    EXPECT_EQ(dm->GetLastErrorCode(), 0);
}

TEST_F(Roads, PlatformRoadFollowsTheChosenHostModuloTwo) {
    platform.on("APP_A", fake::Answer::rows("[]"));
    dm->PlatformHosts[0] = "127.0.0.2";
    dm->PlatformHosts[1] = "127.0.0.1";
    dm->PlatformHostIndex = 3;
    EXPECT_NE(dm->CallPlatformApp("APP_A", ""), nullptr);
    dm->PlatformHostIndex = 2;
    EXPECT_EQ(dm->CallPlatformApp("APP_A", ""), nullptr);
    // Still one request: the second call did not fall back to the other host.
    EXPECT_EQ(platform.received().size(), 1u);
}

// ---- getters ----

class Getters : public DmFixture {};

// The pointer of the first call is handed to the getters after a second call, and they must answer
// from the second call's rows. Code that needs values of an earlier answer has to read them before
// it calls again.
TEST_F(Getters, CurrentRowsBelongToTheLatestCall) {
    org.on("APP_A", fake::Answer::rows(R"([{"NAME":"first"}])"));
    org.on("APP_B", fake::Answer::rows(R"([{"NAME":"second"},{"NAME":"x~$~y","n":"12abc"}])"));
    const JsonValue *a = dm->CallApp("APP_A", "");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(dm->CallApp("APP_B", ""), nullptr);
    const int count = dm->RequestCount;
    EXPECT_EQ(dm->GetResultText(a, 0, "name"), "second"); // third try: upper case
    EXPECT_EQ(dm->GetResultText(a, 1, "NAME"), "x/y");    // tokens undone
    // A row past the end or below zero gives an empty text, not an error.
    EXPECT_EQ(dm->GetResultText(a, 2, "NAME"), "");
    EXPECT_EQ(dm->GetResultText(a, -1, "NAME"), "");
    EXPECT_EQ(dm->GetResultCount(a), 2);
    // "12abc" gives 0 and not 12: the text has to be a number as a whole.
    EXPECT_EQ(dm->GetResultInt(a, 1, "n"), 0);
    // The old text is there to show that a successful read clears the message.
    QString message = "stale";
    EXPECT_EQ(dm->GetFirstResultTextEx(a, "NAME", message), "second");
    EXPECT_TRUE(message.isEmpty());
    const JsonValue *rows = dm->GetResultRows();
    ASSERT_NE(rows, nullptr);
    // The same name finds "second" through `GetResultText` above. The static getters try fewer
    // spellings, so the two families cannot be swapped freely.
    EXPECT_EQ(TDM::GetJsonArrayText(rows, 0, "name"), "");    // only as passed, then lower case
    EXPECT_EQ(TDM::GetJsonArrayText(rows, 1, "NAME"), "x/y"); // the rows hold the text whole
    EXPECT_EQ(TDM::GetJsonArrayInt(rows, 1, "n"), 0);
    EXPECT_EQ(TDM::GetJsonArrayInt(rows, 5, "n"), 0);
    EXPECT_EQ(dm->RequestCount, count); // getters send nothing
}

// The first call succeeds on purpose: there must be old rows that the getters could wrongly return
// after the failure.
TEST_F(Getters, AfterAFailureThereAreNoRows) {
    org.on("APP_A", fake::Answer::rows(R"([{"a":"1"}])"));
    org.on("APP_F", fake::Answer::error(-5, "refused"));
    ASSERT_NE(dm->CallApp("APP_A", ""), nullptr);
    const JsonValue *failed = dm->CallApp("APP_F", "");
    EXPECT_EQ(failed, nullptr);
    EXPECT_EQ(dm->GetLastErrorCode(), -5);
    EXPECT_EQ(dm->GetLastErrorText(), "refused");
    // `failed` is null from here on. The getters have to accept that and give 0, null or an empty
    // text, so callers may chain them without a check.
    EXPECT_EQ(dm->GetResultCount(failed), 0);
    EXPECT_EQ(dm->GetFirstResultRow(failed), nullptr);
    EXPECT_EQ(dm->GetFirstResultText(failed, "a"), "");
    QString message = "stale";
    EXPECT_EQ(dm->GetFirstAnswerRow(failed, message), nullptr);
}

// These getters are static and read only the value passed in, so the test makes no call and needs
// no registered answer.
TEST_F(Getters, JsonValuesTheCallerHolds) {
    auto parsed = JsonValue::parse(QByteArray(
        R"([{"zero":"0","blank":"  ","num":7,"Mixed":"m","f":"1.5","nan":"nan","inf":"-inf"}])"));
    ASSERT_TRUE(parsed.has_value());
    const JsonValue &rows = *parsed;
    EXPECT_TRUE(TDM::HasJsonArrayText(&rows, 0, "zero"));
    // Blanks alone count as no text, whereas the text "0" above does count.
    EXPECT_FALSE(TDM::HasJsonArrayText(&rows, 0, "blank"));
    EXPECT_FALSE(TDM::HasJsonArrayText(nullptr, 0, "zero"));
    EXPECT_EQ(TDM::GetJsonArrayInt(&rows, 0, "NUM"), 7); // second try: lower case
    EXPECT_DOUBLE_EQ(TDM::GetJsonArrayFloat(&rows, 0, "f"), 1.5);
    EXPECT_EQ(TDM::GetJsonArrayFloat(&rows, 0, "nan"), 0.0); // not a number: 0
    EXPECT_EQ(TDM::GetJsonArrayFloat(&rows, 0, "inf"), 0.0);
    // Neither try fits: "mixed" is already lower case and the member is named "Mixed". Names in
    // mixed case must be passed exactly.
    EXPECT_EQ(TDM::GetJsonArrayText(&rows, 0, "mixed"), "");
    EXPECT_NE(TDM::GetJsonArrayValue(&rows, 0, "num"), nullptr);
    QString message = "stale";
    EXPECT_EQ(TDM::GetJsonArrayTextChecked(nullptr, 0, "a", message), "");
    EXPECT_EQ(message, "无效的接口返回值！");
    // Only a missing array is an invalid answer. A row that does not exist gives an empty text and
    // clears the message.
    EXPECT_EQ(TDM::GetJsonArrayTextChecked(&rows, 9, "zero", message), "");
    EXPECT_TRUE(message.isEmpty());
    const JsonValue *row = rows.item(0);
    EXPECT_EQ(TDM::GetJsonObjectText(row, "Mixed"), "m");
    EXPECT_EQ(TDM::GetJsonObjectInt(row, "num"), 7);
    EXPECT_EQ(TDM::GetJsonObjectTextChecked(nullptr, "num", message), "");
    EXPECT_EQ(message, "无效的接口返回值！");
}

// An add's answer names its new record, or the add failed: the id is empty and the last error
// is the server's message of a positive "Ret" or the missing id, never the success it looks.
TEST_F(Getters, AnAnswerThatNamesNoNewRecordIsAFailure) {
    // The answer pointer is not null in these cases, so checking it is not enough after an add; it
    // is `NewRecordId` that turns the answer into error -998.
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("athleteid")) {
        SCOPED_TRACE(a.kind);
        org.on("APP_Add", a.answer);
        const JsonValue *answer = dm->CallApp("APP_Add", "");
        ASSERT_NE(answer, nullptr) << "the engine takes it for a success";
        EXPECT_EQ(dm->NewRecordId(answer, "athleteid"), "");
        EXPECT_EQ(dm->GetLastErrorCode(), -998);
        EXPECT_EQ(dm->GetLastErrorText(), QString::fromUtf8(a.reported));
    }
    // An answer together with the id that `NewRecordId` must take from it.
    struct Named {
        const char *rows;
        // A positive value does not spoil an answer that names a record: the row with 3 still
        // yields "A8".
        int ret;
        const char *msg;
        // Text takes the id with outer blanks removed, " A7 " becoming "A7". Number also requires
        // a whole number other than 0, so "0" and "12a" count as no id.
        TDM::RecordIdKind kind;
        const char *id; // "" when the answer names none
    };
    const Named cases[] = {
        {R"([{"ATHLETEID":" A7 "}])", 0, "OK", TDM::RecordIdKind::Text, "A7"},
        {R"([{"athleteid":"A8"}])", 3, "已同时更新照片", TDM::RecordIdKind::Text, "A8"},
        {R"([{"athleteid":"12"}])", 0, "OK", TDM::RecordIdKind::Number, "12"},
        {R"([{"athleteid":"0"}])", 0, "OK", TDM::RecordIdKind::Number, ""},
        {R"([{"athleteid":"12a"}])", 0, "OK", TDM::RecordIdKind::Number, ""},
        {R"([])", 2, "ok", TDM::RecordIdKind::Text, ""},
    };
    for (const Named &c : cases) {
        SCOPED_TRACE(c.rows);
        // Built from the rows first; the result code and message are then replaced by those of the
        // case.
        fake::Answer answer = fake::Answer::rows(c.rows);
        answer.ret = c.ret;
        answer.msg = c.msg;
        org.on("APP_Add", answer);
        const JsonValue *sent = dm->CallApp("APP_Add", "");
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(dm->NewRecordId(sent, "athleteid", c.kind), QString::fromUtf8(c.id));
        // True for an empty expected id. Only then must an error text have been set.
        if (*c.id == 0) {
            EXPECT_EQ(dm->GetLastErrorText(), "服务器未返回新添加资料的编号！")
                << "\"ok\" is no reason";
        }
    }
    org.on("APP_Add", fake::Answer::error(-4, "无权添加"));
    // The failed call passes null to `NewRecordId`, which must not cover the server's message with
    // its own about a missing id.
    EXPECT_EQ(dm->NewRecordId(dm->CallApp("APP_Add", ""), "athleteid"), "");
    EXPECT_EQ(dm->GetLastErrorText(), "无权添加") << "a failed call keeps its reason";
}

struct RetCase {
    const char *json; // null: no answer
    int result;
    const char *message;
};

// Three outcomes are kept apart. A number, written as such or as text, is returned with its
// message, empty if there is none. A missing or malformed "Ret" gives -2 and a fixed message. No
// answer at all gives -1 and leaves the caller's message alone.
TEST(ParseAnswerRet, TableOfAnswers) {
    const RetCase cases[] = {
        {R"({"Ret":"0","Msg":"OK"})", 0, "OK"},
        {R"({"Ret":3})", 3, ""},
        {R"({"Ret":-134,"Msg":"改密码"})", -134, "改密码"},
        {R"({"Msg":"x"})", -2, "无效的接口返回值！"},
        {R"({"Ret":"1x","Msg":"x"})", -2, "无效的接口返回值！"},
        {nullptr, -1, "stale"},
    };
    for (const RetCase &c : cases) {
        // Stays empty for the row without json, and a null pointer is passed on below.
        std::optional<JsonValue> answer;
        if (c.json)
            answer = JsonValue::parse(QByteArray(c.json));
        QString message = "stale";
        EXPECT_EQ(TDM::ParseAnswerRet(answer ? &*answer : nullptr, message), c.result) << c.json;
        EXPECT_EQ(message, QString::fromUtf8(c.message));
    }
}

TEST(EncodeStreamBase64, WholeStreamFromItsStart) {
    QByteArray bytes("abc");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Moves the stream off its start. An encoder that read from the current position would see
    // only the last of the three bytes.
    buffer.seek(2);
    EXPECT_EQ(TDM::EncodeStreamBase64(&buffer), "YWJj");
    EXPECT_TRUE(buffer.atEnd());
    QByteArray none;
    QBuffer empty(&none);
    empty.open(QIODevice::ReadOnly);
    EXPECT_EQ(TDM::EncodeStreamBase64(&empty), "");
}

// ---- formatted messages ----

class FormattedMessages : public DmFixture {};

// The first message opens the panel and the second does not, so `workStarts` stays at 1 while the
// request count goes to 2.
TEST_F(FormattedMessages, TriggerWordsAskForTheWaitingPanel) {
    org.on("APP_Parse_Msg", fake::Answer::rows("[]"));
    // Here the port is passed as text, while `TDM::SetServer` takes the number.
    dm->Func->SetServer("127.0.0.1", QString::number(org.port()));
    dm->Func->SetUser("org1", "u1", "s1", "fp");
    ASSERT_NE(dm->ParseFormattedMessage("打印秩序单 A组"), nullptr);
    EXPECT_EQ(workStarts, 1);
    const fake::Received r = org.last();
    EXPECT_EQ(r.bodyMode, 2);
    EXPECT_EQ(r.member("orgid"), "org1");
    // The one staff id given to `SetUser` must arrive under both names.
    EXPECT_EQ(r.member("staffid"), "s1");
    EXPECT_EQ(r.member("mstaffid"), "s1");
    EXPECT_EQ(r.member("openid"), "");
    EXPECT_EQ(r.member("content"), "打印秩序单 A组");
    ASSERT_NE(dm->ParseFormattedMessage("查询 成绩"), nullptr);
    EXPECT_EQ(workStarts, 1);
    EXPECT_EQ(dm->RequestCount, 2);
}

TEST_F(FormattedMessages, BlankTextIsRefusedWithAMessage) {
    // Has to exist before the call, as it collects the message that the refusal shows.
    platform::ScriptedDialogs script;
    EXPECT_EQ(dm->ParseFormattedMessage(" \t "), nullptr);
    // The text is refused before anything is sent, so the request count stays at 0 as well, unlike
    // a call that fails on its way.
    EXPECT_TRUE(org.received().empty());
    EXPECT_EQ(dm->RequestCount, 0);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages().first(), "请先输入正确的格式化消息！");
}

} // namespace
