// The identity check of the demo end to end, as scripts/run.sh runs it: the built devserver
// with the project's fixtures, the demo administrator on "赛场身份验证", a demo card on the
// simulated reader, and the manual confirmation that lands in the devserver's verification log.

#include "DemoSession.h"
#include "Idcardfmx.h"
#include "QtPrinting.h"
#include "Uform_result.h"
#include "VerifyRules.h"
#include "platform/Dialogs.h"
#include "platform/IdCardSimulator.h"
#include "platform/Timers.h"
#include "platform/media/SoundPlayer.h"
#include "shared/JsonValue.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace results::verify;

// Starts a devserver, a data module and a result form anew for each test, so an entry logged by
// one test does not show up in the lists of another.
class VerifyDemoRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        // Only 李小红's card lies on the reader.
        const QDir demoCards(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/cards"));
        // The reader gets its own folder with one copied card, so the other cards of the devserver
        // cannot be picked up in its place. Text and picture share a base name.
        for (const char *name : {"0002.txt", "0002.jpg"})
            ASSERT_TRUE(QFile::copy(demoCards.filePath(QLatin1StringView(name)),
                                    QDir(cards.path()).filePath(QLatin1StringView(name))));
        // install hands back the reader that was active before; TearDown needs it to undo the
        // exchange.
        previous = platform::IdCardReader::install(&reader);
        dm = demo.dataModule();
        dm->OrgName = QStringLiteral("演示市体育局");
        arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22); // the demo administrator
        dm->EnrollYear = QStringLiteral("2026");
        dm->BaseFolder = start.path();
        // Built last, because the form works on the data module by reference and should find the
        // login, year and folder already set.
        form = std::make_unique<TFrmResult>(*dm);
    }
    void TearDown() override {
        // The form goes before the data module it refers to, and the old reader returns only after
        // both, while the simulator, a member of this fixture, still exists.
        form.reset();
        dm.reset();
        platform::IdCardReader::install(previous);
    }

    QTemporaryDir files, start, cards;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    platform::ManualTimers timers;
    platform::RecordingSoundPlayer sounds;
    platform::IdCardSimulator reader{cards.path()};
    platform::IdCardReader *previous = nullptr;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmResult> form;
};

TEST_F(VerifyDemoRoad, ACardShowsItsAthleteAndAManualConfirmationIsLogged) {
    form->OpenEntryVerification();
    // Later steps need the game list, so an unexpected count ends the test and prints the dialog
    // messages, which may tell why.
    ASSERT_EQ(form->cmbEntryGame->count(), 2) << dialogs.messages().join(u'|').toStdString();
    form->cmbEntryGame->setCurrentIndex(0);
    // The handler is called directly, as closing the list would do after a choice.
    form->cmbEntryGameClosePopup();
    EXPECT_EQ(form->lbFormTitle->text(), "演示市第十届运动会-运动员参赛身份验证");
    // findText gives -1 for a missing sport, which would deselect the box instead of failing; the
    // assertion stops that.
    const int swimming = form->cmbSport_Athlete->findText("游泳");
    ASSERT_GE(swimming, 0);
    form->cmbSport_Athlete->setCurrentIndex(swimming);
    form->cmbSport_AthleteClosePopup();

    // Moves the manual clock on by three seconds, so the reader's timer runs and finds the card
    // without any real waiting.
    timers.advance(3000);
    EXPECT_EQ(form->lbAthlete_Name->text(), "李小红");
    EXPECT_EQ(form->lbAthlete_Unit->text(), "第一中学");
    EXPECT_EQ(form->lbFinger->text(), "身份证√,指纹：已采集2枚指纹");
    EXPECT_EQ(form->lbFinger2->text(), "标记无指纹⊙");
    EXPECT_EQ(form->myIDCardFrame->lbID->text(), "110101201108230026");
    ASSERT_FALSE(form->btnVerifyOK->isHidden());

    // The answer has to be queued before the click, since the question is asked inside the
    // handler.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnVerifyOKClick();
    EXPECT_EQ(form->lbErrorMsg->text(), "证件核验通过！");

    // The verification list of the day reads the entry back from the server.
    LogQuery today;
    today.orgId = dm->OrgID;
    today.gameId = 7;
    today.sport = QStringLiteral("游泳");
    // The day comes from the server's clock, as the local date may differ around midnight. The '-'
    // gives the form 2026-05-02 used in the log.
    today.day = dm->GetServerDate(u'-');
    const ColumnSet columns = LogColumns(EntryKind, dm->UserPower);
    const JsonValue *rows = dm->OpenSql(columns.fields, VerifyLogSql(today));
    // A failed query returns null, so the check must come before rows is used.
    ASSERT_NE(rows, nullptr) << dm->GetLastErrorText().toStdString();
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(TDM::GetJsonArrayText(rows, 0, "fxm"), "李小红");
    EXPECT_EQ(TDM::GetJsonArrayText(rows, 0, "finger"), "⊙");
    EXPECT_EQ(TDM::GetJsonArrayText(rows, 0, "Result"), "成功");
    EXPECT_EQ(TDM::GetJsonArrayText(rows, 0, "StaffName"), "演示管理员");
    // Counts the messages of the whole test: the question answered with Yes is the only one
    // allowed.
    EXPECT_TRUE(dialogs.messages().size() == 1) << dialogs.messages().join(u'|').toStdString();
}

} // namespace

namespace {

// The athletics log of the demo game holds checks of each of its days, today its last, newest
// first: the list of the day only today's, the whole list every day's.
TEST_F(VerifyDemoRoad, TheLogListsTheChecksOfTheDayAndOfTheWholeGame) {
    const QString today = dm->GetServerDate(u'-');
    const QDate day = QDate::fromString(today, QStringLiteral("yyyy-MM-dd"));
    // The expected days are reckoned from the server's today: if that is 2026-05-10, second is
    // 2026-05-09 and first is 2026-05-08.
    const QString first = day.addDays(-2).toString(Qt::ISODate),
                  second = day.addDays(-1).toString(Qt::ISODate);
    const struct {
        const char *name;
        QString day;
        QStringList rows; // name|method|result|day
    } lists[] = {
        {"of the day", today, {"张小明|右手食指|成功|" + today, "钱思远|右手中指|成功|" + today}},
        {"whole",
         QString(),
         {"张小明|右手食指|成功|" + today, "钱思远|右手中指|成功|" + today,
          "黄涛|左手食指|成功|" + second, "赵鹏|右手中指|成功|" + second,
          "赵鹏|右手中指|失败|" + second, "冯毅|右手食指|成功|" + second,
          "赵一鸣|左手拇指|成功|" + first, "陈浩然|⊙|成功|" + first,
          "陈浩然|右手食指|失败|" + first, "张小明|右手食指|成功|" + first}},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.name);
        LogQuery query;
        query.orgId = dm->OrgID;
        query.gameId = 7;
        query.sport = QStringLiteral("田径");
        // An empty day lifts the limit to one day, which is how the second list gets the checks of
        // the whole game.
        query.day = list.day;
        const ColumnSet columns = LogColumns(EntryKind, dm->UserPower);
        const JsonValue *rows = dm->OpenSql(columns.fields, VerifyLogSql(query));
        ASSERT_NE(rows, nullptr) << dm->GetLastErrorText().toStdString();
        QStringList shown;
        // VerifyTime is cut to its first ten characters, the date, because the time of day is not
        // part of the expectation.
        for (int i = 0; i < rows->size(); ++i)
            shown << QStringList{TDM::GetJsonArrayText(rows, i, "fxm"),
                                 TDM::GetJsonArrayText(rows, i, "finger"),
                                 TDM::GetJsonArrayText(rows, i, "Result"),
                                 TDM::GetJsonArrayText(rows, i, "VerifyTime").left(10)}
                         .join(u'|');
        // Comparing whole lists also checks the order and catches a surplus or missing row.
        EXPECT_EQ(shown, list.rows);
    }
}

} // namespace
