// A text with the four characters that the server's encoded answers carry as escape tokens
// (\ " ' /), saved through the built devserver on each record of a coach or judge and on the
// staff record itself: it comes back whole in the list and in the editor, and a second save from
// the editor keeps it whole.

#include "DemoWalk.h"
#include "Found.h"
#include "NullableDateEdit.h"
#include "TwoLineRows.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using arena::test::twoLineRowsWith;
using arena::test::twoLineTexts;
using stafftest::DemoWalk;

// Raw literal: the outer parentheses only delimit it, and the backslash before C is one real
// character.
const QString kTyped = QStringLiteral(R"(测试"班"/A'B\C)");

// Looks a widget up by type and object name. findChild gives null when either does not match, so
// the pointer goes through found together with the name.
template <typename T> T *child(TFrmStaff &f, const char *name) {
    return arena::test::found(f.findChild<T *>(QLatin1String(name)), name);
}

void setDate(TFrmStaff &f, const char *name, const char *date) {
    child<TNullableDateEdit>(f, name)->SetText(QLatin1String(date));
}

void setText(TFrmStaff &f, const char *name, const QString &text) {
    child<QLineEdit>(f, name)->setText(text);
}

QString text(TFrmStaff &f, const char *name) {
    return child<QLineEdit>(f, name)->text();
}

// Picks the first choice of a box. The fatal assertion leaves only this helper, so the entering
// function that called it still goes on to its save.
void pickFirst(TFrmStaff &f, const char *name) {
    auto *box = child<QComboBox>(f, name);
    ASSERT_GT(box->count(), 0) << name;
    box->setCurrentIndex(0);
}

// ---- the coach's record tabs, opened by the administrator for 李教练

void enterTraining(TFrmStaff &f, const QString &t) {
    // The order is that of a user: open the tab, start a new record, fill it, leave the name
    // field, save. The typed text goes into the name and the place, the two fields that
    // trainingEditor reads back.
    f.mTrainingClick();
    f.btnAdd_TrainingClick();
    setDate(f, "edtStart_Training", "2026-07-06");
    setDate(f, "edtEnd_Training", "2026-07-10");
    setText(f, "edtUnit_Training", QStringLiteral("演示市体育局"));
    setText(f, "edtName_Training", t);
    setText(f, "edtPlace_Training", t);
    setText(f, "edtTeacher_Training", QStringLiteral("王强"));
    pickFirst(f, "cmbType_Training");
    pickFirst(f, "cmbClass_Training");
    // Setting a text from code moves no focus, so the field's exit handler is called by hand
    // before the save.
    f.edtName_TrainingExit();
    f.btnSave_TrainingClick();
}

QStringList trainingEditor(TFrmStaff &f, TTwoLineListItem *item) {
    f.ListTrainingItemClick(item);
    return {text(f, "edtName_Training"), text(f, "edtPlace_Training")};
}

void enterResume(TFrmStaff &f, const QString &t) {
    f.mResumeClick();
    f.btnAdd_ResumeClick();
    setDate(f, "edtStardate_Resume", "2015-09-01");
    setDate(f, "edtEnddate_Resume", "2020-07-31");
    setText(f, "edtYears_Resume", QStringLiteral("5"));
    setText(f, "edtUnit_Resume", t);
    setText(f, "edtSport_Resume", QStringLiteral("田径"));
    setText(f, "edtEvent_Resume", QStringLiteral("短跑"));
    setText(f, "edtPost_Resume", t);
    f.edtUnit_ResumeExit();
    f.btnSave_ResumeClick();
}

QStringList resumeEditor(TFrmStaff &f, TTwoLineListItem *item) {
    // Loads the clicked record, then reads the unit and the post, the two fields that enterResume
    // filled with the typed text.
    f.ListResumeItemClick(item);
    return {text(f, "edtUnit_Resume"), text(f, "edtPost_Resume")};
}

void enterResearch(TFrmStaff &f, const QString &t) {
    f.mPublishClick();
    f.btnAdd_PublishClick();
    setDate(f, "edtDate_Publish", "2026-03-01");
    setText(f, "edtName_Publish", t);
    setText(f, "edtUnit_Publish", t);
    pickFirst(f, "cmbType_Publish");
    pickFirst(f, "cmbClass_Publish");
    pickFirst(f, "cmbRank_Publish");
    f.edtName_PublishExit();
    f.btnSave_PublishClick();
}

QStringList researchEditor(TFrmStaff &f, TTwoLineListItem *item) {
    f.ListPublishItemClick(item);
    return {text(f, "edtName_Publish"), text(f, "edtUnit_Publish")};
}

// ---- the judge's own officiating record

void enterOfficiating(TFrmStaff &f, const QString &t) {
    f.btnAdd_JudgeClick();
    f.edtStardate_Judge->SetText(QStringLiteral("2026-06-20"));
    f.edtEnddate_Judge->SetText(QStringLiteral("2026-06-21"));
    // The game is typed into the editable box and not chosen from its list, so the text can be one
    // that no entry has. officiatingEditor reads it back with currentText.
    f.edtGameName_Judge->setEditText(t);
    f.edtGameAddress_Judge->setText(t);
    f.edtGameName_JudgeExit();
    f.cmbJudgeGameClass->setCurrentIndex(0);
    f.cmbJudgeDuty->setCurrentIndex(0);
    f.btnSave_JudgeClick();
}

QStringList officiatingEditor(TFrmStaff &f, TTwoLineListItem *item) {
    f.ListResume_JudgeItemClick(item);
    return {f.edtGameName_Judge->currentText(), f.edtGameAddress_Judge->text()};
}

// ---- the coach's own staff record

void enterStaffRecord(TFrmStaff &f, const QString &t) {
    // Changes the existing record and adds none. The name itself is overwritten, so from here on
    // the row can be found only by the typed text.
    f.btnModify_StaffClick();
    f.edtName_Staff->setText(t);
    f.edtMajor->setText(t);
    f.btnSave_CoachClick();
    f.btnQueryClick(); // the list shows the name as saved
}

QStringList staffRecordEditor(TFrmStaff &f, TTwoLineListItem *item) {
    // Calling the handler is no mouse click and leaves the list's own selection as it was, so the
    // row is made current first.
    f.ListAthletes->setCurrentItem(item);
    f.ListAthletesItemClick(item);
    return {f.edtName_Staff->text(), f.edtMajor->text()};
}

// Types nothing: it sends back what staffRecordEditor has just loaded, so a text that gained or
// lost a character on the way into the editor would be stored that way. The list is queried again
// afterwards, so the caller must look its rows up anew.
void saveStaffRecordAgain(TFrmStaff &f) {
    f.btnModify_StaffClick();
    f.btnSave_CoachClick();
    f.btnQueryClick();
}

// Chooses the account and the page that showPerson opens, not just the person whose record is
// shown.
enum class Person { CoachByAdministrator, Judge, Coach };

// One row of the test table. Each enter function must put the text into the very fields that its
// editor function returns.
struct RecordKind {
    const char *name; // of the test case
    Person person;
    void (*enter)(TFrmStaff &, const QString &);
    // A pointer to member, because the table is built before there is a form; the test applies it
    // to its own form.
    TTwoLineList *TFrmStaff::*list;
    QStringList (*editor)(TFrmStaff &, TTwoLineListItem *);
    void (*saveAgain)(TFrmStaff &); // none: the tab only enters new records
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RecordKind. Without it a failing case would be printed as raw bytes.
void PrintTo(const RecordKind &kind, std::ostream *os) {
    *os << kind.name;
}

// The names become test name suffixes, so they must be unique and made of letters, digits or
// underscores.
const RecordKind kKinds[] = {
    {"Training", Person::CoachByAdministrator, enterTraining, &TFrmStaff::ListTraining,
     trainingEditor, nullptr},
    {"CoachingResume", Person::CoachByAdministrator, enterResume, &TFrmStaff::ListResume,
     resumeEditor, nullptr},
    {"Research", Person::CoachByAdministrator, enterResearch, &TFrmStaff::ListPublish,
     researchEditor, nullptr},
    {"Officiating", Person::Judge, enterOfficiating, &TFrmStaff::ListResume_Judge,
     officiatingEditor, nullptr},
    {"StaffRecord", Person::Coach, enterStaffRecord, &TFrmStaff::ListAthletes, staffRecordEditor,
     saveStaffRecordAgain},
};

class RecordTextsWalk : public DemoWalk, public ::testing::WithParamInterface<RecordKind> {
protected:
    // The person's record shown as the demo user finds it.
    void showPerson(Person person) {
        // The assertions below return from this function only, so a caller has to check for fatal
        // failures itself.
        switch (person) {
        case Person::CoachByAdministrator:
            logIn(QStringLiteral("10001"), 22, 9);
            open(23, 1, false, 0); // 教练资料管理
            form->cmbUnit->setCurrentIndex(
                form->cmbUnit->findText(QStringLiteral("演示一区代表团")));
            form->btnQueryClick();
            ASSERT_GE(row(QStringLiteral("李教练")), 0) << messages().toStdString();
            click(row(QStringLiteral("李教练")));
            ASSERT_TRUE(form->RecordModifiable);
            break;
        case Person::Judge:
            logIn(QStringLiteral("10027"), 27, 0);
            form->OpenPageWithFlags(dm->UserFlag, dm->StaffID, 27, 23, QString(), true, false);
            form->ApplyPageMode(nullptr); // 裁判执裁简历录入
            form->btnQueryClick();
            ASSERT_GE(row(QStringLiteral("王裁判")), 0) << messages().toStdString();
            click(row(QStringLiteral("王裁判")));
            break;
        case Person::Coach:
            logIn(QStringLiteral("10023"), 23, 0);
            open(23, 1, true, 0); // 教练员资料申报
            form->btnQueryClick();
            // The single row is not looked up by name or clicked here; enterStaffRecord goes on
            // from the list as the query leaves it.
            ASSERT_EQ(form->ListAthletes->count(), 1) << messages().toStdString();
            break;
        }
    }

    // The expected list is made as long as the one shown, so any number of fields fits. An editor
    // function that returned no fields would pass unnoticed.
    void expectEditorShowsTheText(const RecordKind &kind, TTwoLineListItem *row) {
        const QStringList shown = kind.editor(*form, row);
        EXPECT_EQ(shown, QStringList(QList<QString>(shown.size(), kTyped))) << "in the editor";
    }

    QString messages() const { return dialogs.messages().join(u'|'); }
};

} // namespace

TEST_P(RecordTextsWalk, ATextWithEscapedCharactersComesBackWhole) {
    const RecordKind &kind = GetParam();
    // Without this wrapper a failed login or search would be recorded, but the test would go on to
    // enter the record on the wrong page.
    ASSERT_NO_FATAL_FAILURE(showPerson(kind.person));
    kind.enter(*form, kTyped);
    EXPECT_TRUE(messages().isEmpty()) << messages().toStdString();
    const TTwoLineList *list = form.get()->*kind.list;
    QList<TTwoLineListItem *> rows = twoLineRowsWith(list, kTyped);
    // No row means that the text was altered on its way to the list; two would mean that one save
    // made two records.
    ASSERT_EQ(rows.size(), 1) << twoLineTexts(list).join(u'\n').toStdString();
    expectEditorShowsTheText(kind, rows.first());
    if (!kind.saveAgain)
        return;

    kind.saveAgain(*form);
    EXPECT_TRUE(messages().isEmpty()) << messages().toStdString();
    // The earlier pointers came from the list before it was queried again, so they are replaced
    // and not reused.
    rows = twoLineRowsWith(list, kTyped);
    ASSERT_GE(rows.size(), 1) << "the second save keeps the text whole\n"
                              << twoLineTexts(list).join(u'\n').toStdString();
    expectEditorShowsTheText(kind, rows.last());
}

// Each kind runs as a test of its own, for example
// EveryRecord/RecordTextsWalk.ATextWithEscapedCharactersComesBackWhole/Training.
INSTANTIATE_TEST_SUITE_P(EveryRecord, RecordTextsWalk, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.name); });
