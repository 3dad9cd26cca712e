#pragma once
// The demo's athlete register list as the report window writes it, from the rows of its
// fixture: for the tests that read its pages back from the PDF and from the Word file.
#include "Rveframe.h"
#include "shared/AthleteRegisterList.h"

#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace report::output::testing {

// The demo's athlete register rows (its list of 28 columns), with the home address `longer`
// times as long: rows of about 9 lines as they are, 12 at twice, taller than a page at five.
inline QJsonArray registerRows(int longer, int times = 1) {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/report/register_rows.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray demo = QJsonDocument::fromJson(file.readAll()).array();
    QJsonArray rows;
    for (int t = 0; t < times; ++t)
        for (const QJsonValue &value : demo) {
            QJsonObject row = value.toObject();
            row[QStringLiteral("fjtdz")] =
                row.value(QStringLiteral("fjtdz")).toString().repeated(longer);
            rows.append(row);
        }
    return rows;
}

// The report window's font, which its frame's documents take as theirs: an empty cell's line
// (a key column's where the key repeats) is of its height.
inline void windowFont(TRVE_Frame &frame) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    frame.setFont(font);
}

// The register list as the report window writes it: landscape, unit and sport as key columns
// (shown where they change) or as plain ones.
inline void fillRegister(TRVE_Frame &frame, const QJsonArray &rows, bool keys) {
    windowFont(frame);
    registerlist::Columns columns = registerlist::ColumnsFor(0, QStringLiteral("外地户籍"), false);
    if (!keys)
        columns.specs.replace(QStringLiteral("KC"), QStringLiteral("C"));
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&rows, columns.fields, columns.titles, columns.specs, "",
                                QStringLiteral("运动员注册名单"), QString(), QString(), 0, 1, 40);
}

} // namespace report::output::testing
