// The rules of server-made documents: format offsets, guard, file names and content.

#include "ReportDocuments.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

namespace RD = ReportDocuments;

// The offset comes off only above a round thousand. 1001 splits into type 1 and format 1, while
// 1000 stays a type of its own. 2000 is not above 2000, so just one thousand is taken from it,
// giving type 1000 in format 1; 2001 gives type 1 in format 2.
TEST(ReportDocuments, KindOffsetsGiveTheReportTypeAndTheFormat) {
    const struct {
        int kind, reportType, docType;
        const char *extension;
    } cases[] = {
        {3, 3, 0, ".pdf"},      {1000, 1000, 0, ".pdf"}, {1001, 1, 1, ".doc"},
        {1002, 2, 1, ".doc"},   {2000, 1000, 1, ".doc"}, {2001, 1, 2, ".xls"},
        {2105, 105, 2, ".xls"},
    };
    for (const auto &c : cases) {
        const RD::KindFormat f = RD::SplitKind(c.kind);
        EXPECT_EQ(f.reportType, c.reportType) << c.kind;
        EXPECT_EQ(f.docType, c.docType) << c.kind;
        EXPECT_EQ(RD::ExtensionFor(f.docType), QString::fromLatin1(c.extension)) << c.kind;
    }
    // Formats outside the table, negative ones too, fall back to ".xml" and raise no error.
    EXPECT_EQ(RD::ExtensionFor(3), ".xml");
    EXPECT_EQ(RD::ExtensionFor(-1), ".xml");
}

TEST(ReportDocuments, GameKindsThatNeedASport) {
    for (int kind : {1, 5, 21, 24, 27})
        EXPECT_TRUE(RD::GameKindNeedsSport(kind)) << kind;
    // 100 stands for a kind outside the twenties that is not on the list either.
    for (int kind : {22, 23, 25, 26, 28, 100})
        EXPECT_FALSE(RD::GameKindNeedsSport(kind)) << kind;
}

TEST(ReportDocuments, SavedUnderThePlainTitleInTheProgramsDocumentsFolder) {
    const QString folder = QStringLiteral("/home/u/Documents");
    const QString base = folder + QStringLiteral("/Tarveloc/Tarveloc_Arena_Desk/");
    EXPECT_EQ(RD::DocumentPath(folder, QStringLiteral("成绩册"), 1), base + "成绩册.doc");
    // What stands before the last separator is dropped, so a title cannot lead out of the folder.
    EXPECT_EQ(RD::DocumentPath(folder, QStringLiteral("..\\..\\a:b/名单"), 2), base + "名单.xls");
    EXPECT_EQ(RD::DocumentPath(folder, QStringLiteral(""), 0), base + "report.pdf");
    // A title of dots alone counts as no title and gets the stand-by name, like the empty one.
    EXPECT_EQ(RD::DocumentPath(folder, QStringLiteral(".."), 7), base + "report.xml");
}

TEST(ReportDocuments, ContentIsMimeBase64) {
    // Line breaks inside the text are skipped: the eight letters around the break give six bytes.
    EXPECT_EQ(RD::DecodeContent(QStringLiteral("JVBE\r\nRi0x")), QByteArray("%PDF-1"));
    EXPECT_TRUE(RD::DecodeContent(QString()).isEmpty());
    EXPECT_TRUE(RD::DecodeContent(QStringLiteral("不是")).isEmpty());
    // One character outside the alphabet empties the whole result; no partly decoded document is
    // handed back.
    EXPECT_TRUE(RD::DecodeContent(QStringLiteral("JVB@Ri0x")).isEmpty());
}

TEST(ReportDocuments, StaffSportConditionQuotesTheIds) {
    // The quote in o'1 is doubled, so the id stays one SQL literal.
    EXPECT_EQ(RD::StaffSportCondition(QStringLiteral("o'1"), QStringLiteral("s1")),
              QStringLiteral(" and a.fCSXM in (select SportName from Info_Staff_Sports where "
                             "OrgID='o''1' and StaffID='s1')"));
}

} // namespace
