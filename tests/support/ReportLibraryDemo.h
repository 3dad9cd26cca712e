#pragma once
// The demo with the built report library libDocsmith.so, as scripts/run.sh runs them: one
// devserver for the whole test program, because the library reads its deployment settings once
// a process (DemoSession::startForReportLibrary), and for each test a data module of the demo
// organisation that loads the library from the build. A derived SetUp() returns when this one
// skipped or failed.

#include "DemoSession.h"
#include "Oracles.h"

#include <gtest/gtest.h>

#include <memory>

namespace arena::test {

class ReportLibraryDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!server.started())
            server.start();
    }
    static void TearDownTestSuite() { server.stop(); }
    void SetUp() override {
        ARENA_REQUIRE_ORACLE("pdftotext");
        ASSERT_TRUE(server.started());
        dm = server.session().dataModule();
        dm->ReportModuleFolder = QStringLiteral(ARENA_BIN_DIR);
    }
    void TearDown() override { dm.reset(); }
    bool setUpStopped() const { return IsSkipped() || HasFatalFailure(); }

    static inline LibraryDemoServer server;
    std::unique_ptr<TDM> dm;
};

} // namespace arena::test
