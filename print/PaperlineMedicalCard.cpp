// The athlete medical record card: the athlete's data and the six text sections of one training
// date's record, as a new document or as one more card on a new page.
#include "PaperlineDocuments.h"

#include "FormKit.h"
#include "GeneratorKit.h"
#include "ReportEditor.h"
#include "ReportTable.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/CryptoText.h"
#include "shared/GbkCodec.h"
#include "shared/SqlText.h"

#include <QJsonArray>

namespace MedicalCard {

// Names the same nine columns, in the same order, as the select in athleteSql; change both
// together.
QString athleteFields() {
    return QStringLiteral("fglid;fxm;fxb;fQG;fcsly;fcxsj;fGL;fdbdw;fcsxm");
}

QString athleteSql(const QString &orgId, const QString &athleteId) {
    // The two-argument arg fills both markers in one pass, so a "%2" inside orgId stays plain
    // text, which two chained calls would replace.
    return QStringLiteral("select fglid,fxm,fxb,fQG,fcsly,fcxsj,fGL,fdbdw,fcsxm from "
                          "tbAthlete_Info where OrgID=%1 and fglid=%2")
        .arg(sqlText(orgId), sqlText(athleteId));
}

// Gives the path under which one section is fetched, or nothing when a part holds a slash: the
// date "2021/03/05" is refused, "2021-03-05" is accepted.
std::optional<QString> sectionPath(const QString &field, const QString &orgId,
                                   const QString &athleteId, const QString &trainingDate) {
    // Each part travels as one encoded path segment; a "/" would still split a part.
    for (const QString &value : {orgId, athleteId, trainingDate})
        if (value.contains(u'/'))
            return std::nullopt;
    const QString condition = QStringLiteral("OrgID=%1 and AthleteID=%2 and TrainingDate=%3")
                                  .arg(sqlText(orgId), sqlText(athleteId), sqlText(trainingDate));
    return QStringLiteral("tbAthlete_Medical/") + field + QLatin1Char('/') + condition +
           QLatin1Char('/');
}

QStringList sectionLines(const QString &base64) {
    if (base64.isEmpty())
        return {};
    // Text that is not valid base64 ends as an empty list, just like an empty section.
    const std::optional<QByteArray> bytes = decodeBase64Strict(base64);
    return bytes ? textFileLines(*bytes) : QStringList();
}

} // namespace MedicalCard

using namespace MedicalCard;

namespace {

ReportTableLook cardLook() {
    ReportTableLook look = FormKit::formLook();
    look.outerWidth = 2;
    look.cellPadding = 3;
    return look;
}

// The path must hold a value, since it is read here without a test; BuildMedicalRecordCard checks
// the same three values before the table is begun.
void sectionText(TRVE_Frame &f, TReportTable &t, int row, const std::optional<QString> &path) {
    const std::optional<QJsonArray> rows =
        f.GetAnswerRows(f.CallServerFunction(QStringLiteral("APP_Get_Image"), *path));
    const QString stored =
        rows ? TRVE_Frame::GetRowText(&*rows, 0, QStringLiteral("photo")) : QString();
    for (const QString &line : sectionLines(stored))
        t.addText(row, 1, line, 0, 0, 0);
    // Closes each section with a blank paragraph, which is the cell's only one when nothing was
    // stored.
    t.addText(row, 1, QStringLiteral(" "), 0, 0, 0);
}

void cardTable(TRVE_Frame &f, const QStringList &person, const QString &orgId,
               const QString &athleteId, const QString &date) {
    TReportTable *t = f.BeginEmptyTable(QStringLiteral("80;0;0;0;0;0"), 8, 6, 0, 2, 1, 0);
    if (!t)
        return;
    t->setLook(cardLook());
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 6; ++c)
            t->setVAlign(r, c, ReportCellAlign::Middle);
    // Columns 1 to 5 become one wide text cell in rows 2 to 7, and column 0 keeps the section's
    // label.
    for (int r = 2; r < 8; ++r)
        t->mergeCells(r, 1, 5, 1);
    const char *const captions[] = {"姓名", "性别", "生日", "项目", "从训时间", "籍贯"};
    for (int k = 0; k < 6; ++k) {
        // Rows 0 and 1 take three caption and value pairs each: k = 4 puts its caption in row 1,
        // column 2 and its value in column 3. The captions must keep the order in which the caller
        // filled person.
        FormKit::caption(*t, k / 3, (k % 3) * 2, QString::fromUtf8(captions[k]));
        FormKit::caption(*t, k / 3, (k % 3) * 2 + 1, person.value(k));
    }
    int row = 2;
    // Rows 2 to 7 leave room for six sections, so a seventh entry in kSections needs a taller
    // table.
    for (const Section &s : kSections) {
        FormKit::caption(*t, row, 0, QString::fromUtf8(s.label));
        sectionText(f, *t, row++,
                    sectionPath(QString::fromLatin1(s.field), orgId, athleteId, date));
    }
    f.WriteTableToPaper(0);
}

} // namespace

void TReportForm::BuildMedicalRecordCard(const QString &orgId, const QString &athleteId,
                                         const QString &trainingDate, bool newDocument) {
    // Stays alive until the function returns. A refused run leaves before the document is touched.
    const ReportGen::GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &f = *myRVE;
    f.rve->setReadOnly(false);
    if (newDocument)
        f.ClearDocument();
    else
        f.AddPageBreakAtEnd();
    // Printed cards carry no report-time line and no page numbers.
    f.NoPageDecoration = true;
    // Every exit after this point has to go through done, or the document would stay writable.
    const auto done = [&f] {
        f.rve->document()->setModified(true);
        f.rve->setReadOnly(true);
    };
    // The empty field makes this a pure test of the three values, made before a query is sent; a
    // slash in one of them ends the card with the bad-date line.
    if (!sectionPath(QString(), orgId, athleteId, trainingDate)) {
        f.AddTextLineToPaper(kBadDate, 2, 1);
        return done();
    }
    const QJsonArray *rows = f.OpenSql(athleteFields(), athleteSql(orgId, athleteId));
    QStringList person; // in the order of the table's cells
    for (const char *field : {"fxm", "fxb", "fcsly", "fcsxm", "fcxsj", "fQG"})
        person << TRVE_Frame::GetRowText(rows, 0, QString::fromLatin1(field));
    const bool found = rows && !rows->isEmpty();
    // Only a new document gets a print title and the no-athlete line. An appended card for an
    // unknown athlete adds nothing after its page break.
    if (newDocument) {
        f.SetPrnTitle(QStringLiteral("运动员医疗记录卡-") + person.value(0) + QLatin1Char('-') +
                      trainingDate);
        if (!found)
            f.AddTextLineToPaper(kNoAthlete, 2, 1);
    }
    if (!found)
        return done();
    f.AddTextLineToPaper(QStringLiteral("运 动 员 医 疗 记 录 卡 "), 2, 1);
    f.AddTextLineToPaper(QStringLiteral("运动员：") + person.value(0) + QStringLiteral("\t日期：") +
                             trainingDate + QLatin1Char(' '),
                         1, 1);
    cardTable(f, person, orgId, athleteId, trainingDate);
    done();
}
