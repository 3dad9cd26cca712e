#pragma once
// The demo with the built report library libDocsmith.so, as scripts/run.sh runs them: one
// devserver for the whole test program, because the library reads its deployment settings once
// a process (DemoSession::startForReportLibrary), and for each test a data module of the demo
// organisation that loads the library from the build. A derived SetUp() returns when this one
// skipped or failed.

#include "DemoSession.h"
#include "Oracles.h"
#include "PdfText.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>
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
        dm->DocumentsFolder = documents.path();
    }
    void TearDown() override { dm.reset(); }
    bool setUpStopped() const { return IsSkipped() || HasFatalFailure(); }

    // The document the report window shows, saved by the library as `name` (a PDF in the
    // test's documents folder) and read back with pdftotext, in the page's rows with `layout`.
    QString shownDocumentText(const QString &name, bool layout = true) {
        void *library = ::dlopen(ARENA_BIN_DIR "/libDocsmith.so", RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            return QStringLiteral("<the report library is not loaded>");
        using Save = void (*)(const char *);
        const QString pdf = documents.filePath(name);
        if (const auto save = reinterpret_cast<Save>(::dlsym(library, "ReportSaveToPDFFile")))
            save(pdf.toUtf8().constData());
        ::dlclose(library);
        return pdfText(pdf, layout);
    }

    static inline LibraryDemoServer server;
    QTemporaryDir documents;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TDM> dm;
};

} // namespace arena::test
