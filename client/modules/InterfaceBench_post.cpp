// The interface test bench: posting the request, showing the exchange, and the picture.

#include "InterfaceBench.h"

#include "Frame_imageprocess.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

namespace arena::modules {

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF008000;
// The bench's picture: a portrait crop, handed over as Base64 text instead of uploaded.
constexpr int kPhotoWidth = 120;
constexpr int kPhotoHeight = 160;

QPixmap pixmapFromBase64(const QString &base64) {
    QImage image;
    image.loadFromData(QByteArray::fromBase64(base64.toLatin1()));
    return QPixmap::fromImage(image);
}

} // namespace

void TInterfaceBench::ShowVerdict(bool ok, const QString &text) {
    QPalette palette = edtInterfaceMag->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(ok ? kGreen : kRed));
    edtInterfaceMag->setPalette(palette);
    edtInterfaceMag->setText(text);
}

void TInterfaceBench::btnPostInterfaceClick() {
    if (edtFunction_Name->text().trimmed().isEmpty() || edtServerIP->text().trimmed().isEmpty()) {
        platform::Dialogs::instance().warning(QStringLiteral("请输入服务器地址和接口名称！"));
        return;
    }
    imgPhotoShow->clear();
    memoData->clear();
    const int mode = chkAesEncode->isChecked() ? BodyMode::AesSigned : BodyMode::Base64Signed;
    edtInterfaceMag->setText(QStringLiteral("正在执行，请等待..."));

    const bool hasBody = !firstMemoLine(memoPara).trimmed().isEmpty();
    const JsonValue *body = hasBody ? Body.get() : nullptr;
    const QString extra =
        hasBody && !memoPhoto->toPlainText().isEmpty() ? firstMemoLine(memoPhoto) : QString();
    Func->SendRequest(ServiceSelector::ResultSigned, edtServerIP->text().trimmed(),
                      edtServerPort->text().trimmed(), edtFunction_Name->text().trimmed(),
                      edtUrlPara->text().trimmed(), body, extra, mode, true);

    // Whole lines are added, the empty separator line included, also to an empty memo.
    QStringList lines;
    if (!memoPhoto->toPlainText().isEmpty())
        lines = memoPhoto->toPlainText().split(QLatin1Char('\n'));
    lines << QString() << QStringLiteral("URL:") + Func->LastRequestUrl
          << QStringLiteral("JSON密文:") + Func->LastPayload
          << QStringLiteral("签名:") + Func->LastSignature;
    memoPhoto->setPlainText(lines.join(QLatin1Char('\n')));

    // A refused request leaves no answer element in the engine; its code is then the server's
    // "Ret", or -1 when nothing came back at all.
    const int ret = Func->GetLastAnswer() ? Func->GetLastRet()
                    : Func->GetLastErrorCode() <= InterfaceErrorCodes::NoCipherKey
                        ? -1
                        : Func->GetLastErrorCode();
    edtInterfaceRet->setText(QString::number(ret) + QLatin1Char('/') +
                             QString::number(Func->GetLastRetArray()));
    memoData->clear();
    if (ret < 0) {
        ShowVerdict(false, Func->GetLastErrorText());
        return;
    }
    const int count = Func->RecordCount();
    ShowVerdict(true, count < 1 ? QStringLiteral("成功")
                                : QStringLiteral("成功,返回数据%1行").arg(count));
    const JsonValue *rows = Func->GetResultRows();
    if (rows && rows->isArray() && rows->size() > 0) {
        memoData->setPlainText(rows->toJsonText());
        ShowAnswerPhoto(rows);
    }
}

void TInterfaceBench::ShowAnswerPhoto(const JsonValue *rows) {
    const QString photo = TInterfaceFunc::GetArrayText(rows, 0, QStringLiteral("photo"));
    if (!photo.isEmpty())
        imgPhotoShow->setPixmap(pixmapFromBase64(photo));
}

void TInterfaceBench::OpenPhotoCapture() {
    frrmImage1->OpenCapture({}, {}, false, kPhotoWidth, kPhotoHeight, imgPhoto, plPhoto);
    frrmImage1->SetWorkMode(TfrrmImage::CropToCallback);
}

void TInterfaceBench::btnAddPicClick() {
    OpenPhotoCapture();
    plPhoto->move((width() - plPhoto->width()) / 2, (height() - plPhoto->height()) / 2);
    plPhoto->raise();
    plPhoto->show();
}

} // namespace arena::modules
