#pragma once
// The road of the athlete form's older prints: the print library libPaperline.so that the
// classic window loads and binds (PrintLibraryRoad). One AthleteRoad lives for one print. Before
// each block of the print, beginBlock() readies the library (loading it on the first print of
// the program), hands it the server and the main window's place and brings up its window; the
// content calls then go to whichever entry points the library has. When the library is missing
// the print calls nothing and the user is told once.

#include "modules/PrintLibraryRoad.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace athleteform {

// What the form reaches of the classic window's road: its ready flag (ReportUsed), its loader
// (SetReportUsed) and its entry points (PrintSlots). Handed over at start-up.
struct PrintRoadHost {
    const int *ready = nullptr;
    std::function<void()> setReportUsed;
    const arena::modules::PrintLibraryRoad *slots = nullptr;
};

// The texts of one query table: the library runs the SQL on the organisation's server.
struct RoadTable {
    QString sql, fields, captions, specs, sectionField, title, subtitle, footer;
};

class AthleteRoad {
public:
    // `window`: the main window's bounds; `tellMissing` shows that the library is missing.
    AthleteRoad(PrintRoadHost host, QString serverHost, int serverPort, QRect window,
                std::function<void()> tellMissing);

    // Readies the library for the next block; false when it is missing (skip the block).
    bool beginBlock();

    // Content calls; each is skipped when its entry point is missing.
    void queryTable(const RoadTable &table, int append, int orientation, int numberWidth) const;
    void queryTableNext(const RoadTable &table, int append, int orientation, int numberWidth) const;
    void setDocumentName(const QString &name) const;
    void endDocument() const;
    void medicalPaper(const QString &orgId, const QString &athleteId, const QString &date,
                      int firstRecord) const;
    void newPaper(int orientation) const;
    void setPaperTitle(const QString &title) const;
    void addTextLine(const QString &text, int textStyle, int paraStyle) const;
    void newTable(const QString &captions, const QString &specs, int textStyle, int outerBorder,
                  int gridMode) const;
    void addRow(const QStringList &cells, int verticalAlign) const;
    void writeTable(int headingRows) const;
    void finishPaper() const;

private:
    const arena::modules::PrintLibraryRoad &slots() const;

    PrintRoadHost m_host;
    QString m_serverHost;
    int m_serverPort;
    QRect m_window;
    std::function<void()> m_tellMissing;
    bool m_told = false;
};

} // namespace athleteform
