#pragma once
// The generator test kit: a report window whose two server clients answer from rows keyed by
// the query's field list (or by a text the statement holds), a dump of the document it built,
// and the failure page every generator writes.

#include "../ReportTestSupport.h"
#include "ReportEditor.h"
#include "ReportQueryClient.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <memory>

namespace gentest {

// Rows from field names and rows of values.
inline QJsonArray rows(const QStringList &fields, const QList<QStringList> &values) {
    return makeRows(fields, values);
}

// Answers a query by the first rule whose text the statement holds, else by its field list;
// anything else fails as a server error does. The rows of the previous query are overwritten
// with "STALE" in every field when the next one runs, as a server object releases them.
class FieldListClient : public TReportQueryClient {
public:
    QList<QPair<QString, QJsonArray>> bySql;
    QList<QPair<QString, QJsonArray>> byFields;
    QStringList statements;
    QStringList fieldLists;
    // Server functions: rows answered by name and path; every call is recorded as "name path".
    QList<QPair<QString, QJsonArray>> functionRows;
    QHash<QString, QJsonArray> functionDefaults;
    QStringList calls;
    // As the platform answers: only the columns that the query's field list names.
    bool onlyListedFields = false;

    void answerFunction(const QString &nameAndPath, const QJsonArray &rows) {
        functionRows.prepend({nameAndPath, rows});
    }
    // Answers every path of the function that no rule of answerFunction names.
    void answerFunctionAnyPath(const QString &name, const QJsonArray &rows) {
        functionDefaults.insert(name, rows);
    }
    std::optional<QJsonObject> CallFunction(const QString &name, const QString &path) override {
        const QString call = name + QLatin1Char(' ') + path;
        calls << call;
        for (const auto &rule : functionRows)
            if (rule.first == call)
                return QJsonObject{{QStringLiteral("rows"), rule.second}};
        if (const auto it = functionDefaults.constFind(name); it != functionDefaults.constEnd())
            return QJsonObject{{QStringLiteral("rows"), *it}};
        return std::nullopt; // failed, as a refused or unreachable server function
    }
    std::optional<QJsonArray> AnswerRows(const QJsonObject &answer) const override {
        if (!answer.contains(QStringLiteral("rows")))
            return std::nullopt;
        return answer.value(QStringLiteral("rows")).toArray();
    }

    void answerFields(const QString &fields, const QJsonArray &rows) {
        byFields.prepend({fields, rows});
    }
    void answerSql(const QString &contained, const QJsonArray &rows) {
        bySql.prepend({contained, rows});
    }
    // The statement that held `text`, or empty.
    QString statementWith(const QString &text) const {
        for (const QString &s : statements)
            if (s.contains(text))
                return s;
        return {};
    }

    void SetServerAddress(const QString &, const QString &) override {}
    int OpenQuery(const QString &fields, const QString &sql) override {
        statements << sql;
        fieldLists << fields;
        spoilPrevious();
        for (const auto &rule : bySql)
            if (sql.contains(rule.first))
                return keep(listed(fields, rule.second));
        for (const auto &rule : byFields)
            if (rule.first == fields)
                return keep(listed(fields, rule.second));
        return -1;
    }
    const QJsonArray *ResultArray() const override { return m_current; }
    int ExecSql(const QString &) override { return 0; }
    QString LastErrorText() const override { return QStringLiteral("测试服务器拒绝了查询"); }

private:
    QJsonArray listed(const QString &fields, QJsonArray rows) const {
        if (!onlyListedFields)
            return rows;
        const QStringList names = fields.split(QLatin1Char(';'));
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QJsonObject row;
            const QJsonObject all = rows.at(r).toObject();
            for (auto it = all.begin(); it != all.end(); ++it)
                if (names.contains(it.key()))
                    row.insert(it.key(), it.value());
            rows.replace(r, row);
        }
        return rows;
    }
    int keep(const QJsonArray &rows) {
        m_kept.push_back(std::make_unique<QJsonArray>(rows));
        m_current = m_kept.back().get();
        return 0;
    }
    void spoilPrevious() {
        if (!m_current)
            return;
        for (qsizetype r = 0; r < m_current->size(); ++r) {
            QJsonObject row = m_current->at(r).toObject();
            for (auto it = row.begin(); it != row.end(); ++it)
                it.value() = QStringLiteral("STALE");
            m_current->replace(r, row);
        }
        m_current = nullptr;
    }
    std::vector<std::unique_ptr<QJsonArray>> m_kept;
    QJsonArray *m_current = nullptr;
};

// The document as lines: loose paragraphs as they read, table rows with cells joined by "|".
inline QStringList dump(QTextDocument *doc) {
    QStringList lines;
    for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            for (int r = 0; r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    QTextCursor cur = cell.firstCursorPosition();
                    cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    cells << cur.selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
                }
                lines << cells.join(QLatin1Char('|'));
            }
        } else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty()) {
            lines << it.currentBlock().text();
        }
    }
    return lines;
}

// A report window of the flavour with the kit's clients; the operator is staff "S1" of
// organisation "1001".
inline std::unique_ptr<TReportForm> kitWindow(TReportForm::Flavour flavour,
                                              FieldListClient *&server, FieldListClient *&second) {
    auto window = std::make_unique<TReportForm>(nullptr, flavour);
    window->myRVE->SetPumpMessages(false);
    auto a = std::make_unique<FieldListClient>();
    auto b = std::make_unique<FieldListClient>();
    server = a.get();
    second = b.get();
    window->myRVE->SetQueryClients(std::move(a), std::move(b));
    window->myRVE->SetUserIds(QStringLiteral("1001"), QStringLiteral("u1"), QStringLiteral("S1"));
    return window;
}

// A report window with the kit's clients; the operator's staff id is "S1".
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = kitWindow(TReportForm::Flavour::Docsmith, server, second);
        server->answerFields(QStringLiteral("OrgName;NonLocal_Title"),
                             rows({"OrgName", "NonLocal_Title"}, {{"演示体育局", "省外户籍"}}));
    }
    // The organisation's newest enabled registration year, in every year table.
    void currentYear(const QString &year) {
        server->answerSql(QStringLiteral("Enabled>0"),
                          rows({"OrgID", "EnrollYear"}, {{"1001", year}}));
    }
    // Named years the organisation has set up (whatever their "Enabled").
    void yearsSetUp(const QStringList &years) {
        server->answerSql(QStringLiteral("EnrollYear='"), QJsonArray()); // checked last
        for (const QString &y : years)
            server->answerSql(QStringLiteral("EnrollYear='%1'").arg(y),
                              rows({"OrgID", "EnrollYear"}, {{"1001", y}}));
    }
    QStringList document() const { return dump(window->myRVE->rve->document()); }
    QString printTitle() const { return window->myRVE->PrnTitle(); }

    std::unique_ptr<TReportForm> window;
    FieldListClient *server = nullptr;
    FieldListClient *second = nullptr;
};

inline const QStringList failurePage(const QString &reason) {
    return {QStringLiteral("无法生成报表"), reason};
}

} // namespace gentest
