#pragma once
// The athlete form against the built devserver and the project's fixtures, as the demo's users
// see it. With ATHLETE_SCREENSHOTS set to a folder, shoot() saves the pages there.

#include "DemoSession.h"
#include "TwoLineList.h"
#include "Uform_athlete.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace athletetest {

class AthleteDemo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        dm->OrgFuncType = 1;
        dm->IDCardFlag = 1;
    }
    void TearDown() override {
        form.reset();
        dm.reset();
    }

    // The session as the login answer of the demo user leaves it, and a new form on it.
    void logIn(const char *userId, int userFlag, int orgType, const char *unit) {
        arena::test::logInDemoUser(*dm, QString::fromLatin1(userId), userFlag);
        dm->OrgType = orgType;
        dm->Unit = QString::fromUtf8(unit);
        form = std::make_unique<TFrmAthlete>(*dm);
        form->resize(1400, 860);
        form->show();
    }

    // The main window's four calls for one of its athlete entries.
    void open(int pageCode, int athleteType, bool canAdd) {
        form->OpenPage(dm->UserFlag, dm->StaffID, athleteType, 0, QString(), false, canAdd, false,
                       pageCode, -1);
        form->SetBatchEditAllowed(true);
        form->SetSystemKind(1);
        form->ApplyPageMode(nullptr);
    }

    // 13800138031's "注册资料管理" with 田径 queried: the sports school's athletes of the sport.
    // `orgFuncType` 6 runs the school as a training base (13800138032).
    void openSchoolAthletes(int orgFuncType) {
        logIn("10031", 30, 2, "市体育运动学校");
        dm->OrgFuncType = orgFuncType;
        dm->SchoolID = QStringLiteral("SCH01");
        dm->SchoolName = QStringLiteral("演示市体育运动学校");
        dm->IsSchoolCoach = true;
        dm->SchoolAdminMode = 1;
        dm->EnrollYear = QStringLiteral("2026");
        form->OpenPage(dm->UserFlag, dm->StaffID, 12, 0, QString(), false, true, false, 3, -1);
        form->SetBatchEditAllowed(false);
        form->SetSystemKind(2);
        form->ApplyPageMode(nullptr);
        form->cmbSport->setCurrentIndex(form->cmbSport->findText(QStringLiteral("田径")));
        form->btnQueryClick(form->btnQuery);
    }

    void shoot(const char *name, QWidget *widget = nullptr) {
        const QString folder = qEnvironmentVariable("ATHLETE_SCREENSHOTS");
        QApplication::processEvents(); // the layouts settle as under the event loop
        if (!folder.isEmpty())
            (widget ? widget : form->LayoutForm)
                ->grab()
                .save(QDir(folder).filePath(QString::fromLatin1(name)));
    }

    // The list row of an athlete, or -1.
    int rowOf(const QString &athleteId) const {
        return rowWhere(form->ListAthletes, "athleteid", athleteId);
    }
    // The first row of a list whose data value `key` is `value`, or -1.
    static int rowWhere(const TTwoLineList *list, const char *key, const QString &value) {
        for (int i = 0; i < list->count(); ++i)
            if (list->Row(i)->DataValue(QString::fromLatin1(key)) == value)
                return i;
        return -1;
    }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmAthlete> form;
};

} // namespace athletetest
