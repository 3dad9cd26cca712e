#pragma once
// The results page shell: which tab and mode the switcher opened; the results subsystems fill
// the page.

#include "HostedForm.h"

class TFrmResult : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmResult(TDM &dm, QWidget *parent = nullptr);
    ~TFrmResult() override;

    void SetNoticeCategory(int category) { NoticeCategory = category; }
    void OpenNoticesManage() { open("notices", true, QStringLiteral("通知及文档模版")); }
    void OpenNoticesQuery() { open("notices", false, QStringLiteral("通知及文档模版")); }
    void OpenResultDocManage() {
        open("resultdoc", true, QStringLiteral("综合成绩处理及赛事信息发布控制"));
    }
    void OpenResultDocQuery() {
        open("resultdoc", false, QStringLiteral("综合成绩及赛事信息发布查询"));
    }
    void OpenLiveResults() { open("live", true, QStringLiteral("赛事编排及现场成绩处理")); }
    void OpenBoneAgeVerification() { open("verify", true, QStringLiteral("-骨龄采集身份验证")); }
    void OpenEntryVerification() { open("verify", true, QStringLiteral("运动员参赛身份验证")); }

    int NoticeCategory = 0;
    QString ShownTab;
    bool ManageMode = false;

private:
    void open(const QString &tab, bool manage, const QString &title);
};

extern TFrmResult *FrmResult;
