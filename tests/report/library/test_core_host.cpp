// A host that runs a Qt application without widgets: the library cannot show or build reports
// there, yet a file-producing export still ends the host's work exactly once.
#include "DocsmithTestSupport.h"

#include <QCoreApplication>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

using docsmithtest::calls;

// dlsym returns null for a name the library does not export, and the cast cannot check the
// signature, so F must match the exported function exactly.
template <typename F> F bind(void *library, const char *name) {
    return reinterpret_cast<F>(dlsym(library, name));
}

TEST(DocsmithCoreHost, OneCallExportsStillEndTheWork) {
    // RTLD_NOW resolves the library's symbols at load, so a missing dependency fails here with
    // dlerror's text instead of inside a later call.
    void *library = dlopen(ARENA_BIN_DIR "/libDocsmith.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using SetWork = void (*)(void (*)());
    const auto setStart = bind<SetWork>(library, "ReportSetAfterWorkStart");
    const auto setEnd = bind<SetWork>(library, "ReportSetAfterWorkEnd");
    const auto textPaper = bind<void (*)(const char *, const char *)>(library, "NewTextPaper");
    using Table = void (*)(const char *, const char *, const char *, const char *, const char *,
                           const char *, const char *, const char *, int, int, int);
    const auto tablePdf = bind<Table>(library, "StandardTablePDF");
    const auto tableExcel = bind<Table>(library, "StandardTableExcel");
    ASSERT_TRUE(setStart && setEnd && textPaper && tablePdf && tableExcel);

    setStart(docsmithtest::onWorkStart);
    setEnd(docsmithtest::onWorkEnd);
    textPaper("标题", "内容");
    tablePdf("[]", "a", "A", "", "", "t", "", "", 0, 0, 30);
    tableExcel("[]", "a", "A", "", "", "t", "", "", 0, 0, 30);
    // Each export adds its own start and end before the next one runs, so three calls give three
    // pairs in strict alternation.
    EXPECT_EQ(calls(), (std::vector<std::string>{"start", "end", "start", "end", "start", "end"}));

    calls().clear();
    // Only the start callback is taken away; the end callback stays set and is still called.
    setStart(nullptr);
    textPaper("标题", "内容");
    EXPECT_EQ(calls(), (std::vector<std::string>{"end"})) << "work start needs both callbacks";
}

} // namespace

int main(int argc, char **argv) {
    // A QCoreApplication instead of a QApplication is what makes this a host without widgets.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
