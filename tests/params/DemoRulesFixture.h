#pragma once
// The rules page against the built devserver with the project's fixtures, as scripts/run.sh
// runs it, for the demo administrator as the login leaves him. With ARENA_SHOT_DIR set, shoot()
// saves the page, and on the rules page its whole panel column, as pictures.

#include "DemoSession.h"
#include "RecordingOpener.h"
#include "Uform_para.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace paramstest {

class DemoRulesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        // The demo administrator as the login leaves him.
        arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
        dm->OrgFuncType = 0;
        dm->DocumentsFolder = documents.path();
    }
    void TearDown() override { dm.reset(); }

    // The form in page `mode`, as the menu opens it.
    std::unique_ptr<TFrmPara> open(int mode) {
        auto form = std::make_unique<TFrmPara>(*dm);
        form->resize(1500, 950);
        form->SetParaMode(mode);
        form->InitParaForm(nullptr);
        return form;
    }
    // The form in its rules mode, as the menu's "竞赛规程设置" opens it.
    std::unique_ptr<TFrmPara> openRules() {
        dm->PendingRulesGameID = 0;
        return open(3);
    }
    void shoot(TFrmPara &form, const char *name) {
        const QString folder = qEnvironmentVariable("ARENA_SHOT_DIR");
        if (folder.isEmpty())
            return;
        form.show();
        form.LayoutForm->grab().save(QDir(folder).filePath(QLatin1String(name) + ".png"));
        if (form.plGamePara->isVisible())
            form.plGamePara->grab().save(QDir(folder).filePath(QLatin1String(name) + "-panel.png"));
    }

    QTemporaryDir files, documents;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    std::unique_ptr<TDM> dm;
};

} // namespace paramstest
