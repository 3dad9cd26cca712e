// What a read card leads to, by work mode: the calls to the server, the host's callbacks and
// the messages, for the status, approval bits and update flag of the answer.

#include "IdCardProcessing.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace idcard;

namespace {

// Records every call as one line; the server operations answer from the script.
class RecordingActions final : public CardActions {
public:
    // Results the three server operations will return: 0 means success, any other value a failure.
    // A test sets them before it runs the processing.
    int registerResult = 0;
    int storeResult = 0;
    int declareResult = 0;
    // One list for operations, callbacks and messages alike, so a comparison also checks their
    // order relative to each other.
    QStringList log;

    // The new id is filled on success only and emptied on failure, so a caller that used it after
    // a failed registration would show up in the log.
    int registerFromCard(QString &newId) override {
        log << "register";
        newId = registerResult == 0 ? QStringLiteral("A-NEW") : QString();
        return registerResult;
    }
    int storeCard(const QString &id) override {
        log << "store " + id;
        return storeResult;
    }
    int declare(const QString &id) override {
        log << "declare " + id;
        return declareResult;
    }
    // The processing puts this text behind a "\r" in its failure messages, as in "box
    // 关联身份证操作失败：\r服务器错误".
    QString lastErrorText() override { return QStringLiteral("服务器错误"); }
    void recordAdded(const QString &id, const QString &name, const QString &unit,
                     const QString &sport) override {
        log << QStringList{"added", id, name, unit, sport}.join(u' ');
    }
    void cardLinked(const QString &id) override { log << "linked " + id; }
    void declared(const QString &id) override { log << "declared " + id; }
    void cardFound(const QString &id) override { log << "found " + id; }
    // "box" marks a message to the user. Two messages joined in one box give one log line, two
    // boxes give two.
    void showMessage(const QString &text) override { log << "box " + text; }
};

// Builds one row of the server's status answer. Unit and sport match those of context(), and an
// empty id means that no record was found. The school fields stay unset, so messages about such a
// row have no school line.
StatusRow row(const char *id, int cardStatus, int status = 0, int approveBack = 0) {
    StatusRow r;
    r.athleteId = QString::fromLatin1(id);
    r.cardStatus = cardStatus;
    r.status = status;
    r.approveBack = approveBack;
    r.unit = QStringLiteral("一中");
    r.sport = QStringLiteral("田径");
    return r;
}

// The card ends in 2030 and was issued by 东城分局; rows are judged against these two values. User
// flag 22 is the one in the rights test that may declare a record of another unit.
CardContext context(int mode) {
    CardContext c;
    c.workMode = mode;
    c.cardName = QStringLiteral("张三");
    c.cardValidity = QStringLiteral("20200101-20300101");
    c.cardIssuingOffice = QStringLiteral("东城分局");
    c.unit = QStringLiteral("一中");
    c.sport = QStringLiteral("田径");
    c.schoolId = QStringLiteral("S1");
    c.userFlag = 22;
    return c;
}

// Takes and returns the row by value, so it can wrap row() directly inside the table. 2025 lies
// before the card's 2030, which is enough to call for an update.
StatusRow stale(StatusRow r) {
    r.validity = QStringLiteral("2025"); // the server's card ends before the card read
    return r;
}

// One line of the table: the mode and rows going in, the results the server operations give, and
// the full log expected. registerResult has no column because the table has no failing
// registration; that is tested separately.
struct Case {
    const char *what;
    int mode;
    QList<StatusRow> rows;
    int storeResult, declareResult;
    QStringList expected;
};

// The card status decides the road: 1 is a record that already has its card, 2 a record without
// one, and an empty id no record. Mode 3 does not look at the status and registers at once.
TEST(CardProcessing, TableByWorkMode) {
    // Shown after a successful automatic update. In the look-up modes a failed update shows
    // nothing, and the record is still reported as found.
    const QString updated = QStringLiteral("box 身份证信息已自动更新！");
    // In modes 0 and 5 approveBack is read as bits: 32 asks for the card to be stored again, 8
    // lets a record without a card be linked, and 4 alone does neither. In mode 4 the row's status
    // counts: 1 is frozen, 3 already declared, 0 may be declared. A stale row in mode 4 is just
    // updated, even when frozen. Mode 4 collects refusals and shows them joined by "\r\r" after
    // the last row, whereas a failed link is shown at once.
    const Case cases[] = {
        // Register: whatever the status, 9 included.
        {"3 registers", 3, {row("A9", 9)}, 0, 0, {"register", "added A-NEW 张三 一中 田径"}},
        // Store the card.
        {"2, registered",
         2,
         {row("A1", 1)},
         0,
         0,
         {"box 该身份证已经登记!\r登记单位：一中\r登记项目：田径"}},
        {"2, registered, stale",
         2,
         {stale(row("A1", 1))},
         0,
         0,
         {"box 该身份证已经登记!\r登记单位：一中\r登记项目：田径", "store A1", updated}},
        {"2, record without card", 2, {row("A2", 2)}, 0, 0, {"store A2", "linked A2"}},
        {"2, link refused",
         2,
         {row("A2", 2)},
         -5,
         0,
         {"store A2", "box 关联身份证操作失败：\r服务器错误"}},
        {"2, unknown", 2, {row("", 0)}, 0, 0, {"box 资料中未找到匹配的身份证号，无法关联！"}},
        {"2, no rows", 2, {}, 0, 0, {"box 资料中未找到匹配的身份证号，无法关联！"}},
        // Look up.
        {"0, found", 0, {row("A1", 1)}, 0, 0, {"found A1"}},
        {"0, found, store again (32)",
         0,
         {row("A1", 1, 0, 32)},
         0,
         0,
         {"store A1", updated, "found A1"}},
        {"5, found, stale", 5, {stale(row("A1", 1))}, 0, 0, {"store A1", updated, "found A1"}},
        {"0, found, store fails quietly",
         0,
         {row("A1", 1, 0, 32)},
         -5,
         0,
         {"store A1", "found A1"}},
        {"0, record may be linked (8)", 0, {row("A2", 2, 0, 8)}, 0, 0, {"store A2", "linked A2"}},
        {"0, record without the link bit", 0, {row("A2", 2, 0, 4)}, 0, 0, {"box 该身份证未登记！"}},
        // Store and declare, every row.
        {"4, declares", 4, {row("A1", 1)}, 0, 0, {"declare A1", "declared A1"}},
        {"4, frozen",
         4,
         {row("A1", 1, 1)},
         0,
         0,
         {"box 该运动员处于冻结状态！不能申报！\r请与管理员联系！"}},
        {"4, frozen but stale: only the update",
         4,
         {stale(row("A1", 1, 1))},
         0,
         0,
         {"store A1", updated}},
        {"4, declared before",
         4,
         {row("A1", 1, 3)},
         0,
         0,
         {"box 该运动员已经申报！不能重复操作！"}},
        {"4, declaration fails",
         4,
         {row("A1", 1)},
         0,
         -7,
         {"declare A1", "box 注册申报操作失败：\r服务器错误"}},
        {"4, record linked, declaration fails",
         4,
         {row("A2", 2)},
         0,
         -7,
         {"store A2", "linked A2", "declare A2"}},
        {"4, link fails",
         4,
         {row("A2", 2)},
         -5,
         0,
         {"store A2", "box 关联身份证操作失败：\r服务器错误"}},
        {"4, no rows", 4, {}, 0, 0, {}},
        {"4, a failed link is told at once, before the next rows",
         4,
         {row("A2", 2), row("A3", 1, 3)},
         -5,
         0,
         {"store A2", "box 关联身份证操作失败：\r服务器错误",
          "box 该运动员已经申报！不能重复操作！"}},
        {"4, messages of all rows in one box",
         4,
         {row("A1", 1, 3), row("", 0), row("A3", 1)},
         0,
         0,
         {"declare A3", "declared A3",
          "box 该运动员已经申报！不能重复操作！\r\r"
          "该身份证未登记！不能申报！\r\r请先用身份证登记资料！"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each case, so that the log starts empty and no result carries over.
        RecordingActions actions;
        actions.storeResult = c.storeResult;
        actions.declareResult = c.declareResult;
        processCardStatus(context(c.mode), c.rows, actions);
        // Comparing the whole log also catches a call too many, such as a declaration after a
        // refusal.
        EXPECT_EQ(actions.log, c.expected);
    }
}

// In mode 4 users with flags 20, 34 and 30 may not declare a record held elsewhere, while flag 22
// may. The record differs from the user in both unit and school, so neither can give the right.
TEST(CardProcessing, RightsOfUnitAndSchoolUsersInMode4) {
    StatusRow elsewhere = row("A1", 1);
    elsewhere.unit = QStringLiteral("二中");
    elsewhere.schoolId = QStringLiteral("S7");
    elsewhere.schoolName = QStringLiteral("体校");
    // This message has a third line for the school because the row carries a school name.
    const QString refused =
        QStringLiteral("box 该身份证登记在其他单位，没有申报权限！\r登记单位：二中"
                       "\r登记项目：田径\r登记学校：体校");
    struct Rights {
        int userFlag;
        bool refused;
    } users[] = {{20, true}, {34, true}, {30, true}, {22, false}};
    for (const Rights &user : users) {
        SCOPED_TRACE(user.userFlag);
        CardContext c = context(StoreAndDeclare);
        c.userFlag = user.userFlag;
        // The user's own unit and school are what the row is measured against: 一中 against 二中, S1
        // against S7.
        c.userUnit = QStringLiteral("一中");
        c.userSchoolId = QStringLiteral("S1");
        RecordingActions actions;
        processCardStatus(c, {elsewhere}, actions);
        // A refusal must leave just the message in the log: nothing may be sent to the server.
        const QStringList expected =
            user.refused ? QStringList{refused} : QStringList{"declare A1", "declared A1"};
        EXPECT_EQ(actions.log, expected);
    }
    // A school user links a record of the frame's own school in the look-up modes.
    CardContext school = context(LookUp);
    school.userFlag = 30;
    StatusRow own = row("A2", 2);
    // S1 is also the school in context(). The row has approveBack 0, so it is the matching school,
    // not bit 8, that allows the link here.
    own.schoolId = QStringLiteral("S1");
    RecordingActions actions;
    processCardStatus(school, {own}, actions);
    EXPECT_EQ(actions.log, QStringList({"store A2", "linked A2"}));
}

TEST(CardProcessing, RegistrationFailureAndTheUpdateFlag) {
    RecordingActions actions;
    actions.registerResult = -2;
    // Registration does not need status rows, so an empty list still reaches registerFromCard.
    // When that fails there is a message and no "added" line.
    processCardStatus(context(RegisterNew), {}, actions);
    EXPECT_EQ(actions.log,
              QStringList({"register", "box 凭身份证登记注册资料操作失败：\r服务器错误"}));

    // An update is due if the server's end year lies before the card's, or if the server names
    // another office. An empty value on the server's side does not call for an update by itself.
    // With 2031 the year is no reason, but the other office still is.
    struct Flag {
        const char *validity, *office, *cardValidity;
        bool update;
    } flags[] = {
        {"", "", "20200101-20300101", false},
        {"2029", "", "20200101-20300101", true}, // ends before 2030
        {"2030", "", "20200101-20300101", false},
        {"", "西城分局", "20200101-20300101", true}, // another office
        {"2031", "西城分局", "20200101-20300101", true},
        {"2030", "东城分局", "20300101", false}, // no "-": the first four characters
        {"2029", "", "20300101", true},
    };
    for (const Flag &f : flags) {
        SCOPED_TRACE(testing::Message() << f.validity << " " << f.cardValidity);
        StatusRow first;
        first.validity = QString::fromUtf8(f.validity);
        first.issuingOffice = QString::fromUtf8(f.office);
        // The end year is the first four characters behind the "-", so 20200101-20300101 gives
        // 2030. The card's office is the same in all the cases.
        EXPECT_EQ(cardUpdateNeeded(first, QString::fromLatin1(f.cardValidity),
                                   QStringLiteral("东城分局")),
                  f.update);
    }
    // Surrounding blanks are ignored, and text that is not a number counts as 0, so an unreadable
    // status is treated like an unset one.
    EXPECT_EQ(statusNumber(" 2 "), 2);
    EXPECT_EQ(statusNumber("x"), 0);
    EXPECT_EQ(statusNumber(""), 0);
}

} // namespace
