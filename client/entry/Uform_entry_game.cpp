// Game choice: the game list, the game's facts with the right to enter in it, the mobile entry
// QR code and the sport list of the game.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryModes.h"
#include "EntryRequests.h"
#include "FormKit.h"
#include "TwoLineList.h"
#include "shared/DeploymentSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace entrypage;

void TFrmEntry::lbSelectGameDblClick() {
    loadGameList(true);
}

void TFrmEntry::loadGameList(bool refresh) {
    cmbEntryGame->clear();
    GameIDs.clear();
    const JsonValue body = gameListBody(session(), *this, refresh);
    if (const auto answer =
            m_dm.CallInterface(QStringLiteral("Interface_Get_GameList"), QString(), &body))
        for (int i = 0; i < m_dm.GetResultCount(answer); ++i) {
            cmbEntryGame->addItem(m_dm.GetResultText(answer, i, QStringLiteral("gamename")));
            GameIDs << m_dm.GetResultText(answer, i, QStringLiteral("gameid"));
        }
    if (kit::chooseOnlyItem(cmbEntryGame))
        cmbEntryGameClosePopup();
}

void TFrmEntry::cmbEntryGameClosePopup() {
    const int chosen = cmbEntryGame->currentIndex();
    if (chosen < 0 || chosen >= GameIDs.size())
        return;
    NeedRefreshPhoto = 0;
    GameID = GameIDs[chosen].toInt();
    GameName = cmbEntryGame->itemText(chosen);
    LoadGame();
}

void TFrmEntry::cmbEntryGameDblClick() {
    cmbEntryGame->setCurrentIndex(-1);
}

void TFrmEntry::LoadGame() {
    lbFeeStatus->clear();
    EntrySourceType = 0;
    if (GameID == 0 && !isJudgeMode(EntryMode))
        return;
    m_dm.ParseFormattedMessage(QStringLiteral("赛事#G-") + QString::number(GameID));
    m_dm.RefreshFunctionPass();
    GameClass = 0;
    if (isJudgeMode(EntryMode)) {
        GameType = 0;
        GameEnrollYear.clear();
        IsTraditionalSchoolGame = false;
    } else {
        NeedRefreshPhoto = 0;
        if (!loadGameFacts())
            return;
    }
    const bool graduation = GameType == 48;
    btnUploadSchoolCard->setText(graduation ? QStringLiteral("上传初中毕业证明")
                                            : QStringLiteral("上传年度学籍证明"));
    btnQuerySchoolCard->setText(graduation ? QStringLiteral("查看初中毕业证明")
                                           : QStringLiteral("查看年度学籍证明"));
    const JsonValue body = sportListBody(session(), *this);
    fillSports(callEntry(body));
    closeBigImage();
    imgShowSchoolCard->clear();
}

bool TFrmEntry::loadGameFacts() {
    const JsonValue body = gameInfoBody(session(), *this);
    const auto answer = m_dm.CallInterfaceEx(QStringLiteral("Interface_Game_Para_Function"),
                                             QString(), &body, false);
    QString address, name;
    if (answer) {
        const auto text = [&](const char *key) {
            return m_dm.GetResultText(answer, 0, QLatin1String(key));
        };
        const auto number = [&](const char *key) {
            return m_dm.GetResultInt(answer, 0, QLatin1String(key));
        };
        // Another game's facts would grant or refuse the entry, and set the page, by that game.
        if (!kit::answerIsFor(text("GameID"), QString::number(GameID)))
            return refuseGame(kit::OtherRecordAnswer);
        NeedRefreshPhoto = number("NeedRefreshPhoto");
        GameType = number("GameType");
        EntrySourceType = number("EntrySourceType");
        GameEnrollYear = text("EnrollYear");
        name = text("GameName");
        GameClass = number("GameClass");
        address = text("Entry_Web_Address");
        if (GameClass == 1 && m_dm.Unit != QString::number(number("GameUnit")))
            return refuseGame(QStringLiteral("用户没有该赛事报名权限！"));
    } else {
        GameType = EntrySourceType = GameClass = 0;
        GameEnrollYear.clear();
    }
    if (address.isEmpty())
        address = mobileEntryAddress(
            DeploymentSettings::instance().value(QStringLiteral("MobileEntryBaseUrl")), m_dm.OrgID,
            GameID);
    Host().ShowGameQRCode(address, QStringLiteral("微信扫码报名"),
                          GameName + QStringLiteral("-微信报名-二维码"));
    const FilterVisibility filters = gameFilters(GameClass, m_dm.UserFlag, m_dm.UserPower);
    edtEntryDelegations->setVisible(filters.delegationName);
    cmbEntryGroups->setVisible(filters.groups);
    IsTraditionalSchoolGame = answer && isTraditionalSchoolGame(GameType, name);
    return true;
}

bool TFrmEntry::refuseGame(const QString &why) {
    say(why);
    // The refused game is forgotten and the user chooses again.
    GameID = 0;
    GameName.clear();
    ListSports->clear();
    lbSportCounts->clear();
    plQueryGame->show();
    cmbEntryGame->setCurrentIndex(-1);
    return false;
}

void TFrmEntry::fillSports(const JsonValue *answer) {
    ListSports->setUpdatesEnabled(false);
    ListSports->clear();
    if (answer) {
        int count = 0;
        const JsonValue *rows = answerRows(answer, count);
        lbSportCounts->setText(QStringLiteral("共有：%1 项").arg(count));
        for (int i = 0; i < count; ++i) {
            const auto text = [&](const QString &key) {
                return TDMRequests::GetJsonArrayText(rows, i, key);
            };
            TTwoLineListItem *item = ListSports->AddRow(
                text("sportname"), QStringLiteral("报名期：") + text("entrystartdate") +
                                       QStringLiteral("~~") + text("entryenddate"));
            for (const QString &key : sportRowKeys())
                item->SetDataValue(key, text(key));
            const QString logo = text("sportlogo");
            QImage picture;
            if (logo != QLatin1String("0") &&
                picture.loadFromData(QByteArray::fromBase64(logo.toLatin1())))
                item->setIcon(QIcon(QPixmap::fromImage(picture)));
        }
    } else {
        say(m_dm.GetLastErrorText());
        lbSportCounts->clear();
    }
    ListSports->setUpdatesEnabled(true);
}
