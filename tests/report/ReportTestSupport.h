// Test helpers of the report engine: a scripted query client and readers of built documents.
#pragma once

#include "ReportEditor.h"
#include "ReportQueryClient.h"
#include "ReportStyles.h"
#include "Rveframe.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

// Readable failure output for Qt strings.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os) {
    *os << '[';
    for (const QString &s : l)
        *os << '"' << s.toStdString() << "\" ";
    *os << ']';
}

// Answers queries from a script: each OpenQuery takes the next answer (rows, or a failure).
class FakeQueryClient : public TReportQueryClient {
public:
    struct Query {
        QString fields, sql;
    };
    QList<std::optional<QJsonArray>> answers;
    QList<Query> queries;
    QString address, port;
    QString error = QStringLiteral("连接超时");

    void SetServerAddress(const QString &a, const QString &p) override {
        address = a;
        port = p;
    }
    int OpenQuery(const QString &fields, const QString &sql) override {
        queries.append({fields, sql});
        m_rows.reset();
        if (answers.isEmpty())
            return -1;
        m_rows = answers.takeFirst();
        return m_rows ? 0 : -1;
    }
    const QJsonArray *ResultArray() const override { return m_rows ? &*m_rows : nullptr; }
    int ExecSql(const QString &) override { return address.isEmpty() ? -999 : 0; }
    QString LastErrorText() const override { return error; }

private:
    std::optional<QJsonArray> m_rows;
};

// A JPEG picture as the server sends photos: Base64 text.
inline QString base64Jpeg(int width, int height, Qt::GlobalColor color = Qt::blue) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG");
    return QString::fromLatin1(bytes.toBase64());
}

// Rows from a list of field names and rows of values.
inline QJsonArray makeRows(const QStringList &fields, const QList<QStringList> &values) {
    QJsonArray rows;
    for (const QStringList &v : values) {
        QJsonObject row;
        for (qsizetype i = 0; i < fields.size(); ++i)
            row.insert(fields.at(i), v.value(i));
        rows.append(row);
    }
    return rows;
}

inline QList<QTextTable *> tablesOf(QTextDocument *doc) {
    QList<QTextTable *> tables;
    for (QTextFrame *f : doc->rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            tables.append(t);
    return tables;
}

inline QList<QTextBlock> cellBlocks(QTextTable *t, int r, int c) {
    QList<QTextBlock> blocks;
    const QTextTableCell cell = t->cellAt(r, c);
    for (QTextBlock b = cell.firstCursorPosition().block();
         b.isValid() && b.position() <= cell.lastPosition(); b = b.next())
        blocks.append(b);
    return blocks;
}

// Paragraphs of a cell joined by "\n"; pictures show as U+FFFC.
inline QString cellText(QTextTable *t, int r, int c) {
    QStringList lines;
    for (const QTextBlock &b : cellBlocks(t, r, c))
        lines.append(b.text());
    return lines.join(QLatin1Char('\n'));
}

inline int cellPara(QTextTable *t, int r, int c, int line = 0) {
    return ReportStyleSheet::paraStyleNumber(cellBlocks(t, r, c).value(line).blockFormat());
}

inline QTextCharFormat cellCharFormat(QTextTable *t, int r, int c) {
    const QTextBlock b = cellBlocks(t, r, c).value(0);
    return b.begin().atEnd() ? QTextCharFormat() : b.begin().fragment().charFormat();
}

// The column widths the report gave the table (0: left to the layout).
inline int columnWidth(QTextTable *t, int c) {
    return t->format().property(ReportFormat::ColumnWidths).toList().value(c).toInt();
}

// Texts of every row of a table, cells joined by "|".
inline QStringList tableRows(QTextTable *t) {
    QStringList rows;
    for (int r = 0; r < t->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columns(); ++c)
            cells.append(cellText(t, r, c));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// The text paragraphs outside tables, in document order.
inline QStringList looseLines(QTextDocument *doc) {
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (!QTextCursor(b).currentTable())
            lines.append(b.text());
    return lines;
}

// A frame with two scripted query clients, the way the library will own its two server clients.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frame = std::make_unique<TRVE_Frame>();
        frame->SetPumpMessages(false);
        auto a = std::make_unique<FakeQueryClient>();
        auto b = std::make_unique<FakeQueryClient>();
        first = a.get();
        second = b.get();
        frame->SetQueryClients(std::move(a), std::move(b));
    }
    QTextDocument *doc() const { return frame->rve->document(); }

    std::unique_ptr<TRVE_Frame> frame;
    FakeQueryClient *first = nullptr;
    FakeQueryClient *second = nullptr;
};
