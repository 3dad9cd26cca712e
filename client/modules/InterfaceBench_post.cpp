// The interface test bench: posting the request, showing the exchange, and the picture.

#include "InterfaceBench.h"

#include "platform/Dialogs.h"

#include <QBuffer>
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
constexpr int kPhotoWidth = 160;
constexpr int kPhotoHeight = 120;

QPixmap pixmapFromBase64(const QString &base64) {
    QImage image;
    image.loadFromData(QByteArray::fromBase64(base64.toLatin1()));
    return QPixmap::fromImage(image);
}

// The crop the camera frame would save: the middle of the picture at 160 x 120, as JPEG.
QString photoBase64(const QImage &picture) {
    const QImage scaled = picture.scaled(kPhotoWidth, kPhotoHeight, Qt::KeepAspectRatioByExpanding,
                                         Qt::SmoothTransformation);
    const QImage crop =
        scaled.copy((scaled.width() - kPhotoWidth) / 2, (scaled.height() - kPhotoHeight) / 2,
                    kPhotoWidth, kPhotoHeight);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    crop.save(&buffer, "JPG");
    return QString::fromLatin1(bytes.toBase64());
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

// Without a camera on the bench, the picture comes from a file and is cropped as the camera
// frame would crop it.
void TInterfaceBench::btnAddPicClick() {
    const QString path = platform::Dialogs::instance().openFileName(
        QStringLiteral("添加图片"), {}, QStringLiteral("图片文件 (*.jpg *.jpeg *.png *.bmp)"));
    if (path.isEmpty())
        return;
    QImage picture;
    if (!picture.load(path)) {
        platform::Dialogs::instance().warning(QStringLiteral("无法读取图片文件：") + path);
        return;
    }
    const QString base64 = photoBase64(picture);
    imgPhoto->setPixmap(pixmapFromBase64(base64));
    PhotoTextReceived(base64);
}

} // namespace arena::modules
