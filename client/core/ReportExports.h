/*
 * Ties the names looked up in the report library to the pointer types they are called through.
 * Each alias takes its type from the library's own header with decltype, so a changed signature
 * there reaches the callers at compile time and a removed function breaks the build here. decltype
 * does not evaluate its operand, so the aliases alone create no link dependency on the library.
 * Inside the namespace an alias hides the function of the same name, which is then reached as
 * ::ReportVersion, for example. A name can be listed without an alias, as Standard_TotalList is.
 */
#pragma once
// The exports of the report library libDocsmith.so that the data module binds, in binding
// order, and the C signatures it calls them with. Texts are zero-terminated UTF-8, rows and row
// lists the JSON text of an array; the library's own header fixes those it already exports.

#include "report/library/Docsmith.h"

#include <array>

namespace ReportExports {

// The library's file name on Windows, without a folder. Being inline constexpr, it and the name
// list below are one object each for the whole program, however many sources include this header.
// The list's size is written out, so adding a name means raising the number as well: one name too
// many does not compile, but one too few compiles and leaves a null pointer at the end, which a
// loop over the list would pass on as a name. Entries that move also change the binding order.
inline constexpr const char *WindowsName = "Docsmith.dll";

// clang-format off
inline constexpr std::array<const char *, 65> Names = {
    "ReportCreateForm", "ReportShowForm", "ReportCloseForm", "ReportSetAfterWorkStart",
    "ReportSetAfterWorkEnd", "ReportSetAfterExportEnd", "ReportVersion", "ReportSetPosition",
    "ReportSetOrgServer", "ReportSetUserID", "ReportSaveToExcel", "ReportSaveToExcelDir",
    "ReportSaveToDoc", "ReportSaveToPDF", "StandardTablePDF", "StandardTableExcel",
    "StandardCommonTable", "StandardJumpTable", "StandardDetailsPaper", "NewTextPaper",
    "AthletePaper", "AthletePaper_School", "AthletePaper_School_Approve",
    "CoachPaper", "CoachPaper_Enroll", "AthleteLog", "CoachLog", "JudgeLog", "UserLog",
    "GameList", "GameList_Result", "GameList_VRS", "GameSheet", "GameSheet_Result",
    "GameSheet_VRS", "GameSheet_NoGroup", "GameSheet_Staff", "GameSheet_Delegation",
    "Standard_AthleteList", "Standard_AthleteList_PageBreak", "Standard_TotalList",
    "Standard_AthleteList_Report", "Standard_Report_Game", "Standard_Report_Athlete_Total",
    "Standard_Report_Coach_Total", "Standard_Report_Athlete_Coach", "Standard_Report_VRS",
    "Standard_Report_Log_Total", "Standard_PDF_Game", "Standard_PDF_Athlete_Total",
    "Standard_PDF_Coach_Total", "Standard_PDF_Athlete_Coach", "Standard_PDF_VRS",
    "Standard_PDF_Log_Total", "AddPageBreak", "FinishReport", "InitNewPaper",
    "WriteTableToPaper", "AddTextLineToPaper", "AddRowToTable", "WriteTxtToTableRow",
    "InitNewTableWithTitle", "InitNewEmptyTable", "ReportSetPrnTitle", "ReportLastFailure"};
// clang-format on

using Text = const char *;

// Exports of the library's header.
using ReportCreateForm = decltype(&::ReportCreateForm);
using ReportShowForm = decltype(&::ReportShowForm);
using ReportCloseForm = decltype(&::ReportCloseForm);
using ReportSetAfterWorkStart = decltype(&::ReportSetAfterWorkStart);
using ReportSetAfterWorkEnd = decltype(&::ReportSetAfterWorkEnd);
using ReportSetAfterExportEnd = decltype(&::ReportSetAfterExportEnd);
using ReportVersion = decltype(&::ReportVersion);
using ReportLastFailure = decltype(&::ReportLastFailure);
using ReportSetPosition = decltype(&::ReportSetPosition);
using ReportSetOrgServer = decltype(&::ReportSetOrgServer);
using ReportSetUserID = decltype(&::ReportSetUserID);
using ReportSetPrnTitle = decltype(&::ReportSetPrnTitle);
using ReportSaveToExcel = decltype(&::ReportSaveToExcel);
using StandardTablePDF = decltype(&::StandardTablePDF);
using StandardTableExcel = decltype(&::StandardTableExcel);
using StandardCommonTable = decltype(&::StandardCommonTable);
using StandardJumpTable = decltype(&::StandardJumpTable);
using StandardDetailsPaper = decltype(&::StandardDetailsPaper);
using NewTextPaper = decltype(&::NewTextPaper);
using InitNewPaper = decltype(&::InitNewPaper);
using AddPageBreak = decltype(&::AddPageBreak);
using FinishReport = decltype(&::FinishReport);
using AddTextLineToPaper = decltype(&::AddTextLineToPaper);
using InitNewTableWithTitle = decltype(&::InitNewTableWithTitle);
using AddRowToTable = decltype(&::AddRowToTable);
using WriteTableToPaper = decltype(&::WriteTableToPaper);
using Standard_Report_Athlete_Total = decltype(&::Standard_Report_Athlete_Total);
using Standard_PDF_Athlete_Total = decltype(&::Standard_PDF_Athlete_Total);
using Standard_Report_Coach_Total = decltype(&::Standard_Report_Coach_Total);
using Standard_PDF_Coach_Total = decltype(&::Standard_PDF_Coach_Total);
using Standard_AthleteList = decltype(&::Standard_AthleteList);
using Standard_AthleteList_PageBreak = decltype(&::Standard_AthleteList_PageBreak);
using Standard_AthleteList_Report = decltype(&::Standard_AthleteList_Report);
using Standard_Report_VRS = decltype(&::Standard_Report_VRS);
using Standard_Report_Game = decltype(&::Standard_Report_Game);
using Standard_PDF_Game = decltype(&::Standard_PDF_Game);
using GameSheet_Staff = decltype(&::GameSheet_Staff);
using GameSheet_Delegation = decltype(&::GameSheet_Delegation);
using Standard_PDF_VRS = decltype(&::Standard_PDF_VRS);
using GameList = decltype(&::GameList);
using GameList_Result = decltype(&::GameList_Result);
using GameList_VRS = decltype(&::GameList_VRS);
using GameSheet = decltype(&::GameSheet);
using GameSheet_Result = decltype(&::GameSheet_Result);
using GameSheet_VRS = decltype(&::GameSheet_VRS);
using GameSheet_NoGroup = decltype(&::GameSheet_NoGroup);

using Standard_Report_Athlete_Coach = decltype(&::Standard_Report_Athlete_Coach);
using Standard_PDF_Athlete_Coach = decltype(&::Standard_PDF_Athlete_Coach);
using Standard_Report_Log_Total = decltype(&::Standard_Report_Log_Total);
using Standard_PDF_Log_Total = decltype(&::Standard_PDF_Log_Total);
using AthletePaper = decltype(&::AthletePaper);
using AthletePaper_School = decltype(&::AthletePaper_School);
using AthletePaper_School_Approve = decltype(&::AthletePaper_School_Approve);
using CoachPaper = decltype(&::CoachPaper);
using CoachPaper_Enroll = decltype(&::CoachPaper_Enroll);
using AthleteLog = decltype(&::AthleteLog);
using CoachLog = decltype(&::CoachLog);
using JudgeLog = decltype(&::JudgeLog);
using UserLog = decltype(&::UserLog);

} // namespace ReportExports
