#pragma once
// One part of an .xlsx package read as it unpacks: the XML reader pulls it from libzip a block at
// a time, so that reading a part never holds the part whole (a package of half a megabyte can
// unpack to hundreds). The stream refuses, with its reason, a part that unpacks to more than its
// header said (the limit is checked on the header before) or is damaged, and a stretch of the
// part that the XML reader would have to hold as one piece: a token, or an element that is read
// whole (a cell, a shared string), running on past kMaxPieceBytes. The part's readers tell the
// stream where a piece ends through nextToken().

#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>

typedef struct zip_file zip_file_t;

namespace platform::xlsx {

// Far above what a cell or a shared string can hold (32 767 characters), far below what would
// strain memory.
constexpr qint64 kMaxPieceBytes = 4 * 1024 * 1024;
// Far deeper than the elements of any part nest (a sheet's cell text lies seven deep), and
// shallow enough that the XML reader's record of the open elements, which it keeps whole,
// stays small.
constexpr int kMaxElementDepth = 256;

class PartStream final : public QIODevice {
public:
    // Takes the opened file over; `expectedBytes` is the unpacked size the package states.
    PartStream(zip_file_t *file, QString partName, qint64 expectedBytes);
    ~PartStream() override;

    bool failed() const { return !m_reason.isEmpty(); }
    const QString &reason() const { return m_reason; }
    // A piece of the part ended here: the next one is counted from now.
    void pieceEnded() { m_pieceStart = m_delivered; }
    // Keeps count of the open elements as `xml` reads the part; past kMaxElementDepth the part
    // is refused and the reader stopped.
    void counted(QXmlStreamReader &xml, QXmlStreamReader::TokenType token);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 fail(const QString &reason);

    zip_file_t *m_file;
    QString m_name;
    qint64 m_expected;
    qint64 m_delivered = 0;
    qint64 m_pieceStart = 0;
    int m_depth = 0;
    QString m_reason;
};

// The reader's next token; where it reads a PartStream, the token ends a piece. The readers of a
// part take every token through nextToken() or the three below, which count the open elements.
QXmlStreamReader::TokenType nextToken(QXmlStreamReader &xml);
// The next token inside a piece that is read whole (a cell, a string item).
QXmlStreamReader::TokenType readToken(QXmlStreamReader &xml);
// readElementText() of the element that has just started.
QString readElementText(QXmlStreamReader &xml);
// Skips the element that has just started.
void skipElement(QXmlStreamReader &xml);

} // namespace platform::xlsx
