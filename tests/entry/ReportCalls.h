#pragma once
// The calls the report library's recording stand-in received since the last look, one line each
// ("Standard_Report_Game(1,O1,7,SP,0)"); the stand-in is the page's report library in these tests.

#include "StandinAccess.h"

#include <QDir>
#include <QStringList>

namespace entrytest {

inline QString reportStandinFolder() {
    return QStringLiteral(ARENA_DOCSMITH_STANDIN);
}

// Only the report calls: the binding's set-up lines are left out.
inline QStringList reportCalls() {
    QStringList calls;
    const QString file = QDir(reportStandinFolder()).filePath(QStringLiteral("libDocsmith.so"));
    for (const QByteArray &line : arena::test::standinCalls(file)) {
        const bool setup = line.startsWith("ReportSet") || line.startsWith("ReportCreateForm") ||
                           line.startsWith("ReportVersion") || line.startsWith("ReportShowForm");
        if (!setup && line != "<not loaded>")
            calls << QString::fromUtf8(line);
    }
    return calls;
}

} // namespace entrytest
