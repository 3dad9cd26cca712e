// The one-call papers of libPaperline.so: the registration lists and totals, the athlete and
// staff papers, the medical card and the gun plan. Each hands its arguments to the window's
// builder in the same order, with the fixed ones its name stands for; without a window it does
// nothing.
#include "Paperline.h"

#include "PaperlineExportKit.h"
#include "Report_form_vcl.h"

using namespace PaperlineExports;

extern "C" {

// The texts are converted inside the callback, so a failure there is caught and logged by run like
// one in the builder. athleteType and columnSet are passed on as whole numbers, not cut to a byte
// as the flags of the other papers are.
void Print_Standard_AthleteList(const char *orgId, const char *unit, const char *sport,
                                const char *addon, const char *enrollYear, const char *title,
                                int athleteType, int columnSet) {
    onWindow("Print_Standard_AthleteList", [&](TReportForm &w) {
        w.StandardAthleteList(text(orgId), text(unit), text(sport), text(addon), text(enrollYear),
                              text(title), athleteType, columnSet);
    });
}

// Takes the arguments of the plain list in the same order, with groupField added at the end; the
// two signatures should change together.
void Print_Standard_AthleteList_PageBreak(const char *orgId, const char *unit, const char *sport,
                                          const char *addon, const char *enrollYear,
                                          const char *title, int athleteType, int columnSet,
                                          const char *groupField) {
    onWindow("Print_Standard_AthleteList_PageBreak", [&](TReportForm &w) {
        w.StandardAthleteListPaged(text(orgId), text(unit), text(sport), text(addon),
                                   text(enrollYear), text(title), athleteType, columnSet,
                                   text(groupField));
    });
}

// Only the position ties these arguments to the builder's: six texts, then three numbers. Swapping
// two of a kind would still compile.
void Print_Standard_TotalList(const char *text1, const char *text2, const char *text3,
                              const char *text4, const char *text5, const char *text6, int value1,
                              int value2, int value3) {
    onWindow("Print_Standard_TotalList", [&](TReportForm &w) {
        w.StandardTotalList(text(text1), text(text2), text(text3), text(text4), text(text5),
                            text(text6), value1, value2, value3);
    });
}

// photo counts by its lowest byte: 1 and -1 are on, while 256 is off because its low byte is 0.
void PrnAthletePaper(const char *orgId, const char *athleteId, int photo) {
    onWindow("PrnAthletePaper",
             [&](TReportForm &w) { w.AthletePaper(text(orgId), text(athleteId), flagOn(photo)); });
}

// This calls the form builder directly, with append and moveToTop as two further flags; each is
// reduced to its lowest byte on its own.
void PrnAthletePaper_WithNext(const char *orgId, const char *athleteId, int photo, int append,
                              int moveToTop) {
    onWindow("PrnAthletePaper_WithNext", [&](TReportForm &w) {
        w.BuildAthleteRegistrationForm(text(orgId), text(athleteId), flagOn(photo), flagOn(append),
                                       flagOn(moveToTop));
    });
}

// The third argument is passed as a plain flag, by the same lowest-byte rule as photo in the other
// papers.
void PrnAthletePaper_School(const char *orgId, const char *athleteId, int flag) {
    onWindow("PrnAthletePaper_School", [&](TReportForm &w) {
        w.AthletePaperSchool(text(orgId), text(athleteId), flagOn(flag));
    });
}

void PrnAthletePaper_School_WithNext(const char *orgId, const char *athleteId, int flag, int append,
                                     int moveToTop) {
    onWindow("PrnAthletePaper_School_WithNext", [&](TReportForm &w) {
        w.BuildAthleteDataSheet(text(orgId), text(athleteId), flagOn(flag), flagOn(append),
                                flagOn(moveToTop));
    });
}

void PrnAthletePaper_School_Approve(const char *orgId, const char *athleteId, int flag) {
    onWindow("PrnAthletePaper_School_Approve", [&](TReportForm &w) {
        w.AthletePaperSchoolApprove(text(orgId), text(athleteId), flagOn(flag));
    });
}

// Like the other variants ending in _WithNext, it takes its two extra flags after those of the
// short form, append before moveToTop. Both are ints here, so a swap would go unnoticed.
void PrnAthletePaper_School_Approve_WithNext(const char *orgId, const char *athleteId, int flag,
                                             int append, int moveToTop) {
    onWindow("PrnAthletePaper_School_Approve_WithNext", [&](TReportForm &w) {
        w.BuildTeamChangeApplication(text(orgId), text(athleteId), flagOn(flag), flagOn(append),
                                     flagOn(moveToTop));
    });
}

void PrnCoachPaper(const char *orgId, const char *staffId, int photo) {
    onWindow("PrnCoachPaper",
             [&](TReportForm &w) { w.CoachPaper(text(orgId), text(staffId), flagOn(photo)); });
}

// Has the same signature as PrnCoachPaper but goes to a different builder, so a change to one
// paper does not reach the other.
void PrnCoachPaper_Enroll(const char *orgId, const char *staffId, int photo) {
    onWindow("PrnCoachPaper_Enroll", [&](TReportForm &w) {
        w.CoachPaperEnroll(text(orgId), text(staffId), flagOn(photo));
    });
}

// The date is handed on as text and is not parsed here. It should hold no "/":
// MedicalCard::sectionPath gives no path for such a value, since the slash would add a part.
void Print_Medical_Paper(const char *orgId, const char *athleteId, const char *trainingDate,
                         int newDocument) {
    onWindow("Print_Medical_Paper", [&](TReportForm &w) {
        w.BuildMedicalRecordCard(text(orgId), text(athleteId), text(trainingDate),
                                 flagOn(newDocument));
    });
}

// The unit is found by its name, not by an id, and the name must match the stored one. The year is
// compared as text with EnrollYear and also opens the title of the plan.
void Print_Gun_Paper(const char *orgId, const char *unitName, const char *year) {
    onWindow("Print_Gun_Paper",
             [&](TReportForm &w) { w.BuildGunOrderPlan(text(orgId), text(unitName), text(year)); });
}

} // extern "C"
