// Rule documents from the page and the data module: uploads of types 71 to 73 for the game and
// its sports, their views 95 to 99, clearing, rule configurations, and refused files.

#include "ParamsFixture.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

using namespace paramstest;

// Drives the page's drop, drag-over, clear and export handlers and the data module's upload calls,
// then judges them by the requests the fake server has logged. SetUp opens a sport first, so game
// handlers and sport handlers can be told apart by the sportid they send. Report requests get a
// canned one-row answer, which lets a view run through to the file opener. uploads() and views()
// shorten the log to strings in sending order. A test that needs another answer registers it
// before it acts.
class Documents : public ParamsFixture {
protected:
    // The sport is opened before the log is cleared, so the requests that fill the page stay out
    // of what the tests count.
    void SetUp() override {
        ParamsFixture::SetUp();
        openSport();
        org.clear();
        org.on("Interface_Report_Function",
               fake::Answer::rows(R"([{"returndoc":"1","doctype":"0","title":"规程",)"
                                  R"("content":"JVBERi0xLjQK"}])"));
    }
    // The content is the same whatever the extension, so acceptance or refusal turns on the name
    // alone. The file closes as f leaves scope, so the bytes are on disk before a caller uses the
    // path.
    QString file(const QString &name) {
        const QString path = QDir(documents.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The upload test compares these bytes, encoded, with upload.extra; change both together.
        f.write("%PDF-1.4\n");
        return path;
    }
    // (doctype, sportid) of each upload and (reporttype, sportid) of each view, in order.
    QStringList uploads() const {
        // Clearing uses the same operation as uploading and differs by its empty filename: type 73
        // for sport 1 gives "73/1" with a file and "73/1/clear" without.
        QStringList out;
        for (const auto &r : sent("Interface_VRS_Info_Func", "upload_result_file"))
            out << member(r, "doctype") + u'/' + member(r, "sportid") +
                       (member(r, "filename").isEmpty() ? "/clear" : "");
        return out;
    }
    // There is no filter by type here, so a rule configuration sent through the same interface
    // would be listed too.
    QStringList views() const {
        QStringList out;
        for (const auto &r : fake::requestsOf(org, "Interface_Report_Function"))
            out << member(r, "reporttype") + u'/' + member(r, "sportid");
        return out;
    }
};

TEST_F(Documents, DroppedDocumentsGoUpByTheirKindAndAreShownAsTheServerHoldsThem) {
    // This name holds both 指南 and 规程 and goes up as 71, so the guide is recognised first. The
    // x.pdf dropped with it must leave neither a request nor a message.
    form->dtRuleDocDragDrop({file(QStringLiteral("报名操作指南与规程.pdf")), file("x.pdf")});
    form->dtRuleDocDragDrop({file(QStringLiteral("竞赛规程.pdf"))});
    form->dtRuleDocDragDrop({file(QStringLiteral("竞赛通知.docx"))});
    // With both 规程 and 通知 in the name, 规程 decides: the type is 72, not 73.
    form->dtSportRuleDocDragDrop({file(QStringLiteral("田径规程及通知.pdf"))});
    form->dtSportRuleDocDragDrop({file(QStringLiteral("田径通知.doc"))});
    EXPECT_EQ(uploads(), (QStringList{"71/XX", "72/XX", "73/XX", "72/1", "73/1"}));
    // The view depends on type and level: 72 is shown by 99 for the game (XX) but by 98 for a
    // sport.
    EXPECT_EQ(views(), (QStringList{"95/XX", "99/XX", "97/XX", "98/1", "96/1"}));
    ASSERT_GT(sent("Interface_VRS_Info_Func", "upload_result_file").size(), 0u);
    const auto upload = sent("Interface_VRS_Info_Func", "upload_result_file")[0];
    EXPECT_EQ(upload.extra, "JVBERi0xLjQK") << "the file's bytes beside the request";
    EXPECT_EQ(member(upload, "gameid"), "7");
    EXPECT_EQ(opener.files().size(), 5);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

TEST_F(Documents, WrongFilesAreRefusedWithAReasonAndSendNothing) {
    form->dtRuleDocDragDrop({file(QStringLiteral("赛程.pdf"))});
    form->dtSportRuleDocDragDrop({file(QStringLiteral("田径.xml"))});
    // A guide's name alone is not enough on a sport; it needs 规程 or 通知 as well.
    form->dtSportRuleDocDragDrop({file(QStringLiteral("操作指南.pdf"))});
    EXPECT_EQ(dialogs.messages(), (QStringList{QStringLiteral("文件名中需包含规程或通知字样！"),
                                               QStringLiteral("仅支持PDF及Word文档上传！"),
                                               QStringLiteral("文件名中需包含规程或通知字样！")}));
    EXPECT_TRUE(uploads().isEmpty());

    QMimeData dragged;
    dragged.setUrls({QUrl::fromLocalFile(file(QStringLiteral("田径.xml")))});
    QDragEnterEvent onSport(QPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    form->dtRuleDocDragOver(&onSport, false);
    EXPECT_FALSE(onSport.isAccepted());
    // A fresh event with the same data, so the first verdict cannot carry over; only the flag
    // differs, and with true the .xml is accepted.
    QDragEnterEvent onGame(QPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    form->dtRuleDocDragOver(&onGame, true);
    EXPECT_TRUE(onGame.isAccepted());
}

TEST_F(Documents, ClearingAsksFirstAndSendsAnEmptyUpload) {
    form->mSportNoticeDeleteClick(); // answered No
    EXPECT_TRUE(uploads().isEmpty());
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->mSportNoticeDeleteClick();
    dialogs.nextAnswer(platform::Dialogs::Yes);
    // The guide is cleared under XX although a sport is open.
    form->mGuideDeleteClick();
    EXPECT_EQ(uploads(), (QStringList{"73/1/clear", "71/XX/clear"}));
    EXPECT_TRUE(views().isEmpty()) << "nothing is opened after clearing";
    ASSERT_GT(dialogs.messages().size(), 0);
    EXPECT_EQ(
        dialogs.messages()[0],
        QStringLiteral("继续操作将清除已上传的单项竞赛通知！\r\r删除操作具有风险，请谨慎操作！"
                       "\r\r是否真的清除该单项竞赛通知？"));
}

TEST_F(Documents, TheUploadServiceRefusesMissingIdsAndTellsItsOwnFailures) {
    EXPECT_EQ(dm->UploadRuleDocument(72, {}, "", "7", "XX"), -999);
    // A game id of "0" counts as missing, just as an empty organisation code does.
    EXPECT_EQ(dm->UploadGameRuleDocument(72, {}, "DEV001", "0"), -999);
    EXPECT_EQ(dialogs.messages(), (QStringList{QStringLiteral("赛事机构代码不能为空！"),
                                               QStringLiteral("赛事代码不能为空！")}));
    EXPECT_TRUE(uploads().isEmpty());
    org.on("Interface_VRS_Info_Func", "upload_result_file", fake::Answer::error(-9, "空间不足"));
    // The server's own code comes back as the result, while its text is shown after the page's
    // heading.
    EXPECT_EQ(dm->UploadGameRuleDocument(73, file(QStringLiteral("通知.pdf")), "DEV001", "7"), -9);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("上传失败！\r空间不足"));
}

TEST_F(Documents, RuleConfigurationsGoUpFromTheGameAndComeBackAsXml) {
    const QString xml = QDir(documents.path()).filePath("田径.xml");
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<SportRule/>");
    // f lives until the test ends, so it is closed by hand; otherwise the drop could read a file
    // not yet written out.
    f.close();
    dm->FunctionPass = "held";
    form->dtRuleDocDragDrop({xml});
    const auto up = fake::requestsOf(org, "Interface_Report_Function");
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(member(up[0], "reporttype"), "801");
    EXPECT_EQ(member(up[0], "content"), QString::fromLatin1(QByteArray("<SportRule/>").toBase64()));
    EXPECT_EQ(member(up[0], "functionpass"), "held") << "a drop sends the password held";
    EXPECT_EQ(sent("Interface_Game_Para_Function", "rulelist").size(), 1u) << "the game again";

    // The upload loaded the game again, so the sport has to be reopened before its configuration
    // is exported.
    openSport();
    org.clear();
    org.on("Interface_Report_Function",
           fake::Answer::rows(R"([{"returndoc":"1","doctype":"3","title":"田径配置",)"
                              R"("content":"PFNwb3J0UnVsZS8+"}])"));
    form->mExportSportRuleXmlClick();
    const auto down = fake::requestsOf(org, "Interface_Report_Function");
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(member(down[0], "reporttype"), "851");
    EXPECT_EQ(member(down[0], "functionpass"), "p2");
    ASSERT_FALSE(opener.files().isEmpty());
    // The saved name is the answer's title plus the .xml ending.
    EXPECT_TRUE(opener.files().last().endsWith(QStringLiteral("田径配置.xml")));
}

} // namespace
