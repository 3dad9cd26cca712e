#pragma once
// The demo with the built report library libDocsmith.so, as scripts/run.sh runs them: one
// devserver for the whole test program, because the library reads its deployment settings once
// a process (DemoSession::startForReportLibrary), and for each test a data module of the demo
// organisation that loads the library from the build. A derived SetUp() returns when this one
// skipped or failed.

#include "DemoSession.h"
#include "Oracles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace arena::test {

class ReportLibraryDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (demo)
            return;
        files = new QTemporaryDir;
        demo = new DemoSession;
        started = demo->startForReportLibrary(files->path());
    }
    static void TearDownTestSuite() {
        delete demo;
        delete files;
        demo = nullptr;
        files = nullptr;
    }
    void SetUp() override {
        ARENA_REQUIRE_ORACLE("pdftotext");
        ASSERT_TRUE(started);
        dm = demo->dataModule();
        dm->ReportModuleFolder = QStringLiteral(ARENA_BIN_DIR);
    }
    void TearDown() override { dm.reset(); }
    bool setUpStopped() const { return IsSkipped() || HasFatalFailure(); }

    static inline QTemporaryDir *files = nullptr;
    static inline DemoSession *demo = nullptr;
    static inline bool started = false;
    std::unique_ptr<TDM> dm;
};

} // namespace arena::test
