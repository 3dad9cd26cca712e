// Every date, month and time box of the staff page, from the page's own tables: the record tabs'
// dates (their tab tables), the person's record and the authorised period. A wrong or missing
// value is named with the box's caption (or the page's own text for a box left empty), nothing
// reaches the server, and the box keeps what was typed.
#include "Found.h"
#include "NullableDateEdit.h"
#include "StaffDateBoxes.h"
#include "StaffFixture.h"
#include "StaffRecordTabs.h"
#include "TypedDates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

using namespace stafftest;
using namespace staffpage;

namespace {

const char *const Typed[] = {"2026-02-30", "2026-13-01", "abc", ""};

// What a box of the rule holds when it is right.
QString rightValue(const kit::DateRule &rule) {
    switch (rule.kind) {
    case kit::DateKind::Month:
        return QStringLiteral("2026-03");
    case kit::DateKind::Time:
        return QStringLiteral("09:30");
    case kit::DateKind::Moment:
        return QStringLiteral("2026-03-02 09:30:00");
    case kit::DateKind::Day:
        break;
    }
    return QStringLiteral("2026-03-02");
}

class StaffDateBoxes : public StaffFixture {
protected:
    // Types `text` into `box`, sends, and checks what the box's rule says of it.
    void check(QWidget *box, const kit::DateRule &rule, const char *text,
               const std::function<void()> &send) {
        SCOPED_TRACE(box->objectName().toStdString() + " " + text);
        arena::test::typeInto(box, QString::fromUtf8(text));
        const int before = requestCount();
        const qsizetype told = dialogs->messages().size();
        send();
        const QString refusal = kit::dateRefusal(rule, QString::fromUtf8(text));
        if (refusal.isEmpty()) {
            EXPECT_GT(requestCount(), before) << dialogs->messages().join('|').toStdString();
            return;
        }
        ASSERT_GT(dialogs->messages().size(), told);
        EXPECT_EQ(dialogs->messages().last(), refusal);
        if (*text) {
            EXPECT_TRUE(refusal.contains(rule.caption));
        }
        EXPECT_EQ(requestCount(), before) << "nothing is sent";
        EXPECT_EQ(views::shownText(box), QString::fromUtf8(text));
        ++checked;
    }
    // Every field of a record tab filled as its kind allows.
    void fillTab(const RecordTabSpec &spec) {
        for (const RecordField &f : spec.fields) {
            QWidget *w =
                arena::test::found(form->findChild<QWidget *>(f.control), f.control.toStdString());
            if (!w->isEnabled())
                continue;
            if (auto *date = qobject_cast<TNullableDateEdit *>(w))
                date->SetText(QStringLiteral("2026-03-02"));
            else if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->isEditable())
                combo->setEditText(QStringLiteral("市运会"));
            else if (combo)
                combo->setCurrentIndex(0);
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->setText(QStringLiteral("5"));
        }
    }
    void checkTab(const RecordTabSpec &spec, const std::function<void()> &open,
                  const std::function<void()> &add, const std::function<void()> &save) {
        for (const RecordField &f : spec.fields) {
            if (f.kind != FieldKind::Date)
                continue;
            QWidget *box = form->findChild<QWidget *>(f.control);
            for (const char *text : Typed) {
                open();
                add();
                fillTab(spec);
                check(box, spec.dateRule(f), text, save);
            }
        }
    }
    int checked = 0;
};

// The period of each record tab that has one, from the tabs' tables: an end before its start is
// refused naming both, nothing is sent and both texts stay; an end on the start's day or after it
// goes out.
TEST_F(StaffDateBoxes, EveryRecordTabsPeriodRunsForward) {
    record("C1", R"("staffid":"C1","name":"王一","stafftype":"23","unit":"一区",)"
                 R"("sport":"田径","enablemodify":"1")");
    record("J1", R"("staffid":"J1","name":"张三","stafftype":"27","unit":"一区",)"
                 R"("sport":"田径","enablemodify":"1")");
    answer("Interface_Common_Function_Portal", "judgegameclasses", R"([{"gameclass":"市级"}])");
    answer("Interface_Entry_Function", "judgedutylist", R"([{"dutyname":"主裁判","dutyid":"1"}])");
    for (const char *title :
         {"coachresume", "training", "research", "coachresumenew", "trainingnew", "gamelist",
          "judgescore", "judgeresume", "judgeresumenew"})
        answer("Interface_Coach_Function", title, "[]");
    const std::map<RecordTabKind, std::function<void()>> opens = {
        {RecordTabKind::Resume,
         [&] {
             openQueryPage(23, 1);
             form->LoadStaffRecord("C1");
             form->mResumeClick();
             form->btnAdd_ResumeClick();
         }},
        {RecordTabKind::Training,
         [&] {
             openQueryPage(23, 1);
             form->LoadStaffRecord("C1");
             form->mTrainingClick();
             form->btnAdd_TrainingClick();
         }},
        {RecordTabKind::Judge,
         [&] {
             openQueryPage(27, 23, true);
             form->AddNewListItem("J1", "张三", "一区", "田径");
             form->btnAdd_JudgeClick();
         }},
    };
    const std::map<RecordTabKind, std::function<void()>> saves = {
        {RecordTabKind::Resume, [&] { form->btnSave_ResumeClick(); }},
        {RecordTabKind::Training, [&] { form->btnSave_TrainingClick(); }},
        {RecordTabKind::Judge, [&] { form->btnSave_JudgeClick(); }},
    };
    QStringList walked;
    for (const RecordTabSpec *spec : recordTabs()) {
        if (spec->period.first.isEmpty())
            continue;
        const RecordField *start = spec->field(spec->period.first);
        const RecordField *end = spec->field(spec->period.second);
        ASSERT_TRUE(start && end && opens.count(spec->kind)) << spec->suffix.toStdString();
        const struct {
            const char *start, *end;
            bool refused;
        } cases[] = {
            {"2026-12-30", "2026-12-20", true},
            {"2026-12-20", "2026-12-20", false},
            {"2026-12-20", "2026-12-30", false},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(end->control.toStdString() + " " + c.start + " " + c.end);
            opens.at(spec->kind)(); // a page of its own: the form is made anew
            fillTab(*spec);
            QWidget *from = arena::test::found(form->findChild<QWidget *>(start->control),
                                               start->control.toStdString());
            QWidget *to = arena::test::found(form->findChild<QWidget *>(end->control),
                                             end->control.toStdString());
            arena::test::typeInto(from, QString::fromUtf8(c.start));
            arena::test::typeInto(to, QString::fromUtf8(c.end));
            const int before = requestCount();
            const qsizetype told = dialogs->messages().size();
            saves.at(spec->kind)();
            if (!c.refused) {
                EXPECT_GT(requestCount(), before) << dialogs->messages().join('|').toStdString();
                continue;
            }
            ASSERT_GT(dialogs->messages().size(), told);
            EXPECT_EQ(dialogs->messages().last(),
                      end->caption + "不能早于" + start->caption + "！");
            EXPECT_EQ(requestCount(), before) << "nothing is sent";
            EXPECT_EQ(views::shownText(from), QString::fromUtf8(c.start));
            EXPECT_EQ(views::shownText(to), QString::fromUtf8(c.end));
        }
        walked << spec->suffix;
    }
    EXPECT_EQ(walked, QStringList({"Resume", "Judge", "Training"}));
}

TEST_F(StaffDateBoxes, TheCoachsRecordTabsNameWhatIsWrongAndSendNothing) {
    record("C1", R"("staffid":"C1","name":"王一","stafftype":"23","unit":"一区",)"
                 R"("sport":"田径","enablemodify":"1")");
    for (const char *title : {"coachresume", "training", "research"})
        answer("Interface_Coach_Function", title, "[]");
    for (const char *title : {"coachresumenew", "trainingnew", "researchnew"})
        answer("Interface_Coach_Function", title, "[]");
    openQueryPage(23, 1);
    form->LoadStaffRecord("C1");
    TFrmStaff &f = *form;
    checkTab(
        resumeTab(), [&] { f.mResumeClick(); }, [&] { f.btnAdd_ResumeClick(); },
        [&] { f.btnSave_ResumeClick(); });
    checkTab(
        trainingTab(), [&] { f.mTrainingClick(); }, [&] { f.btnAdd_TrainingClick(); },
        [&] { f.btnSave_TrainingClick(); });
    checkTab(
        researchTab(), [&] { f.mPublishClick(); }, [&] { f.btnAdd_PublishClick(); },
        [&] { f.btnSave_PublishClick(); });
    EXPECT_EQ(checked, 5 * 4);
}

TEST_F(StaffDateBoxes, TheJudgesOfficiatingRecordNamesWhatIsWrongAndSendsNothing) {
    record("J1", R"("staffid":"J1","name":"张三","stafftype":"27","unit":"一区",)"
                 R"("sport":"田径","enablemodify":"1")");
    answer("Interface_Common_Function_Portal", "judgegameclasses", R"([{"gameclass":"市级"}])");
    answer("Interface_Entry_Function", "judgedutylist", R"([{"dutyname":"主裁判","dutyid":"1"}])");
    for (const char *title : {"gamelist", "judgescore", "judgeresume", "judgeresumenew"})
        answer("Interface_Coach_Function", title, "[]");
    openQueryPage(27, 23, true);
    form->AddNewListItem("J1", "张三", "一区", "田径");
    TFrmStaff &f = *form;
    checkTab(
        judgeTab(), [] {}, [&] { f.btnAdd_JudgeClick(); }, [&] { f.btnSave_JudgeClick(); });
    EXPECT_EQ(checked, 2 * 4);
    // Leaving a box with a wrong date says so at once: Save stays off, but not silent.
    f.btnAdd_JudgeClick();
    arena::test::typeAndLeave(f.edtStardate_Judge, "2026-13-01");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "开始时间“2026-13-01”不是有效日期！");
}

// The person's own record, as a new coach and a new judge register themselves, and the
// authorised period of a user account, sent as Enter is pressed in it.
TEST_F(StaffDateBoxes, ANewRecordAndThePeriodNameEachWrongValueAndSendNothing) {
    answer("Interface_Coach_Function", "coachreg", R"([{"staffid":"C9"}])");
    record("C9", R"("staffid":"C9","name":"新人")"); // each saved person is shown, so added anew
    QStringList seen;
    for (const int code : {21, 22}) {
        const auto open = [&] {
            openQueryPage(code == 21 ? 23 : 27, code);
            ASSERT_TRUE(form->Adding);
            form->edtName_Staff->setText("新人");
            form->cmbSport_Staff->setEditText("田径");
            if (form->cmbCoachType->count() == 0)
                form->cmbCoachType->addItem("主教练");
            form->cmbCoachType->setCurrentIndex(0);
            form->chkIsForeign->setChecked(true);
            form->edtBirthday->setEnabled(true); // as ticking 是否外籍 does
            for (QWidget *box : views::dateBoxesOf(form.get(), staffDateBoxes(), "人员资料"))
                arena::test::typeInto(box, rightValue(*views::dateRuleOf(box)));
        };
        open();
        for (const views::DateBoxRow &row : staffDateBoxes()) {
            QWidget *box = arena::test::found(form->findChild<QWidget *>(row.box), row.box);
            if (!box->isEnabled() || !box->isVisibleTo(form->tbEntry))
                continue; // not on this page: not sent either
            seen << QString::fromLatin1(row.box);
            for (const char *text : Typed) {
                open();
                check(box, row.rule(), text, [this] { form->btnSave_CoachClick(); });
            }
        }
    }
    for (const char *box : {"edtBirthday", "edtUnitTime", "edtDutyTime", "edtGraduateTime",
                            "edtProfessionalTime", "edtJudgeCardDate"})
        EXPECT_TRUE(seen.contains(QLatin1String(box))) << box;

    record("U1", R"("staffid":"U1","name":"李四","stafftype":"20","enablemodify":"1",)"
                 R"("impowerstarttime":"2022-05-22 14:03:09","impowerendtime":"")");
    answer("Interface_Staff_Function", "infomodify", "[]");
    dm->UserFlag = 22;
    dm->UserPower = 9;
    openQueryPage(20, 0);
    form->LoadStaffRecord("U1");
    ASSERT_TRUE(form->edtEndTime_Impower->isEnabled());
    for (const views::DateBoxRow &row : staffDateBoxes()) {
        if (row.kind != kit::DateKind::Moment)
            continue;
        QWidget *box = form->findChild<QWidget *>(row.box);
        for (const char *text : Typed) {
            form->LoadStaffRecord("U1");
            check(box, row.rule(), text, [&] { arena::test::pressKey(box, Qt::Key_Return); });
        }
    }
    const auto sent = titled(org, "Interface_Staff_Function", "infomodify");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().member("impowerstarttime"), "2022-05-22 14:03:09")
        << "the stamp the server gave goes back as it came";

    // The authorised period, the period of the table, runs forward: an end typed before the
    // stamp the server gave is refused with both captions; one on it goes out.
    const auto periods = views::datePeriods(staffDateBoxes());
    ASSERT_EQ(periods.size(), 1);
    const auto &[start, end] = periods[0];
    QWidget *to = form->findChild<QWidget *>(end.box);
    for (const char *typed : {"2022-05-22 14:03:08", "2022-05-22 14:03:09"}) {
        SCOPED_TRACE(typed);
        form->LoadStaffRecord("U1");
        arena::test::typeInto(to, QString::fromUtf8(typed));
        const int before = requestCount();
        arena::test::pressKey(to, Qt::Key_Return);
        if (QLatin1String(typed) == "2022-05-22 14:03:09") {
            EXPECT_GT(requestCount(), before) << dialogs->messages().join('|').toStdString();
            EXPECT_EQ(titled(org, "Interface_Staff_Function", "infomodify")
                          .back()
                          .member("impowerendtime"),
                      typed);
            continue;
        }
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), QString::fromUtf8(end.caption) + "不能早于" +
                                                  QString::fromUtf8(start.caption) + "！");
        EXPECT_EQ(requestCount(), before);
        EXPECT_EQ(views::shownText(to), QString::fromUtf8(typed));
    }
}

// Each box of the person's record shows as its prompt the form it takes; the box takes a value of
// that form and refuses one of another, whatever kind its rule was given.
TEST_F(StaffDateBoxes, EachRecordBoxTakesTheFormItsPromptShows) {
    const struct {
        kit::DateKind kind;
        const char *right, *wrong;
    } kinds[] = {
        {kit::DateKind::Day, "2026-03-02", "2026-03"},
        {kit::DateKind::Month, "2026-03", "2026-03-02 09:30:00"},
        {kit::DateKind::Moment, "2026-03-02 09:30:00", "2026-03-02"},
    };
    openQueryPage(23, 21);
    ASSERT_TRUE(form->Adding);
    for (const views::DateBoxRow &row : staffDateBoxes()) {
        QWidget *box = arena::test::found(form->findChild<QWidget *>(row.box), row.box);
        const QString prompt = arena::test::typingBoxOf(box)->placeholderText();
        SCOPED_TRACE(std::string(row.box) + " " + prompt.toStdString());
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto &k) {
            return prompt.compare(kit::datePattern(k.kind), Qt::CaseInsensitive) == 0;
        });
        ASSERT_NE(kind, std::end(kinds)) << "the box shows the form it takes";
        QLineEdit *typing = arena::test::typingBoxOf(box); // some open only as the page allows
        typing->setText(QString::fromUtf8(kind->right));
        EXPECT_TRUE(views::dateRefusalOf(box).isEmpty()) << views::dateRefusalOf(box).toStdString();
        typing->setText(QString::fromUtf8(kind->wrong));
        EXPECT_FALSE(views::dateRefusalOf(box).isEmpty());
    }
}

} // namespace
