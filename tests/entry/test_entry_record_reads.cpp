// Choosing an athlete, an event, a person or a certificate on the entry page reads it. An answer
// for another record than the one chosen (the record shown before, a row naming another id) is
// refused: the page says so, shows nothing of it, keeps the rows it lists as they were, and what
// the user then types, picks or saves reaches no record.

#include "EntryFixture.h"

#include "EntryWidgets.h"
#include "FailedAnswers.h"
#include "PictureBytes.h"
#include "TwoLineList.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace entrytest;

// A1 is the athlete the page starts on and A2 the one moved to. The crossed answers use A9, which
// is in neither row, so a mix-up cannot match the list by chance.
const std::string Athletes = rows({{{"athleteid", "A1"}, {"name", "张三"}, {"unit", "一中"}},
                                   {{"athleteid", "A2"}, {"name", "李四"}, {"unit", "一中"}}});
// Only the id, the name and the delegation vary. The crossed answer carries D9 where the right one
// carries D1, so a delegation taken over from it can be detected.
std::string athleteRow(const char *id, const char *name, const char *delegation) {
    return rows({{{"athleteid", id},
                  {"delegationid", delegation},
                  {"groupid", "G1"},
                  {"name", name},
                  {"unit", "一中"},
                  {"needschoolcertificate", "1"},
                  {"feerequired", "0"}}});
}

// An event row of athlete A1; `entryId` empty for an event he has not entered.
JsonValue eventRow(const char *eventId, const char *title, const char *entryId) {
    // One argument decides three fields, so a row cannot contradict itself: "55" gives flag 1 and
    // 已报名, "" gives flag 0 and 未报名. The first character is read unchecked, so `entryId` must not
    // be null.
    const bool entered = entryId[0] != '\0';
    JsonValue row = JsonValue::object();
    row.add("athleteid", "A1")
        .add("eventid", eventId)
        .add("groupid", "G1")
        .add("eventtitle", QString::fromUtf8(title))
        .add("eventtype", "0")
        .add("resulttype", "1")
        .add("entryflag", entered ? "1" : "0")
        .add("entryid", entryId)
        .add("statustitle", entered ? QStringLiteral("已报名") : QStringLiteral("未报名"));
    return row;
}
std::string listOf(std::initializer_list<JsonValue> items) {
    JsonValue list = JsonValue::array();
    for (const JsonValue &item : items)
        list.append(item);
    return list.toJson().toStdString();
}
const std::string Events = listOf({eventRow("E1", "100米", "55"), eventRow("E2", "200米", "")});
// Both events have an entry here, so the results page can move from entry 55 to entry 56 and read
// results for each.
const std::string EnteredEvents =
    listOf({eventRow("E1", "100米", "55"), eventRow("E2", "200米", "56")});

// The result fields of an entry; a second entry's `also` after them (a crossed answer need not
// start with the other entry).
std::string resultRow(const char *eventId, const char *entryId, const char *result,
                      const char *also = nullptr) {
    // `result` is captured and goes into both rows; only the event, the entry and the result id
    // tell them apart. The capture by reference is fine because the lambda is not used after this
    // function returns.
    const auto field = [&](const char *event, const char *entry, const char *resultId) {
        JsonValue row = JsonValue::object();
        row.add("resulttitle", QStringLiteral("成绩"))
            .add("resultformat", "00.00")
            .add("result", result)
            .add("eventid", event)
            .add("entryid", entry)
            .add("resultid", resultId);
        return row;
    };
    // resultRow("E2", "56", "", "99") gives a row for E2/56 followed by one for E9/99. A check of
    // the first row alone would accept that answer, so it takes a check of every row to refuse it.
    return also ? listOf({field(eventId, entryId, "1"), field("E9", also, "2")})
                : listOf({field(eventId, entryId, "1")});
}

const std::string People = rows({{{"staffid", "T1"}, {"name", "李领队"}, {"status", "未报名"}},
                                 {{"staffid", "T2"}, {"name", "王教练"}, {"status", "未报名"}}});
// Serves the staff page and the judge page alike, as both read a person through "staffinfo".
std::string personRow(const char *id, const char *name, const char *delegation) {
    return rows({{{"staffid", id},
                  {"name", name},
                  {"delegationid", delegation},
                  {"stafftype", "0"},
                  {"dutyid", "-1"}}});
}

// `owner` is the name of the id field: "athleteid" for a certificate, "staffid" for a staff photo.
// The base64 bytes stay in a named local because constData() points into them while the row is
// built.
std::string pictureRow(const char *ownerId, const char *owner = "athleteid") {
    const QByteArray png = arena::test::pictureBytes("PNG").toBase64();
    return rows({{{owner, ownerId}, {"photo", png.constData()}}});
}

// The name is the same for every id, so the crossed answer for game 9 differs from game 7's in its
// id alone. The page cannot tell them apart by the title.
std::string gameRow(const char *gameId, const char *gameClass) {
    return rows({{{"GameID", gameId},
                  {"GameType", "1"},
                  {"GameClass", gameClass},
                  {"EnrollYear", "2026"},
                  {"GameName", "市运会"}}});
}

// The parameter pairs an index into kPages with the kind of wrong answer to give. The helpers are
// public, and the using-declarations below republish members of EntryForm, because the table's
// lambdas are not members of this class.
class RecordReads : public EntryForm, public ::testing::WithParamInterface<fake::PageAndFailure> {
public:
    // Athlete A1 of two, with two events, the first entered.
    void openAthletes(const std::string &events = Events) {
        // Registered before the choice, since choosing the athlete is what sends the read.
        answer("athleteinfo", athleteRow("A1", "张三", "D1"));
        chooseAthlete(events, {}, Athletes);
    }
    void chooseAthleteRow(int row) {
        // The current row is set first and the click handler is then called directly, with no
        // mouse event. `row` must exist in the list; it is not checked here.
        form->ListAthletes->setCurrentRow(row);
        form->ListAthletesItemClick(form->ListAthletes->Row(row));
    }
    // The staff page (mode 5) or the judge page (mode 3) on its two candidates.
    void openPeople(int mode) {
        // All answers are registered before OpenPage, so that a read made while the page opens or
        // the sport is clicked already has its reply.
        platform.on("APP_Get_EntryStaffType_List",
                    fake::Answer::rows(rows({{{"id", "1"}, {"stafftype", "领队"}}})));
        answer("judgedutylist", rows({{{"dutyid", "5"}, {"dutyname", "裁判长"}}}));
        answer("sportlist", rows({{{"sportid", "SP"},
                                   {"sportname", "田径"},
                                   {"sportenroll", "田径"},
                                   {"gameid", "7"},
                                   {"sportlogo", "0"}}}));
        answer("stafflist", People);
        answer("staffinfo", personRow("T1", "李领队", "D1"));
        // The photo is empty by default. The staffphoto case registers T1's picture after calling
        // this method, and that later answer has to win.
        org.on("Interface_Coach_Function", "photo", fake::Answer::rows(R"([{"photo":""}])"));
        org.on("Interface_Get_GameList", "entrygamelist",
               fake::Answer::rows(rows({{{"gamename", "市运会"}, {"gameid", "7"}}})));
        // Mode 5 opens with game 7 already given; the other mode opens with game 0 and no name.
        if (mode == 5)
            form->OpenPage(20, "S1", 7, "市运会", mode, 0);
        else
            form->OpenPage(22, "S1", 0, {}, mode, 0);
        form->ApplyPageMode();
        // A failed ASSERT leaves only this helper, not the test that called it. The test stops
        // later, when the first record's text turns out not to be shown.
        ASSERT_GT(form->ListSports->count(), 0);
        form->ListSports->setCurrentRow(0);
        form->ListSportsItemClick(form->ListSports->Row(0));
    }
    void chooseGame(int index) {
        form->cmbEntryGame->setCurrentIndex(index);
        form->cmbEntryGameClosePopup();
    }
    void choosePerson(TTwoLineList *list, void (TFrmEntry::*click)(TTwoLineListItem *), int row) {
        // Guards the row before it is used. The handler comes in as a member pointer so that the
        // staff list and the judge list share this helper.
        ASSERT_GT(list->count(), row);
        list->setCurrentRow(row);
        (form.get()->*click)(list->Row(row));
    }
    // The user's hand: only a box, list or button on screen and on takes anything.
    static bool reachable(const QWidget *w) { return w->isVisible() && w->isEnabled(); }
    // The box is index 0 in the array but number 1 for the handlers. If it is hidden or disabled
    // nothing is typed, which is the outcome hoped for after a refusal.
    void typeResult(const QString &text) {
        if (!reachable(form->edtResult[0]))
            return;
        // The handler gets a local copy, and the box is then filled from that copy rather than
        // from the argument.
        QString typed = text;
        form->edtResultValidating(1, typed);
        form->edtResult[0]->setText(typed);
        form->edtResultValidate(1);
    }
    // An empty box has no index 0 to choose, so it is left alone like a hidden one. The index is
    // set before the two handlers run.
    void pick(QComboBox *box, void (TFrmEntry::*popup)(), void (TFrmEntry::*closed)()) {
        if (!reachable(box) || box->count() == 0)
            return;
        box->setCurrentIndex(0);
        (form.get()->*popup)();
        (form.get()->*closed)();
    }
    // A QAction is not a widget, so reachable() cannot take it; the same two conditions are tested
    // here.
    void trigger(QAction *item) {
        if (item->isVisible() && item->isEnabled())
            item->trigger();
    }

    using EntryForm::answer;
    using EntryForm::clickEvent;
    using EntryForm::dialogs;
    using EntryForm::documents;
    using EntryForm::form;
    using EntryForm::org;
};

// A read of the page: its first record chosen, the read (a functitle of the entry function)
// answered for another record next, the choice of the next record, what the page shows of a
// record (the first's text, and after the refusal: nothing, or the row's own where the read
// refreshes a listed row), what the user does then, and what must stay the records' own.
struct Page {
    const char *name;
    // Lambdas without captures convert to plain function pointers, so each step gets the fixture
    // as an argument.
    void (*first)(RecordReads &);
    const char *read;
    // `previous` is the right answer for a record other than the one chosen next. `crossed` is a
    // row naming an id outside the lists, or, for the results, a second row doing so.
    std::string previous, crossed;
    void (*next)(RecordReads &);
    QString (*shown)(RecordReads &);
    // `shownAfter` is empty except for the event page, where the listed row must keep its own
    // text.
    const char *shownFirst, *shownAfter;
    void (*typeAndSave)(RecordReads &);
    void (*unchanged)(RecordReads &);
    // Has a default, so only the game and staffphoto pages, whose reads go through another
    // function, set it.
    const char *function = "Interface_Entry_Function"; // of the read
};

// An event not entered has an empty middle part, as in "E2||200米". A missing row gives a null
// string, which compares equal to "".
QString listed(RecordReads &t, int row) {
    TTwoLineListItem *item = t.form->ListEntry->Row(row);
    return item ? item->DataValue("eventid") + u'|' + item->DataValue("entryid") + u'|' +
                      item->DataValue("eventtitle")
                : QString();
}

const Page kPages[] = {
    {"athlete", [](RecordReads &t) { t.openAthletes(); }, "athleteinfo",
     athleteRow("A1", "张三", "D1"), athleteRow("A9", "王五", "D9"),
     [](RecordReads &t) { t.chooseAthleteRow(1); },
     [](RecordReads &t) { return t.form->edtName->text(); }, "张三", "",
     [](RecordReads &t) {
         // Calls the handlers an edit goes through, in order: enter, change, validate. If the box
         // is out of reach, the whole edit is skipped.
         if (t.reachable(t.form->edtHeight)) {
             t.form->edtHeightEnter();
             t.form->edtHeight->setText(QStringLiteral("180"));
             t.form->edtHeightChangeTracking();
             t.form->edtTextValidate(t.form->edtHeight);
         }
         // clickEvent(1) needs a second row, so an emptied list means no click. Row 1 is E2, not
         // yet entered, which is where a new entry would be made.
         if (t.form->ListEntry->count() > 1) {
             t.clickEvent(1);
             t.trigger(t.form->mEntryNew);
         }
     },
     [](RecordReads &t) {
         EXPECT_EQ(t.form->ListAthletes->currentRow(), -1) << "no athlete stays chosen";
         // D9 here would come from the crossed answer, D1 would be left over from athlete A1.
         EXPECT_TRUE(t.form->DelegationID.isEmpty()) << "nothing of the other's delegation";
     }},
    {"event",
     [](RecordReads &t) {
         t.openAthletes();
         // E2 has no entry yet, so its result row carries an empty entry id.
         t.answer("resultinfo", resultRow("E2", "", ""));
         t.clickEvent(1);
     },
     "eventinfo", listOf({eventRow("E1", "100米", "55")}), listOf({eventRow("E9", "跳远", "57")}),
     [](RecordReads &t) {
         // The new entry is answered with id 56. What gets the wrong answer is the "eventinfo"
         // read that follows, so row 1 keeps its empty entry id.
         t.answer("entryathlete", rows({{{"entryid", "56"}}}));
         t.form->mEntryNewClick();
     },
     [](RecordReads &t) { return listed(t, 1); }, "E2||200米", "E2||200米",
     [](RecordReads &t) {
         t.typeResult(QStringLiteral("22.5"));
         t.trigger(t.form->mEntryDelete);
     },
     [](RecordReads &t) {
         // Both rows are compared, because the wrong answer may name E1, which is listed in row 0,
         // and must not be written there either.
         EXPECT_EQ(listed(t, 0), QStringLiteral("E1|55|100米"));
         EXPECT_EQ(listed(t, 1), QStringLiteral("E2||200米"));
     }},
    {"results",
     [](RecordReads &t) {
         t.openAthletes(EnteredEvents);
         t.answer("resultinfo", resultRow("E1", "55", "11.20"));
         t.clickEvent(0);
     },
     "resultinfo", resultRow("E1", "55", "11.20"), resultRow("E2", "56", "", "99"),
     [](RecordReads &t) { t.clickEvent(1); },
     [](RecordReads &t) {
         // A hidden box may still hold old text; only a visible one counts as showing a result.
         return t.form->edtResult[0]->isVisible() ? t.form->edtResult[0]->text() : QString();
     },
     "11.20", "",
     [](RecordReads &t) {
         t.typeResult(QStringLiteral("22.5"));
         t.trigger(t.form->mEntryDelete);
     },
     [](RecordReads &t) { EXPECT_EQ(t.form->ListEntry->currentRow(), -1); }},
    {"staff",
     [](RecordReads &t) {
         t.openPeople(5);
         t.choosePerson(t.form->ListStaffs, &TFrmEntry::ListStaffsItemClick, 0);
     },
     "staffinfo", personRow("T1", "李领队", "D1"), personRow("T9", "赵队医", "D9"),
     [](RecordReads &t) { t.choosePerson(t.form->ListStaffs, &TFrmEntry::ListStaffsItemClick, 1); },
     [](RecordReads &t) { return t.form->StaffBoxes.name->text(); }, "李领队", "",
     [](RecordReads &t) {
         t.pick(t.form->cmbStaffEntryType, &TFrmEntry::cmbStaffEntryTypePopup,
                &TFrmEntry::cmbStaffEntryTypeClosePopup);
     },
     [](RecordReads &t) {
         EXPECT_EQ(t.form->ListStaffs->currentRow(), -1);
         // Neither D1 of the first person nor D9 of the crossed one may remain.
         EXPECT_TRUE(t.form->PersonDelegationID.isEmpty());
     }},
    {"judge",
     [](RecordReads &t) {
         t.openPeople(3);
         t.choosePerson(t.form->ListJudges, &TFrmEntry::ListJudgesItemClick, 0);
     },
     "staffinfo", personRow("T1", "李领队", "D1"), personRow("T9", "赵队医", "D9"),
     [](RecordReads &t) { t.choosePerson(t.form->ListJudges, &TFrmEntry::ListJudgesItemClick, 1); },
     [](RecordReads &t) { return t.form->JudgeBoxes.name->text(); }, "李领队", "",
     [](RecordReads &t) {
         t.pick(t.form->cmbJudgeEntryType, &TFrmEntry::cmbJudgeEntryTypePopup,
                &TFrmEntry::cmbJudgeEntryTypeClosePopup);
     },
     [](RecordReads &t) { EXPECT_EQ(t.form->ListJudges->currentRow(), -1); }},
    {"certificate",
     [](RecordReads &t) {
         t.openAthletes();
         t.answer("schoolcard", pictureRow("A1"));
         t.form->btnQuerySchoolCardClick();
     },
     "schoolcard", pictureRow("A1"), pictureRow("A9"),
     [](RecordReads &t) {
         // A2's own athlete read is answered correctly, so the certificate is the only wrong
         // answer in this step.
         t.answer("athleteinfo", athleteRow("A2", "李四", "D1"));
         t.chooseAthleteRow(1);
         t.form->btnQuerySchoolCardClick();
     },
     [](RecordReads &t) {
         return t.form->imgShowSchoolCard->pixmap().isNull() ? QString()
                                                             : QStringLiteral("picture");
     },
     "picture", "",
     [](RecordReads &t) {
         // Saving acts on the enlarged picture, so zooming comes first. With no certificate to
         // zoom, the panel stays out of reach and save is not pressed.
         if (t.reachable(t.form->btnZoomSchoolCard))
             t.form->btnZoomSchoolCardClick();
         if (t.reachable(t.form->plBigImage))
             t.form->btnSaveImageClick();
     },
     [](RecordReads &t) {
         EXPECT_TRUE(
             QDir(t.documents.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
         // The check above lists files directly in the folder only, so the subfolder needs its
         // own. QDir::isEmpty() is also true for a folder that was never created.
         EXPECT_TRUE(QDir(t.documents.path() + "/参赛学籍证明").isEmpty())
             << "no certificate saved under the athlete's name";
     }},
    {"game",
     [](RecordReads &t) {
         t.org.on("Interface_Get_GameList", "entrygamelist",
                  fake::Answer::rows(rows({{{"gamename", "市运会"}, {"gameid", "7"}},
                                           {{"gamename", "省运会"}, {"gameid", "8"}}})));
         t.answer("sportlist", rows({{{"sportid", "SP"}, {"sportname", "田径"}, {"gameid", "7"}}}));
         // Opened with game 0, so that the game has to come from the chooser and its "gameinfo"
         // read.
         t.form->OpenPage(20, "S1", 0, {}, 1, 0);
         t.form->ApplyPageMode();
         t.chooseGame(0);
     },
     "gameinfo", gameRow("7", "0"), gameRow("9", "0"), [](RecordReads &t) { t.chooseGame(1); },
     [](RecordReads &t) { return t.form->ListSports->count() > 0 ? t.form->GameName : QString(); },
     "市运会", "",
     [](RecordReads &t) {
         if (t.form->ListSports->count() > 0)
             t.form->ListSportsItemClick(t.form->ListSports->Row(0));
     },
     [](RecordReads &t) { EXPECT_EQ(t.form->GameID, 0) << "no game chosen"; },
     "Interface_Game_Para_Function"},
    {"staffphoto",
     [](RecordReads &t) {
         t.openPeople(5);
         t.org.on("Interface_Coach_Function", "photo",
                  fake::Answer::rows(pictureRow("T1", "staffid")));
         t.choosePerson(t.form->ListStaffs, &TFrmEntry::ListStaffsItemClick, 0);
     },
     "photo", pictureRow("T1", "staffid"), pictureRow("T9", "staffid"),
     [](RecordReads &t) {
         // T2's details are answered correctly, so only the photo belongs to someone else.
         t.answer("staffinfo", personRow("T2", "王教练", "D1"));
         t.choosePerson(t.form->ListStaffs, &TFrmEntry::ListStaffsItemClick, 1);
     },
     [](RecordReads &t) {
         return t.form->imgPhoto->pixmap().isNull() ? QString() : QStringLiteral("photo");
     },
     "photo", "", [](RecordReads &) {},
     [](RecordReads &t) { EXPECT_EQ(t.form->PersonHasPhoto, 0); }, "Interface_Coach_Function"},
};

size_t reads(const RecordReads &t, const Page &page) {
    size_t n = 0;
    // The comparison adds 1 or 0, which counts the requests with this page's functitle.
    for (const fake::Received &r : fake::requestsOf(t.org, page.function))
        n += r.functitle == page.read;
    return n;
}

TEST_P(RecordReads, AnAnswerForAnotherRecordIsRefusedAndWhatIsDoneNextReachesNone) {
    const Page &page = kPages[std::get<0>(GetParam())];
    const fake::FailedAnswer other =
        fake::otherRecordAnswer(std::get<1>(GetParam()), page.previous, page.crossed);
    // Needed because isVisible() is false for every child of a window that is not shown. Without
    // it the user steps would be skipped and the last checks would pass without testing anything.
    form->show();
    page.first(*this);
    // Proves that the first record really was on the page; a page that had stayed blank would
    // otherwise satisfy most of the checks below.
    ASSERT_EQ(page.shown(*this), QString::fromUtf8(page.shownFirst))
        << dialogs->messages().join('|').toStdString();

    // Replaced only now, after the first record has been read with its right answer. The log is
    // cleared next, so that reads() counts the second choice alone.
    org.on(page.function, page.read, other.answer);
    org.clear();
    const qsizetype toldBefore = dialogs->messages().size();
    page.next(*this);
    ASSERT_EQ(reads(*this, page), 1u) << "the next record is read";
    // Must be fatal, because last() below needs a message that came from this step.
    ASSERT_GT(dialogs->messages().size(), toldBefore) << "the refusal is told";
    EXPECT_TRUE(fake::toldFailure(dialogs->messages().last(), other));
    EXPECT_EQ(page.shown(*this), QString::fromUtf8(page.shownAfter))
        << "nothing of the other record is shown";
    // Run once for the refusal itself and again after the user's actions, so a failure shows which
    // of the two changed a record.
    page.unchanged(*this);

    // Cleared again, so asked() holds only what the user's actions send; an empty list means no
    // request went out.
    org.clear();
    page.typeAndSave(*this);
    EXPECT_EQ(asked(), QStringList{}) << "sent for no record";
    page.unchanged(*this);
}

// The count comes from the table itself, so a page added to kPages is run without a change here.
INSTANTIATE_TEST_SUITE_P(EntryPage, RecordReads, fake::pagesAndOtherRecords(std::size(kPages)),
                         fake::pageAndOtherRecordName(kPages));

} // namespace
