// The record lists of one athlete show only his records: a row that names another athlete (a
// crossed or careless answer) is left out, while a row that names no one, or a result of the
// same person's other registration, stays.
#include "AthleteFixture.h"
#include "TwoLineList.h"

#include <functional>

using namespace athletetest;

namespace {

// One entry ties a server answer to the call that loads it and to the list widget that shows it.
// An empty sqlPart means the list has a server function of its own; otherwise the rows are given
// only to a statement containing that text.
struct RecordAnswer {
    const char *list;
    const char *function; // the list's server function; APP_Open_Sql answers by `sqlPart`
    const char *sqlPart;
    const char *rows; // his rows, then one of 李小红 (B9)
    // Both members take the form as an argument because the table is built before any form exists.
    std::function<void(TFrmAthlete &)> load;
    std::function<TTwoLineList *(TFrmAthlete &)> shown;
    // This is the number of rows that must remain: 2 for the resume, where the third row has an
    // empty id, and 2 for the game results, where type 2 lets the row of B7 stay. The other lists
    // keep 1.
    int kept;
};

// The rows name the athlete as athleteid, AthleteID or athleteID, depending on the list, so the
// filter has to find the id in each spelling. A new list needs at least one row of B9 with 李小红 in
// a visible text, or the checks on the texts have nothing to catch.
const RecordAnswer kAnswers[] = {
    {"levels", "APP_School_Get_LevelList", "",
     R"([{"title":"一级运动员\t100米","details":"省运会","athleteid":"A1"},
         {"title":"李小红\t跳高","details":"李小红","athleteid":"B9"}])",
     [](TFrmAthlete &f) { f.LoadLevelList("A1"); }, [](TFrmAthlete &f) { return f.ListLevel; }, 1},
    {"resume", "APP_School_Get_ResumeList", "",
     R"([{"title":"市体校","details":"跳远","athleteid":"A1"},
         {"title":"李小红","details":"跳高","athleteid":"B9"},
         {"title":"少体校","details":"短跑","athleteid":""}])",
     [](TFrmAthlete &f) { f.LoadResumeList("A1"); }, [](TFrmAthlete &f) { return f.ListResume; },
     2},
    {"family", "APP_School_Get_FamilyList", "",
     R"([{"title":"父亲","details":"张大山","athleteid":"A1"},
         {"title":"母亲","details":"李小红的母亲","athleteid":"B9"}])",
     [](TFrmAthlete &f) { f.LoadFamilyList("A1"); }, [](TFrmAthlete &f) { return f.ListFamily; },
     1},
    {"medical", "APP_School_Get_MedicalList", "",
     R"([{"athleteid":"A1","trainingdate":"2024-03-02","details":"右膝"},
         {"athleteid":"B9","trainingdate":"2024-01-01","details":"李小红的病历"}])",
     [](TFrmAthlete &f) { f.LoadMedicalList("A1"); }, [](TFrmAthlete &f) { return f.ListMedical; },
     1},
    {"tests", "APP_School_Get_TestList", "",
     R"([{"title":"身体素质测试","details":"30米","athleteid":"A1"},
         {"title":"李小红","details":"立定跳远","athleteid":"B9"}])",
     [](TFrmAthlete &f) { f.LoadTestResults("A1"); },
     [](TFrmAthlete &f) { return f.ListTestResult; }, 1},
    {"outline", "APP_School_Get_OutlineList", "",
     R"([{"title":"大纲考核","details":"100米","athleteid":"A1"},
         {"title":"李小红","details":"跳高","athleteid":"B9"}])",
     [](TFrmAthlete &f) { f.LoadOutlineResults("A1"); },
     [](TFrmAthlete &f) { return f.ListOutlineReuslt; }, 1},
    {"culture", "APP_Open_Sql", "Result_Achievement",
     R"([{"AthleteID":"A1","CourseYear":"2024","Term":"上学期"},
         {"AthleteID":"B9","CourseYear":"2023","Term":"李小红"}])",
     [](TFrmAthlete &f) { f.LoadCultureResults("A1"); },
     [](TFrmAthlete &f) { return f.ListCulture; }, 1},
    {"culture tests", "APP_Open_Sql", "tbAthlete_Culture_Results",
     R"([{"AthleteID":"A1","GameName":"文化测试","EnrollYear":"2024"},
         {"AthleteID":"B9","GameName":"李小红","EnrollYear":"2023"}])",
     [](TFrmAthlete &f) { f.LoadEnrollCultureResults("A1"); },
     [](TFrmAthlete &f) { return f.ListCulture_Enroll; }, 1},
    // His result, one of his earlier registration (type 2, another id by design), and one of
    // 李小红's own.
    {"game results", "APP_Open_Sql", "from IRS_GameResult_Athlete a",
     R"([{"Type":"0","athleteID":"A1","Name":"张三","ResultID":"15","gameName":"市运会"},
         {"Type":"2","athleteID":"B7","Name":"张三","ResultID":"9","gameName":"省运会"},
         {"Type":"0","athleteID":"B9","Name":"李小红","ResultID":"16","gameName":"李小红"}])",
     [](TFrmAthlete &f) { f.LoadGameResults("A1", QString()); },
     [](TFrmAthlete &f) { return f.ListResult; }, 2},
    {"guns", "APP_Open_Sql", "Info_Athlete_Gun",
     R"([{"GunID":"Q1","AthleteID":"A1","AthleteName":"张三","GunType":"气步枪"},
         {"GunID":"Q2","AthleteID":"B9","AthleteName":"李小红","GunType":"气手枪"}])",
     [](TFrmAthlete &f) { f.LoadAthleteGuns("A1"); },
     [](TFrmAthlete &f) { return f.ListCoachHistory; }, 1},
};

// The empty class only gives these tests a suite name of their own; the form and the fake servers
// come from the base.
class RecordAnswers : public AthleteFixture {};

} // namespace

// All lists are loaded one after another into the same form for athlete A1, and the trace adds the
// name of the list to each failure.
TEST_F(RecordAnswers, AnAthletesListLeavesOutTheRowsOfAnother) {
    dm->SchoolOnlyMode = true;
    showRecordAthlete();
    for (const RecordAnswer &c : kAnswers) {
        SCOPED_TRACE(c.list);
        if (*c.sqlPart) {
            // The handler stays registered after this round of the loop, so it captures its own
            // copies of the two texts by value instead of referring to the locals.
            const std::string part = c.sqlPart, rows = c.rows;
            org.on("APP_Open_Sql", [part, rows](const fake::Received &r) {
                // A load may send further statements through the same function. Those get no rows,
                // so the rows of the case cannot end up in the wrong query.
                return fake::Answer::rows(
                    r.member("sqlstr").find(part) != std::string::npos ? rows : std::string("[]"),
                    1);
            });
        } else {
            org.on(c.function, fake::Answer::rows(c.rows, 1));
        }
        c.load(*form);
        const TTwoLineList *list = c.shown(*form);
        // The count guards against a filter that drops too much, since the loop below would pass
        // on an empty list. It does not stop the test, and the loop runs over the real count, so a
        // surplus row is examined too.
        EXPECT_EQ(list->count(), c.kept);
        for (int i = 0; i < list->count(); ++i) {
            // The count does not say which row was left out, so the id and both visible lines are
            // checked. The lower-case name works for every list because the row data is keyed that
            // way, even where the answer wrote AthleteID.
            EXPECT_NE(list->Row(i)->DataValue("athleteid"), "B9");
            EXPECT_FALSE(list->Row(i)->text().contains("李小红"));
            EXPECT_FALSE(list->Row(i)->Detail().contains("李小红"));
        }
    }
}
