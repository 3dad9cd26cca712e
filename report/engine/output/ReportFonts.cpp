/*
 * Registers fallback faces for the Windows font names that reports use, and picks the family of
 * the page decorations by language.
 */
#include "ReportFonts.h"

#include <QFont>
#include <QStringList>

namespace report::output {

void installReportFontSubstitutes() {
    // The static's initialiser runs on the first call only, so calling again adds no duplicate
    // entries.
    static const bool installed = [] {
        const QString serif = QStringLiteral("Noto Serif CJK SC");
        const QString sans = QStringLiteral("Noto Sans CJK SC");
        const QString latin = QStringLiteral("DejaVu Sans");
        // Order matters: the first installed face wins, so 宋体 goes to the serif and 黑体 to the sans
        // face.
        const struct {
            const char16_t *name;
            QStringList faces;
        } table[] = {
            {u"宋体", {serif, sans}},   {u"新宋体", {serif, sans}},
            {u"SimSun", {serif, sans}}, {u"NSimSun", {serif, sans}},
            {u"黑体", {sans, serif}},   {u"SimHei", {sans, serif}},
            {u"Arial", {latin, sans}},  {u"Arial Black", {latin, sans}},
        };
        for (const auto &entry : table)
            QFont::insertSubstitutions(QString::fromUtf16(entry.name), entry.faces);
        return true;
    }();
    Q_UNUSED(installed);
}

QString pageFontFamily(int language) {
    return language == 0 ? QStringLiteral("新宋体") : QStringLiteral("Arial");
}

} // namespace report::output
