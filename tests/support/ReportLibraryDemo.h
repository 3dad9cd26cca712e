#pragma once
// Tests of the built report library libDocsmith.so on the demo's road: the built devserver with
// the project's fixtures answers the library's statements, as with scripts/run.sh. The library
// reads its deployment settings once, at its first use, so a program of these tests has its own
// process and one server for all its tests: the settings name that server as the platform.

#include "DemoSession.h"
#include "Oracles.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace arena::test {

class ReportLibraryDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        files = new QTemporaryDir;
        demo = new DemoSession;
        const QString settings = files->filePath(QStringLiteral("deployment.ini"));
        if (!demo->start(files->path()) || !demo->writeSettingsFile(settings))
            return;
        qputenv("ARENADESK_DEPLOYMENT", settings.toUtf8());
        started = true;
    }
    static void TearDownTestSuite() {
        delete demo;
        delete files;
    }
    // A data module on the server with the built library, its documents in a folder of the test.
    // A test that derives goes on only when this did not skip or fail.
    void SetUp() override {
        ARENA_REQUIRE_ORACLE("pdftotext");
        ASSERT_TRUE(started);
        dm = demo->dataModule();
        dm->ReportModuleFolder = QStringLiteral(ARENA_BIN_DIR);
        dm->DocumentsFolder = documents.path();
    }
    void TearDown() override { dm.reset(); }
    bool setUpStopped() const { return IsSkipped() || HasFatalFailure(); }

    static inline QTemporaryDir *files = nullptr;
    static inline DemoSession *demo = nullptr;
    static inline bool started = false;
    QTemporaryDir documents;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TDM> dm;
};

} // namespace arena::test
