#pragma once
// The checked side of the report document format (ReportDocumentFile.h). Values are laid out as
// QDataStream writes them at stream version Qt 6.4; the reader takes them from memory with every
// length and count checked against the bytes that remain, and the text formats are limited to the
// property types the writer stores (texts, numbers, colours, lengths, brushes, pens and lists of
// lengths or numbers). Qt's own stream reader is never given file bytes: it reserves what a count
// asks for and turns stored values of any type into objects.

#include <QByteArrayView>
#include <QString>
#include <QTextFormat>

namespace report::output::docfile {

// Marks of the body's items.
enum ItemTag : quint8 { TagBlock = 'B', TagTable = 'T', TagFrame = 'F', TagEnd = 'E' };

// The stream version every file is written with; the reader knows no other layout.
constexpr int kStreamVersion = 20; // QDataStream::Qt_6_4

class StrictReader {
public:
    explicit StrictReader(QByteArrayView data) : m_data(data) {}

    bool ok() const { return m_failure.isEmpty(); }
    // Why reading stopped; the first reason counts.
    const QString &failure() const { return m_failure; }
    qint64 remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos == m_data.size(); }
    // Records the reason and answers false, so that checks read `return in.fail(...)`.
    bool fail(const QString &why);

    bool u8(quint8 &value);
    bool u16(quint16 &value);
    bool u32(quint32 &value);
    bool i32(qint32 &value);
    bool f64(double &value); // finite, within ReportDocumentLimits::MaxFormatNumber
    bool boolean(bool &value);
    bool string(QString &value);
    bool bytes(QByteArrayView &value); // a view into the data, not a copy
    // A count of items that take at least `itemBytes` bytes each.
    bool count(quint32 &value, qint64 itemBytes);

private:
    const char *take(qint64 size);

    QByteArrayView m_data;
    qint64 m_pos = 0;
    QString m_failure;
};

// Reads one stored text format (its type and properties) as the writer stores it.
bool readFormat(StrictReader &in, QTextFormat &format);

// The format with only what the reader accepts: properties of other types, object indexes and
// background image addresses are left out, colours are stored as RGB.
QTextFormat storableFormat(const QTextFormat &format);

// A colour as stored in styles and formats; the writer stores RGB or none, earlier files hold
// any kind.
bool readColor(StrictReader &in, QColor &color);

} // namespace report::output::docfile
