// The identity checks' rules: what a typed search text is sent as, the confirmation roads'
// outcome lines, the bone-age number, and the verification reports' columns and queries.

#include "VerifyRules.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using namespace results::verify;

// Runs each typed text through SearchKeyOf and checks the field and value that come back, or that
// nothing does. The text's form picks the field: a # mark gives enrollid, a half- or full-width
// exclamation mark gives name, an H- or P- prefix or a text of 18 characters gives idcardno, and a
// plain integer gives cardno. Marks are dropped wherever they stand, so #A1#23 becomes A123, while
// the H- prefix stays in the value.
TEST(VerifyRules, SearchTextIsSentAsItsKindOrNotAtAll) {
    struct Case {
        const char *typed;
        const char *field; // null: refused, nothing is sent
        const char *value;
    };
    // Card numbers are read as signed 32-bit integers and sent as eight upper-case hex digits,
    // zero-padded: 123456 is 0x1E240, so 0001E240 goes out, and -1 becomes FFFFFFFF. 4294967295
    // has the same bits as -1 but lies beyond 2147483647, so it is refused. The 18-letter row
    // shows that the idcardno form goes by length and does not ask for digits.
    const Case cases[] = {
        {"#A1#23", "enrollid", "A123"},
        {"123456", "cardno", "0001E240"},
        {"  123456 ", "cardno", "0001E240"},
        {"-1", "cardno", "FFFFFFFF"},
        {"2147483647", "cardno", "7FFFFFFF"},
        {"!李小红", "name", "李小红"},
        {"！李小红", "name", "李小红"},
        {"!李!小红", "name", "李小红"},
        {"H-1234567", "idcardno", "H-1234567"},
        {"P-X", "idcardno", "P-X"},
        {"11010120110823002X", "idcardno", "11010120110823002X"},
        {"ABCDEFGHIJKLMNOPQR", "idcardno", "ABCDEFGHIJKLMNOPQR"},
        // Not a number the reader prints, or a mark with nothing behind it.
        {"", nullptr, nullptr},
        {"abc", nullptr, nullptr},
        {"4294967295", nullptr, nullptr},
        {"12.5", nullptr, nullptr},
        {"#", nullptr, nullptr},
        {"! ！", nullptr, nullptr},
        {"H-", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<SearchKey> key = SearchKeyOf(QString::fromUtf8(c.typed));
        // A refused text has no value to compare, and c.value is null there too, so the turn must
        // end before the checks below.
        if (!c.field) {
            EXPECT_FALSE(key.has_value());
            continue;
        }
        // ASSERT rather than EXPECT, because the next lines dereference the optional.
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->field, c.field);
        EXPECT_EQ(key->value, QString::fromUtf8(c.value));
    }
}

// Fingerprint and manual confirmation share mode 1, so the method text is what tells them apart in
// a log row. MethodText gets the same finger name on each turn and passes it through for
// Road::Fingerprint alone; the other roads put their own fixed text in its place.
TEST(VerifyRules, RoadsLogTheirModeAndMethod) {
    struct Case {
        Road road;
        int mode;
        const char *method;
    };
    const Case cases[] = {
        {Road::Fingerprint, 1, "右手食指"},
        {Road::Manual, 1, "⊙"},
        {Road::FaceIDCard, 8, "身份证人脸识别"},
        {Road::FaceRegistered, 9, "人脸识别"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(VerifyMode(c.road), c.mode);
        EXPECT_EQ(MethodText(c.road, QStringLiteral("右手食指")), QString::fromUtf8(c.method));
    }
    // The way back: the ⊙ mark in place of a finger name selects the manual road, so this mark
    // must stay the same in FingerRoad and MethodText.
    EXPECT_EQ(FingerRoad(QStringLiteral("⊙")), Road::Manual);
    EXPECT_EQ(FingerRoad(QStringLiteral("左手拇指")), Road::Fingerprint);
    EXPECT_EQ(FaceRoad(1), Road::FaceIDCard);
    EXPECT_EQ(FaceRoad(0), Road::FaceRegistered);
}

// Three builders feed one table. LoggedSuccess takes the log call's return code, DrawnSuccess
// takes the drawn number, and FailureLine needs just the road. Every case is compared on text,
// colour, sound and the number label.
TEST(VerifyRules, OutcomeLines) {
    const QString error = QStringLiteral("网络中断");
    struct Case {
        const char *what;
        OutcomeLine line;
        const char *text;
        bool green;
        const char *sound;
        const char *number; // null: lbBoneageNo is left alone
    };
    // A refused log (-5) shows the error text by itself, but a failed draw (0 or -999) still
    // states that the identity check passed and appends the error, with XXXX as the number. Drawn
    // numbers are padded to four digits and not cut: 7 gives 0007, 12345 stays as it is. On
    // failure the finger and manual roads carry an empty sound name, while the face road names
    // no1.wav.
    const Case cases[] = {
        {"entry check, logged", LoggedSuccess(Road::Fingerprint, 30, 0, error), "指纹比对成功！",
         true, "pass.wav", nullptr},
        {"entry check, log refused", LoggedSuccess(Road::FaceIDCard, 30, -5, error), "网络中断",
         false, "no1.wav", nullptr},
        {"bone age, numbering off", LoggedSuccess(Road::Manual, 38, 0, error), "证件核验通过！",
         true, "pass.wav", "XXXX"},
        {"bone age, face logged", LoggedSuccess(Road::FaceRegistered, 38, 0, error),
         "人脸识别成功！", true, "pass.wav", "XXXX"},
        {"number drawn", DrawnSuccess(Road::Fingerprint, 7, {}), "指纹比对成功！", true, "pass.wav",
         "0007"},
        {"manual draws", DrawnSuccess(Road::Manual, 12345, {}), "证件核验通过！", true, "pass.wav",
         "12345"},
        {"face draws none", DrawnSuccess(Road::FaceIDCard, 0, error),
         "身份证人脸识别成功，但网络中断", false, "no1.wav", "XXXX"},
        {"finger draw unanswered", DrawnSuccess(Road::Fingerprint, -999, error),
         "身份验证成功，但网络中断", false, "no1.wav", "XXXX"},
        {"fingerprint fails", FailureLine(Road::Fingerprint), "指纹比对失败！", false, "", nullptr},
        {"module fails the manual mark", FailureLine(Road::Manual), "证件核验失败！", false, "",
         nullptr},
        {"face fails", FailureLine(Road::FaceRegistered), "人脸识别失败！", false, "no1.wav",
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.line.text, QString::fromUtf8(c.text));
        // Colours are ARGB with full opacity: green for success, crimson for everything else,
        // including a passed check whose log or draw failed.
        EXPECT_EQ(c.line.colour, c.green ? 0xFF008000u : 0xFFDC143Cu);
        EXPECT_EQ(c.line.sound, c.sound);
        // showsNumber is checked in both directions, so an entry check (kind 30) that began to
        // overwrite the number label would fail here.
        EXPECT_EQ(c.line.showsNumber, c.number != nullptr);
        if (c.number)
            EXPECT_EQ(c.line.boneAgeNo, c.number);
    }
    // A number is drawn for kind 38 while the second argument is false; setting it, or asking for
    // kind 30, means no draw.
    EXPECT_TRUE(DrawsBoneAgeNumber(38, false));
    EXPECT_FALSE(DrawsBoneAgeNumber(38, true));
    EXPECT_FALSE(DrawsBoneAgeNumber(30, false));
}

// Builds one LogQuery per kind and changes it step by step, so each later query inherits the
// fields set before it. verifyKind is not set on the first, which shows that 30 is the default.
TEST(VerifyRules, LogQueriesKeepToTheirGameSportDayAndGroup) {
    LogQuery entry;
    // The quotes in orgId and sport must come out doubled inside the SQL literals, as in 'DEV''1'.
    entry.orgId = QStringLiteral("DEV'1");
    entry.gameId = 7;
    entry.sport = QStringLiteral("田'径");
    entry.day = QStringLiteral("2026-05-02");
    const QString day = VerifyLogSql(entry);
    EXPECT_TRUE(day.startsWith("select b.fXM,")) << day.toStdString();
    EXPECT_TRUE(
        day.contains(" where a.OrgID='DEV''1' and a.GameID=7 and a.VerifyType=30 and "
                     "b.fCSXM='田''径' and left(a.VerifyTime,10)='2026-05-02' order by a.ID "
                     "desc"))
        << day.toStdString();
    // Without a day the query spans all days: the date condition goes, and CurDate becomes the
    // first column and the first sort key, so that rows of one day stay together.
    entry.day.clear();
    const QString all = VerifyLogSql(entry);
    EXPECT_TRUE(all.startsWith("select left(a.VerifyTime,10) as CurDate,")) << all.toStdString();
    EXPECT_FALSE(all.contains("left(a.VerifyTime,10)='")) << all.toStdString();
    EXPECT_TRUE(all.endsWith(" order by CurDate desc,a.ID desc")) << all.toStdString();

    LogQuery boneAge;
    boneAge.verifyKind = BoneAgeKind;
    boneAge.orgId = QStringLiteral("DEV1");
    boneAge.gameId = 7; // not a bone-age condition
    // For bone age, groupNo is what fills the a.GameID condition: the query has a.GameID=3
    // although gameId is 7.
    boneAge.groupNo = 3;
    boneAge.enrollYear = QStringLiteral("2026");
    const QString group = VerifyLogSql(boneAge);
    EXPECT_TRUE(group.contains("as GroupTitle from tbAthlete_VerifyLog a")) << group.toStdString();
    EXPECT_TRUE(group.contains(" where a.OrgID='DEV1' and a.VerifyType=38 and a.GameID=3 and "
                               "a.EnrollYear=2026 order by CurDate,a.GameID,a.ID desc"))
        << group.toStdString();
    // With groupNo 0 the group condition drops out, and a set day takes the place of the enrolment
    // year: the expected ending has no a.EnrollYear at all.
    boneAge.groupNo = 0;
    boneAge.day = QStringLiteral("2026-05-02");
    boneAge.enrollYear = QStringLiteral("2026' or 1=1");
    const QString today = VerifyLogSql(boneAge);
    EXPECT_TRUE(today.endsWith(" where a.OrgID='DEV1' and a.VerifyType=38 and "
                               "left(a.VerifyTime,10)='2026-05-02' order by a.GameID,a.ID desc"))
        << today.toStdString();
    // Clearing the day brings the year condition back. A year such as 2026 goes in as a bare
    // number; a text that is no number is quoted, with its inner quote doubled.
    boneAge.day.clear();
    EXPECT_TRUE(VerifyLogSql(boneAge).contains("a.EnrollYear='2026'' or 1=1'"));
}

TEST(VerifyRules, ReportColumnsTitlesAndBoneAgeConditions) {
    EXPECT_EQ(LogColumns(30, 9).fields, "StaffName;VerifyTime;fxm;fxb;fDBDW;finger;Result;Remark");
    EXPECT_EQ(LogColumns(38, 8).specs, "60KC;60C;120C;80C;30C;56C;56C;120C;30C");
    // Fields, captions and specs are parallel lists joined by semicolons, so their ends must
    // match: Result, 结果 and 30C come second to last, then Remark, 备注 and 200. Adding a column
    // means extending all three.
    const ColumnSet full = LogColumns(38, 9);
    EXPECT_TRUE(full.fields.endsWith(";Result;Remark"));
    EXPECT_TRUE(full.captions.endsWith(";结果;备注"));
    EXPECT_TRUE(full.specs.endsWith(";30C;200"));
    // The section field has to be a column the log query returns: GroupTitle and CurDate are the
    // aliases VerifyLogSql selects. An empty name means no sections.
    EXPECT_EQ(LogSectionField(30, false), "");
    EXPECT_EQ(LogSectionField(38, false), "GroupTitle");
    EXPECT_EQ(LogSectionField(30, true), "CurDate");
    // The kind decides which arguments the title uses: 30 takes the game and the sport, 38 the
    // year and the organisation.
    EXPECT_EQ(LogTitle(30, "运动会", "田径", "2026", "测试局"),
              "运动会运动员参赛资格验证记录【田径】");
    EXPECT_EQ(LogTitle(38, "运动会", "田径", "2026", "测试局"),
              "2026年度测试局运动员骨龄采集验证记录");
    EXPECT_EQ(BoneAgeTitle("2026", "测试局"), "2026年度测试局青少年运动员参赛年龄采集序号对照表");

    struct Case {
        int flag, power;
        bool own;
    };
    // Both values count: flag 22 restricts powers 3, 4 and 6 but not 5 or 9, and flag 20 leaves
    // even power 6 unrestricted.
    for (const Case &c : {Case{22, 6, true}, Case{22, 4, true}, Case{22, 3, true},
                          Case{22, 9, false}, Case{22, 5, false}, Case{20, 6, false}})
        EXPECT_EQ(BoneAgeOwnNumbersOnly(c.flag, c.power), c.own) << c.flag << "/" << c.power;
    // An empty day and a false flag add nothing beyond the status condition, so the user name
    // passed here is ignored.
    EXPECT_EQ(BoneAgeCondition({}, false, "u1"), " and a.Status>=0");
    EXPECT_EQ(BoneAgeCondition("2026-05-02", true, "u'1"),
              " and a.Status>=0 and left(b.BoneAgeTime,10)='2026-05-02' and b.BoneAgeUser='u''1'");
}

} // namespace
