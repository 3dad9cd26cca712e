#pragma once
// The LED panel of the results form's on-site page (`plLED`): the settings strip, the LED frame
// `myLED` and the grid of page buttons, each button one feed. The form tells the panel where its
// schedule selection and its arrangement client are; the panel does the rest.

#include "LedFeeds.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TfrmLED;
class TSQLServerFunc;

class TLedPanel : public QWidget {
    Q_OBJECT
public:
    using TSelectionSource = std::function<TLedSelection()>;
    using TClientSource = std::function<TSQLServerFunc *()>;

    // `led` null: the panel makes its own frame; otherwise the panel takes it over.
    explicit TLedPanel(QWidget *parent = nullptr, TfrmLED *led = nullptr);

    void SetSelectionSource(TSelectionSource source) { Selection = std::move(source); }
    void SetQueryClient(TClientSource source) { Client = std::move(source); }
    // When the on-site page opens: settings read, the page style, the page file shown.
    void PrepareOnSitePage();

    QWidget *plLEDSettings = nullptr;
    QLineEdit *edtLEDWidth = nullptr;
    QLineEdit *edtLEDHeight = nullptr;
    QPushButton *btnSetLEDSize = nullptr;
    QLabel *lbLEDFileName = nullptr;
    QWidget *plmyLED = nullptr;
    TfrmLED *myLED = nullptr;
    QWidget *GridLayout1 = nullptr;
    QPushButton *btnLED_MatchInfo = nullptr;
    QPushButton *btnLED_Schedule = nullptr;
    QPushButton *btnLED_EventInfo = nullptr;
    QPushButton *btnLED_StartList = nullptr;
    QPushButton *btnLED_Result = nullptr;
    QPushButton *btnLED_ResultList = nullptr;
    QPushButton *btnLED_ResultRank = nullptr;
    QPushButton *btnLED_RankList = nullptr;
    QPushButton *btnLED_EndInfo = nullptr;
    QPushButton *btnLED_OtherInfo = nullptr;

    QString LedFontName = QString::fromUtf16(kLedFeedFontName);
    QStringList LedRows;

public Q_SLOTS:
    void btnLED_MatchInfoClick() { RunFeed(TLedFeed::MatchInfo); }
    void btnLED_ScheduleClick() { RunFeed(TLedFeed::Schedule); }
    void btnLED_StartListClick() { RunFeed(TLedFeed::StartList); }
    void btnLED_ResultClick() { RunFeed(TLedFeed::Result); }
    void btnLED_ResultListClick() { RunFeed(TLedFeed::ResultList); }
    void btnLED_ResultRankClick() { RunFeed(TLedFeed::ResultRank); }
    void btnLED_RankListClick() { RunFeed(TLedFeed::RankList); }
    void btnSetLEDSizeClick();
    void lbLEDFileNameDblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RunFeed(TLedFeed feed);
    QPushButton *PageButton(const char *name, const QString &caption, int index);

    TSelectionSource Selection;
    TClientSource Client;
};
