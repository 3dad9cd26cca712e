// The game panel's setters, a new game, the token renewal, the QR pictures and the game
// pictures, against the fake server.

#include "NoRecordAnswers.h"
#include "ParamsFixture.h"
#include "UserInput.h"

#include "NullableDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace paramstest;

// Every test starts from game 7, already open, with the recorded requests wiped after loading.
// Request counts in the tests therefore cover only what the test itself triggers, and a check that
// nothing was sent would fail if the clear ran before open().
class GamePanel : public ParamsFixture {
protected:
    void SetUp() override {
        ParamsFixture::SetUp();
        open(3, 7);
        org.clear();
    }
    std::vector<fake::Received> setgame() const {
        return sent("Interface_Game_Para_Function", "setgame");
    }
};

TEST_F(GamePanel, EveryKindOfControlSendsItsFieldWithSetgame) {
    focus(form->edtGameName, QEvent::FocusIn);
    focus(form->edtGameName, QEvent::FocusOut); // entered and left unchanged: sent
    form->chkStatus->click();                   // unticked: the game is open again
    form->cmbGameType->setCurrentIndex(19);
    form->cmbGameTypeClosePopup(); // not changed by the user: nothing
    focus(form->cmbGameType, QEvent::FocusIn);
    // A combo box sends when activated fires, not when its index moves: the jump to index 19 and
    // the popup's closing sent nothing. What goes out is the code behind the item, not its
    // position, so index 13 arrives as 24 and, for the entry source, index 4 arrives as 21.
    form->cmbGameType->setCurrentIndex(13);
    Q_EMIT form->cmbGameType->activated(13);
    focus(form->cmbEntrySourceType, QEvent::FocusIn);
    form->cmbEntrySourceType->setCurrentIndex(4);
    Q_EMIT form->cmbEntrySourceType->activated(4);

    const auto sets = setgame();
    // Name, status, game type and entry source make four. A fifth request would mean that the
    // closed popup had sent something, and a missing one would make the indexing below run past
    // the end, hence the assert.
    ASSERT_EQ(sets.size(), 4u);
    // QStringList equality depends on order, so this pins the sequence of the body's fields as
    // well as their presence.
    EXPECT_EQ(fake::bodyKeys(sets[0]),
              (QStringList{"orgid", "gameid", "mstaffid", "functype", "paratype", "fieldname",
                           "fieldtitle", "fieldvalue", "functionpass", "userid", "functitle"}));
    EXPECT_EQ(member(sets[0], "functype"), "21");
    EXPECT_EQ(member(sets[0], "gameid"), "7");
    EXPECT_EQ(member(sets[0], "functionpass"), "p2") << "read again before every change";
    const struct {
        const char *field, *value;
    } expected[] = {
        {"GameName", "市运会"}, {"Status", "1"}, {"GameType", "24"}, {"EntrySourceType", "21"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(member(sets[i], "fieldname"), expected[i].field);
        EXPECT_EQ(member(sets[i], "fieldvalue"), QString::fromUtf8(expected[i].value));
    }
}

TEST_F(GamePanel, ARefusedChangeIsToldAndTheControlShowsWhatTheServerHolds) {
    org.on("Interface_Game_Para_Function", "setgame", fake::Answer::error(-3, "无权修改赛事"));
    focus(form->edtGameAddress, QEvent::FocusIn);
    // typeText adds to what the box holds, so the box is emptied first to make the typed text a
    // full replacement.
    form->edtGameAddress->clear();
    typeText(form->edtGameAddress, QStringLiteral("新地点"));
    focus(form->edtGameAddress, QEvent::FocusOut);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("无权修改赛事")});
    // The typed text is dropped and the address held before the edit returns. Both edit flags must
    // be down as well, because the refused edit is finished and not waiting for another attempt.
    EXPECT_EQ(form->edtGameAddress->text(), QStringLiteral("体育中心"));
    EXPECT_FALSE(form->EditEntered || form->EditDirty);
}

TEST_F(GamePanel, TheFeeSwitchOpensTheFeesAndTheTokenIsRenewedByTheServer) {
    form->chkFeeFlag->click();
    EXPECT_TRUE(form->edtFeeDuet->isEnabled());
    // The next game record carries a different token and is put in place before the double click.
    // GT-2 appears nowhere else in the test, so seeing it in the box proves that the panel took it
    // from the server's answer.
    gameAnswer = fake::Answer::rows(R"([{"GameID":"7","GameToken":"GT-2"}])");
    form->edtGameTokenDblClick();
    const auto sets = setgame();
    ASSERT_EQ(sets.size(), 2u);
    // Index 0 is the fee switch and index 1 the token. The empty fieldvalue shows that the client
    // proposes no token of its own.
    EXPECT_EQ(member(sets[1], "fieldname"), "GameToken");
    EXPECT_EQ(member(sets[1], "fieldvalue"), "");
    EXPECT_EQ(form->edtGameToken->text(), "GT-2");
}

TEST_F(GamePanel, ANewGameIsCreatedTrimmedAndOpened) {
    form->edtNewGameName->setText(QStringLiteral("   "));
    form->btnNewGameClick();
    // A name of blanks alone counts as empty, and the check covers every request to this server,
    // not just newgame.
    EXPECT_TRUE(org.received().empty());

    org.on("Interface_Game_Para_Function", "newgame",
           fake::Answer::rows(R"([{"gameid":"9","gamename":"春季联赛"}])"));
    form->edtNewGameName->setText(QStringLiteral("  春季联赛 "));
    form->edtNewGame_Sport->setEditText(QStringLiteral("游泳"));
    form->btnNewGameClick();
    const auto created = sent("Interface_Game_Para_Function", "newgame");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(
        fake::bodyKeys(created[0]),
        (QStringList{"userid", "mstaffid", "orgid", "enrollyear", "address", "gamecode", "gamename",
                     "orgtype", "gametype", "sportenroll", "functionpass", "functitle"}));
    EXPECT_EQ(member(created[0], "gamename"), QStringLiteral("春季联赛"));
    EXPECT_EQ(member(created[0], "orgtype"), "8") << "organisation type 9";
    EXPECT_EQ(member(created[0], "sportenroll"), QStringLiteral("游泳"));
    // The id comes from the newgame answer and replaces 7. The last rulelist request must already
    // name 9, which shows that the id is switched before the tree is asked for.
    EXPECT_EQ(form->CurrentGameID, 9);
    ASSERT_FALSE(sent("Interface_Game_Para_Function", "rulelist").empty());
    EXPECT_EQ(member(sent("Interface_Game_Para_Function", "rulelist").back(), "gameid"), "9");
    EXPECT_TRUE(form->edtNewGameName->text().isEmpty());
}

// A new game whose answer names no game is no game: the reason shows, the game shown stays
// open and the typed name waits to be sent again.
TEST_F(GamePanel, ANewGameThatTheAnswerDoesNotNameIsNotOpened) {
    auto answers = fake::answersNamingNoRecord("gameid");
    // A well-formed row with id 0 joins the shared cases: a gameid that is present but zero must
    // be treated like a missing one.
    answers.push_back({"game 0", fake::Answer::rows(R"([{"gameid":"0","gamename":"春季联赛"}])"),
                       fake::kNoNewRecordText});
    for (const fake::NoRecordAnswer &a : answers) {
        SCOPED_TRACE(a.kind);
        org.on("Interface_Game_Para_Function", "newgame", a.answer);
        // Requests are wiped on each round so that the count of one holds per answer. Dialog
        // messages are not wiped, so the count taken before the click marks where this round's
        // messages begin.
        org.clear();
        form->edtNewGameName->setText(QStringLiteral("春季联赛"));
        const int shown = int(dialogs.messages().size());
        form->btnNewGameClick();
        ASSERT_EQ(sent("Interface_Game_Para_Function", "newgame").size(), 1u);
        EXPECT_EQ(dialogs.messages().mid(shown), QStringList{QString::fromUtf8(a.reported)});
        EXPECT_EQ(form->CurrentGameID, 7);
        // Neither the tree nor a game record may be asked for, since a reload here would replace
        // the game still on show.
        EXPECT_TRUE(sent("Interface_Game_Para_Function", "rulelist").empty());
        EXPECT_TRUE(sent("Interface_Game_Para_Function", "gameinfo").empty());
        EXPECT_EQ(form->edtNewGameName->text(), QStringLiteral("春季联赛"));
    }
}

TEST_F(GamePanel, QRCodesAreSavedUnderTheGamesNameAndOpened) {
    // The slash would split the file name into a folder and a file. The expected names carry an
    // underscore in its place, so 市运会/决赛 becomes 市运会_决赛.
    form->edtGameName->setText(QStringLiteral("市运会/决赛"));
    // This handler serves two pictures and chooses the file's title by the label passed in:
    // imgQRCode3 gives 参会人员信息收集 and imgQRCode gives 信息发布. imgQRCode2 has a handler of its own.
    form->imgQRCodeDblClick(form->imgQRCode3);
    form->imgQRCodeDblClick(form->imgQRCode);
    form->imgQRCode2DblClick();
    form->imgQRCode2DblClick(); // a second save replaces the first
    const QStringList files = opener.files();
    ASSERT_EQ(files.size(), 4);
    const QDir docs(documents.path());
    EXPECT_EQ(files[0], docs.filePath(QStringLiteral("市运会_决赛-参会人员信息收集-二维码.PNG")));
    EXPECT_EQ(files[1], docs.filePath(QStringLiteral("市运会_决赛-信息发布-二维码.PNG")));
    EXPECT_EQ(files[2], docs.filePath(QStringLiteral("市运会_决赛-微信报名-二维码.PNG")));
    // Loading the picture back from disk shows that the file saved twice is still a readable
    // image, not merely that a path was handed to the opener.
    EXPECT_FALSE(QImage(files[2]).isNull());
}

TEST_F(GamePanel, AnEmptyPictureIsSetFromAFileAndAShownOneCleared) {
    const QString picture = QDir(documents.path()).filePath("emblem.png");
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    // Declining the question ends the action before a file is asked for, so one queued answer is
    // enough here.
    dialogs.nextAnswer(platform::Dialogs::No);
    form->imgGameTitleDblClick(form->imgEmblem);
    EXPECT_TRUE(sent("Interface_Game_Para_Function", "setgamelogo").empty());

    dialogs.nextAnswer(platform::Dialogs::Yes);
    // Answers are queued in the order the dialogs ask: first the confirmation, then the file to
    // load.
    dialogs.nextAnswer(picture);
    form->imgGameTitleDblClick(form->imgEmblem);
    const auto set = sent("Interface_Game_Para_Function", "setgamelogo");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(member(set[0], "phototype"), "5");
    ASSERT_FALSE(dialogs.messages().isEmpty());
    // The question is still the last message, so a successful upload adds no notice of its own.
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("是否设置该赛事会徽图片？"));

    // Whether the double click sets or clears depends on the label holding a picture. With a
    // pixmap in place the same call now asks about deletion, sends cleargamelogo and leaves the
    // label empty.
    form->imgEmblem->setPixmap(QPixmap::fromImage(QImage(picture)));
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->imgGameTitleDblClick(form->imgEmblem);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("是否删除该赛事会徽图片？"));
    EXPECT_EQ(sent("Interface_Game_Para_Function", "cleargamelogo").size(), 1u);
    EXPECT_TRUE(form->imgEmblem->pixmap().isNull());
}

} // namespace
