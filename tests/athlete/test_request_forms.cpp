// The request bodies and values: the flag request for each code, "requestvalue" of each
// business-request type, the openers' table, and "requestflag" of a sports-school request.
#include "AthleteFlags.h"
#include "AthleteRequestForms.h"

#include "BodyText.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace athleteform;
using athletetest::keysOf;
using athletetest::valueOf;

namespace {

// Pins the JSON bodies and joined values that the form's requests carry, and the table that says
// how each business request opens its fields. The flag and school request bodies are compared by
// key order as well as by value, so a moved key fails too. Values are built from plain input
// structs, without a form or a server. Visibility is part of that input: a hidden field may hold
// text that must not be sent.
TEST(FlagsBody, EveryCodeOfTheForm) {
    const FlagSession s{"O1", "U1", "S1", "P1"};
    struct Case {
        const char *functype, *functitle;
    } cases[] = {
        {"1", "boneage"},   {"2", "nonlocal"},      {"3", "firstclass"},  {"4", "atschool"},
        {"5", "nofinger"},  {"6", "coach"},         {"7", "unitdeclare"}, {"9", "nationenroll"},
        {"10", "<absent>"}, {"13", "resultschool"}, {"17", "resulttest"}, {"19", "<absent>"},
        {"31", "verifyok"}, {"32", "verifyfail"},   {"41", "<absent>"},   {"42", "<absent>"}};
    for (const Case &c : cases) {
        const JsonValue body = AthleteFlagsBody(s, {"A1", c.functype, "v", "2", "r"});
        // These are the keys common to all cases, in the order they are sent; the two exceptions
        // below adjust the list.
        QStringList keys = {"orgid",  "athleteid",    "idcardno", "functype", "flagvalue",
                            "remark", "functionpass", "userid",   "mstaffid"};
        // Index 5 puts "dutyflag" between "flagvalue" and "remark", for code 6 alone.
        if (QLatin1String(c.functype) == QLatin1String("6"))
            keys.insert(5, "dutyflag");
        // "<absent>" is what valueOf gives for a missing key, so such a case expects no
        // "functitle" at all, not an empty one.
        if (QLatin1String(c.functitle) != QLatin1String("<absent>"))
            keys << "functitle";
        EXPECT_EQ(keysOf(body), keys) << c.functype;
        EXPECT_EQ(valueOf(body, "functitle"), QString::fromLatin1(c.functitle)) << c.functype;
    }
    int count = 0;
    // The table's size is pinned, so adding or removing a code fails here.
    athleteFlagCodes(&count);
    EXPECT_EQ(count, 17);
}

// Composite values are joined with "|": type 7 with kind X, unit B市, year 2025 and share "50%"
// gives "X|B市|2025|50", the percent sign dropped. Type 6 trims its parts, while type 3 keeps the
// blanks around the new text. An empty year in type 1 still leaves the closing "|".
TEST(RequestValue, EachType) {
    struct Case {
        int type;
        const char *oldText, *newText, *yearText;
        bool yearVisible;
        const char *scoreType; // null: none selected
        int nonLocal;
        const char *value, *refusal;
    } cases[] = {
        {0, "", "跳水 ", "", false, nullptr, 0, "跳水 ", ""},
        {1, "一中", "A队", "", true, nullptr, 0, "A队|", ""},
        {1, "一中", "A队", "2099", true, nullptr, 0, "A队|2099", ""},
        {3, "", " 新馆 ", "2025-01-01", true, nullptr, 0, " 新馆 |2025-01-01", ""},
        {6, "√ ", "2024-01", " 2026-12", true, nullptr, 0, "√|2024-01|2026-12", ""},
        {7, "B市", "50%", "2025", true, "X", 0, "X|B市|2025|50", ""},
        {7, "B市", "50", "2025", true, nullptr, 0, "", "请选择要申请的计分类别！"},
        {8, "", "", "", false, nullptr, 2, "0", ""},
        {8, "", "", "", false, nullptr, 0, "1", ""},
        {10, "", "", " 期满 ", true, nullptr, 0, "期满", ""},
        {11, "", "", " 终止 ", true, nullptr, 0, "终止", ""},
        {15, "一中", "", "", false, nullptr, 0, "", ""},
        {1, "一中", "A|B", "2099", true, nullptr, 0, "",
         "申请内容中不能包含字符“|”，请修改后再提交！"},
        {2, "一中", "A|B", "", false, nullptr, 0, "A|B", ""}, // a single value travels alone
    };
    for (const Case &c : cases) {
        RequestInputs in;
        in.oldText = QString::fromUtf8(c.oldText);
        in.newText = QString::fromUtf8(c.newText);
        in.yearText = QString::fromUtf8(c.yearText);
        in.yearVisible = c.yearVisible;
        // A null leaves scoreType as constructed, which stands for no selection; type 7 refuses
        // that, the other types here ignore it.
        if (c.scoreType)
            in.scoreType = QString::fromUtf8(c.scoreType);
        in.nonLocalKind = c.nonLocal;
        // A "|" typed into a composite value would shift the parts when it is split again, so type
        // 1 refuses "A|B" and type 2, which sends one part, lets it through. With a refusal the
        // value stays empty.
        const RequestValue v = requestValue(c.type, in);
        EXPECT_EQ(v.value, QString::fromUtf8(c.value)) << c.type;
        EXPECT_EQ(v.refusal, QString::fromUtf8(c.refusal)) << c.type;
    }
}

TEST(RequestOpeners, SixteenTypesInOrderWithTheirFields) {
    int count = 0;
    const BusinessOpener *openers = businessOpeners(&count);
    // This has to be an ASSERT, as the loop below indexes the table by count.
    ASSERT_EQ(count, 16);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(openers[i].type, i);
    EXPECT_EQ(businessOpener(1)->third.maxLength, 4);
    EXPECT_EQ(businessOpener(1)->third.filter, InputFilter::Digits);
    EXPECT_EQ(businessOpener(3)->third.filter, InputFilter::DigitsAndHyphen);
    EXPECT_EQ(businessOpener(11)->first.source, RequestSource::Hidden);
    RequestAthlete a;
    // Kind 2 is an athlete already marked as non-local, so the opener offers to cancel the mark;
    // requestValue sends "0" for the same kind.
    a.nonLocalKind = 2;
    EXPECT_EQ(sourceText(businessOpener(8)->first.source, a), "是省外户籍");
    EXPECT_EQ(sourceText(businessOpener(8)->second.source, a), "取消省外户籍");
}

// The flag is chosen in steps: a non-zero vacation id first, then the chosen entry of a visible
// type list, else "0". Index 2 gives "T3" for type 2 and "F3" for type 5, so the request type
// decides which id list is read.
TEST(SchoolRequest, FlagInItsOrderAndTheBody) {
    SchoolRequestInputs in;
    in.trainTypeIds = {"T1", "T2", "T3"};
    in.feedTypeIds = {"F1", "F2", "F3"};
    struct Case {
        int type, vacation;
        bool listVisible;
        int index;
        const char *flag;
    } cases[] = {
        {7, 12, true, 2, "12"}, // the holiday wins over a chosen type
        {2, 0, false, 2, "0"},  {2, 0, true, -1, "0"},  {5, 0, true, 2, "F3"},
        {2, 0, true, 2, "T3"},  {1, 0, false, -1, "0"},
    };
    for (const Case &c : cases) {
        in.type = c.type;
        in.vacationId = c.vacation;
        in.typeListVisible = c.listVisible;
        in.typeIndex = c.index;
        EXPECT_EQ(schoolRequestFlag(in), QString::fromLatin1(c.flag)) << c.type;
    }
    in = {};
    // The inputs were reset just before, so the id lists are empty as well and the flag falls back
    // to "0".
    in.type = 1;
    in.startVisible = true;
    in.start = " 2025-05-01 ";
    in.end = "2025-06-01"; // hidden: not sent
    in.remarkVisible = true;
    in.remark = "回家";
    in.team = "省队"; // hidden team: no "remark"
    const JsonValue body = SchoolRequestBody({"O1", "P1"}, "A1", in);
    // "endtime" is listed although its field is hidden: the key stays and its value is empty.
    // "remark" differs, as its key is missing while the team is hidden.
    EXPECT_EQ(keysOf(body), QStringList({"orgid", "athleteid", "functype", "requesttype",
                                         "requestunit", "requestsport", "requestflag",
                                         "requestremark", "starttime", "endtime", "functionpass"}));
    EXPECT_EQ(valueOf(body, "starttime"), "2025-05-01");
    EXPECT_EQ(valueOf(body, "endtime"), "");
    EXPECT_EQ(valueOf(body, "requestflag"), "0");
    in.teamVisible = true;
    // The same input with the team shown now carries the team as "remark", apart from the typed
    // note in "requestremark".
    EXPECT_EQ(valueOf(SchoolRequestBody({"O1", "P1"}, "A1", in), "remark"), "省队");
}

} // namespace
