// The identity-number check of a new record: before the query, its ten parameters, and the
// decision over the status answer for unit pages (11, 13) and school pages (12).
#include "AthleteIdCheck.h"

#include <gtest/gtest.h>

using namespace athleteform;

namespace {

using K = IdDecision::Kind;

// The outcome depends on the number's form, the athlete's type and whether the name is empty. The
// same 18 characters lead to a query for type 11 but enable Save at once for type 20.
TEST(IdCheck, BeforeTheQuery) {
    struct Case {
        const char *text;
        int athleteType;
        bool nameEmpty;
        IdPrecheck expected;
    } cases[] = {
        {"110101201003150011", 11, false, IdPrecheck::Query},
        {" 11010120100315001 ", 11, false, IdPrecheck::Refuse}, // 19 long with blanks: no 18
        {"11010120100315001", 13, false, IdPrecheck::Refuse},
        {"h-123456", 11, false, IdPrecheck::EnableSave},
        {"P-12345", 12, true, IdPrecheck::Nothing},
        {"M-123", 12, false, IdPrecheck::Nothing}, // five characters are not enough
        {"123456", 20, false, IdPrecheck::EnableSave},
        {"110101201003150011", 20, false, IdPrecheck::EnableSave}, // no query off 11-13
    };
    for (const Case &c : cases)
        EXPECT_EQ(precheckIdNumber(QString::fromLatin1(c.text), c.athleteType, c.nameEmpty),
                  c.expected)
            << c.text;
}

TEST(IdCheck, StatusQueryHasTenParameters) {
    const IdQueryContext c{"U1", "S1", "O1", "SCH9", 12};
    // Empty parameters keep their places: the four slashes after the number enclose three empty
    // ones, which makes ten in all.
    EXPECT_EQ(idStatusParameters("110101201003150011", c),
              "U1|S1/O1/110101201003150011////-3/SCH9/0/9");
    // For type 11 the school is left out but its place stays, so -3 is followed by two slashes.
    EXPECT_EQ(idStatusParameters("X", {"U1", "S1", "O1", "SCH9", 11}), "U1|S1/O1/X////-3//0/9");
}

// Each row pairs a page type and a status answer with the expected decision. Texts are compared
// whole, as they are put together from the unit, the sport and sometimes the school.
TEST(IdCheck, DecisionsOverTheStatusAnswer) {
    struct Case {
        const char *name;
        int pageType, status, athleteType, enrollType, schoolStatus;
        const char *unit, *schoolId;
        K kind;
        const char *message; // "" to skip the text
    } cases[] = {
        {"unit page, school athlete of the same unit", 11, 1, 12, 4, 0, "一中", "SCH1",
         K::AskThenEnable,
         "该身份证已经注册登记!\r登记单位：一中\r登记项目：田径\r登记学校：体校\r\r该运动员可以由："
         "体校 在系统内直接申报注册。\r\r要继续录入该运动员资料，请点击【是】。"},
        {"unit page, bureau athlete", 13, 2, 12, 5, 0, "市体育局", "", K::AskThenEnable, ""},
        {"unit page, registered athlete without school", 11, 2, 11, 0, 0, "二中", "", K::Refuse,
         "已有运动员资料使用该身份证!\r登记单位：二中\r登记项目：田径\r\r该运动员资料将无法保存，"
         "请修改身份证号！"},
        {"unit page, other kinds pass", 13, 1, 20, 0, 0, "二中", "", K::EnableSave, ""},
        {"school page, own school", 12, 1, 12, 0, 0, "二中", "SCH1", K::Refuse,
         "该身份证已经注册登记!\r登记单位：二中\r登记项目：田径\r登记学校：体校\r\r该运动员资料将"
         "无法保存，请修改身份证号！"},
        {"school page, other school", 12, 1, 12, 0, 0, "二中", "SCH2", K::AskThenEnable,
         "该身份证已经注册登记!\r登记单位：二中\r登记项目：田径\r登记学校：体校\r\r继续使用该身份"
         "证可能导致重复登记，是否继续登记该资料？"},
        {"school page, unit athlete of the form's unit", 12, 2, 11, 0, 0, "一中", "", K::EnableSave,
         ""},
        {"school page, anything else", 12, 2, 13, 0, 0, "二中", "", K::Refuse, ""},
        {"status 5 offers the transfer", 12, 5, 11, 0, 0, "省局", "", K::OfferTransfer,
         "该身份证已在省局注册！\r登记单位：省局\r登记项目：田径\r\r点击【是】-直接转入省局注册资料"
         "，点击【否】-继续自行录入资料。"},
        {"status 5 on a unit page", 11, 5, 11, 0, 0, "省局", "", K::EnableSave, ""},
        {"no obstacle", 11, 0, 11, 0, 0, "", "", K::EnableSave, ""},
    };
    for (const Case &c : cases) {
        IdStatusAnswer a;
        a.status = c.status;
        a.athleteType = c.athleteType;
        a.enrollType = c.enrollType;
        a.schoolStatus = c.schoolStatus;
        a.unit = QString::fromUtf8(c.unit);
        a.sport = QStringLiteral("田径");
        // Every row gets a school name, yet the texts checked here carry the school line only
        // where schoolId is filled. The id, not the name, decides.
        a.schoolName = QStringLiteral("体校");
        a.schoolId = QString::fromLatin1(c.schoolId);
        // Only the page type varies between rows. The form's own unit is 一中 and its school SCH1,
        // so SCH1 in a row means the same school and SCH2 another one.
        const IdCheckContext context{c.pageType, QStringLiteral("一中"), QStringLiteral("SCH1"), 30,
                                     true,       QStringLiteral("SCH1")};
        const IdDecision d = decideIdStatus(a, context);
        EXPECT_EQ(d.kind, c.kind) << c.name;
        // The kind is checked for every row, the text only where the row gives one.
        if (*c.message)
            EXPECT_EQ(d.message, QString::fromUtf8(c.message)) << c.name;
    }
    IdStatusAnswer provincial;
    provincial.status = 5;
    // Status 5 on page 12 offered the transfer in the table above. Here the fifth value is false
    // and the unit and first school id are empty, and Save is simply enabled.
    const IdCheckContext noCoach{12, {}, {}, 30, false, QStringLiteral("SCH1")};
    EXPECT_EQ(decideIdStatus(provincial, noCoach).kind, K::EnableSave);
}

} // namespace
