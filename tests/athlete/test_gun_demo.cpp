// The gun register tried as the gun organisation's declaring unit would, against the built
// devserver and the project's fixtures: he registers a gun, gives it to an athlete of his unit,
// ends the holding with "终止持枪", and adds a purchase plan; his athlete page lists the shooters
// of his unit, not the demo schools' athletes.

#include "AthleteDemoFixture.h"
#include "Idcardfmx.h"
#include "TwoLineList.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class GunDemo : public athletetest::AthleteDemo {
protected:
    void SetUp() override {
        AthleteDemo::SetUp();
        dm->OrgID = QStringLiteral("DEV010"); // 13800138040: 演示市射击运动管理中心
        logIn("10040", 20, 2, "市射击队");
        dm->OrgFuncType = 10;
        dm->EnrollYear = QStringLiteral("2026");
    }
    // The gun pages of the gun athletes (athlete type 29), in edit mode.
    void openGuns(int pageCode) {
        form->OpenPage(dm->UserFlag, dm->StaffID, 29, 0, QString(), false, false, true, pageCode,
                       -1);
        form->SetBatchEditAllowed(false);
        form->SetSystemKind(5);
        form->ApplyPageMode(nullptr);
        form->btnQueryClick(form->btnQuery);
    }
    QStringList texts(const TTwoLineList *list) const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->Row(i)->text();
        return out;
    }
    // One data value of every row of the athlete list.
    QStringList column(const char *key) const {
        QStringList out;
        for (int i = 0; i < form->ListAthletes->count(); ++i)
            out << form->ListAthletes->Row(i)->DataValue(QString::fromLatin1(key));
        return out;
    }
};

} // namespace

TEST_F(GunDemo, AGunIsRegisteredGivenAndItsHoldingEnded) {
    openGuns(41);
    ASSERT_EQ(form->ListAthletes->count(), 3) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(form->lbAthleteCounts->text(), "共有：3 支枪");
    EXPECT_EQ(form->edtBrand_Gun->text(), "瓦尔特"); // the first gun is shown
    ASSERT_EQ(form->ListGun_Athletes->count(), 1);

    form->btnAddGunClick(form->btnAddGun);
    form->cmbUnit_Gun->setCurrentIndex(form->cmbUnit_Gun->findText("市射击队"));
    ASSERT_GE(form->cmbUnit_Gun->currentIndex(), 0);
    ASSERT_GE(form->cmbGameType_Gun->findText("小口径步枪"), 0);
    form->edtGunID_Gun->setText("SJ2026005");
    form->cmbGameType_Gun->setEditText("小口径步枪");
    form->cmbMadein_Gun->setEditText("国产");
    form->edtBrand_Gun->setText("星火");
    form->edtPrice_Gun->setText("7600");
    form->cmbUnit_GunExit(form->cmbUnit_Gun);
    form->btnSaveGunClick(form->btnSaveGun);
    ASSERT_EQ(form->ListAthletes->count(), 4) << dialogs.messages().join('|').toStdString();
    shoot("gun_register.png");

    const int row = rowWhere(form->ListAthletes, "gunid", "SJ2026005");
    ASSERT_GE(row, 0);
    form->ListAthletes->setCurrentRow(row);
    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(row));
    EXPECT_EQ(form->edtPrice_Gun->text(), "7600");
    EXPECT_EQ(form->ListGun_Athletes->count(), 0);
    form->cmbGun_Athletes->setCurrentIndex(form->cmbGun_Athletes->findText("王射手|G20001"));
    ASSERT_GE(form->cmbGun_Athletes->currentIndex(), 0);
    form->btnAddGun_AthleteClick(form->btnAddGun_Athlete);
    ASSERT_EQ(form->ListGun_Athletes->count(), 1);
    EXPECT_EQ(form->ListGun_Athletes->Row(0)->DataValue("isinduty"), "1");

    form->ListGun_Athletes->setCurrentRow(0);
    form->ListGun_AthletesButtonClick(form->ListGun_Athletes->Row(0));
    EXPECT_EQ(form->mGunCancel->text(), "终止持枪");
    form->mGunCancel->trigger();
    ASSERT_EQ(form->ListGun_Athletes->count(), 1);
    EXPECT_EQ(form->ListGun_Athletes->Row(0)->DataValue("isinduty"), "0");
    EXPECT_TRUE(form->ListGun_Athletes->Row(0)->Detail().endsWith("已解除"));
}

TEST_F(GunDemo, APurchasePlanJoinsItsYear) {
    openGuns(43);
    EXPECT_EQ(texts(form->ListAthletes).size(), 2) << dialogs.messages().join('|').toStdString();
    form->ListAthletes->setCurrentRow(0);
    ASSERT_GT(form->ListAthletes->count(), 0);
    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(0));
    ASSERT_EQ(form->ListBuyPlan->count(), 2);
    form->btnAddBuyPlanClick(form->btnAddBuyPlan);
    form->cmbUnit_ByuPlan->setCurrentIndex(form->cmbUnit_ByuPlan->findText("市射击队"));
    form->cmbBuyPlan_GunType->setCurrentIndex(form->cmbBuyPlan_GunType->findText("气步枪"));
    form->edtButPlan_Madein->setEditText("进口");
    form->edtBuyPlan_Brand->setText("范恩华");
    form->edtBuyPlan_Model->setText("800X");
    form->edtBuyPlan_Counts->setText("2");
    form->edtBuyPlan_Price->setText("26800");
    form->btnSaveBuyPlanClick(form->btnSaveBuyPlan);
    EXPECT_EQ(form->ListBuyPlan->count(), 3) << dialogs.messages().join('|').toStdString();
    shoot("gun_buyplans.png");
}

TEST_F(GunDemo, TheAthletePageListsTheUnitsShooters) {
    open(3, 11, true); // 注册资料管理, as the main window opens it
    form->btnQueryClick(form->btnQuery);
    // The unit's gun athletes, then its youth shooters.
    ASSERT_EQ(form->ListAthletes->count(), 8) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(column("name"), QStringList({"王射手", "李神枪", "陈瞄准", "孙启明", "周若彤",
                                           "吴子墨", "郑雨桐", "冯博涛"}));
    EXPECT_EQ(column("unit"), QStringList(8, "市射击队"));
    EXPECT_EQ(column("sport"), QStringList(8, "射击"));
    EXPECT_EQ(form->lbAthleteCounts->text(), "共有：8 人");
    EXPECT_EQ(form->edtName_Athlete->text(), "王射手"); // the first shooter is shown

    form->ListAthletes->setCurrentRow(1);
    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(1));
    EXPECT_EQ(form->CurAthleteID, "G20002");
    EXPECT_EQ(form->edtName_Athlete->text(), "李神枪");
    EXPECT_EQ(form->edtIDCard_Athlete->text(), "110108200809030043");
    EXPECT_EQ(form->edtSchool_Athlete->text(), "市射击训练馆");
    EXPECT_EQ(form->edtCoach_Athlete->text(), "马振国");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    shoot("gun_athletes.png");

    // 赵靶心 shoots for another unit and 赵一鸣 is a school athlete: neither is his.
    form->edtName_Search->setText("赵");
    form->btnQueryClick(form->btnQuery);
    EXPECT_EQ(form->ListAthletes->count(), 0);
}

// Each shooter with a linked card shows his own card, and nothing of another organisation's
// athlete (李小红's card, which the server once gave to everyone).
TEST_F(GunDemo, EachShooterShowsHisOwnCard) {
    open(3, 11, true);
    form->btnQueryClick(form->btnQuery);
    ASSERT_EQ(form->ListAthletes->count(), 8) << dialogs.messages().join('|').toStdString();
    const struct {
        const char *id, *name, *idNumber, *address;
    } shooters[] = {{"G30001", "孙启明", "110108201104160010", "演示市海淀路26号"},
                    {"G30002", "周若彤", "13060220120821002X", "演示市学院路15号"}};
    const TIDCard_Frame *frame = form->myIDCardFrame;
    for (const auto &s : shooters) {
        SCOPED_TRACE(s.name);
        const int row = rowOf(QString::fromLatin1(s.id));
        ASSERT_GE(row, 0);
        form->ListAthletes->setCurrentRow(row);
        form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(row));
        ASSERT_EQ(form->CurAthleteID, s.id);
        EXPECT_EQ(frame->lbName->text(), QString::fromUtf8(s.name));
        EXPECT_EQ(frame->lbID->text(), QString::fromLatin1(s.idNumber));
        EXPECT_EQ(frame->lbAddress->text(), QString::fromUtf8(s.address));
        EXPECT_FALSE(frame->lbTerm->text().isEmpty());
        EXPECT_TRUE(form->lbStatus_Finger->text().startsWith("已关联身份证"));
        for (const QLabel *label : frame->findChildren<QLabel *>())
            for (const char *hers : {"李小红", "110101201108230026", "文化街16号", "20270315"})
                EXPECT_FALSE(label->text().contains(QString::fromUtf8(hers)))
                    << label->text().toStdString();
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    shoot("gun_athlete_card.png");
}

TEST_F(GunDemo, AShootersDeclarationIsKept) {
    open(3, 11, true);
    form->btnQueryClick(form->btnQuery);
    ASSERT_EQ(form->ListAthletes->count(), 8) << dialogs.messages().join('|').toStdString();
    form->ListAthletes->setCurrentRow(2);
    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(2));
    ASSERT_EQ(form->CurAthleteID, "G20003"); // 陈瞄准, not yet declared
    ASSERT_FALSE(form->btnDeclare->isHidden());
    form->btnDeclareClick(form->btnDeclare);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    // A youth shooter of the unit (冯博涛) is declared the same way.
    form->ListAthletes->setCurrentRow(7);
    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(7));
    ASSERT_EQ(form->CurAthleteID, "G30005");
    ASSERT_FALSE(form->btnDeclare->isHidden());
    form->btnDeclareClick(form->btnDeclare);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();

    form->btnQueryClick(form->btnQuery); // what the server keeps, not what the row was told
    ASSERT_EQ(column("statusint"), QStringList({"4", "2", "2", "4", "4", "2", "4", "2"}));
    form->ListAthletes->setCurrentRow(2);
    ASSERT_GT(form->ListAthletes->count(), 2);
    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(2));
    EXPECT_TRUE(form->btnDeclare->isHidden());
    EXPECT_FALSE(form->btnDeclareCancel->isHidden());
}
