// Choosing an athlete on a record tab reads his records, and choosing a result or a medical
// record reads its coaches or its texts. A read that fails, or whose answer brings no rows at
// all, leaves the tab with nothing of what was shown before and nothing to add, change or save:
// what is typed afterwards is sent for no record.

#include "AthleteFixture.h"
#include "FailedAnswers.h"
#include "Found.h"
#include "TwoLineList.h"
#include "TypedDates.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace athletetest {
// Declared by hand, so the signature and the namespace must stay the same as those of the
// definition, or the program does not link.
QString sqlOf(const fake::Received &r); // test_game_results.cpp
} // namespace athletetest

namespace {

using namespace athletetest;

// Two results of 张三 (A1), each with its coach.
const char kResults[] = R"([
 {"Type":"0","athleteID":"A1","Name":"张三","ResultID":"15","gameClass":"省运会",
  "gameName":"省第十届运动会","gameDate":"2024-05-03","SchoolID":"X1","SportName":"田径"},
 {"Type":"0","athleteID":"A1","Name":"张三","ResultID":"16","gameClass":"市运会",
  "gameName":"市第五届运动会","gameDate":"2024-06-01","SchoolID":"X1","SportName":"田径"}])";

// One row serves the level, resume and family lists alike, since their tabs are only checked for
// having any row at all.
const char kSchoolRecord[] =
    R"([{"title":"一级运动员","details":"省运会","schoolid":"X1","athleteid":"A1"}])";

// The second date, 2024-05-09, doubles as a marker: the text handler in SetUp looks for it to tell
// a read of the second record from a read of the first.
const char kMedicalList[] = R"([
 {"orgid":"O1","schoolid":"X1","athleteid":"A1","trainingdate":"2024-03-02","details":"右膝"},
 {"orgid":"O1","schoolid":"X1","athleteid":"A1","trainingdate":"2024-05-09","details":"感冒"}])";

// The parameter is a pair of indexes, first into kPages and then into the failed answers. The
// members are public because the lambdas of kPages are no members of the class and still have to
// reach the form.
class RecordReads : public AthleteFixture,
                    public ::testing::WithParamInterface<fake::PageAndFailure> {
public:
    // Answers for all tabs are set up before a test opens one. Each handler works out from the
    // request whether it concerns the first record or the next one and leaves the choice of answer
    // to answerOr. SchoolOnlyMode is on so that results are read from the IRS tables matched
    // below.
    void SetUp() override {
        AthleteFixture::SetUp();
        dm->SchoolOnlyMode = true;
        showRecordAthlete();
        org.on("APP_Open_Sql", [this](const fake::Received &r) {
            const QString sql = sqlOf(r);
            // Must be tested before the results table: "from IRS_GameResult_Athlete" is also the
            // beginning of the coach table's name, so in the other order a coach query would be
            // answered with results. For coaches the next record is result 16, for results it is
            // athlete A2.
            if (sql.contains("IRS_GameResult_Athlete_Coach"))
                return answerOr(sql.contains("ResultID=16"), R"([{"Name":"王教练"}])");
            if (sql.contains("from IRS_GameResult_Athlete"))
                return answerOr(sql.contains("'A2'"), kResults);
            // Other statements get an empty but successful answer, so an armed failure strikes
            // only the read that the page is about.
            return fake::Answer::rows("[]", 1);
        });
        for (const char *list :
             {"APP_School_Get_LevelList", "APP_School_Get_ResumeList", "APP_School_Get_FamilyList"})
            org.on(list, [this](const fake::Received &r) {
                // The athlete's id is the last part of the request path for these lists.
                return answerOr(r.suffix.back() == "A2", kSchoolRecord);
            });
        org.on("APP_School_Get_MedicalList", [this](const fake::Received &r) {
            return answerOr(r.suffix.back() == "A2", kMedicalList);
        });
        org.on("Interface_Image_Func", [this](const fake::Received &r) {
            const bool next = r.member("addon").find("2024-05-09") != std::string::npos;
            // The text travels as base64 in the photo field. The medicalrecord page expects to
            // find it in the first memo as 右膝, without the line break at its end.
            const std::string text = QByteArray("\xd3\xd2\xcf\xa5\r\n").toBase64().toStdString();
            return answerOr(next, "[{\"photo\":\"" + text + "\"}]", 8);
        });
        // The athlete that chooseNextAthlete picks as Row(0). The id A2 stored here is what the
        // handlers above recognise as the next record.
        TTwoLineListItem *next = form->ListAthletes->AddRow("李四", "一中");
        next->SetDataValue("athleteid", "A2");
        next->SetDataValue("name", "李四");
    }
    // Both kinds of read pass through here. While nothing is armed they get their rows; after
    // reads.arm the one marked as next gets the failure, so the first record can be shown properly
    // beforehand.
    fake::Answer answerOr(bool nextRecord, const std::string &rows, int retArray = 1) const {
        return reads.answerOr(nextRecord, fake::Answer::rows(rows, retArray));
    }
    void chooseNextAthlete() {
        form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(0));
    }

    using AthleteFixture::dialogs;
    using AthleteFixture::form;
    using AthleteFixture::org;
    using AthleteFixture::platform;

    // Belongs to the fixture, which is built anew for each test, so a failure armed in one test
    // does not reach another.
    fake::NextReadFails reads;
};

// A tab: opening it on the first record, choosing the next, whether the first record shows, and
// the inputs and buttons that change or save the record (all off after the failed read).
struct Page {
    const char *name;
    void (*first)(RecordReads &);
    void (*next)(RecordReads &);
    bool (*shows)(const TFrmAthlete &);
    QList<QWidget *> (*editing)(const TFrmAthlete &);
};

// The memos and their save buttons, which belong to one medical record. The medicallist page
// appends the button that adds a record; the medicalrecord page does not check that button.
QList<QWidget *> medicalEditing(const TFrmAthlete &f) {
    QList<QWidget *> all(f.MedicalMemos.cbegin(), f.MedicalMemos.cend());
    for (QPushButton *save : f.MedicalSaveButtons)
        all << save;
    return all;
}

// medicalrecord has to stay the last row, because the test about another record's text takes it by
// position. The lambdas capture nothing, as they must to convert to the plain function pointers of
// Page.
const Page kPages[] = {
    {"gameresults", [](RecordReads &t) { t.form->mInfo_ResultGameClick(nullptr); },
     [](RecordReads &t) { t.chooseNextAthlete(); },
     [](const TFrmAthlete &f) { return f.ListResult->count() > 0; },
     [](const TFrmAthlete &f) {
         // When the list of results fails, the coach input must go off as well, since no result is
         // left that a coach could be saved for.
         return QList<QWidget *>{f.btnAdd_GameResult, f.btnSave_GameResult, f.plGameResultInfo,
                                 f.edtResultCoach, f.btnSaveCoach};
     }},
    {"resultcoaches", [](RecordReads &t) { t.form->mInfo_ResultGameClick(nullptr); },
     [](RecordReads &t) {
         // Row(1) is result 16, given that the list keeps the order of kResults. Its coaches are
         // the read that the handler treats as the next one.
         t.form->ListResultItemClick(t.form->ListResult,
                                     arena::test::found(t.form->ListResult->Row(1), "the result"));
     },
     [](const TFrmAthlete &f) { return f.edtResultCoach->toPlainText().contains("王教练"); },
     [](const TFrmAthlete &f) {
         return QList<QWidget *>{f.edtResultCoach, f.btnSaveCoach};
     }},
    {"levels", [](RecordReads &t) { t.form->mInfo_AthleteLevelClick(nullptr); },
     [](RecordReads &t) { t.chooseNextAthlete(); },
     [](const TFrmAthlete &f) { return f.ListLevel->count() > 0; },
     [](const TFrmAthlete &f) {
         return QList<QWidget *>{f.btnAdd_Level, f.btnSave_Level, f.plLevelEntry};
     }},
    {"resume", [](RecordReads &t) { t.form->mInfo_AthleteResumeClick(nullptr); },
     [](RecordReads &t) { t.chooseNextAthlete(); },
     [](const TFrmAthlete &f) { return f.ListResume->count() > 0; },
     [](const TFrmAthlete &f) {
         return QList<QWidget *>{f.btnAdd_Resume, f.btnSave_Resume, f.plResumeEntry};
     }},
    {"family", [](RecordReads &t) { t.form->mInfo_AthleteFamilyClick(nullptr); },
     [](RecordReads &t) { t.chooseNextAthlete(); },
     [](const TFrmAthlete &f) { return f.ListFamily->count() > 0; },
     [](const TFrmAthlete &f) {
         return QList<QWidget *>{f.btnAdd_Family, f.btnSave_Family, f.plFamilyEntry};
     }},
    {"medicallist", [](RecordReads &t) { t.form->mInfo_AthleteMedicalClick(nullptr); },
     [](RecordReads &t) { t.chooseNextAthlete(); },
     [](const TFrmAthlete &f) { return f.ListMedical->count() > 0; },
     [](const TFrmAthlete &f) { return medicalEditing(f) << f.btnAddMedical; }},
    {"medicalrecord",
     [](RecordReads &t) {
         // Opening the tab is not enough here: the text is read when a record is chosen, and the
         // page counts as shown only once the first memo holds it.
         t.form->mInfo_AthleteMedicalClick(nullptr);
         t.form->ListMedicalItemClick(t.form->ListMedical,
                                      arena::test::found(t.form->ListMedical->Row(0), "record"));
     },
     [](RecordReads &t) {
         t.form->ListMedicalItemClick(t.form->ListMedical,
                                      arena::test::found(t.form->ListMedical->Row(1), "record"));
     },
     [](const TFrmAthlete &f) { return f.MedicalMemos.value(0)->toPlainText() == "右膝"; },
     medicalEditing},
};

TEST_P(RecordReads, AFailedReadLeavesNothingToAddChangeOrSave) {
    // The first index picks the tab, the second the way in which the read fails.
    const Page &page = kPages[std::get<0>(GetParam())];
    const fake::FailedAnswer failure = fake::failedReads().at(std::get<1>(GetParam()));
    page.first(*this);
    // Without this check a tab that never showed anything would pass the later test for being
    // empty.
    ASSERT_TRUE(page.shows(*form)) << dialogs->messages().join('|').toStdString();

    // Armed only after the first record shows. The message count is taken now too, so that a
    // message from opening the tab is not mistaken for the report of the failure.
    reads.arm(failure.answer);
    const qsizetype told = dialogs->messages().size();
    page.next(*this);
    // An ASSERT, because the next line takes the last message and there must be one.
    ASSERT_GT(dialogs->messages().size(), told) << "the failure is told";
    EXPECT_TRUE(fake::toldFailure(dialogs->messages().last(), failure));
    EXPECT_FALSE(page.shows(*form)) << "nothing of what was shown before stays";
    for (QWidget *w : page.editing(*form))
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // Drops the requests made by opening the tab and by the failed read, so that whatever is
    // recorded from here on was sent by the inputs below.
    org.clear();
    platform.clear();
    // When the checks above hold, this loop touches nothing. They are EXPECTs and do not stop the
    // test, so a control wrongly left on is used here, and the failure then also shows what it
    // would have sent.
    for (QWidget *w : page.editing(*form)) {
        if (!w->isEnabled())
            continue;
        if (auto *button = qobject_cast<QPushButton *>(w))
            button->click();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setPlainText("新的内容");
    }
    // Leaving a memo is called directly for each section, even where the memo is off and on tabs
    // that are not medical. Sections count from 1.
    for (int n = 1; n <= form->MedicalMemos.size(); ++n)
        form->MedicalTextExit(n);
    EXPECT_TRUE(functionsOf(org).isEmpty() && functionsOf(platform).isEmpty())
        << "sent for no record: "
        << (functionsOf(org) + functionsOf(platform)).join(',').toStdString();
}

// The number of pages is taken from the table, so a row added to kPages is run against the
// failures without a change here.
INSTANTIATE_TEST_SUITE_P(RecordTabs, RecordReads, fake::pagesAndFailedReads(std::size(kPages)),
                         fake::pageAndFailureName(kPages));

// A medical text that names another record (the record shown before, another athlete's), typed
// on, would be saved into the record chosen as if it were its own.
TEST_F(RecordReads, AMedicalTextOfAnotherRecordIsRefusedAndWhatIsTypedReachesNone) {
    const std::string text = QByteArray("\xd3\xd2\xcf\xa5\r\n").toBase64().toStdString();
    // Builds an answer whose single row says which athlete and date the text belongs to, so the
    // text can be the same while its owner differs.
    const auto section = [&text](const char *athlete, const char *date) {
        return std::string(R"([{"AthleteID":")") + athlete + R"(","TrainingDate":")" + date +
               R"(","photo":")" + text + R"("}])";
    };
    // A TEST_F has no parameter to choose a page by, so the medicalrecord row is taken directly.
    const Page &page = kPages[std::size(kPages) - 1];
    for (size_t kind : {0, 1}) {
        // The record chosen is A1 on 2024-05-09. One of the two answers has the right athlete with
        // the earlier date, the other the right date with athlete A9. Comparing only one of the
        // two keys would let one of them through.
        const fake::FailedAnswer other =
            fake::otherRecordAnswer(kind, section("A1", "2024-03-02"), section("A9", "2024-05-09"));
        SCOPED_TRACE(other.kind);
        // The handler refers to other, which lives for one turn of the loop, so each turn
        // registers its own before it opens the page. The first record is still answered with its
        // own keys.
        org.on("Interface_Image_Func", [&other, &section](const fake::Received &r) {
            const bool next = r.member("addon").find("2024-05-09") != std::string::npos;
            return next ? other.answer : fake::Answer::rows(section("A1", "2024-03-02"), 8);
        });
        page.first(*this);
        ASSERT_TRUE(page.shows(*form));
        const qsizetype told = dialogs->messages().size();
        page.next(*this);
        ASSERT_GT(dialogs->messages().size(), told) << "the refusal is told";
        EXPECT_TRUE(fake::toldFailure(dialogs->messages().last(), other));
        for (QWidget *w : medicalEditing(*form))
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (QPlainTextEdit *memo : form->MedicalMemos)
            EXPECT_TRUE(memo->toPlainText().isEmpty()) << "nothing of the other record shows";

        org.clear();
        // Typing is tried only where a memo is on, but leaving it is called for each one, since
        // that is the step that could send a text. The memo for section n is at n - 1.
        for (int n = 1; n <= form->MedicalMemos.size(); ++n) {
            if (form->MedicalMemos.at(n - 1)->isEnabled())
                form->MedicalMemos.at(n - 1)->setPlainText("新的内容");
            form->MedicalTextExit(n);
        }
        EXPECT_TRUE(functionsOf(org).isEmpty())
            << "sent for no record: " << functionsOf(org).join(',').toStdString();
    }
}

} // namespace
