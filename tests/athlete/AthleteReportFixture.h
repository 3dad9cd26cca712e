#pragma once
// The athlete form's prints: the form on fake servers, its report library the recording
// stand-in of tests/views, and the classic window with the recording stand-in print library in
// its module folder handed over as the program's start-up does.

#include "AthleteFixture.h"
#include "modules/Frmmain.h"

#include <QTemporaryDir>

#include <memory>

namespace athletetest {

class AthleteReportFixture : public AthleteFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The record athlete 张三 (A1) of 一校 (X1), sport 田径.
    void showSheetAthlete();
    // The classic window looks for the print library in an empty folder from now on.
    void withoutPrintLibrary();
    // The report library's calls since the last look (its report calls only).
    QStringList reports();
    // The print library's calls since the last look; "<not loaded>" while it is not loaded.
    QStringList roadCalls();
    // Triggers a menu item of the form by its name.
    void choose(const char *item);
    // Rows of APP_Open_Sql for every query of this test.
    void sqlRows(const std::string &rowsJson);

    QTemporaryDir emptyFolder;
    std::unique_ptr<arena::modules::TFrmMainForm> classic;

private:
    void handOver(const QString &folder);
};

} // namespace athletetest
