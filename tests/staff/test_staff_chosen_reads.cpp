// Choosing a person in the staff list reads the person's record. A read that fails, or that
// brings no record, leaves the page on no person: no row stays chosen, the panel shows nothing
// of the person shown before, nothing can be changed or saved, and on the officiating-record
// page none of a judge's records shows to be added to.

#include "FailedAnswers.h"
#include "Found.h"
#include "PictureBytes.h"
#include "StaffFixture.h"
#include "TwoLineList.h"
#include "TypedDates.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace stafftest;

struct Page {
    const char *name;
    int staffType, functionCode;
    bool mayAdd;
    int userKind; // a declaring unit (20) lists its coaches without choosing a unit first
};

// Coaches, judges and user accounts, and the judges' officiating-record page.
const Page kPages[] = {
    {"coachregistration", 23, 1, false, 20}, {"coaches", 23, 3, false, 20},
    {"judgeregistration", 27, 2, false, 22}, {"accounts", 20, 0, false, 22},
    {"officiating", 27, 23, true, 22},
};

class StaffChosenReads : public StaffFixture,
                         public ::testing::WithParamInterface<fake::PageAndFailure> {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        const Page &page = kPages[std::get<0>(GetParam())];
        dm->UserFlag = page.userKind;
        const QString kind = QString::number(page.staffType);
        listRows(QStringLiteral(R"([{"name":"王一","stafftype":"%1","staffid":"P1"},)"
                                R"({"name":"赵二","stafftype":"%1","staffid":"P2"}])")
                     .arg(kind)
                     .toStdString());
        record("P1", QStringLiteral(R"("staffid":"P1","name":"王一","stafftype":"%1",)"
                                    R"("unit":"一区","sport":"田径","enablemodify":"1")")
                         .arg(kind));
        answer("Interface_Coach_Function", "judgescore", R"([{"judgescore":"3"}])");
        answer("Interface_Coach_Function", "judgeresume",
               R"([{"resumeid":"R1","gamename":"市运会","dutyname":"主裁判"}])");
        for (const char *title : {"gamelist", "judgeresumenew"})
            answer("Interface_Coach_Function", title, "[]");
        answer("Interface_Entry_Function", "judgedutylist", R"([{"dutyname":"主裁判"}])");
        answer("Interface_Common_Function_Portal", "judgegameclasses", R"([{"gameclass":"市级"}])");
        openQueryPage(page.staffType, page.functionCode, page.mayAdd);
        if (form->ListAthletes->count() == 0) // pages opened on no list: the query lists them
            form->btnQueryClick();
    }
    void choose(int row) {
        form->ListAthletes->setCurrentRow(row);
        form->ListAthletesItemClick(
            arena::test::found(form->ListAthletes->item(row), QStringLiteral("the person")));
    }
};

TEST_P(StaffChosenReads, AFailedReadLeavesNoPersonAndNothingToChangeOrSave) {
    const Page &page = kPages[std::get<0>(GetParam())];
    const fake::FailedAnswer failure = fake::failedReads().at(std::get<1>(GetParam()));
    ASSERT_EQ(form->ListAthletes->count(), 2) << dialogs->messages().join('|').toStdString();
    choose(0);
    ASSERT_EQ(form->edtName_Staff->text(), QStringLiteral("王一"))
        << dialogs->messages().join('|').toStdString();
    const bool officiating = page.functionCode == 23;
    if (officiating)
        ASSERT_EQ(form->ListResume_Judge->count(), 1);

    failRecord("P2", failure.answer);
    const qsizetype told = dialogs->messages().size();
    choose(1);
    ASSERT_GT(dialogs->messages().size(), told) << "the failure is told";
    EXPECT_TRUE(fake::toldFailure(dialogs->messages().last(), failure));
    EXPECT_TRUE(form->CurStaffID.isEmpty());
    EXPECT_EQ(form->ListAthletes->currentRow(), -1) << "no row stays chosen";
    EXPECT_EQ(form->edtName_Staff->text(), QString());
    EXPECT_TRUE(form->edtName_Staff->isReadOnly());
    if (officiating) {
        EXPECT_EQ(form->ListResume_Judge->count(), 0) << "no judge's records on show";
        EXPECT_FALSE(form->btnAdd_Judge->isEnabled());
    }

    org.clear();
    platform.clear();
    arena::test::typeAndLeave(form->edtName_Staff, QStringLiteral("李四"));
    for (QPushButton *save : {form->btnModify_Staff, form->btnSave_Coach, form->btnAdd_Judge,
                              form->btnSave_Judge, form->btnDelete_Judge})
        if (save->isVisibleTo(form.get()) && save->isEnabled())
            save->click();
    EXPECT_EQ(requestCount(), 0) << "sent for no person";
    EXPECT_EQ(form->edtName_Staff->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(StaffPages, StaffChosenReads, fake::pagesAndFailedReads(std::size(kPages)),
                         fake::pageAndFailureName(kPages));

} // namespace

namespace {

// A training record's picture that cannot be read, or that is another person's or record's, is
// neither shown nor taken over by a new one nor removed: the record's fields show, its picture
// buttons stay off and the reason is told.
class PictureReads : public StaffFixture {};

TEST_F(PictureReads, APictureThatCannotBeReadCanBeNeitherReplacedNorRemoved) {
    record("C1", R"("staffid":"C1","name":"王一","stafftype":"23","enablemodify":"1")");
    answer("Interface_Coach_Function", "training",
           R"([{"trainingid":"15","startdate":"2024-03-01","trainingclass":"进修班"}])");
    openQueryPage(23, 1);
    form->LoadStaffRecord("C1");
    ASSERT_TRUE(form->RecordModifiable);
    std::vector<fake::FailedAnswer> failures = fake::failedReads();
    const std::string picture = arena::test::pictureBytes("PNG").toBase64().toStdString();
    for (size_t kind : {0, 1})
        failures.push_back(fake::otherRecordAnswer(
            kind, R"([{"staffid":"C0","photoid":"15","photo":")" + picture + R"("}])",
            R"([{"staffid":"C1","photoid":"16","photo":")" + picture + R"("}])"));
    for (const fake::FailedAnswer &failure : failures) {
        SCOPED_TRACE(failure.kind);
        form->mTrainingClick();
        ASSERT_EQ(form->ListTraining->count(), 1);
        answer("Interface_Coach_Function", "photo", failure.answer);
        const qsizetype told = dialogs->messages().size();
        form->ListTrainingItemClick(form->ListTraining->item(0));
        ASSERT_GT(dialogs->messages().size(), told);
        EXPECT_TRUE(fake::toldFailure(dialogs->messages().last(), failure));
        EXPECT_FALSE(form->btnAddPic_Training->isEnabled());
        EXPECT_FALSE(form->btnDelPic_Training->isEnabled());
        const auto *image = form->findChild<QLabel *>(QStringLiteral("Image_Training"));
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->pixmap().isNull()) << "nothing of it shows";
    }
}

} // namespace
