#pragma once

#include "print/Paperline.h"

namespace arena::modules {

// The optional entry points of the older print library libPaperline.so that the athlete form's
// prints go through, bound by TFrmMainForm::SetReportUsed(); each stays null when the library or
// its export is missing and is never called while null. Their types are those of the library's
// own header: texts are UTF-8, a table row the UTF-8 JSON text of an array of cell texts.
struct PrintLibraryRoad {
    decltype(&::ReportSetOrgServer) SetServer = nullptr;
    decltype(&::ReportSetPosition) SetPosition = nullptr;
    decltype(&::ReportShowForm) ShowWindow = nullptr;
    decltype(&::StandardTable) QueryTable = nullptr;
    decltype(&::StandardTableWithNext) QueryTableNext = nullptr;
    decltype(&::ReportSetPrnTitle) SetDocumentName = nullptr;
    decltype(&::FinishReport) EndDocument = nullptr;
    decltype(&::Print_Medical_Paper) MedicalPaper = nullptr;
    decltype(&::SetPageOrientation) NewPaper = nullptr;
    decltype(&::InitNewPaper) SetPaperTitle = nullptr;
    decltype(&::AddTextLineToPaper) AddTextLine = nullptr;
    decltype(&::InitNewTableWithTitle) NewTable = nullptr;
    decltype(&::AddRowToTable) AddRow = nullptr;
    decltype(&::WriteTableToPaper) WriteTable = nullptr;
    decltype(&::FinishReport) FinishPaper = nullptr;
};

} // namespace arena::modules
