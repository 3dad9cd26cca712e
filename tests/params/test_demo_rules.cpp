// The rules page tried as a new user would, against the built devserver with the project's
// fixtures as scripts/run.sh runs it: the demo administrator opens the rules, creates a game,
// adds a sport, sets its entry dates, drops the sport's rules PDF on it and sees it opened again
// from the server; a second visit finds all of it. With ARENA_SHOT_DIR set, the page is saved
// as pictures along the way.

#include "DemoRulesFixture.h"
#include "Found.h"
#include "NullableDateEdit.h"
#include "UserInput.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

class DemoRules : public paramstest::DemoRulesFixture {
protected:
    static void pick(TNullableDateEdit *date, QDate day) {
        date->ShowPopup();
        Q_EMIT arena::test::found(date->findChild<QCalendarWidget *>(), "the date's calendar")
            ->clicked(day);
    }
    static QTreeWidgetItem *sportNode(TFrmPara &form) {
        QTreeWidgetItem *game = form.treeGameInfo->topLevelItem(0);
        return game && game->childCount() > 0 ? game->child(0) : nullptr;
    }
};

TEST_F(DemoRules, ANewGameWithASportItsDatesAndItsRulesDocument) {
    auto form = openRules();
    ASSERT_GE(form->cmbGames->count(), 2) << dialogs.messages().join('|').toStdString();
    form->cmbGames->setCurrentIndex(0);
    form->cmbGamesClosePopup();
    shoot(*form, "1-game-chosen");

    form->edtNewGameName->setText(QStringLiteral("演示市秋季田径联赛"));
    form->btnNewGameClick();
    ASSERT_GT(form->CurrentGameID, 8) << dialogs.messages().join('|').toStdString();
    const int gameId = form->CurrentGameID;
    ASSERT_NE(form->treeGameInfo->topLevelItem(0), nullptr);
    ASSERT_GT(form->treeGameInfo->topLevelItemCount(), 0);
    EXPECT_EQ(form->treeGameInfo->topLevelItem(0)->text(0),
              QStringLiteral("演示市秋季田径联赛【0项】"));
    EXPECT_EQ(form->edtGameName->text(), QStringLiteral("演示市秋季田径联赛"));
    EXPECT_FALSE(form->edtGameToken->text().isEmpty()) << "the server made the game's token";

    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->cmbSportEnroll->setCurrentIndex(form->cmbSportEnroll->findText(QStringLiteral("田径")));
    form->cmbSportEnrollClosePopup();
    ASSERT_NE(sportNode(*form), nullptr) << dialogs.messages().join('|').toStdString();
    EXPECT_FALSE(form->plSportInfo->isHidden());
    EXPECT_EQ(form->edtSportName->text(), QStringLiteral("田径"));

    pick(form->edtEntryStartDate, QDate(2026, 9, 1));
    pick(form->edtEntryEndDate, QDate(2026, 9, 20));
    shoot(*form, "2-sport-dates");

    const QString pdf = QDir(files.path()).filePath(QStringLiteral("2026秋季田径联赛竞赛规程.pdf"));
    QFile source(pdf);
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    const QByteArray bytes = "%PDF-1.4\n% 演示规程\n%%EOF\n";
    source.write(bytes);
    source.close();
    form->dtSportRuleDocDragDrop({pdf});
    EXPECT_TRUE(form->chkSportRuleFlag->isChecked()) << dialogs.messages().join('|').toStdString();
    ASSERT_EQ(opener.files().size(), 1) << dialogs.messages().join('|').toStdString();
    QFile opened(opener.files()[0]);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), bytes) << "opened again as the server holds it";
    ASSERT_GT(opener.files().size(), 0);
    EXPECT_TRUE(opener.files()[0].endsWith(QStringLiteral("2026秋季田径联赛竞赛规程.pdf")));
    shoot(*form, "3-rules-uploaded");

    // A second visit finds the game, the sport with its dates and the document.
    form.reset();
    auto again = openRules();
    const int index = again->cmbGames->findText(QStringLiteral("演示市秋季田径联赛"));
    ASSERT_GE(index, 0);
    again->cmbGames->setCurrentIndex(index);
    again->cmbGamesClosePopup();
    EXPECT_EQ(again->CurrentGameID, gameId);
    QTreeWidgetItem *sport = sportNode(*again);
    ASSERT_NE(sport, nullptr);
    EXPECT_EQ(sport->text(0), QStringLiteral("田径 2026-09-01~2026-09-20"));
    again->treeGameInfo->setCurrentItem(sport);
    again->treeGameInfoClick();
    EXPECT_EQ(again->edtEntryEndDate->Text(), "2026-09-20");
    EXPECT_TRUE(again->chkSportRuleFlag->isChecked());
    EXPECT_TRUE(dialogs.messages().filter(QStringLiteral("失败")).isEmpty())
        << dialogs.messages().join('|').toStdString();
    shoot(*again, "4-second-visit");
}

} // namespace
