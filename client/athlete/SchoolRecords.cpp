/*
 * Turns server answers and panel input for an athlete's school records into plain list rows and
 * JSON bodies. Static tables describe the level, resume and family records; schoolRecordRow and
 * schoolRecordBody walk the key lists of the table they are given, so one pair of functions serves
 * all three kinds. Fitness tests and outline exams share a separate row builder, and the medical
 * part supplies the text table and the check for characters that GBK cannot hold.
 */
#include "SchoolRecords.h"

#include "shared/GbkCodec.h"

namespace athleteform {

const SchoolRecordKind &levelRecords() {
    static const SchoolRecordKind kind{
        7,
        "APP_School_Get_LevelList",
        "APP_School_Athlete_SetLevel",
        " 已登记的运动等级评定记录",
        {"schoolid", "athleteid", "levelname", "levelevent", "approvestatus"},
        {"levelname", "levelevent", "leveldate", "levelgame", "levelresult", "levelorg",
         "levelrank", "remark", "approvestatus"}};
    return kind;
}

// The row keeps orgid here where the level and family kinds keep schoolid, so code reading a row's
// data must ask for the key its kind stores.
const SchoolRecordKind &resumeRecords() {
    static const SchoolRecordKind kind{9,
                                       "APP_School_Get_ResumeList",
                                       "APP_School_Athlete_SetResume",
                                       " 已登记的从训简历列表",
                                       {"orgid", "athleteid", "resumeid"},
                                       {"starttime", "endtime", "trainingevent", "trainingunit",
                                        "trainingplace", "teachername", "result", "remark"}};
    return kind;
}

const SchoolRecordKind &familyRecords() {
    static const SchoolRecordKind kind{8,
                                       "APP_School_Get_FamilyList",
                                       "APP_School_Athlete_SetFamily",
                                       " 已登记的家长资料列表",
                                       {"schoolid", "athleteid", "appellation"},
                                       {"appellation", "name", "birthday", "unit", "telephone",
                                        "duty", "height", "weight", "healthy"}};
    return kind;
}

RecordRow schoolRecordRow(const SchoolRecordKind &kind, const RowColumn &column) {
    RecordRow row{column(QStringLiteral("title")),
                  column(QStringLiteral("details")),
                  QStringLiteral("删除"),
                  {}};
    for (const QString &key : kind.dataKeys)
        row.data.append({key, column(key)});
    return row;
}

// Values pair with bodyKeys by position alone, so a caller must list them in the table's order.
JsonValue schoolRecordBody(const SchoolRecordKind &kind, const QString &orgId,
                           const QString &athleteId, const QStringList &values,
                           const QString &functionPass) {
    JsonValue body = JsonValue::object();
    body.add("orgid", orgId).add("athleteid", athleteId);
    // The key list sets the length: three values for a resume fill starttime, endtime and
    // trainingevent, the other five keys go out empty, and values beyond the last key are dropped.
    for (qsizetype i = 0; i < kind.bodyKeys.size(); ++i)
        body.add(kind.bodyKeys.at(i), i < values.size() ? values.at(i) : QString());
    body.add("functionpass", functionPass);
    return body;
}

RecordRow assessmentRow(bool outline, const RowColumn &c) {
    RecordRow row;
    row.text = c(QStringLiteral("title"));
    // The text is composed only when the server sent no title. A missing part keeps its tab, so an
    // empty sport gives the type name, two tabs and the date.
    if (row.text.isEmpty()) {
        QStringList parts{c(QStringLiteral("typename")), c(QStringLiteral("sport")),
                          c(QStringLiteral("testdate"))};
        if (outline)
            parts << c(QStringLiteral("generalscore")) << c(QStringLiteral("evaluation"));
        row.text = parts.join(u'\t');
    }
    row.detail = c(QStringLiteral("details"));
    row.button = QStringLiteral("删除");
    for (const char *key : {"athleteid", "typeno", "schoolid", "testdate"})
        row.data.append({QString::fromLatin1(key), c(QString::fromLatin1(key))});
    return row;
}

const QList<MedicalText> &medicalTexts() {
    static const QList<MedicalText> texts = {
        {"Described", "edtDescribed", "主  诉：", "btnSaveDescribed"},
        {"Checked", "edtChecked", "检  查：", "btnSaveChecked"},
        {"Special", "edtSpecial", "特殊检查：", "btnSaveSpecial"},
        {"Physiological", "edtPhysiological", "生化检查：", "btnSavePhysiological"},
        {"Diagnose", "edtDiagnose", "    诊断及处理意见：", "btnSaveDiagnose"},
        {"Adviced", "edtAdviced", "    对训练的建议：", "btnSaveAdviced"},
    };
    return texts;
}

QString charactersOutsideGbk(const QStringList &lines) {
    QString lost;
    for (const QString &line : lines) {
        // Walks whole code points, so a character stored as a surrogate pair is tested and
        // reported once, not as two halves.
        for (const uint ch : line.toUcs4()) {
            const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&ch), 1);
            // An answer of "?" marks a character as not storable, so a typed question mark has to
            // be ruled out first. If X is such a character, the line "a?XX" yields "X".
            if (ch != u'?' && toGbk(one) == "?" && !lost.contains(one))
                lost += one;
        }
    }
    return lost;
}

} // namespace athleteform
