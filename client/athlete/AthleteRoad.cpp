/*
 * Forwards each print call to a function of the library's entry-point table, converting texts to
 * UTF-8 and skipping an entry that is null. beginBlock() has to come before the content calls of a
 * block: it gets the library loaded, then passes the server, the window's place and the request to
 * show, in that order. The content calls do not look at the ready flag themselves, so the caller
 * must leave out the block when beginBlock() returns false.
 */
#include "AthleteRoad.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace athleteform {

namespace {

// Stands in when the host hands over no table, so that slots() can always return a reference.
const arena::modules::PrintLibraryRoad kNoSlots{};

// The library takes UTF-8; the converted copy lives for the one call.
QByteArray u8(const QString &text) {
    return text.toUtf8();
}

// The arguments are evaluated even when fn is null. Temporaries made by the caller live until its
// full statement ends, so pointers from constData() stay valid throughout the call.
template <class Fn, class... Args> void callIf(Fn fn, Args &&...args) {
    if (fn)
        fn(std::forward<Args>(args)...);
}

using TableEntry = void (*)(const char *, const char *, const char *, const char *, const char *,
                            const char *, const char *, const char *, int, int, int);

// Both query entries share this signature: eight texts, then three numbers, in the order the
// library expects. The null test comes first, so no text is converted for a missing entry.
void table(TableEntry fn, const RoadTable &t, int append, int orientation, int numberWidth) {
    if (!fn)
        return;
    fn(u8(t.sql).constData(), u8(t.fields).constData(), u8(t.captions).constData(),
       u8(t.specs).constData(), u8(t.sectionField).constData(), u8(t.title).constData(),
       u8(t.subtitle).constData(), u8(t.footer).constData(), append, orientation, numberWidth);
}

} // namespace

AthleteRoad::AthleteRoad(PrintRoadHost host, QString serverHost, int serverPort, QRect window,
                         std::function<void()> tellMissing)
    : m_host(std::move(host)), m_serverHost(std::move(serverHost)), m_serverPort(serverPort),
      m_window(window), m_tellMissing(std::move(tellMissing)) {}

const arena::modules::PrintLibraryRoad &AthleteRoad::slots() const {
    return m_host.slots ? *m_host.slots : kNoSlots;
}

bool AthleteRoad::beginBlock() {
    // Reads the flag through the host's pointer at each call, because setReportUsed may change it
    // between the two tests.
    const auto ready = [this] { return m_host.ready && *m_host.ready != 0; };
    // Runs again at each block while the library is not ready, so a later block can still succeed
    // after an earlier one was left out.
    if (!ready() && m_host.setReportUsed)
        m_host.setReportUsed();
    if (!ready()) {
        // m_told limits the message to one per AthleteRoad, however many blocks fail.
        if (!m_told && m_tellMissing)
            m_tellMissing();
        m_told = true;
        return false;
    }
    const auto &s = slots();
    callIf(s.SetServer, u8(m_serverHost).constData(), m_serverPort);
    // Left, top, width and height, not the right and bottom edges.
    callIf(s.SetPosition, m_window.left(), m_window.top(), m_window.width(), m_window.height());
    callIf(s.ShowWindow);
    return true;
}

void AthleteRoad::queryTable(const RoadTable &t, int append, int orientation,
                             int numberWidth) const {
    table(slots().QueryTable, t, append, orientation, numberWidth);
}

void AthleteRoad::queryTableNext(const RoadTable &t, int append, int orientation,
                                 int numberWidth) const {
    table(slots().QueryTableNext, t, append, orientation, numberWidth);
}

void AthleteRoad::setDocumentName(const QString &name) const {
    callIf(slots().SetDocumentName, u8(name).constData());
}

void AthleteRoad::endDocument() const {
    callIf(slots().EndDocument);
}

void AthleteRoad::medicalPaper(const QString &orgId, const QString &athleteId, const QString &date,
                               int firstRecord) const {
    callIf(slots().MedicalPaper, u8(orgId).constData(), u8(athleteId).constData(),
           u8(date).constData(), firstRecord);
}

void AthleteRoad::newPaper(int orientation) const {
    callIf(slots().NewPaper, orientation);
}

void AthleteRoad::setPaperTitle(const QString &title) const {
    callIf(slots().SetPaperTitle, u8(title).constData());
}

void AthleteRoad::addTextLine(const QString &text, int textStyle, int paraStyle) const {
    callIf(slots().AddTextLine, u8(text).constData(), textStyle, paraStyle);
}

void AthleteRoad::newTable(const QString &captions, const QString &specs, int textStyle,
                           int outerBorder, int gridMode) const {
    callIf(slots().NewTable, u8(captions).constData(), u8(specs).constData(), textStyle,
           outerBorder, gridMode);
}

void AthleteRoad::addRow(const QStringList &cells, int verticalAlign) const {
    // Cells travel as one JSON array, such as ["A","B"], so quotes, commas or tabs in a cell
    // cannot split it. The JSON is UTF-8 already and needs no u8(); the named variable keeps its
    // bytes alive for the call.
    const QByteArray json =
        QJsonDocument(QJsonArray::fromStringList(cells)).toJson(QJsonDocument::Compact);
    callIf(slots().AddRow, json.constData(), verticalAlign);
}

void AthleteRoad::writeTable(int headingRows) const {
    callIf(slots().WriteTable, headingRows);
}

void AthleteRoad::finishPaper() const {
    callIf(slots().FinishPaper);
}

} // namespace athleteform
