#include "shared/vrs/Vrs_operations.h"

#include <QtGlobal>

#include <cstring>

namespace {
using S = VrsService;

// Titles, services and key orders exactly as the results service expects them; misspelled
// titles and keys ("add_qualify_Plan_data") are the service's own and stay as written.
constexpr VrsOperation kOperations[] = {
    {"get_judge_power", S::Arrange, "ID DM GT"},
    {"get_schedule_status", S::Arrange, "ID scheduleid heatno DM GT"},
    {"get_matches_list", S::Arrange, "ID match DM GT"},
    {"get_schedules_list", S::Arrange, "ID match DM GT"},
    {"get_sport_groupnames", S::Arrange, "ID gender DM GT"},
    {"get_sport_eventnames", S::Arrange, "ID gender groupname DM GT"},
    {"get_event_entrylist", S::Arrange, "ID scheduleid eventid round eventclass DM GT"},
    {"get_plan_list_track", S::Arrange, "ID scheduleid eventid round eventclass DM GT"},
    {"create_startlist_lane", S::Arrange, "ID scheduleid eventid round eventclass DM GT"},
    {"get_event_startlist", S::Arrange, "ID scheduleid heatno eventid round eventclass DM GT"},
    {"get_event_startlist_arrange", S::Arrange,
     "ID scheduleid heatno eventid round eventclass DM GT"},
    {"get_event_checklist", S::Arrange, "ID scheduleid heatno eventid round eventclass DM GT"},
    {"get_event_resultlist", S::Arrange, "ID scheduleid heatno eventid round eventclass DM GT"},
    {"get_event_startlist_height", S::Arrange,
     "ID scheduleid heatno heightno eventid round eventclass DM GT"},
    {"get_event_startlist_distance", S::Arrange,
     "ID scheduleid heatno trialround eventid round eventclass DM GT"},
    {"get_event_resultlist_lap", S::Arrange,
     "ID scheduleid heatno lapno eventid round eventclass DM GT"},
    {"get_allround_resultlist", S::Arrange, "ID scheduleid eventid DM GT"},
    {"get_event_ranklist", S::Arrange, "ID scheduleid eventid DM GT"},
    {"create_result_height", S::Arrange, "ID scheduleid heatno height DM GT"},
    {"set_wind_heat", S::Arrange, "ID scheduleid heatno wind DM GT"},
    {"sum_result_round", S::Arrange, "ID scheduleid DM GT"},
    {"add_arrange_event", S::Arrange,
     "ID matchname eventname groupname gender round gamedate starttime eventclass venue DM GT"},
    {"delete_arrange_event", S::Arrange, "ID scheduleid DM GT"},
    {"delete_vrs_schedule", S::Info, "ID scheduleid DM GT"},
    {"add_result_heat", S::Arrange, "testmode=8 ID GT scheduleid heatno DM resultdata"},
    {"add_result_heat_laps", S::Arrange, "testmode=8 ID GT scheduleid heatno lapno DM resultdata"},
    {"add_qualify_Plan_data", S::Arrange, "testmode=8 ID GT DM resultdata"},
    {"add_result_height", S::Arrange, "testmode=8 ID scheduleid heatno height DM GT resultdata"},
    {"add_result_distance", S::Arrange,
     "testmode=8 ID scheduleid heatno trialround DM GT resultdata"},
    {"modify_startlist_lane", S::Arrange, "testmode=8 ID scheduleid DM GT resultdata"},
    {"add_check_heat", S::Arrange, "testmode=8 ID scheduleid heatno DM GT resultdata"},
    {"add_schedule_data#batch", S::ByMode,
     "testmode=@ doctype=6 docsuffix=xls ID DM sourcemode=9 resultdata GT"},
    {"publish_event_startlist", S::ArrangeProgress,
     "ID scheduleid heatno eventid round eventclass DM CB GT"},
    {"publish_event_resultlist", S::ArrangeProgress,
     "ID scheduleid heatno eventid round eventclass DM CB GT"},
    {"publish_undo_startlist", S::Arrange,
     "ID scheduleid heatno eventid round eventclass DM CB GT"},
    {"publish_undo_resultlist", S::Arrange,
     "ID scheduleid heatno eventid round eventclass DM CB GT"},
    {"publish_event_ranklist", S::ArrangeProgress, "ID scheduleid eventid eventclass DM CB GT"},
    {"publish_undo_ranklist", S::Arrange, "ID scheduleid eventid eventclass DM CB GT"},
    {"get_published_report", S::Arrange,
     "functype ID scheduleid heatno eventid round eventclass DM GT"},
    {"publish_game_report", S::ArrangeProgress,
     "functype ID scheduleid heatno eventid round eventclass DM CB GT"},
    {"publish_undo_game_report", S::Arrange,
     "functype ID scheduleid heatno eventid round eventclass DM CB GT"},
    {"prepare_result_filename", S::InfoDirect, "filename ID scheduleid"},
    {"upload_result_file", S::InfoDirectProgress, "filename? ID doctype scheduleid GT"},
    // The whole-file upload that follows a file-name preparation carries no game token.
    {"upload_result_file#prepared", S::InfoDirectProgress, "filename ID doctype scheduleid"},
    {"check_result_filename", S::Info, "workmode=1 DM ID filename GT"},
    {"add_ranklist_data#event", S::ByMode,
     "testmode=@ workmode=1 DM ID groupname gender eventname gamedate resulttime doctype=16 "
     "disableautosum=0 rankdata GT"},
    {"add_ranklist_data#schedule", S::ByMode,
     "testmode=@ workmode=1 DM ID scheduleid doctype=16 disableautosum=0 disablecallback=1 "
     "rankdata GT"},
    {"add_resultlist_data", S::ByMode,
     "testmode=@ workmode=1 DM ID scheduleid doctype=15 disableautosum=0 sourcemode=0 "
     "resultdata GT"},
    {"add_startlist_data", S::ByMode,
     "testmode=@ workmode=1 DM ID scheduleid doctype=10 disableautosum=0 sourcemode=0 "
     "resultdata GT"},
    {"add_schedule_data#workbook", S::Info,
     "testmode=9 workmode=1 DM ID GT doctype=6 disableautosum=0 sourcemode=0 resultdata"},
    {"add_schedule_data#sessions", S::Arrange,
     "testmode=8 workmode=1 DM ID doctype=6 disableautosum=0 sourcemode=0 resultdata GT"},
    {"add_recordlist_data", S::Info,
     "testmode=9 workmode=1 DM ID GT doctype=8 disableautosum=0 sourcemode=0 resultdata"},
    {"add_athleteinfo_data", S::ByMode,
     "testmode=@ workmode=1 DM ID doctype=报名表 disableautosum=0 disablecallback=1 resultdata GT"},
    {"entry_delete_data", S::ByMode,
     "testmode=0 workmode=1 DM ID doctype=报名表 disableautosum=0 disablecallback=1 resultdata GT"},
    {"athleteinfo_schoolgrade_data", S::ByMode,
     "testmode=0 workmode=1 DM ID GT doctype=报名表 disableautosum=0 disablecallback=1 resultdata"},
    {"athleteinfo_position_data", S::ByMode,
     "testmode=0 workmode=1 DM ID GT doctype=报名表 disableautosum=0 disablecallback=1 resultdata"},
    {"newawardlist", S::ParaDirect, "testmode=9 workmode=1 DM ID resultdata GT"},
    {"newcontributionlist", S::ParaDirect, "testmode=9 workmode=1 DM ID resultdata"},
    // Requests of the report library's results bulletins.
    {"get_event_schedule", S::Arrange, "ID scheduleid heatno DM GT"},
    {"get_event_ranklist#info", S::Info, "ID scheduleid eventid DM GT"},
    {"get_report_logo", S::Arrange, "ID DM GT"},
};
} // namespace

QString VrsOperation::functitle() const {
    const QString full = QString::fromUtf8(name);
    const qsizetype hash = full.indexOf(u'#');
    return hash < 0 ? full : full.left(hash);
}

QStringList VrsOperation::tokens() const {
    return QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts);
}

std::span<const VrsOperation> vrsOperations() {
    return kOperations;
}

const VrsOperation &vrsOperation(const char *name) {
    for (const VrsOperation &op : kOperations) {
        if (std::strcmp(op.name, name) == 0)
            return op;
    }
    qFatal("unknown results-service operation %s", name);
}

QString vrsServiceFunction(VrsService service, int workMode) {
    switch (service) {
    case VrsService::Info:
    case VrsService::InfoDirect:
    case VrsService::InfoDirectProgress:
        return QString::fromLatin1(VrsFunctionNames::Info);
    case VrsService::ByMode:
        return QString::fromLatin1(workMode == 0 ? VrsFunctionNames::Info
                                                 : VrsFunctionNames::Arrange);
    case VrsService::ParaDirect:
        return QString::fromLatin1(VrsFunctionNames::GamePara);
    case VrsService::Arrange:
    case VrsService::ArrangeProgress:
        break;
    }
    return QString::fromLatin1(VrsFunctionNames::Arrange);
}
