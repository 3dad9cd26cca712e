#pragma once
// The steps the four plan forms share while they write into the frame's document.

#include "PaperlineDocuments.h"

#include <QList>

#include <functional>

#include <optional>

class TReportTable;
class TRVE_Frame;

namespace PlanKit {

// Clears the document and looks the coach up; without one the document holds the no-coach line.
std::optional<CoachPlans::Coach> openPlan(TRVE_Frame &frame, const QString &orgId,
                                          const QString &staffId);
// The document marked changed and read-only again, on every path.
void closePlan(TRVE_Frame &frame);
// One plan: the coach lookup, then `body` writes the form and answers what follows "<kind>-<sport>-
// <name>" in the print title; the document ends read-only on every path.
void build(TRVE_Frame &frame, const QString &orgId, const QString &staffId, const QString &kind,
           const std::function<QString(const CoachPlans::Coach &)> &body);
// A plan table of the given column widths (0: a share of the rest), every cell top-aligned.
TReportTable *table(TRVE_Frame &frame, int rows, const QList<int> &widths);
// A centred paragraph in a cell.
void centred(TReportTable &t, int row, int col, const QString &text, int textStyle);
// "<lead>\t教练员:<name> " centred.
void coachLine(TRVE_Frame &frame, const QString &lead, const CoachPlans::Coach &coach);
// A blank paragraph, then the centred signature line and one further blank.
void signatureFooter(TRVE_Frame &frame, const QString &footer, int blankParaStyle);
QString blanks(int count);

} // namespace PlanKit
