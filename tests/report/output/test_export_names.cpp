#include "ExportNames.h"
#include "shared/GbkCodec.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace report::output;

TEST(ExportNames, FileNameBaseCutsOnlyTheExtensionOfTheNamePart) {
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"/home/u/my.reports/list", "/home/u/my.reports/list"},
        {"/home/u/my.reports/list.xls", "/home/u/my.reports/list"},
        {"/tmp/a.b.htm", "/tmp/a.b"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileNameBase(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(ExportNames, GuidNameHasTheFixedShape) {
    const QString name = newGuidFileName();
    ASSERT_EQ(name.size(), 36);
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
            .match(name)
            .hasMatch())
        << name.toStdString();
    EXPECT_NE(name, newGuidFileName());
}

TEST(ExportNames, WordTargetGetsDocOnlyWhenNoDocAnywhere) {
    EXPECT_EQ(wordTargetName("/r/report.txt"), "/r/report.txt.doc");
    EXPECT_EQ(wordTargetName("/r/a.docs/report"), "/r/a.docs/report");
    EXPECT_EQ(wordTargetName("/r/report.DoC"), "/r/report.DoC");
}

TEST(GbkCodec, RoundTripsChineseAndMarksWhatGbkCannotHold) {
    const QString text = QStringLiteral("第1页/共3页 健儿");
    EXPECT_EQ(toGbk(text), QByteArray("\xB5\xDA"
                                      "1"
                                      "\xD2\xB3/\xB9\xB2"
                                      "3"
                                      "\xD2\xB3 \xBD\xA1\xB6\xF9"));
    EXPECT_EQ(fromGbk(toGbk(text)), text);
    EXPECT_EQ(toGbk(QStringLiteral("a\U0001F600b"), GbkUnmappable::HtmlReference),
              QByteArray("a&#128512;b"));
}
