// Schedule maintenance on the on-site page: the editor's add, save and delete, and workbooks
// dropped on the schedule drop target.

#include "ResultFormFixture.h"

#include "DateBoxes.h"
#include "NullableDateEdit.h"
#include "TypedDates.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <map>

namespace {

using namespace resultstest;

// Exercises the schedule editor and the drop target: Add prepares an empty item, Save sends it,
// Delete removes the chosen one, and dropped workbooks are uploaded as schedule or entries. A
// successful add, delete or schedule upload is followed by one get_schedules_list read, from which
// the tree is rebuilt; a refused add shows the service's text and skips that read. Each test opens
// the page itself, because the first one needs to open it another way and take the sport away
// before Add is pressed.
class OnSiteSchedule : public ResultFormFixture {
protected:
    // A fixture workbook under a name of the test's choice.
    QString workbook(const char *fixture, const QString &name) {
        const QString path = files.filePath(name);
        // The upload is chosen by file name, so the same fixture workbook can play different parts
        // under different names. QFile::copy() does not overwrite, so a name serves once per test.
        QFile::copy(QStringLiteral(ARENA_TEST_DATA "/results/") + QString::fromLatin1(fixture),
                    path);
        return path;
    }
    QTemporaryDir files;
};

TEST_F(OnSiteSchedule, AddWaitsForASportAndPreparesAnEmptyItemOfTheClickedDate) {
    form->OpenLiveResults(); // one game, one sport
    // Cleared only after opening, so that the page is otherwise ready and the missing sport is the
    // one thing holding Add back.
    form->LiveEditorSportID.clear();
    form->btnAddSchedule_VRSClick();
    EXPECT_FALSE(form->plResultVRS_ArrangeInfo->isEnabled()) << "no sport yet";

    form->LiveEditorSportID = QStringLiteral("01");
    click(node({"第二单元"}));
    // An old text is put in on purpose: Add must empty the box, or the new item would inherit the
    // venue of another.
    form->edtScheduleVenue_VRS->setText("旧场馆");
    form->btnAddSchedule_VRSClick();
    // The new item exists only in the editor so far, hence no schedule number, while its date
    // comes from the clicked match.
    EXPECT_EQ(form->NodeScheduleID, -1);
    EXPECT_EQ(form->edtScheduleDate_VRS->Text(), "2026-05-20");
    EXPECT_EQ(form->edtScheduleVenue_VRS->text(), "");
    EXPECT_TRUE(form->plResultVRS_ArrangeInfo->isEnabled());
    EXPECT_FALSE(form->btnAddSchedule_VRS->isEnabled());
    EXPECT_TRUE(form->btnSaveSchedule_VRS->isEnabled());

    // Query mode changes nothing.
    form->PageMode = 4;
    // Disabled by hand, so that an Add that went through in this mode would show by enabling the
    // editor again.
    form->plResultVRS_ArrangeInfo->setEnabled(false);
    clearRequests();
    form->btnAddSchedule_VRSClick();
    form->btnSaveSchedule_VRSClick();
    EXPECT_FALSE(form->plResultVRS_ArrangeInfo->isEnabled());
    EXPECT_TRUE(arranged().empty());
}

TEST_F(OnSiteSchedule, SaveAddsTheEditorsItemAndRebuildsTheTree) {
    openOnSite();
    // The blanks around the text are deliberate: the request below must carry 女子 without them.
    form->edtScheduleGender_VRS->setEditText(" 女子 ");
    form->edtScheduleGroup_VRS->setEditText("乙组");
    form->edtScheduleEvent_VRS->setEditText("跳远");
    form->edtScheduleRound_VRS->setEditText("决赛");
    form->edtScheduleDate_VRS->SetText("2026-05-21");
    form->edtScheduleTime_VRS->setText("14:30");
    form->edtScheduleMatch_VRS->setText("第四单元");
    form->edtScheduleVenue_VRS->setText("田径场");
    form->btnSaveSchedule_VRSClick();
    const auto adds = arranged("add_arrange_event");
    ASSERT_EQ(adds.size(), 1u);
    // The match box feeds two keys, matchname and eventclass, which is why 第四单元 is expected twice.
    const std::map<QString, QString> expected = {
        {"matchname", "第四单元"},  {"eventname", "跳远"},      {"groupname", "乙组"},
        {"gender", "女子"},         {"eventclass", "第四单元"}, {"round", "决赛"},
        {"gamedate", "2026-05-21"}, {"starttime", "14:30"},     {"venue", "田径场"}};
    for (const auto &[key, value] : expected)
        EXPECT_EQ(adds[0].at(key), value) << key.toStdString();
    EXPECT_EQ(arranged("get_schedules_list").size(), 1u);

    answer("add_arrange_event", fake::Answer::error(-4, "该日程已存在！"));
    clearRequests();
    form->btnSaveSchedule_VRSClick();
    EXPECT_EQ(dialogs->messages(), QStringList({"该日程已存在！"}));
    EXPECT_TRUE(arranged("get_schedules_list").empty());
    EXPECT_EQ(form->edtScheduleEvent_VRS->currentText(), "跳远") << "the editor keeps its texts";
}

TEST_F(OnSiteSchedule, DeleteAsksFirstAndRemovesOnlyOnYes) {
    openOnSite();
    // Without a chosen item even the question is left out.
    form->btnDeleteSchdule_VRSClick(); // no item chosen
    EXPECT_TRUE(dialogs->messages().isEmpty());

    click(node({"第二单元", "14:00"}));
    clearRequests();
    dialogs->nextAnswer(platform::Dialogs::No);
    form->btnDeleteSchdule_VRSClick();
    EXPECT_EQ(dialogs->messages(),
              QStringList({"继续操作将删除该项日程信息。\r请谨慎操作！\r是否要继续操作？"}));
    // No ends the matter before any request; the same call answered with Yes sends the delete.
    EXPECT_TRUE(arranged().empty());

    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnDeleteSchdule_VRSClick();
    const auto deletes = arranged("delete_arrange_event");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].at("scheduleid"), "103");
    EXPECT_EQ(arranged("get_schedules_list").size(), 1u);
    // The deleted number must not stay current: with -1 another Delete finds no item and does
    // nothing.
    EXPECT_EQ(form->NodeScheduleID, -1);
}

TEST_F(OnSiteSchedule, DroppedWorkbooksGoToTheScheduleOrTheEntryUpload) {
    openOnSite();
    // Each call starts from the opposite of what is expected: Ignore before the accepted file,
    // Copy left over before the refused one. The handler therefore has to set the action both
    // times. The upper-case extension is accepted, while 日程 in the name does not help a csv file.
    Qt::DropAction operation = Qt::IgnoreAction;
    form->dtScheduleListDragOver({"/tmp/Day1_Schedule.XLSX"}, operation);
    EXPECT_EQ(operation, Qt::CopyAction);
    form->dtScheduleListDragOver({"/tmp/日程.csv"}, operation);
    EXPECT_EQ(operation, Qt::IgnoreAction);

    // This csv is never created on disk; its extension alone is enough for the refusal.
    form->dtScheduleListDragDrop({files.filePath("日程.csv")});
    EXPECT_EQ(dialogs->messages(), QStringList({"暂不支持该类文档上传！"}));
    form->dtScheduleListDragDrop({workbook("session_schedule.xlsx", "成绩.xlsx")});
    EXPECT_TRUE(arranged().empty()) << "neither a schedule nor entries: ignored";

    // The name holds both 日程 and 报名, and the schedule wins: the upload goes out as
    // add_schedule_data.
    form->dtScheduleListDragDrop({workbook("session_schedule.xlsx", "第一天日程及报名.xlsx")});
    const auto schedules = arranged("add_schedule_data");
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_FALSE(schedules[0].at("resultdata").isEmpty());
    EXPECT_EQ(arranged("get_schedules_list").size(), 1u);

    clearRequests();
    answer("add_athleteinfo_data", fake::Answer::error(-9, "运动员信息不完整！"));
    form->dtScheduleListDragDrop({workbook("entries_10.xlsx", "报名表.xlsx")});
    EXPECT_EQ(arranged("add_athleteinfo_data").size(), 1u);
    // Entries do not alter the schedule, and this upload was refused as well, so the tree is not
    // read again.
    EXPECT_TRUE(arranged("get_schedules_list").empty());
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "运动员信息不完整！");
}

// The item's date and time boxes, from the form's own table: typed wrong, each is named with its
// caption, nothing is arranged and the text stays; a right value (or a box that may stay open,
// left empty) is arranged as typed.
TEST_F(OnSiteSchedule, ATypedDateOrTimeThatIsNoneIsNamedAndNothingIsArranged) {
    openOnSite();
    form->LiveEditorSportID = QStringLiteral("01");
    // Each table row gives the box, its request key, a right value and the wrong ones to try: a
    // month without its leading zero, an hour past 23, minutes past 59 and a time in words. The
    // callbacks prepare the editor, save, fetch the requests sent and tell whether the editor is
    // still enabled.
    const int tried = tryDateBoxes(
        "现场编排日程",
        {{"edtScheduleDate_VRS", "gamedate", "2026-05-22", {"2026-5-22"}},
         {"edtScheduleTime_VRS", "starttime", "15:45", {"25:00", "9:60", "9点半"}}},
        [this] {
            // Preparing starts over from the match node and Add, then fills the boxes with good
            // values, so that a wrong text from an earlier try cannot be what fails the next.
            click(node({"第二单元"}));
            form->btnAddSchedule_VRSClick();
            ASSERT_TRUE(form->plResultVRS_ArrangeInfo->isEnabled());
            form->edtScheduleGender_VRS->setEditText("女子");
            form->edtScheduleGroup_VRS->setEditText("乙组");
            form->edtScheduleEvent_VRS->setEditText("跳远");
            form->edtScheduleDate_VRS->SetText("2026-05-21");
            form->edtScheduleTime_VRS->setText("14:30");
        },
        [this] { form->btnSaveSchedule_VRSClick(); },
        [this] { return arranged("add_arrange_event"); },
        [this] { return form->plResultVRS_ArrangeInfo->isEnabled(); });
    // One for each row of the table; a lower count would mean that a box was never tried.
    EXPECT_EQ(tried, 2);
}

} // namespace
