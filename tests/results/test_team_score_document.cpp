// The team-score table of the result-document page as the built report library shows it on the
// demo's road (ReportLibraryDemo.h), saved as a PDF and read back with pdftotext.

#include "PdfText.h"
#include "QStringPrinting.h"
#include "RecordingOpener.h"
#include "ReportLibraryDemo.h"
#include "Uform_result.h"

#include <QComboBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class TeamScoreDocument : public arena::test::ReportLibraryDemo {
protected:
    void SetUp() override {
        ReportLibraryDemo::SetUp();
        if (setUpStopped())
            return;
        arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
        form = std::make_unique<TFrmResult>(*dm);
    }
    void TearDown() override {
        form.reset();
        ReportLibraryDemo::TearDown();
    }

    // The manage page on the demo game's athletics.
    void openAthletics() {
        form->OpenResultDocManage();
        ASSERT_GT(form->cmbEntryGame->count(), 0) << messages();
        form->cmbEntryGame->setCurrentIndex(0);
        form->cmbEntryGameClosePopup();
        const int athletics = form->cmbGameSport->findText(QStringLiteral("田径"));
        ASSERT_GE(athletics, 0) << messages();
        form->cmbGameSport->setCurrentIndex(athletics);
        form->cmbGameSportClosePopup();
    }

    // The text of the document the report window shows, saved as a PDF by the library.
    QString shownDocumentText() {
        const QString text = ReportLibraryDemo::shownDocumentText(QStringLiteral("table.pdf"));
        return text.startsWith(u'<') ? text + QString::fromStdString(messages()) : text;
    }

    // The figures after `name` on its row, as pdftotext lays the table out (an empty cell, a
    // zero count, leaves no figure).
    static QStringList figuresOf(const QString &text, const QString &name) {
        for (const QString &line : text.split(u'\n')) {
            const int at = line.indexOf(name);
            if (at >= 0)
                return line.mid(at + name.size())
                    .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        }
        return {};
    }

    std::string messages() const { return dialogs.messages().join(u'|').toStdString(); }

    arena::test::RecordingOpener opener;
    std::unique_ptr<TFrmResult> form;
};

// Medals and places are counts: whole numbers in the cells and in the totals row; the points keep
// their decimals.
TEST_F(TeamScoreDocument, TheSportTablePrintsItsCountsAsWholeNumbers) {
    openAthletics();
    form->mScoreTableSportClick();
    ASSERT_TRUE(dialogs.messages().isEmpty()) << messages();
    const QString text = shownDocumentText();
    ASSERT_TRUE(text.contains(QStringLiteral("项目团体总分表"))) << text.toStdString();
    // 金牌 银牌 铜牌, the fifth to seventh places (none fourth, none eighth), 奖牌总数, then 总积分
    // and the two ranks (no participation points).
    EXPECT_EQ(figuresOf(text, QStringLiteral("第二中学")),
              QStringList({"2", "3", "2", "2", "1", "1", "7", "64.000", "1", "2"}))
        << text.toStdString();
    EXPECT_EQ(figuresOf(text, QStringLiteral("第一中学")),
              QStringList({"3", "2", "1", "1", "2", "1", "6", "2.0", "61.000", "2", "1"}))
        << text.toStdString();
    const QStringList totals = figuresOf(text, QStringLiteral("总计"));
    ASSERT_GE(totals.size(), 3) << text.toStdString();
    EXPECT_EQ(totals.mid(0, 3), QStringList({"6", "6", "6"})) << "gold, silver and bronze medals";
}

} // namespace
