// The one-person form kit and the athlete registration form: the photo scale, the merges and
// cells of the form as a document, the photo shown at 120 x 160, appended forms and failures.
#include "AthleteForm.h"
#include "FormKit.h"
#include "FormTestKit.h"
#include "GeneratorTestKit.h"
#include "ReportEditor.h"
#include "ReportPaginator.h"
#include "ReportTable.h"

#include <QTextBlock>

using namespace gentest;
using formtest::jpegBase64;

namespace {

TEST(FormPhoto, ScaleByWidthRoundingUp) {
    const std::pair<int, int> widths[] = {{99, 99},  {100, 50},  {299, 150}, {300, 75},
                                          {301, 76}, {599, 150}, {600, 75},  {640, 80}};
    for (const auto &[width, shown] : widths) {
        EXPECT_EQ(FormKit::scaledPhotoSize(QSize(width, 3)).width(), shown) << width;
        const auto photo = FormKit::decodePhoto(jpegBase64(QSize(width, 40)), true);
        ASSERT_TRUE(photo && !photo->isNull()) << width;
        EXPECT_EQ(photo->width(), shown) << width;
    }
    // decodePhoto gives no picture in two ways: the text "0" yields no value at all, while absent
    // text or text that is not an image yields a value holding a null image.
    // NonLocalFlagAndPhotoCases shows how the form treats the two.
    EXPECT_FALSE(FormKit::decodePhoto(QStringLiteral("0"), true));
    EXPECT_TRUE(FormKit::decodePhoto(QString(), true)->isNull());
    const auto broken = FormKit::decodePhoto(QStringLiteral("bm90IGEgcGljdHVyZQ=="), false);
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->isNull());
}

// Merged cells keep their place when rows go in above them, and the grid written holds them.
TEST(FormTable, MergesMoveWithInsertedRows) {
    TReportForm window;
    TRVE_Frame &frame = *window.myRVE;
    TReportTable *table = frame.BeginEmptyTable("40;40;40", 2, 3, 0, 1, 1, 0);
    ASSERT_TRUE(table);
    // The arguments are row, column, columns covered and rows covered. This merge takes all of row
    // 1 and the next takes rows 0 and 1 of column 2, so they overlap at row 1, column 2 until the
    // insert moves the first one down to row 2.
    table->mergeCells(1, 0, 3, 1);
    table->mergeCells(0, 2, 1, 2);
    table->insertRows(1);
    table->addText(2, 0, "整行", 0, 1, 1);
    frame.WriteTableToPaper(0);
    const QList<QTextTable *> written = formtest::tables(frame.rve->document());
    ASSERT_EQ(written.size(), 1);
    QTextTable *t = written.first();
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->cellAt(2, 1).columnSpan(), 3) << "the row merge moved down with its row";
    EXPECT_EQ(t->cellAt(2, 0).firstCursorPosition().block().text(), "整行");
    EXPECT_EQ(t->cellAt(0, 2).rowSpan(), 2) << "a merge above the new row stays";
}

class AthleteFormTest : public GeneratorTest {
protected:
    // Builds the row in the order of fieldList(), so each value stands under its own field. Apart
    // from the four fields named here, a value is the field name with 值 added, such as fSG值, which
    // shows a test which field landed in which cell.
    void athlete(const QString &id, const QString &name, const QString &nonLocal) {
        const QStringList fields = AthleteForm::fieldList().split(';');
        QStringList values;
        for (const QString &f : fields)
            values << (f == "fxm"       ? name
                       : f == "fglid"   ? id
                       : f == "OrgName" ? QStringLiteral("演示体育局")
                       : f == "fSFSWHJ" ? nonLocal
                                        : f + "值");
        server->answerSql("a.fglid='" + id + "'", rows(fields, {values}));
    }
    // The answer is keyed by the field list and not by an athlete, so the row marked A1 also
    // serves forms opened for other ids.
    void photo(const QString &text) {
        server->answerFields("fglid;pageno;AttachmentPic",
                             rows({"fglid", "PageNo", "AttachmentPic"}, {{"A1", "0", text}}));
    }
    QTextTable *formTable() const {
        const QList<QTextTable *> all = formtest::tables(window->myRVE->rve->document());
        return all.isEmpty() ? nullptr : all.first();
    }
    QList<QSize> pictures() const { return formtest::pictures(window->myRVE->rve->document()); }
};

TEST_F(AthleteFormTest, NineteenRowsWithTheirMergesAndThePhoto) {
    athlete("A1", "李雷", "1");
    photo(jpegBase64(QSize(300, 400)));
    window->myRVE->NoPageDecoration = true;
    window->AthletePaper("1001", "A1", true);
    EXPECT_FALSE(window->myRVE->NoPageDecoration) << "the form prints with header and footer";
    const QStringList doc = document();
    ASSERT_GE(doc.size(), 21) << doc.join('\n').toStdString();
    EXPECT_EQ(doc[0], "演示体育局青少年运动员注册登记表 ");
    EXPECT_EQ(doc[1], "注册类别：省青少年运动员        管理号：A1");
    EXPECT_EQ(printTitle(), "演示体育局青少年运动员注册登记表-李雷");
    QTextTable *table = formTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 19);
    EXPECT_EQ(table->columns(), 7);
    // The photo gives one merged cell, the unit row one and the five full-width rows one each. The
    // other 20 are two for each of the ten rows written below with pairRow.
    EXPECT_EQ(formtest::mergedCells(table), 27);
    EXPECT_EQ(table->cellAt(0, 6).rowSpan(), 4);
    EXPECT_EQ(table->cellAt(6, 1).columnSpan(), 6);
    // Every cell by row, a merged cell repeated over the columns it spans.
    using formtest::pairRow;
    using formtest::spanned;
    // Qt keeps an inline picture as this one character in the text. The photo cell spans rows 0 to
    // 3, so the character ends the first four lines.
    const QString photo = QChar(QChar::ObjectReplacementCharacter);
    const QStringList grid = {
        "姓名|李雷|曾用名|foldxm值|性别|fxb值|" + photo,
        "身高|fSG值|体重|fTZ值|籍贯|fQG值|" + photo,
        "出生年月|fcsly值|从训时间|fcxsj值|参赛年龄|fGL值|" + photo,
        "代表单位|" + spanned("fdbdw值", 3) + "|参赛项目|fcsxm值|" + photo,
        pairRow("身份证号", "fhm值", "身份证期限", "fyxqx值"),
        pairRow("身份证住址", "fzz值", "签发机关", "fqfjg值"),
        "出生地点|" + spanned("fCSDD值", 6),
        pairRow("注  册  号", "fZCH值", "首次注册时间", "fZCSJ值"),
        pairRow("总局注册号", "fZJZCH值", "总局注册时间", "fZJZCSJ值"),
        pairRow("就读体校/学校", "fXTXMC值", "入校时间", "fXRXSJ值"),
        pairRow("现教练姓名", "fXJLXM值", "学籍年级", "fBKDD值"),
        pairRow("学籍卡号/学号", "fXJDAH值", "现学校标识码", "fSZBJ值"),
        pairRow("是否省外户籍", "是", "代表单位居住\n开始时间", "fJZKSSJ值"),
        "户口所在地\n派出所|" + spanned("fFKBCS值", 6),
        pairRow("户口本号", "fFKBH值", "协议计分单位", "fXYJFDW值"),
        pairRow("家长姓名", "fJZXM值", "家长电话", "fJZSJ值"),
        "家长单位|" + spanned("fJZDW值", 6),
        "家庭地址|" + spanned("fJTDZ值", 6),
        "备注|" + spanned("fBZ值", 6),
    };
    EXPECT_EQ(doc.mid(2, 19), grid);
    EXPECT_EQ(pictures(), (QList<QSize>{QSize(120, 160)}));
    EXPECT_EQ(doc.last(), " 单位盖章：                ");
    EXPECT_TRUE(window->myRVE->rve->isReadOnly());
}

// A form of one athlete with every field filled as a unit would fill it, the photo and the
// seal line print on one A4 page with the page header and footer.
TEST_F(AthleteFormTest, OneAthleteFitsOneA4Page) {
    const QStringList fields = AthleteForm::fieldList().split(';');
    QHash<QString, QString> filled;
    // Pairs are split at ';' and then at their first '=', so a sample value must not contain a
    // semicolon. Their order is free, because the values are picked by field name below.
    for (const QString &pair :
         QStringLiteral(
             "fglid=A10001;fxm=张小明;fxb=男;foldxm=张明;fSG=172;fTZ=58;fQG=演示省演示市;"
             "fcsly=2010-03-15;fcxsj=2020-03;fGL=2010;fdbdw=演示一区代表团;fcsxm=田径;"
             "fCSDD=演示省演示市城关区;fZCH=DS2026001;fZCSJ=2024-03-01;fZJZCH=GJ2024000123;"
             "fZJZCSJ=2024-05-01;fXTXMC=演示市第一中学;fXJLXM=王建华;fXRXSJ=2021-09-01;"
             "fXJDAH=XJ00001;fBKDD=初三;fSFSWHJ=0;fJZKSSJ=2015-09;fFKBCS=演示市公安局城关派出所;"
             "fFKBH=HH0001;fJZXM=张建国;fJZSJ=13900000001;fJZDW=演示市供电公司;"
             "fJTDZ=演示市城关区和平路01号;fBZ=短跑组;fSZBJ=3201010001;fXYJFDW=演示二区代表团;"
             "fhm=110101201003150011;fqfjg=演示市公安局;fyxqx=2020-01-01至2030-01-01;"
             "fzz=演示市城关区和平路01号;OrgName=演示市体育局")
             .split(';'))
        filled.insert(pair.section('=', 0, 0), pair.section('=', 1));
    QStringList values;
    for (const QString &f : fields)
        values << filled.value(f);
    server->answerSql("a.fglid='A10001'", rows(fields, {values}));
    photo(jpegBase64(QSize(300, 400)));
    window->AthletePaper("1001", "A10001", true);
    ASSERT_FALSE(document().isEmpty());
    // Without this check a form that stopped early would also fit on one page and pass.
    ASSERT_EQ(document().last(), " 单位盖章：                ");
    const report::output::ReportPaginator pages(*window->myRVE->rve->document(), {});
    EXPECT_EQ(pages.pageCount(), 1) << "the seal line stays with the form";
}

TEST_F(AthleteFormTest, NonLocalFlagAndPhotoCases) {
    // flag goes in as fSFSWHJ and shown is the word expected for it: -1 reads as yes, like the 1
    // used above, while 0 and the non-numeric x read as no. photoCell is the text left in the
    // photo cell: nothing for "0", the failure words for text that gives no image.
    struct Case {
        const char *flag, *photoText, *shown, *photoCell;
    } cases[] = {
        {"0", "0", "否", ""},
        {"", "", "否", "照片获取失败"},
        {"-1", "!!!", "是", "照片获取失败"},
        {"x", "bm90IGEgcGljdHVyZQ==", "否", "照片获取失败"},
    };
    for (const Case &c : cases) {
        athlete("A1", "李雷", c.flag);
        photo(c.photoText);
        window->AthletePaper("1001", "A1", true);
        const QStringList doc = document();
        ASSERT_GE(doc.size(), 15);
        EXPECT_TRUE(doc[14].startsWith(QStringLiteral("是否省外户籍|") + c.shown)) << c.flag;
        EXPECT_TRUE(doc[2].endsWith(QStringLiteral("|") + c.photoCell)) << c.photoText;
        EXPECT_TRUE(pictures().isEmpty());
    }
    server->statements.clear();
    window->AthletePaper("1001", "A1", false);
    EXPECT_TRUE(server->statementWith("tbAthlete_Attachment").isEmpty());
}

TEST_F(AthleteFormTest, AppendedFormsFollowAPageBreakUnderTheFirstTitle) {
    athlete("A1", "李雷", "0");
    athlete("A2", "韩梅", "0");
    photo("0");
    window->AthletePaper("1001", "A1", true);
    window->BuildAthleteRegistrationForm("1001", "A2", true, true, true);
    // No answer was set up for A404, so there is no athlete to append. The counts below confirm
    // that neither a heading nor a page break is left behind.
    window->BuildAthleteRegistrationForm("1001", "A404", true, true, true);
    const QString doc = document().join('\n');
    EXPECT_EQ(doc.count("青少年运动员注册登记表"), 2) << doc.toStdString();
    EXPECT_TRUE(doc.contains("管理号：A2"));
    EXPECT_FALSE(doc.contains("读取运动员数据失败")) << "a missing athlete adds nothing";
    EXPECT_EQ(printTitle(), "演示体育局青少年运动员注册登记表-李雷");
    // A page break can sit on a paragraph or on a table, so both are counted. Two forms need
    // exactly one: none before the first and none for the missing athlete.
    int breaks = 0;
    QTextDocument *d = window->myRVE->rve->document();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            ++breaks;
    for (auto it = d->rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            if (t->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                ++breaks;
    EXPECT_EQ(breaks, 1);

    window->AthletePaper("1001", "A404", true);
    EXPECT_EQ(document(), QStringList{"读取运动员数据失败！ "});
    EXPECT_TRUE(window->myRVE->rve->isReadOnly());
}

} // namespace
