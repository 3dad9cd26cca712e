#pragma once
// The home page: what waits for the logged-in user (statistics and up to 15 quick tiles),
// the smart-message box, the link to the platform's web site and the release notes.

#include "HostedForm.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

class TFrmHome : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmHome(TDM &dm, QWidget *parent = nullptr);
    ~TFrmHome() override;

    void RefreshHome(QObject *sender);

    QLabel *lbWebLink = nullptr;
    QWidget *plHomeLeft = nullptr;
    std::array<QPushButton *, 15> FastButtons{};
    QLabel *lbStatistics = nullptr;
    QPushButton *btnPrnMsg = nullptr;
    QWidget *plHistory = nullptr;
    QPlainTextEdit *listHistory = nullptr;
    QWidget *plHomeRight = nullptr;
    QLabel *imgQrcode = nullptr;
    QLabel *lbQrcode = nullptr;
    QLineEdit *edtMsg = nullptr;
    QPushButton *btnSendMsg = nullptr;

    QString PdfTitle, PdfText;

public Q_SLOTS:
    void FormCreate();
    void btnFast_Button1Click();
    void lbWebLinkClick();
    void btnSendMsgClick();
    void edtMsgEnter();
    void btnPrnMsgClick();
    void plHomeRightDblClick();

private:
    void buildLayout();
};

extern TFrmHome *FrmHome;
