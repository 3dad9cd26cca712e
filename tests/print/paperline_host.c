/* A host program written in plain C: loads libPaperline.so (and, for "both", libDocsmith.so
 * beside it) by path, binds the exports by name and drives one scenario. It prints what it sees,
 * one item per line ("version <text>", "show", "hide", "close", "export:<file>"), and exits 0
 * when the scenario ran to its end.
 *
 * usage: paperline_host <library folder> <scenario> <output folder> [server port]
 *        paperline_host <library folder> call <output folder> <server port> <org> <user> <staff>
 *                       <registration year> <export> <its arguments...> */
#include "Paperline.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void *library;

static void *bind_in(void *from, const char *name) {
    void *symbol = dlsym(from, name);
    if (!symbol) {
        fprintf(stderr, "missing export %s\n", name);
        exit(3);
    }
    return symbol;
}

#define BIND(name) __typeof__(name) *const p##name = (__typeof__(name) *)bind_in(library, #name)

static void say(const char *what) {
    printf("%s\n", what);
    fflush(stdout);
}
static void on_show(void) {
    say("show");
}
static void on_hide(void) {
    say("hide");
}
static void on_close(void) {
    say("close");
}
static void on_export(const char *name) {
    printf("export:%s\n", name ? name : "<null>");
    fflush(stdout);
}

static void *open_library(const char *folder, const char *file) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", folder, file);
    void *handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        fprintf(stderr, "%s\n", dlerror());
        exit(2);
    }
    return handle;
}

/* Every one of the 66 exports, in the order a host would call them. Calls that would wait for a
 * user (save dialogs, message boxes) come while there is no window, where they do nothing, or are
 * answered as a user who cancels, as the library's dialogs are on a host without a screen. */
static int scenario_all(const char *out, int port) {
    BIND(ReportGetDLLVersion);
    BIND(ReportSetAfterFormShow);
    BIND(ReportSetAfterFormHide);
    BIND(ReportSetAfterFormClose);
    BIND(ReportSetAfterWorkStart);
    BIND(ReportSetAfterWorkEnd);
    BIND(ReportSetPosition);
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportCreateForm);
    BIND(ReportShowForm);
    BIND(ReportCloseForm);
    BIND(ReportQuitForm);
    BIND(ReportSetTitle);
    BIND(ReportShowString);
    BIND(ReportSetPrnTitle);
    BIND(ReportSetEnrollYear);
    BIND(ReportMoveToTop);
    BIND(SetPageOrientation);
    BIND(SetDetailsPageOrientation);
    BIND(SetShowKeyCells);
    BIND(SetNotShowKeyCells);
    BIND(StandardTable);
    BIND(StandardTableWithNext);
    BIND(StandardJumpTable);
    BIND(InitDetailsPaper);
    BIND(InitNewEmptyTable);
    BIND(InitNewTableWithTitle);
    BIND(WriteTxtToTableRow);
    BIND(AddRowToTable);
    BIND(WriteTableToPaper);
    BIND(InitNewPaper);
    BIND(AddTextLineToPaper);
    BIND(AddPageBreak);
    BIND(FinishReport);
    BIND(NewTextPaper);
    BIND(ReportSaveToExcel);
    BIND(ReportSaveToExcelDir);
    BIND(ReportSaveToDoc);
    BIND(ReportSaveToPDF);
    BIND(Print_Standard_AthleteList);
    BIND(Print_Standard_AthleteList_PageBreak);
    BIND(Print_Standard_TotalList);
    BIND(PrnAthletePaper);
    BIND(PrnAthletePaper_WithNext);
    BIND(PrnAthletePaper_School);
    BIND(PrnAthletePaper_School_WithNext);
    BIND(PrnAthletePaper_School_Approve);
    BIND(PrnAthletePaper_School_Approve_WithNext);
    BIND(PrnCoachPaper);
    BIND(PrnCoachPaper_Enroll);
    BIND(Create_Game_Report);
    BIND(New_Game_Report);
    BIND(PrintGameList);
    BIND(PrintGameList_Result);
    BIND(PrintGameList_VRS);
    BIND(Print_GameSheet);
    BIND(Print_GameSheet_Result);
    BIND(Print_GameSheet_VRS);
    BIND(Print_GameSheet_NoGroup);
    BIND(Print_Game_EntryTotal);
    BIND(Print_Game_Judge_EntryTotal);
    BIND(Print_Game_Staff_EntryTotal);
    BIND(CreateCoachPlan);
    BIND(Print_Medical_Paper);
    BIND(Print_Gun_Paper);
    (void)out;

    printf("version %s\n", pReportGetDLLVersion());
    /* no window yet: nothing happens, nothing is remembered for a later window */
    pReportSaveToExcel();
    pReportSaveToDoc();
    pReportSaveToPDF();
    pReportSaveToExcelDir(out);
    pReportSetTitle("not kept");
    pReportShowString(NULL);
    pReportSetPrnTitle("not kept");
    pReportSetEnrollYear("2024");
    pAddRowToTable("[\"before any window\"]", 0);
    pReportCloseForm();
    pReportQuitForm();
    pCreateCoachPlan("1001", "S1", "", 2);

    pReportSetAfterFormShow(on_show);
    pReportSetAfterFormHide(on_hide);
    pReportSetAfterFormClose(on_close);
    pReportSetAfterWorkStart(7);
    pReportSetAfterWorkEnd(8);
    pReportSetPosition(10, 20, 640, 480);
    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("", "host-user", "host-staff");
    pReportCreateForm();
    pReportShowForm();
    pReportSetPrnTitle("打印: 标题");
    pReportSetTitle("表格标题");
    pReportShowString("表格标题");
    pReportSetEnrollYear("2024");
    pSetPageOrientation(1);
    pSetDetailsPageOrientation(0);
    pSetNotShowKeyCells();
    pSetShowKeyCells();

    pInitNewPaper("分段成绩单");
    pAddTextLineToPaper("第一届全市运动会", 2, 1);
    pInitNewTableWithTitle("姓名;成绩", "80;60", 3, 1, 0);
    pAddRowToTable("[\"王五\",\"10.5\"]", 0);
    pAddRowToTable("not json", 0); /* named below the table, nothing written in it */
    pWriteTableToPaper(1);
    pAddPageBreak();
    pInitNewEmptyTable("80;60", 2, 2, 0, 1, 0);
    pWriteTxtToTableRow("[\"赵六\",\"11.25\"]", 0, 256); /* 256: only the lowest byte counts */
    pWriteTableToPaper(0);
    pFinishReport();
    pReportMoveToTop();
    pNewTextPaper("通知", "明日八点检录");
    pStandardTable("select name,score from results", "name;score", "姓名;成绩", "80;60", "",
                   "查询成绩", "", "", 0, 0, 30);
    pStandardTableWithNext("select name,score from results", "name;score", "姓名;成绩", "80;60", "",
                           "续表", "", "", 1, 0, 30);
    pInitDetailsPaper("name;score", "姓名;成绩", "80;60", "select name,score from details",
                      " order by name", "明细", "");
    pStandardJumpTable("select name,score from results", "name;score", "姓名;成绩", "80;60", "",
                       "跳转成绩", "", "", 0, 0, 30, 33, "");

    /* the one-call papers, here against rows that are not theirs */
    pPrint_Standard_AthleteList("1001", "", "", "", "2024", "名册", 0, 0);
    pPrint_Standard_AthleteList_PageBreak("1001", "", "", "", "2024", "名册", 0, 0, "fcsxm");
    pPrint_Standard_TotalList("1001", "", "", "", "", "", 0, 0, 0);
    pPrnAthletePaper("1001", "A1", 1);
    pPrnAthletePaper_WithNext("1001", "A1", 1, 1, 0);
    pPrnAthletePaper_School("1001", "A1", 0);
    pPrnAthletePaper_School_WithNext("1001", "A1", 0, 1, 0);
    pPrnAthletePaper_School_Approve("1001", "A1", 0);
    pPrnAthletePaper_School_Approve_WithNext("1001", "A1", 0, 1, 0);
    pPrnCoachPaper("1001", "S1", 1);
    pPrnCoachPaper_Enroll("1001", "S1", 1);
    pCreate_Game_Report("1001", "G1", "01", 2, 0, 5, 1);
    pNew_Game_Report("", "", "", "成绩公告", 5, 1); /* no game: the header says so in the page */
    pPrintGameList("1001", 7, "01");
    pPrintGameList_Result("1001", 7, "01");
    pPrintGameList_VRS("1001", 7, "01");
    pPrint_GameSheet("1001", 7, "01");
    pPrint_GameSheet_Result("1001", 7, "01");
    pPrint_GameSheet_VRS("1001", 7, "01");
    pPrint_GameSheet_NoGroup("1001", 7, "01");
    pPrint_Game_EntryTotal("1001", 7, 256, 0);
    pPrint_Game_Judge_EntryTotal("1001", 7, 0, 1);
    pPrint_Game_Staff_EntryTotal("1001", 7, 0, 1);
    pCreateCoachPlan("1001", "S1", "2024-05-01", 1); /* its Word save is cancelled offscreen */
    pCreateCoachPlan("1001", "S1", "2024-05-01", 99);
    pPrint_Medical_Paper("1001", "A1", "2024-05-01", 1);
    pPrint_Gun_Paper("1001", "射击队", "2024");

    pReportCloseForm(); /* hide: "hide" */
    pReportCloseForm(); /* already hidden: nothing */
    pReportShowForm();  /* the same window again: "show" */
    pReportQuitForm();  /* "close", after the library forgot the window */
    pReportQuitForm();  /* no window: nothing */
    pReportShowForm();  /* a new window from the stored settings: "show" */
    pReportQuitForm();
    printf("version %s\n", pReportGetDLLVersion());
    return 0;
}

/* Both libraries in one process: a one-call PDF of libDocsmith.so delivered to the callback,
 * and a query table of libPaperline.so filled from the server in the print library's form. (The
 * print library's saves ask for their file in a dialog, which a plain host cannot answer.) */
static int scenario_both(const char *folder, int port) {
    void *docsmith = open_library(folder, "libDocsmith.so");
    typedef void (*ExportEnd)(const char *);
    void (*dSetExportEnd)(ExportEnd) =
        (void (*)(ExportEnd))bind_in(docsmith, "ReportSetAfterExportEnd");
    void (*dNewTextPaper)(const char *, const char *) =
        (void (*)(const char *, const char *))bind_in(docsmith, "NewTextPaper");
    const char *(*dVersion)(void) = (const char *(*)(void))bind_in(docsmith, "ReportVersion");
    BIND(ReportGetDLLVersion);
    BIND(ReportCreateForm);
    BIND(ReportSetOrgServer);
    BIND(StandardTable);
    BIND(ReportQuitForm);

    printf("version %s\n", dVersion());
    printf("version %s\n", pReportGetDLLVersion());
    dSetExportEnd(on_export);
    dNewTextPaper("报表库通知", "报表库的文字");
    pReportSetOrgServer("127.0.0.1", port);
    pReportCreateForm();
    pStandardTable("select name,score from both_libraries", "name;score", "姓名;成绩", "80;60", "",
                   "打印库成绩单", "", "", 0, 0, 30);
    pReportQuitForm();
    return 0;
}

/* The documents only the print library makes, each saved as PDF into its report folder: a medical
 * card, a gun plan, a weekly plan (whose Word save nobody answers offscreen) and a staff paper. */
static int scenario_documents(int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportCreateForm);
    BIND(ReportSaveToPDF);
    BIND(ReportQuitForm);
    BIND(Print_Medical_Paper);
    BIND(Print_Gun_Paper);
    BIND(CreateCoachPlan);
    BIND(PrnCoachPaper);

    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("", "host-user", "host-staff");
    pReportCreateForm();
    pPrint_Medical_Paper("1001", "A1", "2024-05-01", 1);
    pReportSaveToPDF();
    pPrint_Gun_Paper("1001", "射击队", "2024");
    pReportSaveToPDF();
    pCreateCoachPlan("1001", "S1", "2024-05-06", 2);
    pReportSaveToPDF();
    pPrnCoachPaper("1001", "S1", 0);
    pReportSaveToPDF();
    pReportQuitForm();
    return 0;
}

/* The game reports of the print library, each saved as PDF into the report folder: a results
 * bulletin, the combined entry form of a whole sport and the entry summary of a game. */
/* The window of game 7's organisation with the results bulletin of heat 2, saved as PDF. */
static void save_bulletin(int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportCreateForm);
    BIND(Create_Game_Report);
    BIND(ReportSaveToPDF);

    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("DEVB", "host-user", "S1");
    pReportCreateForm();
    pCreate_Game_Report("DEVB", "7", "S1", 2, 0, 12, 2);
    pReportSaveToPDF();
}

static int scenario_game(int port) {
    BIND(Print_GameSheet_NoGroup);
    BIND(Print_Game_EntryTotal);
    BIND(ReportSaveToPDF);
    BIND(ReportQuitForm);

    save_bulletin(port);
    pPrint_GameSheet_NoGroup("DEVB", 7, "S1");
    pReportSaveToPDF();
    pPrint_Game_EntryTotal("DEVB", 7, 0, 0);
    pReportSaveToPDF();
    pReportQuitForm();
    return 0;
}

/* A results bulletin, then a query table of the same window, each saved as PDF into the report
 * folder, as the host's pages print them one after the other. */
static int scenario_bulletin_then_table(int port) {
    BIND(StandardTable);
    BIND(ReportSaveToPDF);
    BIND(ReportQuitForm);

    save_bulletin(port);
    pStandardTable("select name,score from results", "name;score", "姓名;成绩", "80;60", "",
                   "打印库成绩单", "", "", 0, 0, 30);
    pReportSaveToPDF();
    pReportQuitForm();
    return 0;
}

/* The order-of-play booklet of sport "01" of game 7, built from the server at the port under
 * staff "S1" and saved as PDF into the report folder; then the booklets of the VRS and IRS
 * results. */
static int scenario_booklet(int port) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportCreateForm);
    BIND(PrintGameList);
    BIND(PrintGameList_Result);
    BIND(PrintGameList_VRS);
    BIND(ReportSaveToPDF);
    BIND(ReportQuitForm);

    pPrintGameList("1001", 7, "01"); /* no window yet: nothing */
    pPrintGameList_VRS("1001", 7, "01");
    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID("1001", "host-user", "S1");
    pReportCreateForm();
    pPrintGameList("1001", 7, "01");
    pReportSaveToPDF();
    pPrintGameList_VRS("1001", 7, "01");
    pPrintGameList_Result("1001", 7, "01");
    pReportQuitForm();
    return 0;
}

/* The exports that read the server, by the kinds of their arguments: "s" a text, "i" a number. */
typedef struct {
    const char *name;
    const char *shape;
} ServerExport;

static const ServerExport server_exports[] = {
    {"Print_Standard_AthleteList", "ssssssii"},
    {"Print_Standard_AthleteList_PageBreak", "ssssssiis"},
    {"Print_Standard_TotalList", "ssssssiii"},
    {"PrnAthletePaper", "ssi"},
    {"PrnAthletePaper_WithNext", "ssiii"},
    {"PrnAthletePaper_School", "ssi"},
    {"PrnAthletePaper_School_WithNext", "ssiii"},
    {"PrnAthletePaper_School_Approve", "ssi"},
    {"PrnAthletePaper_School_Approve_WithNext", "ssiii"},
    {"PrnCoachPaper", "ssi"},
    {"PrnCoachPaper_Enroll", "ssi"},
    {"Create_Game_Report", "sssiiii"},
    {"New_Game_Report", "ssssii"},
    {"PrintGameList", "sis"},
    {"PrintGameList_Result", "sis"},
    {"PrintGameList_VRS", "sis"},
    {"Print_GameSheet", "sis"},
    {"Print_GameSheet_Result", "sis"},
    {"Print_GameSheet_VRS", "sis"},
    {"Print_GameSheet_NoGroup", "sis"},
    {"Print_Game_EntryTotal", "siii"},
    {"Print_Game_Judge_EntryTotal", "siii"},
    {"Print_Game_Staff_EntryTotal", "siii"},
    {"CreateCoachPlan", "sssi"},
    {"Print_Medical_Paper", "sssi"},
    {"Print_Gun_Paper", "sss"},
};

typedef const char *S;
#define A(n) (args[n])
#define N(n) atoi(args[n])

/* Calls export `name` with the texts of `args`, read by its shape; 0 when it was called. */
static int call_export(const char *name, int count, char **args) {
    const char *shape = NULL;
    for (size_t i = 0; i < sizeof server_exports / sizeof *server_exports; ++i)
        if (strcmp(server_exports[i].name, name) == 0)
            shape = server_exports[i].shape;
    if (!shape || (int)strlen(shape) != count) {
        fprintf(stderr, "%s: unknown export or not %d arguments\n", name, count);
        return 5;
    }
    void *f = bind_in(library, name);
    if (strcmp(shape, "ssssssii") == 0)
        ((void (*)(S, S, S, S, S, S, int, int))f)(A(0), A(1), A(2), A(3), A(4), A(5), N(6), N(7));
    else if (strcmp(shape, "ssssssiis") == 0)
        ((void (*)(S, S, S, S, S, S, int, int, S))f)(A(0), A(1), A(2), A(3), A(4), A(5), N(6), N(7),
                                                     A(8));
    else if (strcmp(shape, "ssssssiii") == 0)
        ((void (*)(S, S, S, S, S, S, int, int, int))f)(A(0), A(1), A(2), A(3), A(4), A(5), N(6),
                                                       N(7), N(8));
    else if (strcmp(shape, "ssi") == 0)
        ((void (*)(S, S, int))f)(A(0), A(1), N(2));
    else if (strcmp(shape, "ssiii") == 0)
        ((void (*)(S, S, int, int, int))f)(A(0), A(1), N(2), N(3), N(4));
    else if (strcmp(shape, "sssiiii") == 0)
        ((void (*)(S, S, S, int, int, int, int))f)(A(0), A(1), A(2), N(3), N(4), N(5), N(6));
    else if (strcmp(shape, "ssssii") == 0)
        ((void (*)(S, S, S, S, int, int))f)(A(0), A(1), A(2), A(3), N(4), N(5));
    else if (strcmp(shape, "sis") == 0)
        ((void (*)(S, int, S))f)(A(0), N(1), A(2));
    else if (strcmp(shape, "siii") == 0)
        ((void (*)(S, int, int, int))f)(A(0), N(1), N(2), N(3));
    else if (strcmp(shape, "sssi") == 0)
        ((void (*)(S, S, S, int))f)(A(0), A(1), A(2), N(3));
    else if (strcmp(shape, "sss") == 0)
        ((void (*)(S, S, S))f)(A(0), A(1), A(2));
    return 0;
}

/* One export that reads the server, called as a host program calls it for a logged-in user: the
 * organisation server, the user's identity, a window, the registration year, the export with
 * the given arguments, and a PDF save into the report folder. A results bulletin that came out
 * as a failure paper prints "failure <why>" and gives 6.
 * arguments: <org id> <user id> <staff id> <registration year> <export> <its arguments...> */
static int scenario_call(int port, int count, char **args) {
    BIND(ReportSetOrgServer);
    BIND(ReportSetUserID);
    BIND(ReportCreateForm);
    BIND(ReportSetEnrollYear);
    BIND(ReportSaveToPDF);
    BIND(ReportQuitForm);
    if (count < 5) {
        fprintf(stderr, "call: <org> <user> <staff> <year> <export> <arguments...>\n");
        return 5;
    }
    pReportSetOrgServer("127.0.0.1", port);
    pReportSetUserID(args[0], args[1], args[2]);
    pReportCreateForm();
    pReportSetEnrollYear(args[3]);
    int called = call_export(args[4], count - 5, args + 5);
    if (called == 0)
        pReportSaveToPDF();
    if (called == 0 && strcmp(args[4], "Create_Game_Report") == 0) {
        BIND(ReportGetLastFailure);
        const char *failure = pReportGetLastFailure();
        if (*failure) {
            printf("failure %s\n", failure);
            fflush(stdout);
            called = 6;
        }
    }
    pReportQuitForm();
    return called;
}

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s <library folder> <scenario> <output folder> [port]\n", argv[0]);
        return 2;
    }
    alarm(120); /* a window waiting on a dialog nobody answers must not hang the test */
    const char *scenario = argv[2];
    const char *out = argv[3];
    const int port = argc > 4 ? atoi(argv[4]) : 0;
    int result = 4;
    if (strcmp(scenario, "both") == 0) {
        library = open_library(argv[1], "libPaperline.so");
        result = scenario_both(argv[1], port);
    } else if (strcmp(scenario, "documents") == 0) {
        library = open_library(argv[1], "libPaperline.so");
        result = scenario_documents(port);
    } else if (strcmp(scenario, "booklet") == 0) {
        library = open_library(argv[1], "libPaperline.so");
        result = scenario_booklet(port);
    } else if (strcmp(scenario, "bulletinthentable") == 0) {
        library = open_library(argv[1], "libPaperline.so");
        result = scenario_bulletin_then_table(port);
    } else if (strcmp(scenario, "game") == 0) {
        library = open_library(argv[1], "libPaperline.so");
        result = scenario_game(port);
    } else if (strcmp(scenario, "call") == 0 && argc > 5) {
        library = open_library(argv[1], "libPaperline.so");
        result = scenario_call(port, argc - 5, argv + 5);
    } else if (strcmp(scenario, "all") == 0) {
        library = open_library(argv[1], "libPaperline.so");
        result = scenario_all(out, port);
    }
    printf("done %d\n", result);
    fflush(stdout);
    /* The libraries stay loaded: their application object lives until the process ends. */
    _exit(result);
}
