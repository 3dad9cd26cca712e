/*
 * Runs the small queries and checks that report generators build on. A year look-up goes from
 * readYearArgument, which sorts the raw text into a named year or an offset, to resolveYear, which
 * asks the server and answers with a year or a failure text. Numbers that matter pass through
 * strictInt, whose exception stops the work instead of letting a wrong figure through. pumpEvents
 * and GeneratorRun share the pumping flag: it is set while host events run, and a run built in
 * that time is refused.
 */
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QApplication>
#include <QJsonArray>

namespace ReportGen {

ConversionError::ConversionError(const QString &what) : std::runtime_error(what.toStdString()) {}

// Empty text, a fraction and a value outside the int range fail as well, since toInt reports them
// all through ok. The message quotes at most 40 characters, so a long server answer cannot flood
// it.
int strictInt(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a whole number").arg(text.left(40)));
    return value;
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

namespace {
// Host events run inside long generators; a report asked for meanwhile must not start.
bool pumping = false;
} // namespace

// The flag is read once, here, so refused() keeps its answer for the object's life. A refused run
// still shows the wait cursor until it is destroyed, because m_wait is built first.
GeneratorRun::GeneratorRun() : m_refused(pumping) {}

GeneratorRun::~GeneratorRun() = default;

void pumpEvents(const TRVE_Frame &frame) {
    // A nested call must return here: on its way out it would clear the flag while the outer call
    // is still handling events.
    if (!frame.PumpMessages() || pumping)
        return;
    pumping = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    pumping = false;
}

YearArgument readYearArgument(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return {};
    // The year is written afresh from the number, so "02024" becomes "2024". "-3" gives an empty
    // year with offset -3, while "0", "1999" and "-21" end up as the current year.
    if (value >= 2000)
        return {QString::number(value), 0};
    if (value >= -20 && value <= -1)
        return {QString(), value};
    return {};
}

namespace {

QString yearTableName(YearTable table) {
    switch (table) {
    case YearTable::Athlete:
        return QStringLiteral("Info_EnrollPara");
    case YearTable::Coach:
        return QStringLiteral("Info_EnrollPara_Coach");
    case YearTable::Judge:
        return QStringLiteral("Info_EnrollPara_Judge");
    }
    return {};
}

const QString kYearFields = QStringLiteral("OrgID;EnrollYear");

} // namespace

YearResult currentYear(TRVE_Frame &frame, YearTable table, const QString &orgId) {
    // Both values go into one arg call, which fills the markers in a single pass, so a "%1" inside
    // the organisation id stays as it is.
    const QJsonArray *rows =
        frame.OpenSql(kYearFields, QStringLiteral("select top 1 OrgID,EnrollYear from %1 where "
                                                  "OrgID=%2 and Enabled>0 order by EnrollYear desc")
                                       .arg(yearTableName(table), sqlText(orgId)));
    if (!rows || rows->isEmpty())
        return {QString(), kNoYearSet};
    return {TRVE_Frame::GetRowText(rows, 0, QStringLiteral("EnrollYear")).trimmed(), QString()};
}

YearResult resolveYear(TRVE_Frame &frame, YearTable table, const QString &orgId,
                       const YearArgument &argument) {
    if (argument.year.isEmpty()) {
        YearResult current = currentYear(frame, table, orgId);
        // With a current year of 2024 and an offset of -2 the result is 2022; the table is not
        // asked about that year. A current year that is no number throws ConversionError.
        if (current.ok() && argument.offset != 0)
            current.year = QString::number(strictInt(current.year) + argument.offset);
        return current;
    }
    const QJsonArray *rows = frame.OpenSql(
        kYearFields, QStringLiteral("select top 1 OrgID,EnrollYear from %1 where OrgID=%2 and "
                                    "EnrollYear=%3")
                         .arg(yearTableName(table), sqlText(orgId), sqlText(argument.year)));
    if (!rows || rows->isEmpty())
        return {QString(), kNoSuchYear};
    return {argument.year, QString()};
}

Organisation organisation(TRVE_Frame &frame, const QString &orgId) {
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("OrgName;NonLocal_Title"),
                      QStringLiteral("select OrgName,NonLocal_Title from Info_Org where OrgID=") +
                          sqlText(orgId));
    Organisation org{TRVE_Frame::GetRowText(rows, 0, QStringLiteral("OrgName")),
                     TRVE_Frame::GetRowText(rows, 0, QStringLiteral("NonLocal_Title")).trimmed()};
    if (org.nonLocalTitle.isEmpty())
        org.nonLocalTitle = QStringLiteral("外地户籍");
    return org;
}

std::optional<Operator> operatorRecord(TRVE_Frame &frame, const QString &orgId) {
    if (frame.StaffId().trimmed().isEmpty())
        return std::nullopt;
    const QJsonArray *rows = frame.OpenSql(
        QStringLiteral("StaffType;Unit;UnitDeclare;OrgSchoolID"),
        QStringLiteral("select StaffType,Unit,UnitDeclare,OrgSchoolID from Info_Staff where "
                       "OrgID=%1 and StaffID=%2")
            .arg(sqlText(orgId), sqlText(frame.StaffId())));
    if (!rows || rows->isEmpty())
        return std::nullopt;
    Operator op;
    op.staffType = TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("StaffType"));
    op.unit = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Unit")).trimmed();
    op.unitDeclare = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("UnitDeclare")).trimmed();
    op.schoolId = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("OrgSchoolID")).trimmed();
    return op;
}

// Both SQL pieces are pasted in unchanged, so the caller has to quote the values inside them.
int countRows(TRVE_Frame &frame, const QString &from, const QString &where) {
    const QJsonArray *rows = frame.OpenSql(QStringLiteral("RowCount"),
                                           QStringLiteral("select count(*) as RowCount from ") +
                                               from + QStringLiteral(" where ") + where);
    if (!rows || rows->isEmpty())
        return -1;
    // An unreadable count throws, which keeps -1 for a null or empty result.
    return strictInt(TRVE_Frame::GetRowText(rows, 0, QStringLiteral("RowCount")));
}

QString filterTerm(const QString &column, const QString &value) {
    if (value.isEmpty())
        return {};
    // The leading "and" means the term can only follow an existing condition. The column name is
    // pasted in raw; only the value goes through sqlText.
    return QStringLiteral(" and ") + column + QLatin1Char('=') + sqlText(value);
}

void failurePaper(TReportForm &window, const QString &reason) {
    window.NewTextPaper(kFailureTitle, reason);
}

} // namespace ReportGen
