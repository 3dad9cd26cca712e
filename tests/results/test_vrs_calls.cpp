// Single calls: judge power, queries and the cursor they leave, publishing with its callbacks,
// published reports and the opening of their addresses; row helpers.
#include "VrsTestBed.h"

#include "RecordingOpener.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vrstest;

namespace {
class Calls : public ::testing::Test {
protected:
    void SetUp() override {
        bed.openSession();
        bed.answerAll();
    }
    TSQLServerFunc &c() { return bed.client(); }
    VrsTestBed bed;
};
} // namespace

TEST_F(Calls, JudgePowerReadsTheMisspelledFieldAndFoldsFailures) {
    // Own staff id and password are set first so that the request can be seen to replace them: the
    // body must carry J7 as mstaffid and an empty functionpass. Without a password set, the empty
    // value would prove nothing.
    c().SetCredentials({}, QStringLiteral("u1"), QStringLiteral("own"), QStringLiteral("secret"));
    // The answer spells its field jusgepower and the client must read exactly that spelling, or
    // the 3 expected below is not found.
    bed.server().on("Interface_VRS_Arrange_Func", "get_judge_power",
                    fake::Answer::rows(R"([{"jusgepower":"3"}])"));
    EXPECT_EQ(c().GetJudgePower(QStringLiteral("J7")), 3);
    const Seen seen = bed.sent().at(0);
    EXPECT_EQ(seen.value("mstaffid"), QStringLiteral("J7"));
    EXPECT_EQ(seen.value("functionpass"), QString());

    // An answer without rows is a success with power 0, whereas a server error such as -4 comes
    // back as -1, so callers can tell no power from a failed question.
    bed.server().on("Interface_VRS_Arrange_Func", "get_judge_power", fake::Answer::rows("[]"));
    EXPECT_EQ(c().GetJudgePower(QStringLiteral("J7")), 0);
    bed.server().on("Interface_VRS_Arrange_Func", "get_judge_power", fake::Answer::error(-4, "无"));
    EXPECT_EQ(c().GetJudgePower(QStringLiteral("J7")), -1);
    // With the session open but no address the result is folded to -1 too. A missing organisation
    // or game is not folded: FrameTest expects -999 from this same method.
    c().ServerAddress.clear();
    EXPECT_EQ(c().GetJudgePower(QStringLiteral("J7")), -1);
}

TEST_F(Calls, QueryRowsFailedAndRefusedQueries) {
    bed.server().on("Interface_VRS_Arrange_Func", "get_event_startlist",
                    fake::Answer::rows(R"([{"laneno":"1","arrangeid":"5"},{"laneno":"2"}])"));
    c().SetArrangeMode(0); // queries go to the arrangement service in any mode
    ASSERT_EQ(c().GetEventStartlist(5, 0, {}, {}, {}), 0);
    EXPECT_EQ(bed.sent().at(0).function, "Interface_VRS_Arrange_Func");
    EXPECT_EQ(bed.sent().at(0).value("heatno"), QStringLiteral("0"));
    EXPECT_EQ(c().RecordCount(), 2);
    ASSERT_TRUE(c().First());
    // Field names of the cursor match without regard to case: ARRANGEID finds arrangeid, and its
    // text 5 is converted to a number.
    EXPECT_EQ(c().FieldAsInt(QStringLiteral("ARRANGEID")), 5);
    EXPECT_TRUE(c().Next());
    EXPECT_EQ(c().FieldByName(QStringLiteral("laneno"))->AsString(), QStringLiteral("2"));
    EXPECT_FALSE(c().Next());
    EXPECT_TRUE(c().Eof());

    // A refused query sends nothing and keeps the rows; a failed one drops them.
    c().OrgSet = false;
    // The two rows of the start list must survive this call, so it has to come before the failing
    // query below, which empties them.
    EXPECT_EQ(c().GetEventResultlist(5, 0, {}, {}, {}), -999);
    EXPECT_EQ(c().RecordCount(), 2);
    c().OrgSet = true;
    bed.server().on("Interface_VRS_Arrange_Func", "get_event_resultlist",
                    fake::Answer::error(-2, "没有成绩"));
    EXPECT_EQ(c().GetEventResultlist(5, 0, {}, {}, {}), -2);
    EXPECT_EQ(c().RecordCount(), 0);
    // Without rows FieldByName gives a null pointer, so its result must be checked before use;
    // FieldAsInt covers the same state with 0.
    EXPECT_EQ(c().FieldByName(QStringLiteral("laneno")), nullptr);
    EXPECT_EQ(c().FieldAsInt(QStringLiteral("laneno")), 0);
}

TEST_F(Calls, PublishingFiresTheWorkCallbacksWithdrawingDoesNot) {
    int starts = 0, ends = 0;
    c().SetWorkStartCallback([&] { ++starts; });
    c().SetWorkEndCallback([&] { ++ends; });
    struct Case {
        std::function<int(TSQLServerFunc &)> call;
        int callbacks;
    };
    const Case cases[] = {
        {[](TSQLServerFunc &x) { return x.PublishEventStartlist(5, 0, {}, {}, {}); }, 1},
        {[](TSQLServerFunc &x) { return x.PublishUndoStartlist(5, 0, {}, {}, {}); }, 0},
        {[](TSQLServerFunc &x) { return x.PublishEventResultlist(5, 2, {}, {}, {}); }, 1},
        {[](TSQLServerFunc &x) { return x.PublishUndoResultlist(5, 2, {}, {}, {}); }, 0},
        {[](TSQLServerFunc &x) { return x.PublishEventRanklist(5, {}, {}); }, 1},
        {[](TSQLServerFunc &x) { return x.PublishUndoRanklist(5, {}, {}); }, 0},
        {[](TSQLServerFunc &x) { return x.PublishGameReport(2, 5, 0, {}, {}, {}); }, 1},
        {[](TSQLServerFunc &x) { return x.PublishUndoGameReport(2, 5, 0, {}, {}, {}); }, 0},
        {[](TSQLServerFunc &x) { return x.GetEventRanklist(5, {}); }, 0},
    };
    for (const Case &k : cases) {
        // The lambdas hold references to these two counters, which would otherwise add up over the
        // table: the third case would find 2 instead of 1.
        starts = ends = 0;
        bed.clear();
        ASSERT_EQ(k.call(c()), 0);
        EXPECT_EQ(starts, k.callbacks);
        EXPECT_EQ(ends, k.callbacks);
    }
}

TEST_F(Calls, OpenPublishedReportOpensOnlyWebAddresses) {
    QStringList opened, messages;
    c().SetUrlOpener([&](const QString &url) {
        opened << url;
        return true;
    });
    c().SetMessageSink([&](const QString &text) { messages << text; });
    struct Case {
        const char *answer;
        bool open;
        const char *address;
        bool opens;
        bool warns;
    };
    // Only the first row may open. The second has a web address but open is false, so it is
    // returned without any message; the three addresses without http or https are returned,
    // refused and reported. An answer without rows gives an empty address and no message.
    const Case cases[] = {
        {R"([{"docurl":"https://127.0.0.1/r/1.pdf"}])", true, "https://127.0.0.1/r/1.pdf", true,
         false},
        {R"([{"docurl":"http://127.0.0.1/r/1.pdf"}])", false, "http://127.0.0.1/r/1.pdf", false,
         false},
        {R"([{"docurl":"file:///etc/passwd"}])", true, "file:///etc/passwd", false, true},
        {R"([{"docurl":"/r/1.pdf"}])", true, "/r/1.pdf", false, true},
        {R"([{"docurl":"javascript:void 0"}])", true, "javascript:void 0", false, true},
        {"[]", true, "", false, false},
    };
    for (const Case &k : cases) {
        opened.clear();
        messages.clear();
        bed.server().on("Interface_VRS_Arrange_Func", "get_published_report",
                        fake::Answer::rows(k.answer));
        EXPECT_EQ(c().OpenPublishedReport(4, 5, 0, k.open), QString::fromUtf8(k.address));
        EXPECT_EQ(!opened.isEmpty(), k.opens) << k.answer;
        EXPECT_EQ(!messages.isEmpty(), k.warns) << k.answer;
    }
    ASSERT_FALSE(bed.sent().empty());
    // The last case of the table left this request. The method is given no event id; QString
    // compares null and empty as equal, so the check below holds for either.
    const Seen seen = bed.sent().back();
    EXPECT_EQ(seen.value("functype"), QStringLiteral("4"));
    EXPECT_EQ(seen.value("eventid"), QString());

    bed.server().on("Interface_VRS_Arrange_Func", "get_published_report",
                    fake::Answer::error(-3, "未发布"));
    EXPECT_EQ(c().OpenPublishedReport(4, 5, 0, true), QString());
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("未发布"));
}

TEST(RowHelpers, CopiesRangesSplitsAndEncodes) {
    JsonValue rows = JsonValue::array();
    // 120 rows make the range below run over the end: from row 100 at most 50 are asked for, and
    // 120 - 100 = 20 remain.
    for (int i = 0; i < 120; ++i) {
        JsonValue row = JsonValue::object();
        row.add(QStringLiteral("n"), JsonValue::number(qint64(i)));
        row.add(QStringLiteral("ok"), JsonValue::boolean(true));
        rows.append(std::move(row));
    }
    const auto tail = TSQLServerFunc::CopyRowRangeAsText(&rows, 100, 50);
    ASSERT_NE(tail, nullptr);
    ASSERT_EQ(tail->size(), 20);
    EXPECT_EQ(tail->at(0).toJsonText(), QStringLiteral(R"({"n":"100","ok":"true"})"));
    // Row 120 is one past the last index, 119; the result is then null and not an empty array.
    EXPECT_EQ(TSQLServerFunc::CopyRowRangeAsText(&rows, 120, 5), nullptr);
    EXPECT_EQ(TSQLServerFunc::CopyRowsAsText(nullptr), nullptr);

    const JsonValue empty = JsonValue::array();
    EXPECT_EQ(TSQLServerFunc::ArrayToBase64(&empty), QString());
    EXPECT_EQ(TSQLServerFunc::ArrayToBase64(nullptr), QString());
    // Two characters of three UTF-8 bytes each make six bytes, hence eight base64 characters
    // without padding.
    EXPECT_EQ(TSQLServerFunc::EncodeTextBase64(QStringLiteral("成绩")), QStringLiteral("5oiQ57up"));

    QStringList parts;
    // The empty part between the two separators becomes one space and keeps its place, while the
    // empty part after the last separator is dropped.
    TSQLServerFunc::SplitText(QStringLiteral("a;;b;"), QStringLiteral(";"), parts);
    EXPECT_EQ(parts, (QStringList{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("b")}));

    // The reader takes a text as it stands: the engine undid the tokens of an answer's rows.
    const JsonValue answer = VrsTestBed::rows(R"([{"Name":"'x/y","blank":"  ","Zero":"0"}])");
    // Key lookup here is exact as to case, unlike the cursor's field access: NAME finds nothing,
    // Name does. The leading quote mark stays in the text.
    EXPECT_EQ(TSQLServerFunc::GetArrayText(&answer, 0, QStringLiteral("NAME")), QString());
    EXPECT_EQ(TSQLServerFunc::GetArrayText(&answer, 0, QStringLiteral("Name")),
              QStringLiteral("'x/y"));
    EXPECT_TRUE(TSQLServerFunc::HasArrayText(&answer, 0, QStringLiteral("Zero")));
    // Text of blanks alone counts as none, while the text 0 above counts as present.
    EXPECT_FALSE(TSQLServerFunc::HasArrayText(&answer, 0, QStringLiteral("blank")));
    EXPECT_FALSE(TSQLServerFunc::HasArrayText(&answer, 1, QStringLiteral("zero")));
    EXPECT_EQ(TSQLServerFunc::GetArrayInt(&answer, 0, QStringLiteral("blank")), 0);

    JsonValue toClear = VrsTestBed::rows(R"([1,2])");
    TSQLServerFunc::ClearArray(&toClear);
    EXPECT_EQ(toClear.size(), 0);
    TSQLServerFunc::ClearArray(nullptr);
}

TEST_F(Calls, ReportLibraryServerAccess) {
    QTemporaryDir dir;
    const QString left = dir.filePath(QStringLiteral("left.jpg"));
    const QString right = dir.filePath(QStringLiteral("right.jpg"));
    // The blanks around the left logo must not spoil the decoding, and the empty right logo must
    // leave no file behind.
    bed.server().on("Interface_VRS_Arrange_Func", "get_report_logo",
                    fake::Answer::rows(R"([{"leftlogo":" /9j/4AAQ ","rightlogo":""}])"));
    ASSERT_EQ(c().FetchReportLogos(left, right), 0);
    QFile written(left);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray::fromBase64("/9j/4AAQ"));
    EXPECT_FALSE(QFile::exists(right));

    bed.clear();
    // A last argument of 1 selects the arrangement service; the operations table passes 0 and
    // expects the info service.
    ASSERT_EQ(c().GetEventRanklistEx(-1, QStringLiteral("E1"), 1), 0);
    EXPECT_EQ(bed.sent().at(0).function, "Interface_VRS_Arrange_Func");
    EXPECT_EQ(bed.sent().at(0).value("scheduleid"), QStringLiteral("-1"));

    fake::Answer positive = fake::Answer::rows("[]");
    // CallFunction gives null for a positive return code, although GetMatchesList takes such a
    // code as success.
    positive.ret = 1;
    bed.server().on("APP_Report_Test", positive);
    EXPECT_EQ(c().CallFunction({}, {}, QStringLiteral("APP_Report_Test"), {}), nullptr);
    bed.server().on("APP_Report_Test", fake::Answer::rows(R"([{"a":"1"}])"));
    // The suffix is split at the slash: x/y must arrive as at least two parts with y last. The
    // rows also become the client's current rows.
    EXPECT_NE(c().CallFunction({}, {}, QStringLiteral("APP_Report_Test"), QStringLiteral("x/y")),
              nullptr);
    EXPECT_EQ(c().RecordCount(), 1);
    const fake::Received last = bed.server().last();
    ASSERT_GE(last.suffix.size(), 2u);
    EXPECT_EQ(last.suffix.back(), "y");

    TSQLServerFunc fresh;
    EXPECT_EQ(fresh.ExecSql(QStringLiteral("update x set y=1")), -999);
    EXPECT_TRUE(TSQLServerFunc::DecodeBase64ToStream(QStringLiteral("not base64!")).isEmpty());
}

TEST(Seams, ByDefaultThePlatformShowsMessagesAndOpensAddresses) {
    VrsTestBed bed;
    // No opener or message sink is set on this client, so its defaults run into these two
    // recorders. Both are created before the calls and must live until the checks.
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    const std::unique_ptr<TSQLServerFunc> client = bed.makeClient();
    client->OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("17"), {});
    bed.server().on("Interface_VRS_Arrange_Func", "get_published_report",
                    fake::Answer::rows(R"([{"docurl":"https://127.0.0.1/r.pdf"}])"));
    client->OpenPublishedReport(1, 5, 0, true);
    bed.server().on("Interface_VRS_Arrange_Func", "get_published_report",
                    fake::Answer::rows(R"([{"docurl":"ftp://127.0.0.1/r.pdf"}])"));
    client->OpenPublishedReport(1, 5, 0, true);
    ASSERT_EQ(opener.launched.size(), 1);
    EXPECT_EQ(opener.launched[0].toString(), QStringLiteral("https://127.0.0.1/r.pdf"));
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("报表地址无效，不能打开：ftp://127.0.0.1/r.pdf")});
}
