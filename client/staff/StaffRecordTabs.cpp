#include "StaffRecordTabs.h"

#include "DmRequests.h"

namespace staffpage {

namespace {

const QStringList Levels = {QStringLiteral("国家级"), QStringLiteral("省级"),
                            QStringLiteral("市级"), QStringLiteral("其他")};

QString deleteQuestion(const QString &what) {
    return QStringLiteral("继续操作将删除该") + what +
           QStringLiteral("条目！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？");
}

RecordTabSpec makeResume() {
    RecordTabSpec t;
    t.kind = RecordTabKind::Resume;
    t.suffix = QStringLiteral("Resume");
    t.listTitle = QStringLiteral("coachresume");
    t.newTitle = QStringLiteral("coachresumenew");
    t.deleteTitle = QStringLiteral("coachresumedelete");
    t.idKey = QStringLiteral("resumeid");
    t.fields = {
        {"startdate", "edtStardate_Resume", "开始时间", FieldKind::Date},
        {"enddate", "edtEnddate_Resume", "结束时间", FieldKind::Date},
        {"years", "edtYears_Resume", "执教年限", FieldKind::Text, {}, {}, "数字"},
        {"unit", "edtUnit_Resume", "执教单位"},
        {"sport", "edtSport_Resume", "执教专项"},
        {"event", "edtEvent_Resume", "执教小项"},
        {"post", "edtPost_Resume", "岗位/职务"},
        {"bestresult", "edtResult_Resume", "最好成绩"},
    };
    t.requestKeys = {"startdate", "enddate", "sport",      "event",
                     "post",      "years",   "bestresult", "unit"};
    t.deleteInPersonOrder = true;
    t.period = {QStringLiteral("startdate"), QStringLiteral("enddate")};
    t.checks = {{"startdate", "请输入开始日期"}, {"enddate", "请输入结束日期"},
                {"years", "请输入执教年限"},     {"unit", "请输入执教单位"},
                {"sport", "请输入执教专项"},     {"event", "请输入执教小项"},
                {"post", "请输入岗位或职务"}};
    t.dataKeys = {"resumeid", "startdate", "enddate",    "unit", "sport",
                  "event",    "post",      "bestresult", "years"};
    t.heading = QStringLiteral(" 执教简历 资料");
    t.loadedHeading = t.heading;
    t.failedHeading = t.heading;
    t.deleteQuestion = deleteQuestion(QStringLiteral("执教简历"));
    return t;
}

RecordTabSpec makeJudge() {
    RecordTabSpec t;
    t.kind = RecordTabKind::Judge;
    t.suffix = QStringLiteral("Judge");
    t.listTitle = QStringLiteral("judgeresume");
    t.newTitle = QStringLiteral("judgeresumenew");
    t.deleteTitle = QStringLiteral("judgeresumedelete");
    t.idKey = QStringLiteral("resumeid");
    t.fields = {
        {"startdate", "edtStardate_Judge", "开始时间", FieldKind::Date},
        {"enddate", "edtEnddate_Judge", "结束时间", FieldKind::Date},
        {"gamename", "edtGameName_Judge", "执裁赛事名称", FieldKind::TypedChoice},
        {"address", "edtGameAddress_Judge", "赛事地点"},
        {"gameclass", "cmbJudgeGameClass", "赛事级别", FieldKind::Choice},
        {"dutyname", "cmbJudgeDuty", "执裁岗位", FieldKind::Choice},
        {"sport", "edtSport_Judge", "执裁专项", FieldKind::Text, {}, "sportenroll"},
    };
    for (RecordField &f : t.fields)
        f.wide = f.key == QLatin1String("gamename"); // a game's full name runs long
    t.requestKeys = {"startdate", "enddate",   "sport",   "gamename",
                     "address",   "gameclass", "dutyname"};
    t.sendsRecordId = true;
    t.period = {QStringLiteral("startdate"), QStringLiteral("enddate")};
    t.checks = {{"startdate", "请输入开始日期"}, {"enddate", "请输入结束日期"},
                {"gamename", "请输入赛事名称"},  {"address", "请输入赛事地点"},
                {"gameclass", "请选择赛事级别"}, {"dutyname", "请选择裁判岗位"}};
    t.dataKeys = {"resumeid",  "startdate", "enddate",     "gamename",  "address",
                  "gameclass", "dutyname",  "sportenroll", "enrollyear"};
    t.heading = QStringLiteral(" 执裁简历 资料");
    t.loadedHeading = QStringLiteral(" 执裁简历资料");
    t.failedHeading = t.heading;
    t.deleteQuestion = deleteQuestion(QStringLiteral("执裁简历"));
    return t;
}

RecordTabSpec makeTraining() {
    RecordTabSpec t;
    t.kind = RecordTabKind::Training;
    t.suffix = QStringLiteral("Training");
    t.listTitle = QStringLiteral("training");
    t.newTitle = QStringLiteral("trainingnew");
    t.deleteTitle = QStringLiteral("trainingdelete");
    t.idKey = QStringLiteral("trainingid");
    t.fields = {
        {"startdate", "edtStart_Training", "开始时间", FieldKind::Date},
        {"enddate", "edtEnd_Training", "结束时间", FieldKind::Date},
        {"unit", "edtUnit_Training", "举办单位"},
        {"trainingclass", "edtName_Training", "培训班名称"},
        {"trainingmode",
         "cmbType_Training",
         "培训形式",
         FieldKind::Choice,
         {QStringLiteral("脱产"), QStringLiteral("在职")}},
        {"trainingtype", "cmbClass_Training", "培训级别", FieldKind::Choice, Levels},
        {"teacher", "edtTeacher_Training", "培训教师"},
        {"place", "edtPlace_Training", "培训地点"},
        {"result", "edtResult_Training", "培训成绩"},
    };
    t.requestKeys = {"startdate",    "enddate", "unit",  "trainingclass", "trainingmode",
                     "trainingtype", "teacher", "place", "result"};
    t.period = {QStringLiteral("startdate"), QStringLiteral("enddate")};
    t.checks = {{"startdate", "请输入开始日期"},    {"enddate", "请输入结束日期"},
                {"unit", "请输入培训举办单位"},     {"trainingclass", "请输入培训班名称"},
                {"place", "请输入培训地点"},        {"teacher", "请输入培训教师"},
                {"trainingmode", "请选择培训形式"}, {"trainingtype", "请选择培训级别"}};
    t.dataKeys = {"trainingid",   "startdate",    "enddate", "unit",   "trainingclass",
                  "trainingtype", "trainingmode", "teacher", "result", "place"};
    t.heading = QStringLiteral(" 培训经历 资料");
    t.loadedHeading = t.heading;
    t.failedHeading = QStringLiteral(" 培训经历  资料");
    t.photoType = 23;
    t.deleteQuestion = deleteQuestion(QStringLiteral("培训经历"));
    return t;
}

RecordTabSpec makeResearch() {
    RecordTabSpec t;
    t.kind = RecordTabKind::Research;
    t.suffix = QStringLiteral("Publish");
    t.listTitle = QStringLiteral("research");
    t.newTitle = QStringLiteral("researchnew");
    t.deleteTitle = QStringLiteral("researchdelete");
    t.idKey = QStringLiteral("publishid");
    t.fields = {
        {"publishdate", "edtDate_Publish", "成果日期", FieldKind::Date},
        {"content", "edtName_Publish", "专著名称或论文名称"},
        {"publication", "edtUnit_Publish", "期刊名称或出版社名称"},
        {"researchtype",
         "cmbType_Publish",
         "成果类别",
         FieldKind::Choice,
         {QStringLiteral("科研课题"), QStringLiteral("著作"), QStringLiteral("期刊论文"),
          QStringLiteral("会议论文")}},
        {"researchlevel", "cmbClass_Publish", "成果级别", FieldKind::Choice, Levels},
        {"authorrank",
         "cmbRank_Publish",
         "作者排位",
         FieldKind::Choice,
         {QStringLiteral("唯一作者"), QStringLiteral("第一作者"), QStringLiteral("第二作者"),
          QStringLiteral("第三作者"), QStringLiteral("第四作者"), QStringLiteral("第五作者"),
          QStringLiteral("其他")}},
    };
    t.requestKeys = {"publishdate",  "publication",   "content",
                     "researchtype", "researchlevel", "authorrank"};
    t.checks = {{"publishdate", "请输入成果日期"},         {"content", "请输入论文名称或专著名称"},
                {"publication", "请输入期刊名称或出版社"}, {"researchtype", "请选择成果类别"},
                {"researchlevel", "请选择成果级别"},       {"authorrank", "请选择作者排位"}};
    t.dataKeys = {"publishid",    "publishdate",   "publication", "content",
                  "researchtype", "researchlevel", "authorrank"};
    t.heading = QStringLiteral(" 科研成果 资料");
    t.loadedHeading = t.heading;
    t.failedHeading = QStringLiteral(" 科研成果  资料");
    t.photoType = 24;
    t.deleteQuestion = deleteQuestion(QStringLiteral("科研成果"));
    return t;
}

QString yearsPart(const QString &years) {
    return years.isEmpty() || years == QStringLiteral("0")
               ? QStringLiteral("【--年】")
               : QStringLiteral("【") + years + QStringLiteral("年】");
}

} // namespace

const RecordField *RecordTabSpec::field(const QString &key) const {
    for (const RecordField &f : fields)
        if (f.key == key)
            return &f;
    return nullptr;
}

kit::DateRule RecordTabSpec::dateRule(const RecordField &f) const {
    kit::DateRule rule{f.caption};
    for (const FieldCheck &check : checks)
        if (check.key == f.key) {
            rule.required = true;
            rule.emptyMessage = check.message;
        }
    return rule;
}

QStringList fieldsSaveWaitsFor(const RecordTabSpec &tab,
                               const std::function<bool(const QString &key)> &given) {
    QStringList waiting;
    for (const FieldCheck &check : tab.checks)
        if (const RecordField *f = tab.field(check.key); f && !given(check.key))
            waiting << f->caption;
    return waiting;
}

const RecordTabSpec &resumeTab() {
    static const RecordTabSpec tab = makeResume();
    return tab;
}
const RecordTabSpec &judgeTab() {
    static const RecordTabSpec tab = makeJudge();
    return tab;
}
const RecordTabSpec &trainingTab() {
    static const RecordTabSpec tab = makeTraining();
    return tab;
}
const RecordTabSpec &researchTab() {
    static const RecordTabSpec tab = makeResearch();
    return tab;
}

QList<const RecordTabSpec *> recordTabs() {
    return {&resumeTab(), &judgeTab(), &trainingTab(), &researchTab()};
}

JsonValue recordListBody(const RecordTabSpec &tab, const Session &session, const QString &staffId) {
    return personBody(session, staffId, {}, tab.listTitle);
}

JsonValue recordNewBody(const RecordTabSpec &tab, const Session &session, const QString &staffId,
                        const Keys &values, const QString &recordId) {
    Keys all = values;
    if (tab.sendsRecordId)
        all.append({QStringLiteral("id"), recordId});
    return recordBody(session, staffId, all, tab.newTitle);
}

JsonValue recordDeleteBody(const RecordTabSpec &tab, const Session &session, const QString &staffId,
                           const QString &recordId) {
    const Keys id = {{QStringLiteral("infoid"), recordId}};
    return tab.deleteInPersonOrder ? personBody(session, staffId, id, tab.deleteTitle)
                                   : recordBody(session, staffId, id, tab.deleteTitle);
}

JsonValue recordPictureDeleteBody(const Session &session, const QString &staffId, int photoType,
                                  const QString &recordId) {
    return personBody(session, staffId,
                      {{QStringLiteral("phototype"), QString::number(photoType)},
                       {QStringLiteral("photoid"), recordId}},
                      QStringLiteral("photodelete"));
}

QString recordPictureParams(const QString &orgId, const QString &staffId, int photoType,
                            const QString &recordId) {
    return orgId + u'/' + staffId + u'/' + QString::number(photoType) + u'/' + recordId;
}

ListItem recordListItem(const RecordTabSpec &tab, const RowText &row, const QString &staffId,
                        const QString &sport) {
    const auto v = [&](const char *key) { return row(QLatin1String(key)); };
    const QString tab1 = QStringLiteral("\t"), tab2 = QStringLiteral("\t\t");
    ListItem item;
    switch (tab.kind) {
    case RecordTabKind::Resume: {
        item.text = v("startdate") + tab2 + v("enddate") + tab2 + v("unit") + yearsPart(v("years"));
        const QString shownSport = v("sport").isEmpty() ? sport : v("sport");
        const QString event = v("event").isEmpty() ? QStringLiteral("----") : v("event");
        item.detail = shownSport + tab2 + event + tab2 + v("post") + tab2 + v("bestresult");
        break;
    }
    case RecordTabKind::Judge:
        item.text = v("dutyname") + tab1 + v("gamename") + QStringLiteral("【") + v("gameclass") +
                    QStringLiteral("】") + tab1 + v("sportenroll");
        item.detail = v("startdate") + QStringLiteral("至") + v("enddate") + tab1 +
                      QStringLiteral("共") + v("dutydays") + QStringLiteral("天") + tab1 +
                      QStringLiteral("每天") + v("dutyscore") + QStringLiteral("分") + tab1 +
                      QStringLiteral("共计") + v("score") + QStringLiteral("分");
        break;
    case RecordTabKind::Training:
        item.text = v("startdate") + tab1 + v("enddate") + tab1 + v("trainingclass") +
                    QStringLiteral("【") + v("trainingtype") + u' ' + v("trainingmode") +
                    QStringLiteral("】");
        item.detail = v("unit") + tab1 + v("place") + tab1 + v("teacher") + tab1 + v("result");
        break;
    case RecordTabKind::Research:
        item.text = v("publishdate") + tab1 + v("publication") + QStringLiteral("【") +
                    v("researchtype") + u' ' + v("researchlevel") + QStringLiteral("】");
        item.detail = v("content") + tab1 + v("authorrank");
        break;
    }
    item.data.append({QStringLiteral("staffid"), staffId});
    for (const QString &key : tab.dataKeys)
        item.data.append({key, row(key)});
    return item;
}

ListItem recordListItem(const RecordTabSpec &tab, const JsonValue *rows, int row,
                        const QString &staffId, const QString &sport) {
    return recordListItem(
        tab, [&](const QString &key) { return TDMRequests::GetJsonArrayText(rows, row, key); },
        staffId, sport);
}

QString recordTitle(const RecordTabSpec &tab, const QString &name, TitleState state, int count) {
    switch (state) {
    case TitleState::Opening:
        return name + tab.heading;
    case TitleState::Loaded:
        return name + tab.loadedHeading + QStringLiteral(" 共有：") + QString::number(count) +
               QStringLiteral(" 条");
    case TitleState::Failed:
        break;
    }
    return name + tab.failedHeading + QStringLiteral(" 暂无记录");
}

QString judgeLoadedTitle(const QString &name, int count, const JudgeScores &scores) {
    return recordTitle(judgeTab(), name, TitleState::Loaded, count) +
           QStringLiteral("，上年度积分：") + scores.lastYear + QStringLiteral("分，本年度积分：") +
           scores.thisYear + QStringLiteral("分，个人总积分：") + scores.total +
           QStringLiteral("分");
}

std::optional<QString> resumeYears(const QString &start, const QString &end, const QString &years) {
    if (start.trimmed().isEmpty() || end.trimmed().isEmpty() || !years.trimmed().isEmpty())
        return std::nullopt;
    return QString::number(end.left(4).toInt() - start.left(4).toInt());
}

RecordMenuItems recordMenuItems(int staffType) {
    switch (staffType) {
    case 23:
        return {true, false, true, true};
    case 27:
        return {false, true, true, true};
    default:
        return {};
    }
}

bool opensRecordMenu(int functionCode) {
    switch (functionCode) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
    case 21:
    case 22:
        return true;
    default:
        return false;
    }
}

} // namespace staffpage
