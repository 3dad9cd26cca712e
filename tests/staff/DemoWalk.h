/*
 * Starts a demo session in a temporary folder and drives TFrmStaff through its own page calls and
 * click handlers. SetUp provides the data module and logIn builds the form on it, so a test calls
 * logIn before open, row or click.
 */
#pragma once
// The staff form against the built devserver and its fixtures, with a demo user's session.

#include "DemoSession.h"
#include "StaffFixture.h"
#include "TwoLineList.h"

#include <QTemporaryDir>

namespace stafftest {

class DemoWalk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        dm->OrgType = 2;
        dm->OrgFuncType = 1;
    }
    void TearDown() override {
        // The form was built on a reference to the data module, so it has to go first.
        form.reset();
        dm.reset();
    }
    // The session the login leaves for a demo user.
    void logIn(const QString &id, int kind, int power) {
        arena::test::logInDemoUser(*dm, id, kind, power);
        form = std::make_unique<TFrmStaff>(*dm);
    }
    void open(int staffType, int code, bool own, int start) {
        form->OpenPageQuery(dm->UserFlag, dm->StaffID, staffType, code, QString(), false, false,
                            own, start);
        form->ApplyPageMode(nullptr);
    }
    // The tab after the name makes the match exact, so a longer name with the same beginning is
    // passed over. A miss gives -1, which click reports as a failure.
    int row(const QString &name) const {
        for (int i = 0; i < form->ListAthletes->count(); ++i)
            if (form->ListAthletes->item(i)->text().startsWith(name + u'\t'))
                return i;
        return -1;
    }
    void click(int row) {
        ASSERT_TRUE(row >= 0 && row < form->ListAthletes->count()) << row;
        form->ListAthletes->setCurrentRow(row);
        form->ListAthletesItemClick(form->ListAthletes->item(row));
    }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmStaff> form;
};

} // namespace stafftest
