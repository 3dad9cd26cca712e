#pragma once
// The on-site page opened on the fixture's tree, with what a judge does in the grid and what
// the arrangement service received.
#include "ResultFormFixture.h"

#include "Frame_stringgrid.h"
#include "shared/JsonValue.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QTableView>

namespace resultstest {

class LiveEntryFixture : public ResultFormFixture {
protected:
    // The fixture's schedule with the 800 m drawn into heats and the decathlon's round results.
    void SetUp() override {
        ResultFormFixture::SetUp();
        QFile rows(QStringLiteral(ARENA_TEST_DATA "/results/live_schedule_rows.json"));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        answer("get_schedules_list", fake::Answer::rows(rows.readAll().toStdString()));
        openOnSite();
    }
    // A finished edit of the cell under that column title.
    void edit(const char *title, int row, const QString &text) {
        QAbstractItemModel *model = form->ResultGrid_VRS->myStringGrid->model();
        const int column = form->ResultGrid_VRS->FindColumn(QString::fromUtf8(title));
        ASSERT_GE(column, 0) << title;
        ASSERT_TRUE(model->setData(model->index(row, column), text, Qt::EditRole)) << title;
    }
    QString gridTitle() const { return form->ResultGrid_VRS->lbGridTitle->text(); }
    // The rows the last request of that operation carried in "resultdata", as JSON text.
    QString sentRows(const std::string &functitle) const {
        const auto sent = arranged(functitle);
        if (sent.empty())
            return QStringLiteral("<not sent>");
        const QByteArray json =
            QByteArray::fromBase64(sent.back().at(QStringLiteral("resultdata")).toLatin1());
        return QString::fromUtf8(json);
    }
    bool shown(const char *panel) const {
        const QWidget *w = form->plResultFuntion->findChild<QWidget *>(QString::fromLatin1(panel));
        return w && !w->isHidden();
    }
};

} // namespace resultstest
