// The interface test bench against the fake server, and its vehicle panel over the stand-in.

#include "StandinAccess.h"

#include "FakeServer.h"
#include "PictureBytes.h"
#include "modules/InterfaceBench.h"

#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace arena::modules;
using namespace arena::test;

namespace {

// Given to the fake server and to the bench alike; with different keys the signature check and the
// decryption of bodies would fail.
const fake::Keys kKeys{"bench-sign-key-for-tests", "BenchCipherKey16"};

// A tiny blue picture, 4 by 3 pixels, as the Base64 text a row carries in its photo field.
QString pngBase64() {
    return QString::fromLatin1(pictureBytes("PNG", {4, 3}, Qt::blue).toBase64());
}

// Drives the bench by filling its fields and calling its click handlers directly, then compares
// what the fake server received with what the bench displays.
class InterfaceBench : public ::testing::Test {
protected:
    // The port is known only once the server exists, so server is declared, and thereby
    // constructed, before bench. The blanks around the function name are deliberate: the handlers
    // are registered without them, so the tests pass only if the bench trims the name.
    InterfaceBench() : server(kKeys), bench(context(), QStringLiteral(ARENA_TEST_MODULES "/full")) {
        bench.edtServerIP->setText(QStringLiteral("127.0.0.1"));
        bench.edtServerPort->setText(QString::number(server.port()));
        bench.edtFunction_Name->setText(QStringLiteral(" Interface_Bench_Echo "));
    }

    // Static, since it runs in the constructor's initializer list, before the bench exists, and
    // needs nothing but the keys.
    static InterfaceTestContext context() {
        InterfaceTestContext c;
        c.signKey = QString::fromStdString(kKeys.signKey);
        c.cipherKey = QString::fromStdString(kKeys.cipherKey);
        c.platformHost = QStringLiteral("127.0.0.1");
        c.identity = [] {
            return InterfaceIdentity{QStringLiteral("u1"), QStringLiteral("o1"),
                                     QStringLiteral("s9"), QStringLiteral("FP")};
        };
        return c;
    }

    // Goes through the input fields and the button, so trimming and refusals apply as they do to
    // typed input.
    void addPair(const QString &key, const QString &value) {
        bench.edtJsonTitle->setText(key);
        bench.edtJsonValue->setText(value);
        bench.btnAddPairClick();
    }

    // An empty memo gives one empty entry, not an empty list.
    QStringList photoLines() const { return bench.memoPhoto->toPlainText().split(u'\n'); }

    fake::FakeServer server;
    platform::ScriptedDialogs dialogs;
    TInterfaceBench bench;
};

TEST_F(InterfaceBench, PostShowsTheExchangeWithAndWithoutEncryption) {
    server.on("Interface_Bench_Echo",
              fake::Answer::rows(R"([{"name":"甲","photo":")" + pngBase64().toStdString() +
                                 R"("},{"name":"乙"}])"));
    for (const bool aes : {true, false}) {
        // Begins a fresh body. Repeated keys are kept, so without this the second round would send
        // functitle twice.
        bench.btnNewInterfaceClick();
        bench.chkAesEncode->setChecked(aes);
        // The suffix is trimmed and split at the slash, so the last part the server sees is "b".
        bench.edtUrlPara->setText(QStringLiteral(" a/b "));
        addPair(QStringLiteral("functitle"), QStringLiteral(" list "));
        EXPECT_EQ(bench.memoPara->toPlainText(), QStringLiteral(R"({"functitle":"list"})"));

        bench.btnPostInterfaceClick();

        const fake::Received got = server.last();
        // The server's body mode is 2 for an encrypted body, 1 for Base64 alone and -1 when there
        // is no body.
        EXPECT_EQ(got.bodyMode, aes ? 2 : 1);
        EXPECT_TRUE(got.signatureOk);
        EXPECT_EQ(got.json, R"({"functitle":"list"})");
        ASSERT_GE(got.suffix.size(), 2u);
        EXPECT_EQ(got.suffix.back(), "b");
        // Only without AES can the payload be decoded right here; the encrypted one is covered by
        // the JSON the server got out of it.
        if (!aes) {
            EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(got.payload)),
                      QByteArray(R"({"functitle":"list"})"));
        }
        const QStringList lines = photoLines();
        // Exactly four in both rounds, so the second exchange does not pile up on the first. The
        // memo's text opens with a line break, which makes the first entry empty.
        ASSERT_EQ(lines.size(), 4) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[0], QString());
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("URL:http://127.0.0.1:")));
        EXPECT_TRUE(lines[1].contains(QStringLiteral("/Interface_Bench_Echo/")));
        EXPECT_EQ(lines[2], QStringLiteral("JSON密文:") + QString::fromStdString(got.payload));
        EXPECT_EQ(lines[3], QStringLiteral("签名:") + QString::fromStdString(got.signature));
        // The answer's code stands before the slash. Both rounds expect the same text, so
        // encrypting the request does not alter it.
        EXPECT_EQ(bench.edtInterfaceRet->text(), QStringLiteral("0/8"));
        EXPECT_EQ(bench.edtInterfaceMag->text(), QStringLiteral("成功,返回数据2行"));
        EXPECT_EQ(bench.edtInterfaceMag->palette().color(QPalette::WindowText),
                  QColor::fromRgba(0xFF008000));
        EXPECT_TRUE(bench.memoData->toPlainText().contains(QStringLiteral("乙")));
        // Only the first of the two rows has a photo, and that is the one shown.
        EXPECT_FALSE(bench.imgPhotoShow->pixmap().isNull());
    }
}

// No pair is added, so there is no body to send, and the picture received beforehand must stay
// behind.
TEST_F(InterfaceBench, RefusalIsShownInRedAndWithoutBodyTheRequestIsAGet) {
    server.on("Interface_Bench_Echo", fake::Answer::error(-5, "没有权限"));
    bench.PhotoTextReceived(QStringLiteral("cGljdHVyZQ=="));
    bench.btnPostInterfaceClick();

    const fake::Received got = server.last();
    EXPECT_EQ(got.method, "GET");
    EXPECT_EQ(got.bodyMode, -1);
    EXPECT_TRUE(got.extra.empty()) << "the picture goes only with a body";
    EXPECT_TRUE(bench.edtInterfaceRet->text().startsWith(QStringLiteral("-5/")))
        << bench.edtInterfaceRet->text().toStdString() << " "
        << bench.edtInterfaceMag->text().toStdString() << " " << got.target;
    EXPECT_EQ(bench.edtInterfaceMag->text(), QStringLiteral("没有权限"));
    EXPECT_EQ(bench.edtInterfaceMag->palette().color(QPalette::WindowText),
              QColor::fromRgba(0xFFFF0000));
    EXPECT_TRUE(bench.memoData->toPlainText().isEmpty());
}

// The box is ticked before the new body is begun; the four identity fields then come ahead of the
// typed pairs.
TEST_F(InterfaceBench, BodyKeepsIdentityOrderAndRepeatedKeys) {
    server.on("Interface_Bench_Echo", fake::Answer::rows("[]"));
    bench.chkAutoUser->setChecked(true);
    bench.btnNewInterfaceClick();
    addPair(QStringLiteral("k"), QStringLiteral("1"));
    addPair(QStringLiteral("k"), QStringLiteral("2"));
    // Compared as text, because a comparison by key could miss a changed order or a lost
    // duplicate.
    const QString expected = QStringLiteral(
        R"({"userid":"u1","orgid":"o1","mstaffid":"s9","functionpass":"FP","k":"1","k":"2"})");
    EXPECT_EQ(bench.memoPara->toPlainText(), expected);
    bench.PhotoTextReceived(QStringLiteral("cGljdHVyZQ=="));

    bench.btnPostInterfaceClick();

    EXPECT_EQ(QString::fromStdString(server.last().json), expected);
    EXPECT_EQ(server.last().extra, "cGljdHVyZQ==");
    // With no rows the message is the bare success text, without the row count seen for two rows.
    EXPECT_EQ(bench.edtInterfaceMag->text(), QStringLiteral("成功"));
    EXPECT_TRUE(bench.memoData->toPlainText().isEmpty());
}

TEST_F(InterfaceBench, BadInputGetsAMessageAndKeepsWhatWasTyped) {
    // Entering and leaving the memo are called by hand, as no real focus change happens here.
    // Leaving takes over the edited text, and text that does not parse leaves Body null.
    bench.memoParaEnter();
    bench.memoPara->setPlainText(QStringLiteral("{not json"));
    bench.memoParaExit();
    EXPECT_EQ(bench.Body, nullptr);
    addPair(QStringLiteral("k"), QStringLiteral("v"));
    // The refused pair stays in its field and the broken text in the memo, so the user can correct
    // both.
    EXPECT_EQ(bench.edtJsonTitle->text(), QStringLiteral("k"));
    EXPECT_EQ(bench.memoPara->toPlainText(), QStringLiteral("{not json"));

    bench.edtFunction_Name->clear();
    bench.btnPostInterfaceClick();
    EXPECT_TRUE(server.received().empty());
    // Counts the messages of the whole test without fixing which step showed which.
    EXPECT_EQ(dialogs.messages().size(), 2);
}

TEST_F(InterfaceBench, VehiclePanelChecksItsInputsAndNamesTheStatus) {
    const QString lib = standinFile("libRoadcheck.so");
    bench.ShowModulePanel();
    ASSERT_TRUE(bench.VehicleModule.IsLoaded());
    // Empties the log of the calls made while loading. The second loading that follows must add
    // none; it only shows the failure message checked at the end.
    standinCalls(lib);
    bench.LoadVehicleModule();

    // One bad field at a time: first a number that does not parse with data present, then a valid
    // " 3 " with no data. Each gives its own message.
    bench.edtItemID->setText(QStringLiteral("abc"));
    bench.edtPackage->setPlainText(QStringLiteral("P1"));
    bench.btnCheckDataClick();
    bench.edtItemID->setText(QStringLiteral(" 3 "));
    bench.edtPackage->clear();
    bench.btnCheckDataClick();
    EXPECT_TRUE(standinCalls(lib).isEmpty()) << "nothing reaches the module with bad input";

    bench.edtPackage->setPlainText(QStringLiteral(" P1 \nP2"));
    bench.btnCheckDataClick();
    // The first line of the data arrives trimmed, together with the trimmed number 3.
    EXPECT_TRUE(standinCalls(lib).contains("Check_Result(3,P1)"));
    for (const char *plate : {"A", "none"}) {
        bench.edtPlateNumber->setText(QString::fromLatin1(plate));
        bench.btnVehicleStatusClick();
    }
    // The full list fixes order and count: the second loading, the two bad inputs, the accepted
    // check, then one status for each plate, "A" before "none".
    EXPECT_EQ(dialogs.messages(),
              (QStringList{QStringLiteral("接口模块启动失败！"),
                           QStringLiteral("检测项目编号必须是整数！"),
                           QStringLiteral("请先输入检测数据!"), QStringLiteral("OK"),
                           QStringLiteral("已开始外检"), QStringLiteral("未登记车辆资料")}));
    // Needs no loaded module; a status without a text of its own gives an empty string.
    EXPECT_EQ(TInterfaceBench::VehicleStatusText(16), QString());
    EXPECT_EQ(TInterfaceBench::VehicleStatusText(19), QStringLiteral("已全部完成"));
}

} // namespace
