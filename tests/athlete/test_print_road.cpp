// The print road with the recording stand-in print library in the classic window's folder: the
// calls one print makes, in order, with the texts as the library gets them; and without the
// library, one message per print and no call.

#include "AthleteReportFixture.h"
#include "Datamodule.h"
#include "StandinAccess.h"

#include <QApplication>
#include <QRect>

using namespace athletetest;
using athleteform::AthleteRoad;
using athleteform::RoadTable;

namespace {

class PrintRoad : public AthleteReportFixture {
protected:
    // The expected position is taken from the form's own bounds instead of fixed numbers, since
    // the size of the window depends on the platform the test runs on.
    void SetUp() override {
        AthleteReportFixture::SetUp();
        showSheetAthlete();
        const QRect w = form->MainWindowBounds();
        position = QStringLiteral("ReportSetPosition(%1,%2,%3,%4)")
                       .arg(w.left())
                       .arg(w.top())
                       .arg(w.width())
                       .arg(w.height());
    }
    // What readies the library before each block.
    QStringList block() const {
        // These three calls come back before each table of the fitness sheet, because every table
        // is a block of its own. The server and the position go ahead of the call that shows the
        // window.
        return {"ReportSetOrgServer(127.0.0.1,6818)", position, "ReportShowForm()"};
    }
    // The fitness items of each test type; type 3 gets no answer, type 4 no rows.
    void testItems() {
        org.on("APP_School_Get_TestItems", [](const fake::Received &r) {
            // The request path ends in organisation, type, school and sport, as in O1/1/X1/田径, so
            // the type is the third part from the end. The size check keeps the unsigned
            // subtraction from wrapping on a shorter path.
            const std::string type = r.suffix.size() >= 3 ? r.suffix[r.suffix.size() - 3] : "";
            if (type == "3")
                return fake::Answer::error(-1, "没有");
            if (type == "4")
                return fake::Answer::rows("[]");
            return fake::Answer::rows(R"([{"fieldname":"f)" + type + R"(","testitemname":"项)" +
                                      type + R"(","typename":"类)" + type + R"("}])");
        });
    }
    QString position;
};

TEST_F(PrintRoad, TheLibrarysWindowGoesOverTheMainWindowThatHostsThePage) {
    QWidget mainWindow;
    mainWindow.setGeometry(40, 30, 1200, 700);
    QWidget *page = form->LayoutForm;
    // The page gets its new parent before the road is taken, so the bounds are those of the window
    // that hosts it and not those of the form.
    page->setParent(&mainWindow);
    AthleteRoad road = form->printRoad();
    road.beginBlock();
    // The page must go back to the form before the test ends. A Qt parent deletes its children, so
    // the local window would otherwise take the form's page with it.
    page->setParent(form.get());
    EXPECT_EQ(roadCalls(), QStringList({"ReportSetOrgServer(127.0.0.1,6818)",
                                        "ReportSetPosition(40,30,1200,700)", "ReportShowForm()"}));
}

// The table's texts are passed on unchanged, including the carriage return inside a caption, with
// the three numbers after them. A row travels as one JSON array, which is why the quotes in
// 市运会"田径" arrive with backslashes.
TEST_F(PrintRoad, EveryEntryPointGetsItsArgumentsAsTheLibraryExpects) {
    AthleteRoad road = form->printRoad();
    ASSERT_TRUE(road.beginBlock());
    RoadTable t{"select 1", "a;b", "甲;乙\r丙", "40C;60", "GameName", "标题", "副标题", "页脚"};
    road.queryTable(t, 0, 1, 32);
    road.newPaper(0);
    road.setPaperTitle("成绩证明");
    road.addTextLine("成  绩  证  明", 5, 1);
    road.newTable("时间;名称", "56C;100C", 3, 1, 3);
    road.addRow({"2026-05-01", "市运会\"田径\""}, 1);
    road.writeTable(1);
    road.medicalPaper("O1", "A1", "2026-03-01", 1);
    road.setDocumentName("名单-20261218");
    road.finishPaper();
    EXPECT_EQ(
        roadCalls(),
        (block() + QStringList{"StandardTable(select 1,a;b,甲;乙\r丙,40C;60,GameName,标题,"
                               "副标题,页脚,0,1,32)",
                               "SetPageOrientation(0)", "InitNewPaper(成绩证明)",
                               "AddTextLineToPaper(成  绩  证  明,5,1)",
                               "InitNewTableWithTitle(时间;名称,56C;100C,3,1,3)",
                               R"(AddRowToTable(["2026-05-01","市运会\"田径\""],1))",
                               "WriteTableToPaper(1)", "Print_Medical_Paper(O1,A1,2026-03-01,1)",
                               "ReportSetPrnTitle(名单-20261218)", "FinishReport()"}));
    // The flag goes up as a result of starting the block; the test itself never sets it.
    EXPECT_EQ(classic->ReportUsed, 1);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// The tables form one report: the first is printed with append 0 and the later ones with 1, and
// the document name and the finishing call come once, after the last table. The name uses the
// title of type 1, not the one printed last.
TEST_F(PrintRoad, FitnessSheetPrintsEachTestTypeThenTheBodyShapes) {
    testItems();
    form->mAthlete_TestClick(nullptr);
    const QString subtitle = "姓名：张三  项目：田径";
    const auto table = [&](const QString &type, const QString &fields, const QString &captions,
                           const QString &specs, const QString &title, int append) {
        // The first arg call fills places 1 to 6 in a single pass, so a percent sign in an
        // inserted text is not taken for a place, and the second call fills the remaining 7. The
        // two empty slots are the group field and the footer.
        return QStringLiteral("StandardTableWithNext(select * from School..Result_Test where "
                              "SchoolID='X1' and AthleteID='A1' and TypeNo=%1 order by testdate,"
                              "%2,%3,%4,,%5,%6,,%7,1,40)")
            .arg(type, fields, captions, specs, title, subtitle)
            .arg(append);
    };
    QStringList expected;
    expected << block()
             << table("1", "testdate;f1", "测试日期;项1", "56C;60C", "一校身体机能指标测试【类1】",
                      0);
    expected << block()
             << table("2", "testdate;f2", "测试日期;项2", "56C;60C", "一校身体机能指标测试【类2】",
                      1);
    // Type 3 has no answer and is left out; type 4 has no items and keeps type 2's title.
    expected << block()
             << table("4", "testdate", "测试日期", "56C", "一校身体机能指标测试【类2】", 1);
    expected << block()
             << table("5", "testdate;f5", "测试日期;项5", "56C;60C", "一校身体机能指标测试【类5】",
                      1);
    // The body shapes read the rows of type 2 a second time, now with ten fixed ratio columns
    // after the date, so no items are asked for. Fields, captions and widths are parallel lists
    // and must keep eleven entries each.
    expected << block()
             << table(
                    "2",
                    "testdate;Weight_Height;Span_Height;Ankle_Achilles;Coxa_Shoulder;Sit_Height;"
                    "Coxa_Height;Shoulder_Height;UpperLimbs_Height;LegLongA_Height;"
                    "LegLongB_Height",
                    "测试日期;克托莱指数;指距减身高;踝围跟腱长比;髋宽肩宽比;坐高身高比;髋宽身高比;"
                    "肩宽身高比;上肢长身高比;腿长A身高比;腿长B身高比",
                    "56C;40C;40C;40C;40C;40C;40C;40C;40C;40C;40C",
                    "一校运动员身体机能指标测试记录表【身形指数】", 1)
             << "ReportSetPrnTitle(一校身体机能指标测试【类1】-张三)"
             << "FinishReport()";
    EXPECT_EQ(roadCalls(), expected);

    // Types 1 to 4 are asked for without the sport, type 5 with it.
    QStringList asked;
    // All five types are asked for, including type 3, so leaving out its table is decided by the
    // answer and not beforehand.
    for (const fake::Received &r : requestsOf(org, "APP_School_Get_TestItems"))
        asked << lastParams(r, 4);
    EXPECT_EQ(asked, QStringList({"O1/1/X1/", "O1/2/X1/", "O1/3/X1/", "O1/4/X1/", "O1/5/X1/田径"}));
}

TEST_F(PrintRoad, ContentReachesTheLibraryOnlyWhileTheRoadIsReady) {
    // The library is bound first, so the silence expected below is due to the road's own flag and
    // not to a library that was never loaded.
    classic->SetReportUsed();
    ASSERT_EQ(classic->ReportUsed, 1);
    int down = 0; // the library is bound, but this road's flag stays down
    form->PrintRoad = {&down, {}, &classic->PrintSlots};
    testItems();
    // What was recorded up to here is read and thrown away, so that the empty list below speaks
    // only for the three prints.
    roadCalls();
    form->mAthlete_TestClick(nullptr);
    form->mLevelTotal_ThisClick(nullptr);
    form->mAthleteTotal_TrainingClick(nullptr);
    EXPECT_EQ(roadCalls(), QStringList());
    EXPECT_EQ(dialogs->messages().size(), 3) << "once per print";
}

// The partial library records neither the showing of the window nor the document name. The block
// still counts as started and the table still follows the position, so a missing entry point costs
// just its own call.
TEST_F(PrintRoad, AMissingEntryPointIsSkippedAndTheSequenceGoesOn) {
    classic = std::make_unique<arena::modules::TFrmMainForm>(
        arena::modules::ClassicHostContext{}, QStringLiteral(ARENA_TEST_MODULES "/partial"));
    // The road holds addresses inside the classic window. Replacing that window destroys the old
    // one, so the road has to be pointed at the new one before it is used.
    form->PrintRoad = {&classic->ReportUsed, [this] { classic->SetReportUsed(); },
                       &classic->PrintSlots};
    AthleteRoad road = form->printRoad();
    ASSERT_TRUE(road.beginBlock());
    road.queryTable({"select 1", "a", "甲", "40C", "", "标题", "", ""}, 0, 0, 32);
    road.setDocumentName("标题-20261218"); // the partial library has no document name
    EXPECT_EQ(
        arena::test::standinCalls(QStringLiteral(ARENA_TEST_MODULES "/partial/libPaperline.so")),
        (QList<QByteArray>{"ReportSetOrgServer(127.0.0.1,6818)", position.toUtf8(),
                           "StandardTable(select 1,a,甲,40C,,标题,,,0,0,32)"}));
}

TEST_F(PrintRoad, WithoutTheLibraryEachPrintSaysSoOnceAndCallsNothing) {
    withoutPrintLibrary();
    testItems();
    form->mAthlete_TestClick(nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList{"报表模块未找到或未正常加载！"});
    form->mAthlete_TestClick(nullptr);
    EXPECT_EQ(dialogs->messages().size(), 2) << "once per print";
    EXPECT_EQ(classic->ReportUsed, 0);
    const QStringList calls = roadCalls(); // an earlier window may have left it mapped
    EXPECT_TRUE(calls.isEmpty() || calls == QStringList{"<not loaded>"}) << calls.size();
    // Two prints with five types each make ten requests: the items are fetched even when there is
    // no library to print them.
    EXPECT_EQ(requestsOf(org, "APP_School_Get_TestItems").size(), 10u);

    form->CurAthleteID.clear(); // no athlete: no print, no message
    form->mAthlete_TestClick(nullptr);
    EXPECT_EQ(dialogs->messages().size(), 2);
}

TEST_F(PrintRoad, TheBuiltPrintLibraryOutlivesTheClassicWindowThatLoadedIt) {
    // The port has to be set before the block starts, because that is when the library is told its
    // server.
    dm->ServerPortNo = org.port(); // the library is told the fake organisation server
    classic = std::make_unique<arena::modules::TFrmMainForm>(
        arena::modules::ClassicHostContext{}, QStringLiteral(ARENA_PRINT_LIBRARY_FOLDER));
    form->PrintRoad = {&classic->ReportUsed, [this] { classic->SetReportUsed(); },
                       &classic->PrintSlots};
    AthleteRoad road = form->printRoad();
    ASSERT_TRUE(road.beginBlock());
    // Only the difference between two counts is used, so other windows that happen to be visible
    // do not matter.
    const auto windows = [] {
        int shown = 0;
        for (const QWidget *w : QApplication::topLevelWidgets())
            shown += w->isVisible() ? 1 : 0;
        return shown;
    };
    const int withLibrary = windows();
    // The road is emptied before the window goes, since its flag and slots are addresses inside
    // that window and would dangle afterwards.
    form->PrintRoad = {};
    classic.reset(); // its report window closes; its code stays for Qt's later calls
    QCoreApplication::processEvents();
    // Qt does not promise to carry out a deleteLater during processEvents called outside an event
    // loop, so the deferred deletions are sent explicitly. This makes the code of the library run
    // after its window is gone, which needs the library to be still mapped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows(), withLibrary - 1);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

} // namespace
