/* A host program written in plain C: loads libDocsmith.so by path, binds its exports by name and
 * drives one scenario. It prints the callbacks it receives, one per line ("start", "end",
 * "export:<file>"), and exits 0 when the scenario ran to its end.
 *
 * usage: docsmith_host <library> <scenario> <output folder> [server port] */
#include "Docsmith.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void *library;

static void *bind(const char *name) {
    void *symbol = dlsym(library, name);
    if (!symbol) {
        fprintf(stderr, "missing export %s\n", name);
        exit(3);
    }
    return symbol;
}

#define BIND(name) __typeof__(name) *const p##name = (__typeof__(name) *)bind(#name)

static void on_work_start(void) {
    printf("start\n");
    fflush(stdout);
}
static void on_work_end(void) {
    printf("end\n");
    fflush(stdout);
}
static char last_export[4096]; /* the file of the last export-end callback */

static void on_export_end(const char *name) {
    printf("export:%s\n", name ? name : "<null>");
    fflush(stdout);
    snprintf(last_export, sizeof last_export, "%s", name ? name : "");
}

static const char rows_json[] =
    "[{\"name\":\"张三\",\"idno\":\"110101201012151234\",\"score\":\"9.50\"},"
    "{\"name\":\"李四\",\"idno\":\"11010120101215123X\",\"score\":8.25}]";

static int scenario_window(void) {
    BIND(ReportVersion);
    BIND(ReportSetPosition);
    BIND(ReportSetUserID);
    BIND(ReportCreateForm);
    BIND(ReportShowForm);
    BIND(ReportSetPrnTitle);
    BIND(ReportCloseForm);
    BIND(AddRowToTable);
    BIND(InitNewPaper);

    if (strcmp(pReportVersion(), "2.1.2022.0520") != 0)
        return 10;
    pAddRowToTable("[\"before any window\"]", 0); /* no window: no effect */
    pReportSetPosition(10, 20, 640, 480);
    pReportSetUserID("", "host-user", "host-staff", "secret");
    pReportCreateForm();
    pReportCreateForm();
    pReportShowForm();
    pReportSetPrnTitle("标题");
    pReportCloseForm();
    pReportCloseForm();
    pInitNewPaper("closed"); /* the window is gone: no effect */
    pReportShowForm();       /* a new, centred window */
    pReportCloseForm();
    return strcmp(pReportVersion(), "2.1.2022.0520") == 0 ? 0 : 11;
}

static int scenario_piecewise(const char *out) {
    BIND(ReportCreateForm);
    BIND(InitNewPaper);
    BIND(AddTextLineToPaper);
    BIND(InitNewTableWithTitle);
    BIND(AddRowToTable);
    BIND(WriteTableToPaper);
    BIND(FinishReport);
    BIND(ReportSaveToPDF);
    BIND(ReportSaveToPDFFile);
    char target[4096];

    pReportCreateForm();
    pInitNewPaper("分段成绩单");
    pAddTextLineToPaper("第一届全市运动会", 2, 1);
    pInitNewTableWithTitle("姓名;成绩", "80;60", 3, 1, 0);
    pAddRowToTable("[\"王五\",\"10.5\"]", 0);
    pAddRowToTable("[\"赵六\",\"11.25\"]", 0);
    /* Rows that cannot be read: named under the table, nothing written in it. */
    pAddRowToTable("not json", 0);
    pAddRowToTable("[\"孙七\",\"9\0.5\"]", 0); /* cut by a zero byte */
    pAddRowToTable("{\"name\":\"周八\"}", 0);
    pAddRowToTable("[\"吴九\",\"12.5\"]", 0);
    pWriteTableToPaper(1);
    pFinishReport();
    snprintf(target, sizeof target, "%s/piecewise.pdf", out);
    pReportSaveToPDFFile(target);
    pReportSaveToPDF(); /* a second export of the same document, left in the report folder */
    return 0;
}

/* The second row holds the high half of a surrogate pair, the third the low half: no text can
 * hold either. */
static const char unreadable_rows_json[] =
    "[{\"name\":\"张三\",\"idno\":\"110101201012151234\",\"score\":\"9.50\"},"
    "{\"name\":\"\\ud800x\",\"idno\":\"11010120101215123X\",\"score\":8.25},"
    "{\"name\":\"\\udc00y\",\"idno\":\"110101201012151250\",\"score\":\"7.75\"}]";

static int scenario_table(int excel, const char *rows) {
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetAfterExportEnd);
    BIND(StandardTablePDF);
    BIND(StandardTableExcel);

    pReportSetAfterWorkStart(on_work_start);
    pReportSetAfterWorkEnd(on_work_end);
    pReportSetAfterExportEnd(on_export_end);
    (excel ? pStandardTableExcel : pStandardTablePDF)(rows, "name;idno;score", "姓名;身份证号;成绩",
                                                      "80;150;60", "", "成绩表", "决赛", "", 0, 0,
                                                      30);
    return 0;
}

/* The unreadable rows on every road: a one-call PDF, the same document saved for Word (into the
 * report folder, then opened), a one-call workbook, and the document that the workbook's hidden
 * window lays out when it is read, saved as a PDF. */
static int scenario_unreadable(const char *out) {
    BIND(ReportSaveToDoc);
    BIND(ReportSetPrnTitle);
    BIND(ReportSaveToPDFFile);
    char target[4096];
    scenario_table(0, unreadable_rows_json);
    pReportSaveToDoc();
    scenario_table(1, unreadable_rows_json);
    pReportSetPrnTitle("工作簿之后"); /* the one-call PDF of the same title stays where it is */
    snprintf(target, sizeof target, "%s/after_workbook.pdf", out);
    pReportSaveToPDFFile(target);
    return 0;
}

/* Rows among the table's that are no row objects (a number, a text, null): the one-call PDF and
 * workbook. */
static const char rows_not_objects_json[] =
    "[{\"name\":\"张三\",\"idno\":\"110101201012151234\",\"score\":\"9.50\"},7,\"李四\",null,"
    "{\"name\":\"王五\",\"idno\":\"11010120101215123X\",\"score\":\"8.25\"}]";

/* A one-call workbook of `count` rows, each with its number: a list longer than a sheet holds. */
static int scenario_long_table(int count) {
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetAfterExportEnd);
    BIND(StandardTableExcel);
    char *rows = malloc((size_t)count * 64 + 16);
    size_t at = 0;
    if (!rows)
        return 5;
    rows[at++] = '[';
    for (int i = 1; i <= count; ++i)
        at += (size_t)sprintf(rows + at, "%s{\"no\":\"%d\",\"name\":\"运动员%d\",\"score\":\"%d\"}",
                              i > 1 ? "," : "", i, i, i % 10);
    rows[at++] = ']';
    rows[at] = 0;

    pReportSetAfterWorkStart(on_work_start);
    pReportSetAfterWorkEnd(on_work_end);
    pReportSetAfterExportEnd(on_export_end);
    pStandardTableExcel(rows, "no;name;score", "序列;姓名;成绩", "60;80;60T", "", "长名单", "", "",
                        0, 0, 30);
    free(rows);
    return 0;
}

static int scenario_paper(void) {
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetAfterExportEnd);
    BIND(NewTextPaper);

    pReportSetAfterWorkStart(on_work_start);
    pReportSetAfterWorkEnd(on_work_end);
    pReportSetAfterExportEnd(on_export_end);
    pNewTextPaper("2024: 省队 名单", "无法生成报表");
    return 0;
}

static int scenario_common(const char *out, int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(StandardCommonTable);
    BIND(ReportSaveToPDFFile);
    char target[4096];

    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("1001", "host-user", "host-staff", "secret");
    pStandardCommonTable("select name,score from results", "name;score", "姓名;成绩", "80;60", "",
                         "查询成绩", "", "", 0, 0, 30);
    snprintf(target, sizeof target, "%s/common.pdf", out);
    pReportSaveToPDFFile(target);
    return 0;
}

static int scenario_jump(const char *out, int port) {
    BIND(ReportSetOrgServer);
    BIND(StandardJumpTable);
    BIND(StandardDetailsPaper);
    BIND(ReportSaveToPDFFile);
    char target[4096];

    pReportSetOrgServer("127.0.0.1", port);
    pStandardDetailsPaper("select name,score from details", "name;score", "姓名;成绩", "80;60",
                          " order by name", "明细", "", 1);
    pStandardJumpTable("select name,score from results", "name;score", "姓名;成绩", "80;60", "",
                       "跳转成绩", "", "", 1, "");
    snprintf(target, sizeof target, "%s/jump.pdf", out);
    pReportSaveToPDFFile(target);
    return 0;
}

/* A registration report by code, exported (PDF, or a workbook for a code above 2000) and
 * delivered to the export-end callback. */
static int scenario_registration(int coach, int code, const char *sport, int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetAfterExportEnd);
    BIND(Standard_PDF_Athlete_Total);
    BIND(Standard_PDF_Coach_Total);

    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("1001", "host-user", "S1", "secret");
    pReportSetAfterWorkStart(on_work_start);
    pReportSetAfterWorkEnd(on_work_end);
    pReportSetAfterExportEnd(on_export_end);
    if (coach)
        pStandard_PDF_Coach_Total(code, "1001", "", "", sport, "", "");
    else
        pStandard_PDF_Athlete_Total(code, "1001", "", "", sport, "");
    return 0;
}

/* The shown registration exports: a coach code and an undefined athlete code built in the shown
 * window, each saved to a file of the output folder. */
static int scenario_registration_shown(const char *out, int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(Standard_Report_Coach_Total);
    BIND(Standard_Report_Athlete_Total);
    BIND(ReportSaveToPDFFile);
    char target[4096];

    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("1001", "host-user", "S1", "secret");
    pStandard_Report_Coach_Total(311, "1001", "", "", "", "", "");
    snprintf(target, sizeof target, "%s/coach_shown.pdf", out);
    pReportSaveToPDFFile(target);
    pStandard_Report_Athlete_Total(2102, "1001", "", "", "", "");
    snprintf(target, sizeof target, "%s/athlete_shown.pdf", out);
    pReportSaveToPDFFile(target);
    return 0;
}

/* The athlete register lists: grouped by sport and exported, one unit's list exported, and the
 * shown list saved to a file of the output folder. */
static int scenario_athlete_lists(const char *out, int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetAfterExportEnd);
    BIND(Standard_AthleteList);
    BIND(Standard_AthleteList_PageBreak);
    BIND(Standard_AthleteList_Report);
    BIND(ReportSaveToPDFFile);
    char target[4096];

    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("1001", "host-user", "S1", "secret");
    pReportSetAfterWorkStart(on_work_start);
    pReportSetAfterWorkEnd(on_work_end);
    pReportSetAfterExportEnd(on_export_end);
    pStandard_AthleteList_PageBreak("1001", "", "", "", "2024", "田径队名单", 11, 2, "fcsxm");
    pStandard_AthleteList("1001", "第一中学", "", "", "2024", "", 12, 2);
    pStandard_AthleteList_Report("1001", "", "游泳", "", "2024", "游泳队名单", 0, 2, "");
    snprintf(target, sizeof target, "%s/list_shown.pdf", out);
    pReportSaveToPDFFile(target);
    return 0;
}

/* The demo organisation's athlete register list, or its page-break twin, as the athlete page of
 * a logged-in administrator of the development server asks for it. */
static int scenario_demo_list(int paged, int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportSetAfterExportEnd);
    BIND(Standard_AthleteList);
    BIND(Standard_AthleteList_PageBreak);

    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("DEV001", "10001", "S10001", "");
    pReportSetAfterExportEnd(on_export_end);
    if (paged)
        pStandard_AthleteList_PageBreak("DEV001", "", "", "", "", "", 0, 0, "");
    else
        pStandard_AthleteList("DEV001", "", "", "", "", "", 0, 0);
    return last_export[0] ? 0 : 12;
}

/* A one-call person paper: the athlete registration form or a coach's registration log. */
static int scenario_person_paper(int log, int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetAfterExportEnd);
    BIND(AthletePaper);
    BIND(CoachLog);

    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("1001", "host-user", "S1", "secret");
    pReportSetAfterWorkStart(on_work_start);
    pReportSetAfterWorkEnd(on_work_end);
    pReportSetAfterExportEnd(on_export_end);
    if (log)
        pCoachLog("1001", "C1");
    else
        pAthletePaper("1001", "A1");
    return 0;
}

/* The results bulletin of one heat, exported as PDF; one the library could not make prints
 * "failure <why>" and gives 6. */
static int scenario_bulletin(int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetAfterExportEnd);
    BIND(Standard_PDF_VRS);
    BIND(ReportLastFailure);

    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("1001", "host-user", "S1", "secret");
    pReportSetAfterWorkStart(on_work_start);
    pReportSetAfterWorkEnd(on_work_end);
    pReportSetAfterExportEnd(on_export_end);
    pStandard_PDF_VRS(502, "1001", 7, "S01", 1, 12, 3);
    const char *failure = pReportLastFailure();
    if (!*failure)
        return 0;
    printf("failure %s\n", failure);
    fflush(stdout);
    return 6;
}

/* A results bulletin, then a table report of the same window, as a host's pages make them one
 * after the other: first both as one-call PDFs (the table's delivered to the callback), then in
 * the shown window, whose table the host saves to <out>/shown_table.pdf. */
static int scenario_bulletin_then_table(const char *out, int port) {
    BIND(Standard_Report_VRS);
    BIND(StandardTablePDF);
    BIND(StandardCommonTable);
    BIND(ReportSaveToPDFFile);
    char target[4096];

    scenario_bulletin(port);
    pStandardTablePDF(rows_json, "name;score", "姓名;成绩", "80;60", "", "成绩表", "", "", 0, 0,
                      30);
    pStandard_Report_VRS(502, "1001", 7, "S01", 1, 12, 3);
    pStandardCommonTable("select name,score from results", "name;score", "姓名;成绩", "80;60", "",
                         "查询成绩", "", "", 0, 0, 30);
    snprintf(target, sizeof target, "%s/shown_table.pdf", out);
    pReportSaveToPDFFile(target);
    return 0;
}

static const char other_rows_json[] =
    "[{\"name\":\"王五\",\"score\":\"7.75\"},{\"name\":\"赵六\",\"score\":\"6.40\"}]";

/* Two one-call exports of the hidden window, a workbook of one table and a PDF of another, which
 * the host moves to <out>/second.pdf (the shown window's save is made under the same name), then
 * the window shown and its document saved to <out>/shown.pdf. */
static int scenario_excel_then_pdf(const char *out) {
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetAfterExportEnd);
    BIND(StandardTableExcel);
    BIND(StandardTablePDF);
    BIND(ReportShowForm);
    BIND(ReportSaveToPDFFile);
    char target[4096];

    pReportSetAfterWorkStart(on_work_start);
    pReportSetAfterWorkEnd(on_work_end);
    pReportSetAfterExportEnd(on_export_end);
    pStandardTableExcel(rows_json, "name;score", "姓名;成绩", "80;60", "", "预赛成绩", "", "", 0, 0,
                        30);
    pStandardTablePDF(other_rows_json, "name;score", "姓名;成绩", "80;60", "", "决赛成绩", "", "",
                      0, 0, 30);
    snprintf(target, sizeof target, "%s/second.pdf", out);
    if (rename(last_export, target) != 0)
        return 12;
    pReportShowForm();
    snprintf(target, sizeof target, "%s/shown.pdf", out);
    pReportSaveToPDFFile(target);
    return 0;
}

/* A game paper: the entry form of all groups, or the order-of-play booklet (as a paper), or the
 * report of a game code (`code` above 0: 2 the booklet, 6 the entry summary), or the paper of
 * another entry source named by its export (`paper`: GameSheet_Result, GameSheet_VRS,
 * GameList_Result, GameList_VRS), exported as PDF and delivered to the export-end callback. */
static int scenario_game(int booklet, int code, const char *paper, int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetAfterExportEnd);
    BIND(ReportCreateForm);
    BIND(GameSheet_NoGroup);
    BIND(GameList);
    BIND(Standard_PDF_Game);

    /* These papers use the window as the host set it up: server and identity are not re-applied */
    pReportCreateForm();
    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("1001", "host-user", "S1", "secret");
    pReportSetAfterWorkStart(on_work_start);
    pReportSetAfterWorkEnd(on_work_end);
    pReportSetAfterExportEnd(on_export_end);
    if (paper)
        ((void (*)(const char *, int, const char *))bind(paper))("1001", 7, "S1");
    else if (code > 0)
        pStandard_PDF_Game(code, "1001", 7, "S1", 0);
    else if (booklet)
        pGameList("1001", 7, "S1");
    else
        pGameSheet_NoGroup("1001", 7, "S1");
    return 0;
}

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s <library> <scenario> <output folder> [server port]\n", argv[0]);
        return 2;
    }
    alarm(120); /* a report window waiting on a dialog nobody answers must not hang the test */
    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    const char *scenario = argv[2];
    const char *out = argv[3];
    const int port = argc > 4 ? atoi(argv[4]) : 0;
    int result = 4;
    if (strcmp(scenario, "window") == 0)
        result = scenario_window();
    else if (strcmp(scenario, "piecewise") == 0)
        result = scenario_piecewise(out);
    else if (strcmp(scenario, "tablepdf") == 0)
        result = scenario_table(0, rows_json);
    else if (strcmp(scenario, "tableunreadable") == 0)
        result = scenario_unreadable(out);
    else if (strcmp(scenario, "tablenotobjects") == 0)
        result =
            scenario_table(0, rows_not_objects_json) + scenario_table(1, rows_not_objects_json);
    else if (strcmp(scenario, "tableexcel") == 0)
        result = scenario_table(1, rows_json);
    else if (strncmp(scenario, "tableexcelrows", 14) == 0)
        result = scenario_long_table(atoi(scenario + 14));
    else if (strcmp(scenario, "paper") == 0)
        result = scenario_paper();
    else if (strcmp(scenario, "common") == 0)
        result = scenario_common(out, port);
    else if (strcmp(scenario, "jump") == 0)
        result = scenario_jump(out, port);
    else if (strcmp(scenario, "athletetotal") == 0)
        result = scenario_registration(0, 102, "", port);
    else if (strcmp(scenario, "athletebysport") == 0)
        result = scenario_registration(0, 130, "田径", port);
    else if (strcmp(scenario, "coachtotal") == 0)
        result = scenario_registration(1, 311, "", port);
    else if (strcmp(scenario, "coachresume") == 0)
        result = scenario_registration(1, 331, "田径", port);
    else if (strcmp(scenario, "demolist") == 0 || strcmp(scenario, "demolistpaged") == 0)
        result = scenario_demo_list(strcmp(scenario, "demolistpaged") == 0, port);
    else if (strcmp(scenario, "athletelists") == 0)
        result = scenario_athlete_lists(out, port);
    else if (strcmp(scenario, "registrationshown") == 0)
        result = scenario_registration_shown(out, port);
    else if (strcmp(scenario, "coachexcel") == 0)
        result = scenario_registration(1, 2311, "", port);
    else if (strcmp(scenario, "athletepaper") == 0)
        result = scenario_person_paper(0, port);
    else if (strcmp(scenario, "coachlog") == 0)
        result = scenario_person_paper(1, port);
    else if (strcmp(scenario, "bulletin") == 0)
        result = scenario_bulletin(port);
    else if (strcmp(scenario, "bulletinthentable") == 0)
        result = scenario_bulletin_then_table(out, port);
    else if (strcmp(scenario, "excelthenpdf") == 0)
        result = scenario_excel_then_pdf(out);
    else if (strcmp(scenario, "entryform") == 0)
        result = scenario_game(0, 0, NULL, port);
    else if (strcmp(scenario, "booklet") == 0)
        result = scenario_game(1, 0, NULL, port);
    else if (strncmp(scenario, "gamecode", 8) == 0)
        result = scenario_game(0, atoi(scenario + 8), NULL, port);
    else if (strncmp(scenario, "GameSheet_", 10) == 0 || strncmp(scenario, "GameList_", 9) == 0)
        result = scenario_game(0, 0, scenario, port);
    printf("done %d\n", result);
    fflush(stdout);
    /* The library stays loaded: its application object lives until the process ends. */
    _exit(result);
}
