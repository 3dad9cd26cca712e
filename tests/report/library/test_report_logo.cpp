// The organisation's logo from the report-logo cache reaches the footer of the PDF pages; an
// organisation without a cached picture gets pages without one.
#include "DocsmithTestSupport.h"
#include "ReportLibrary.h"
#include "ReportServerFunc.h"
#include "Report_form_vcl.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using docsmithtest::calls;

QString exportTablePdf(const QString &orgId) {
    ReportLibrary &lib = ReportLibrary::instance();
    lib.closeForm();
    lib.settings.orgId = orgId;
    calls().clear();
    lib.exportEnd = docsmithtest::onExportEnd;
    lib.oneCallExport(
        true,
        [](TReportForm &w) {
            QJsonArray rows;
            rows.append(QJsonObject{{"name", "张三"}, {"score", "9.50"}});
            w.StandardTableFromRows(&rows, "name;score", "姓名;成绩", "80;60", "", "成绩表", "", "",
                                    0, 0, 30);
        },
        [](TReportForm &w) { w.ExportPdf(); });
    lib.exportEnd = nullptr;
    lib.closeForm();
    for (const std::string &call : calls())
        if (call.rfind("export:", 0) == 0)
            return QString::fromStdString(call.substr(7));
    return {};
}

// The lines of `pdfimages -list` after its two heading lines; -1 when the tool did not run.
int imageCount(const QString &pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return -1;
    const QStringList lines =
        QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return int(lines.size()) - 2;
}

TEST(ReportLogo, CachedOrganisationLogoIsOnEveryPageAndMissingOneGivesNone) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "pdfimages is not installed";
        GTEST_SKIP() << "pdfimages is not installed";
    }
    const QString org = QStringLiteral("LOGO-ORG");
    const QString logoFile = ReportServerAccess::logoCacheFiles(org, {}, {}).left;
    QImage logo(150, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(logoFile, "JPG"));

    const QString withLogo = exportTablePdf(org);
    ASSERT_FALSE(withLogo.isEmpty());
    EXPECT_EQ(imageCount(withLogo), 1) << "one page, one logo";

    QFile::remove(logoFile);
    const QString without = exportTablePdf(org);
    ASSERT_FALSE(without.isEmpty());
    EXPECT_EQ(imageCount(without), 0);
}

} // namespace
