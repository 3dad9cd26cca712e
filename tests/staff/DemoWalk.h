#pragma once
// The staff form against the built devserver and its fixtures, with a demo user's session.

#include "Datamodule.h"
#include "DevServerProcess.h"
#include "StaffFixture.h"
#include "TwoLineList.h"
#include "shared/DeploymentSettings.h"

#include <QTemporaryDir>

namespace stafftest {

class DemoWalk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini"),
                                 QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures"),
                                 files.path()));
        DeploymentSettings::clearOverridesForTests();
        DeploymentSettings::reloadForTests(
            QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini"));
        DeploymentSettings::setOverrideForTests("PlatformPort", server.portText());
        dm = std::make_unique<TDM>();
        dm->SetServer(QStringLiteral("127.0.0.1"), server.port());
        dm->Func->SetServer(dm->ServerIP, dm->ServerPort);
        dm->OrgID = QStringLiteral("DEV001");
        dm->OrgType = 2;
        dm->OrgFuncType = 1;
    }
    void TearDown() override {
        form.reset();
        dm.reset();
        DeploymentSettings::reloadForTests(DeploymentSettings::defaultPath());
    }
    // The session the login leaves for a demo user.
    void logIn(const QString &id, int kind, int power) {
        dm->UserID = id;
        dm->StaffID = QStringLiteral("S") + id;
        dm->FunctionPass = QStringLiteral("DEVFUNCPASS") + id;
        dm->UserFlag = kind;
        dm->UserPower = power;
        form = std::make_unique<TFrmStaff>(*dm);
    }
    void open(int staffType, int code, bool own, int start) {
        form->OpenPageQuery(dm->UserFlag, dm->StaffID, staffType, code, QString(), false, false,
                            own, start);
        form->ApplyPageMode(nullptr);
    }
    int row(const QString &name) const {
        for (int i = 0; i < form->ListAthletes->count(); ++i)
            if (form->ListAthletes->item(i)->text().startsWith(name + u'\t'))
                return i;
        return -1;
    }
    void click(int row) {
        form->ListAthletes->setCurrentRow(row);
        form->ListAthletesItemClick(form->ListAthletes->item(row));
    }

    QTemporaryDir files;
    arena::test::DevServerProcess server;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmStaff> form;
};

} // namespace stafftest
