// The school details of tab 6: read or created when shown, written field by field after a user
// change, retried after a failed write.

#include "DateBoxes.h"
#include "FailedAnswers.h"
#include "SchoolParaFixture.h"
#include "TypedDates.h"

#include <QCheckBox>
#include <QLineEdit>

#include <atomic>
#include <memory>

namespace {

using namespace schooltest;

// The tests cover reading a school's details into the boxes, creating the missing row, and writing
// single fields back. A field is written by a sequence of handlers: enter, change, then the
// field's own exit, which sends an update only if something changed. showDetails() and edit() play
// those steps as a user would, and the SQL sent is compared word for word. The later tests check
// that a failed or foreign read leaves no old facts on the page and no way to write them to the
// wrong school.
const char DetailsRow[] =
    R"([{"IsZJBase":"1","IsZXBase":"0","IsSJBase":"","Address":"体育路8号","postalcode":"100001",)"
    R"("TelephoneNo":"88000000","Governing":"市体育局","StartDate":"1985-09-01","Scale":"600",)"
    R"("Area":"52000","Building":"18000","Teachers":"86","SchoolID":"S1"}])";

class SchoolParaDetails : public SchoolParaFixture {
protected:
    void SetUp() override {
        SchoolParaFixture::SetUp();
        // Registered before a school is chosen, so the first read of the details already finds
        // this row. A test can register another answer later to change the outcome.
        answerSql("from school..Info_SchoolDetails", fake::Answer::rows(DetailsRow));
        openAsAdmin();
        chooseSchool(0);
    }
    void showDetails() {
        // Requests from choosing the school are dropped, so what is recorded starts with the
        // reading of the details.
        forget();
        page->btnSchoolPara6Click();
    }
    // The user enters the box, types and leaves it.
    void edit(QLineEdit *box, const QString &text, void (TFrmSchoolPara::*exit)(QObject *)) {
        // The order matters. Entering starts the visit to the field, the change handler marks it
        // as edited, and the exit handler decides whether to write. Enter and change are shared by
        // the boxes and told which one by their argument, while the exit handler differs by field.
        page->edtSchool_AddressEnter(box);
        box->setText(text);
        page->edtSchool_AddressChangeTracking(box);
        (page.get()->*exit)(box);
    }
};

TEST_F(SchoolParaDetails, ASchoolWithoutDetailsGetsTheirRowCreatedOnce) {
    // The second read finds the row the insert made.
    auto reads = std::make_shared<std::atomic<int>>(0);
    // The counter is shared because the callback may be copied, and atomic so that it can be
    // answered from another thread. Read 0 returns no rows, which leads to the insert, and later
    // reads return the new row.
    answerSql("from school..Info_SchoolDetails", [reads] {
        return fake::Answer::rows(
            (*reads)++ == 0 ? "[]" : R"([{"IsZJBase":"0","IsZXBase":"0","IsSJBase":"0"}])");
    });
    showDetails();
    const QString select = "select * from school..Info_SchoolDetails where SchoolID='S1'";
    EXPECT_EQ(statements(false), (QStringList{select, select}));
    EXPECT_EQ(statements(true),
              QStringList{"insert into school..Info_SchoolDetails (SchoolID,SchoolName,IsZJBase,"
                          "IsZXBase,IsSJBase) values ('S1','一体校',0,0,0)"});
    // The answered row holds no name, so this one comes from the chosen school.
    EXPECT_EQ(page->edtSchoolName_Details->text(), "一体校");
    EXPECT_EQ(page->edtSchool_Address->text(), "");
    EXPECT_TRUE(page->Panel45->isEnabled());
}

// The fixture row has "1", "0" and an empty string for the three flags, and only the first may
// tick its box.
TEST_F(SchoolParaDetails, TheRowFillsTheBoxesAndOnlyNonZeroFlagsTick) {
    showDetails();
    ASSERT_FALSE(fake::requestsOf(org, "APP_Open_Sql").empty());
    EXPECT_EQ(fake::requestsOf(org, "APP_Open_Sql").back().member("titles"),
              "iszjbase;iszxbase;issjbase;address;postalcode;telephoneno;governing;startdate;"
              "scale;area;building;teachers;schoolid");
    EXPECT_EQ(page->edtSchool_Address->text(), "体育路8号");
    EXPECT_EQ(page->edtSchool_Teachers->text(), "86");
    EXPECT_TRUE(page->chkBase_ZJ->isChecked());
    EXPECT_FALSE(page->chkBase_ZX->isChecked()) << "a stored 0 is no flag";
    EXPECT_FALSE(page->chkBase_SJ->isChecked());
    EXPECT_TRUE(statements(true).isEmpty()) << "filling writes nothing";
}

TEST_F(SchoolParaDetails, OnlyAChangedFieldIsWrittenWhenLeft) {
    showDetails();
    // The surrounding blanks are trimmed and the quote is doubled for SQL, so the value is sent as
    // 'O''Brien路1号'.
    edit(page->edtSchool_Address, "  O'Brien路1号 ", &TFrmSchoolPara::edtSchool_AddressExit);
    // Entered and left without typing, so no update may follow. The ZJ box below is visited the
    // same way.
    page->edtSchool_AddressEnter(page->edtSchool_Tele);
    page->edtSchool_TeleExit();
    // Clearing a box counts as a change: the stored 52000 is overwritten with an empty string.
    edit(page->edtSchool_Area, "", &TFrmSchoolPara::edtSchool_AreaExit);
    page->chkBase_ZJEnter(page->chkBase_ZX);
    page->chkBase_ZX->setChecked(true);
    page->chkBase_ZJChange(page->chkBase_ZX);
    page->chkBase_ZXExit();
    page->chkBase_ZJEnter(page->chkBase_ZJ);
    page->chkBase_ZJExit();
    const QString update = "update school..Info_SchoolDetails set %1 where SchoolID='S1'";
    // Five fields were visited and three changed, which gives three updates in the order the
    // fields were left.
    EXPECT_EQ(statements(true), (QStringList{update.arg("Address='O''Brien路1号'"),
                                             update.arg("Area=''"), update.arg("IsZXBase=1")}));
}

TEST_F(SchoolParaDetails, AFailedWriteSaysSoAndLeavingTheFieldAgainRetries) {
    showDetails();
    answerSql("update school..Info_SchoolDetails", fake::Answer::error(-6, "保存失败！"));
    edit(page->edtSchool_Scale, "800", &TFrmSchoolPara::edtSchool_ScaleExit);
    EXPECT_EQ(messages(), QStringList{"保存失败！"});
    answerSql("update school..Info_SchoolDetails", fake::Answer::rows("[]"));
    // Nothing is typed in either pass. The first still writes, because the failed change stayed
    // pending; the second does not, because the success cleared it. With the failed attempt that
    // makes two statements.
    for (int pass = 0; pass < 2; ++pass) {
        page->edtSchool_AddressEnter(page->edtSchool_Scale);
        page->edtSchool_ScaleExit();
    }
    const QString write = "update school..Info_SchoolDetails set Scale='800' where SchoolID='S1'";
    EXPECT_EQ(statements(true), (QStringList{write, write})) << "retried once, then done";
}

TEST_F(SchoolParaDetails, AnotherSchoolShowsItsOwnFactsAndNothingIsWrittenForTheFirst) {
    showDetails();
    // The match is on the school's key in the condition, so reads for S1 keep their normal answer.
    answerSql("SchoolID='S2'", fake::Answer::error(-1, "读取失败"));
    chooseSchool(1);
    page->btnSchoolPara6Click();
    EXPECT_EQ(page->edtSchoolName_Details->text(), "");
    EXPECT_EQ(page->edtSchool_Address->text(), "") << "no facts of the school shown before";
    EXPECT_FALSE(page->chkBase_ZJ->isChecked());
    EXPECT_FALSE(page->Panel45->isEnabled()) << "nothing to write them to";
    EXPECT_EQ(messages(), QStringList{"读取失败"});
    EXPECT_TRUE(statements(true).isEmpty());
}

// Details that cannot be read, whose row could not be made, or that are another school's (the
// school shown before, a row naming a third) show nothing and take no input: what is typed next
// is written to no school, and S1's facts never under S2.
TEST_F(SchoolParaDetails, DetailsThatCannotBeReadOrAreAnotherSchoolsTakeNothingTyped) {
    std::vector<fake::FailedAnswer> failures = fake::failedRecordReads();
    // Two more failures are reads that succeed but bring the wrong record: the S1 row shown
    // before, and a row naming S3. The SchoolID inside the answer is what gives them away.
    for (size_t kind : {0, 1})
        failures.push_back(fake::otherRecordAnswer(
            kind, DetailsRow, R"([{"SchoolID":"S3","Address":"河西路1号","IsZJBase":"1"}])"));
    for (const fake::FailedAnswer &failure : failures) {
        SCOPED_TRACE(failure.kind);
        // Each round starts with S1's details on the page, so that anything left over from them
        // would be seen once S2 is shown.
        chooseSchool(0);
        showDetails();
        ASSERT_EQ(page->edtSchool_Address->text(), "体育路8号");
        answerSql("SchoolID='S2'", failure.answer);
        chooseSchool(1);
        page->btnSchoolPara6Click();
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_TRUE(fake::toldFailure(messages().last(), failure));
        EXPECT_EQ(page->edtSchool_Address->text(), "");
        EXPECT_FALSE(page->Panel45->isEnabled());
        forget();
        // The handlers are called directly, which gets past the disabled panel and checks that
        // they refuse to write by themselves.
        edit(page->edtSchool_Address, "新地址", &TFrmSchoolPara::edtSchool_AddressExit);
        EXPECT_TRUE(statements(true).isEmpty()) << statements(true).join('|').toStdString();
    }
    // An empty read is no failure, as it leads to the insert. Here that insert is refused, so
    // there is still no row to write to and the panel stays disabled. The insert has S2 among its
    // values and not as a condition, so it needs an answer of its own.
    answerSql("SchoolID='S2'", fake::Answer::rows("[]"));
    answerSql("insert into school..Info_SchoolDetails", fake::Answer::error(-3, "无权添加"));
    chooseSchool(1);
    page->btnSchoolPara6Click();
    EXPECT_EQ(messages().last(), "无权添加");
    EXPECT_FALSE(page->Panel45->isEnabled());
}

// 建校日期 is written as it is left: a date typed wrong is named, kept and not written; the
// mended one is.
TEST_F(SchoolParaDetails, TheFoundingDateIsWrittenOnlyAsADay) {
    showDetails();
    // A day its month does not have, a month that does not exist, and text that is no date at all.
    for (const char *typed : {"2026-02-30", "2026-13-01", "abc"}) {
        SCOPED_TRACE(typed);
        // Counting first proves that this round produced a message, since an earlier one could
        // otherwise pass for it.
        const qsizetype told = messages().size();
        page->edtSchool_AddressEnter(page->edtSchool_Date);
        arena::test::typeAndLeave(page->edtSchool_Date, QString::fromUtf8(typed));
        ASSERT_GT(messages().size(), told);
        EXPECT_EQ(messages().last(),
                  kit::dateRefusal({QStringLiteral("建校日期")}, QString::fromUtf8(typed)));
        EXPECT_EQ(page->edtSchool_Date->text(), QString::fromUtf8(typed));
        EXPECT_TRUE(statements(true).isEmpty());
    }
    // This is the same day as in the fixture row, yet it is written, because the box held other
    // text in between.
    arena::test::typeAndLeave(page->edtSchool_Date, QStringLiteral("1985-09-01"));
    ASSERT_EQ(statements(true).size(), 1);
    EXPECT_TRUE(statements(true).first().contains("StartDate='1985-09-01'"))
        << statements(true).first().toStdString();
    page->edtSchool_AddressEnter(page->edtSchool_Date);
    arena::test::typeAndLeave(page->edtSchool_Date, QString());
    // The count includes the write above, so clearing the date added exactly one update.
    EXPECT_EQ(statements(true).size(), 2) << "a founding date may be left empty";
}

} // namespace
