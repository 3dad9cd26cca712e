#pragma once
// What every report generator of the library shares: the registration-year argument and its
// look-up, the organisation's name, the row filters, the row limits, the operator's staff record,
// the failure paper, strict number reading and the wait cursor.

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

class QJsonArray;
class TReportForm;
class TRVE_Frame;

namespace ReportGen {

// A number the report needs could not be read from the server's answer. The exports catch it
// like any other failure of a generator.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &what);
};

// The whole number of `text` (blanks around it allowed); ConversionError for anything else.
int strictInt(const QString &text);

// Sets the wait cursor for the life of the object, also when a generator throws.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// One generator run: the wait cursor for its life. A generator asked for while another one lets
// host events run is refused; composite reports call their sections directly and are not.
class GeneratorRun {
public:
    GeneratorRun();
    ~GeneratorRun();
    GeneratorRun(const GeneratorRun &) = delete;
    GeneratorRun &operator=(const GeneratorRun &) = delete;
    // Another generator already runs: this one must return at once.
    bool refused() const { return m_refused; }

private:
    WaitCursor m_wait;
    bool m_refused;
};

// Lets pending events other than user input run, when the frame asks for it.
void pumpEvents(const TRVE_Frame &frame);

// The registration-year argument of the exports: a whole number of 2000 or more names that year;
// -1 to -20 count back from the current one; anything else means the current year.
struct YearArgument {
    QString year; // the named year, or empty for the current one
    int offset = 0;
};
YearArgument readYearArgument(const QString &text);

// Which registration-year table a generator reads.
enum class YearTable { Athlete, Coach, Judge };

// A year the report works on, or the reason it cannot be had.
struct YearResult {
    QString year;
    QString failure; // empty when `year` holds
    bool ok() const { return failure.isEmpty(); }
};

// Resolves the argument against the organisation's registration years: the newest enabled one
// ("系统中尚未设置注册年度！" without one) moved back by the offset, or a named one that must
// exist, enabled or not ("系统中无此注册年度设置！").
YearResult resolveYear(TRVE_Frame &frame, YearTable table, const QString &orgId,
                       const YearArgument &argument);
// The organisation's current registration year alone.
YearResult currentYear(TRVE_Frame &frame, YearTable table, const QString &orgId);

// The organisation's name (empty when the server returns no row) and its word for
// out-of-province households ("外地户籍" when it has none).
struct Organisation {
    QString name;
    QString nonLocalTitle;
};
Organisation organisation(TRVE_Frame &frame, const QString &orgId);
inline QString organisationName(TRVE_Frame &frame, const QString &orgId) {
    return organisation(frame, orgId).name;
}

// The operator's staff record, read by the staff id the window's identity carries.
struct Operator {
    int staffType = 0;
    QString unit;
    QString unitDeclare;
    QString schoolId;
};
std::optional<Operator> operatorRecord(TRVE_Frame &frame, const QString &orgId);

// Rows of `table` matching `where`, counted by the server; -1 when the count failed.
int countRows(TRVE_Frame &frame, const QString &from, const QString &where);

// Condition terms over a registration unit and sport, each " and <column>=<text>" when the value
// is not empty.
QString filterTerm(const QString &column, const QString &value);

inline constexpr int kRowLimit = 5000;
inline constexpr int kLargeRowLimit = 10000;

inline const QString kFailureTitle = QStringLiteral("无法生成报表");
inline const QString kTooManyRows = QStringLiteral("数据量太大，请选择单位或项目查询！");
inline const QString kNoYearSet = QStringLiteral("系统中尚未设置注册年度！");
inline const QString kNoSuchYear = QStringLiteral("系统中无此注册年度设置！");
inline const QString kCurrentYearOnly = QStringLiteral("该类报表只能用于当前注册年度！");
inline const QString kNoOperator = QStringLiteral("操作人员信息不明确！");
inline const QString kNoRight = QStringLiteral("用户无此操作权限！");
inline const QString kNoUnits = QStringLiteral("系统中无注册单位设置！");

// Replaces the window's document by the one-message failure page "无法生成报表".
void failurePaper(TReportForm &window, const QString &reason);

} // namespace ReportGen
