// The game-result tab: the result list of an athlete or of a game, the linkable results of the
// same person under other registrations, the single-record panel that adds a result, and the
// coaches of a result.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "ChosenRecord.h"
#include "Datamodule.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "GameResults.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"
#include "shared/JsonValue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace athleteform;
using namespace athleteform::build;

namespace {

QStringList numbers(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

QStringList texts(std::initializer_list<const char *> items) {
    QStringList out;
    for (const char *item : items)
        out << QString::fromUtf8(item);
    return out;
}

} // namespace

void TFrmAthlete::buildGameResultTab() {
    tabGameResult = panel(TabControl1, "tabGameResult");
    TabControl1->addTab(tabGameResult, QStringLiteral("参赛成绩"));
    auto *column = new QVBoxLayout(tabGameResult);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);

    plGameResultTitle = panel(tabGameResult, "plGameResultTitle");
    auto *title = new QHBoxLayout(plGameResultTitle);
    title->setContentsMargins(0, 0, 0, 0);
    btnToEntry = kit::button(plGameResultTitle, "btnToEntry", QStringLiteral("返回资料界面"));
    title->addWidget(btnToEntry);
    lbGameResult = kit::label(plGameResultTitle, "lbGameResult");
    title->addWidget(lbGameResult, 1);
    column->addWidget(plGameResultTitle);

    // The list with the result's coaches beside it.
    plResultQuery = panel(tabGameResult, "plResultQuery");
    auto *query = new QHBoxLayout(plResultQuery);
    query->setContentsMargins(0, 0, 0, 0);
    ListResult = new TTwoLineList(plResultQuery);
    ListResult->setObjectName(QStringLiteral("ListResult"));
    ListResult->setAccessibleName(QStringLiteral("参赛成绩"));
    query->addWidget(ListResult, 1);
    // The list and the memos take the room the window has and ask for none: a low window
    // shows fewer rows instead of scrolling the whole page.
    ListResult->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto *side = new QVBoxLayout;
    edtResultCoach = new QPlainTextEdit(plResultQuery);
    edtResultCoach->setObjectName(QStringLiteral("edtResultCoach"));
    edtResultCoach->setAccessibleName(QStringLiteral("相关的教练"));
    edtResultCoach->setMaximumWidth(200);
    edtResultCoach->setMinimumHeight(40);
    edtResultCoach->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    side->addWidget(edtResultCoach, 1);
    btnSaveCoach = kit::button(plResultQuery, "btnSaveCoach", QStringLiteral("修改相关的教练"));
    btnSaveCoach->setEnabled(false);
    side->addWidget(btnSaveCoach);
    btnReadResultByID->setParent(plResultQuery);
    side->addWidget(btnReadResultByID);
    Text2 = kit::label(plResultQuery, "Text2", QStringLiteral("可查询及直接关联省赛成绩"));
    Text2->setWordWrap(true);
    side->addWidget(Text2);
    query->addLayout(side);
    column->addWidget(plResultQuery, 3);

    buildResultImportPanel(column);
    buildGameResultEntry(column);
}

void TFrmAthlete::buildGameResultEntry(QVBoxLayout *column) {
    plGameResultEntry = panel(tabGameResult, "plGameResultEntry");
    auto *entry = new QVBoxLayout(plGameResultEntry);
    entry->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    btnSave_GameResult = buttonInto(plGameResultEntry, buttons, "btnSave_GameResult", "保存资料");
    btnAdd_GameResult = buttonInto(plGameResultEntry, buttons, "btnAdd_GameResult", "添加资料");
    btnToImport_GameResult =
        buttonInto(plGameResultEntry, buttons, "btnToImport_GameResult", "切换到导入模式");
    btnSave_GameResult->setEnabled(false); // on once an input was changed and left
    buttons->addStretch(1);
    entry->addLayout(buttons);
    plGameResultInfo = panel(plGameResultEntry, "plGameResultInfo");
    auto *grid = new QGridLayout(plGameResultInfo);
    grid->setContentsMargins(0, 0, 0, 0);
    int cell = 0;
    auto place = [&](const char *caption, QWidget *input) {
        grid->addWidget(buddyLabel(plGameResultInfo, "", caption, input), cell / 3, (cell % 3) * 2);
        grid->addWidget(input, cell / 3, (cell % 3) * 2 + 1);
        ++cell;
        return input;
    };
    QWidget *p = plGameResultInfo;
    edtResult_GameName = comboBox(p, "edtResult_GameName", true);
    place("参加赛事名称", edtResult_GameName);
    cmbResult_GameClass = comboBox(p, "cmbResult_GameClass", true);
    place("赛事类别", cmbResult_GameClass);
    place("比赛地点", edtResult_GameAddr = kit::edit(p, "edtResult_GameAddr"));
    place("比赛时间",
          edtResult_GameDate = kit::edit(p, "edtResult_GameDate", QStringLiteral("yyyy-mm-dd")));
    place("组别或性别", edtResult_GameGroup = kit::edit(p, "edtResult_GameGroup"));
    place("比赛小项", edtResult_GameEvent = kit::edit(p, "edtResult_GameEvent"));
    place("运动员姓名", edtResult_AthleteName = kit::edit(p, "edtResult_AthleteName"));
    place("获得成绩", edtResult_GameResult = kit::edit(p, "edtResult_GameResult"));
    place("获得名次", cmbResult_GameRank = comboBox(p, "cmbResult_GameRank", true, numbers(1, 16)));
    place("是否破记录",
          cmbResult_GameRecord =
              comboBox(p, "cmbResult_GameRecord", true,
                       texts({"破奥运会纪录", "破世界纪录", "破亚洲纪录", "破全国纪录", "破省纪录",
                              "破省少甲纪录", "破市纪录", "破市少甲纪录", "破其他纪录"})));
    place("备注", edtResult_Remark = kit::edit(p, "edtResult_Remark"));
    entry->addWidget(plGameResultInfo);
    entry->addStretch(1);
    column->addWidget(plGameResultEntry, 2);
    for (QComboBox *box :
         {edtResult_GameName, cmbResult_GameClass, cmbResult_GameRank, cmbResult_GameRecord})
        box->setCurrentIndex(-1);
}

QList<QWidget *> TFrmAthlete::gameResultInputs() const {
    return {edtResult_GameName,  cmbResult_GameClass,  edtResult_GameAddr,    edtResult_GameDate,
            edtResult_GameGroup, edtResult_GameEvent,  edtResult_AthleteName, edtResult_GameResult,
            cmbResult_GameRank,  cmbResult_GameRecord, edtResult_Remark};
}

void TFrmAthlete::connectGameResultTab() {
    connectResultImport();
    connect(ListResult, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListResultItemClick(ListResult, static_cast<TTwoLineListItem *>(item));
    });
    connect(ListResult, &QListWidget::itemDoubleClicked, this,
            [this] { ListResultDblClick(ListResult); });
    views::onUserClick(btnReadResultByID, this,
                       [this] { btnReadResultByIDClick(btnReadResultByID); });
    views::onUserClick(btnSaveCoach, this, [this] { btnSaveCoachClick(btnSaveCoach); });
    views::onUserClick(btnToEntry_Result, this,
                       [this] { btnToEntry_ResultClick(btnToEntry_Result); });
    views::onUserClick(btnToImport_GameResult, this,
                       [this] { btnToImport_GameResultClick(btnToImport_GameResult); });
    views::onUserClick(btnAdd_GameResult, this,
                       [this] { btnAdd_GameResultClick(btnAdd_GameResult); });
    views::onUserClick(btnSave_GameResult, this,
                       [this] { btnSave_GameResultClick(btnSave_GameResult); });
    bind::onFocusIn(edtResultCoach, [this] { CoachMemoEntered = true; });
    connect(edtResultCoach, &QPlainTextEdit::textChanged, this,
            [this] { edtResultCoachChange(edtResultCoach); });
    bind::onDoubleClick(edtResult_AthleteName,
                        [this] { edtResult_AthleteNameDblClick(edtResult_AthleteName); });
    for (QWidget *input : gameResultInputs()) {
        bind::onFocusIn(input, [this, input] { edtResult_GameName1Enter(input); });
        if (input == edtResult_GameName)
            continue;
        views::onFocusOut(input, [this, input] { edtResult_GameName1Exit(input); });
        if (auto *edit = qobject_cast<QLineEdit *>(input))
            views::onUserEdit(edit, this,
                              [this, edit](const QString &) { edtResult_GameName1Change(edit); });
        else if (auto *box = qobject_cast<QComboBox *>(input)) {
            views::onUserPick(box, this, [this, box](int) { edtResult_GameName1Change(box); });
            views::onUserEdit(box->lineEdit(), this,
                              [this, box](const QString &) { edtResult_GameName1Change(box); });
        }
    }
    views::onUserPick(edtResult_GameName, this,
                      [this](int) { edtResult_GameNameChange(edtResult_GameName); });
    views::onUserEdit(edtResult_GameName->lineEdit(), this,
                      [this](const QString &) { edtResult_GameNameChange(edtResult_GameName); });
    views::onFocusOut(edtResult_GameName, [this] { edtResult_GameNameExit(edtResult_GameName); });
}

// ---- Opening and loading.

void TFrmAthlete::mInfo_ResultGameClick(QObject *) {
    if (TabControl1->currentWidget() != tabGameResult)
        setCurrentTab(tabGameResult);
    if (!ResultPagePrepared) {
        resetResultImport();
        ResultPagePrepared = true;
        if (m_dm.OrgFuncType == 6)
            btnToEntry_ResultClick(nullptr);
    }
    if (!CurAthleteID.isEmpty())
        ReloadGameResults(CurAthleteID);
}

void TFrmAthlete::ReloadGameResults(const QString &athleteId) {
    LoadGameResults(athleteId, QString());
}

void TFrmAthlete::LoadGameResults(const QString &athleteId, const QString &condition) {
    GameResultQuery q;
    q.orgId = m_dm.OrgID;
    q.schoolId = SchoolID;
    q.athleteId = athleteId;
    q.idCardNo = CurIDNumber;
    q.condition = condition;
    q.schoolOnly = m_dm.SchoolOnlyMode;
    const QString sql = gameResultsSql(q);
    if (sql.isEmpty())
        return;
    const QString failure =
        loadRecordList(ListResult, gameResultFields(), sql, gameResultRow,
                       [athleteId](const RowColumn &c) { return gameResultIsFor(c, athleteId); });
    ResultLinkMode = 0;
    EditEntered = EditModified = false;
    ClearGameResultForm();
    cmbSport_GameResult->setCurrentIndex(-1);
    plGameResultInfo->setEnabled(false);
    btnSave_GameResult->setEnabled(false);
    btnAdd_GameResult->setEnabled(true);
    {
        const QSignalBlocker quiet(edtResultCoach);
        edtResultCoach->clear();
    }
    edtResultCoach->setEnabled(true);
    lbGameResult->setText(CurAthleteName + QStringLiteral(" 已登记的参赛成绩列表"));
    // Results that could not be read are not added to or changed blind.
    if (!failure.isEmpty())
        return gameResultsOfNoOne().Drop(failure);
    if (ListResult->count() > 0) {
        ListResult->setCurrentRow(0);
        ListResultItemClick(ListResult, ListResult->Row(0));
    }
}

kit::TChosenRecord TFrmAthlete::gameResultsOfNoOne() {
    return kit::TChosenRecord(
        {gameResultInputs() + QList<QWidget *>{edtResultCoach},
         {},
         {plGameResultInfo, btnSave_GameResult, btnAdd_GameResult, edtResultCoach, btnSaveCoach},
         [this] { EditEntered = EditModified = CoachMemoEntered = false; }});
}

QString TFrmAthlete::loadRecordList(TTwoLineList *list, const QString &fields, const QString &sql,
                                    const std::function<RecordRow(const RowColumn &)> &make,
                                    const RowFilter &keep) {
    list->setUpdatesEnabled(false);
    list->clear();
    const JsonValue *rows = m_dm.OpenSql(fields, sql);
    const QString failure = kit::listFailure(m_dm, rows);
    const int count = rows ? rows->size() : 0;
    for (int i = 0; i < count; ++i) {
        const RowColumn column = [rows, i](const QString &c) {
            return TDM::GetJsonArrayText(rows, i, c);
        };
        if (!keep || keep(column))
            addRecordRow(list, make(column));
    }
    list->setUpdatesEnabled(true);
    return failure;
}

void TFrmAthlete::addRecordRow(TTwoLineList *list, const RecordRow &row) {
    TTwoLineListItem *item = list->AddRow(row.text, row.detail);
    item->SetButtonText(row.button);
    for (const auto &[key, value] : row.data)
        item->SetDataValue(key, value);
    item->setToolTip(row.detail);
}

void TFrmAthlete::clearInputs(const QList<QWidget *> &inputs) {
    for (QWidget *input : inputs) {
        if (auto *edit = qobject_cast<QLineEdit *>(input))
            edit->clear();
        else if (auto *box = qobject_cast<QComboBox *>(input)) {
            box->setCurrentIndex(-1);
            box->setEditText(QString());
        }
    }
}

void TFrmAthlete::ClearGameResultForm() {
    clearInputs(gameResultInputs());
}

void TFrmAthlete::btnReadResultByIDClick(QObject *) {
    loadRecordList(ListResult, linkableResultFields(),
                   linkableResultsSql(m_dm.OrgID, CurIDNumber, CurAthleteID, m_dm.SchoolOnlyMode),
                   linkableResultRow);
    ResultLinkMode = 1;
    {
        const QSignalBlocker quiet(edtResultCoach);
        edtResultCoach->clear();
    }
    edtResultCoach->setEnabled(false);
    if (ListResult->count() > 0)
        ListResult->setCurrentRow(0);
    lbGameResult->setText(CurAthleteName + QStringLiteral(" 系统内可关联的成绩信息列表"));
}

// ---- One result.

void TFrmAthlete::ListResultItemClick(QObject *, TTwoLineListItem *item) {
    if (!item)
        return;
    CoachMemoEntered = false;
    btnSaveCoach->setEnabled(false);
    {
        const QSignalBlocker quiet(edtResultCoach);
        edtResultCoach->setPlainText(QStringLiteral("【相关的教练】"));
    }
    const QString resultId = item->DataValue(QStringLiteral("resultid"));
    const QString schoolId = item->DataValue(QStringLiteral("schoolid"));
    if (item->DataValue(QStringLiteral("resulttype")).trimmed().toInt() != 0) {
        ClearGameResultForm();
        plGameResultInfo->setEnabled(false);
    } else {
        showGameResult(item);
        plGameResultInfo->setEnabled(true);
    }
    btnSave_GameResult->setEnabled(false);
    btnAdd_GameResult->setEnabled(true);
    const auto sql = resultCoachesSql(m_dm.OrgID, schoolId, resultId, m_dm.SchoolOnlyMode);
    if (!sql)
        return;
    const JsonValue *rows = m_dm.OpenSql(QStringLiteral("StaffID;Name"), *sql);
    // Coaches that could not be read are not replaced by what is typed under the title line.
    if (const QString failure = kit::listFailure(m_dm, rows); !failure.isEmpty()) {
        kit::TChosenRecord({{edtResultCoach}, {}, {edtResultCoach, btnSaveCoach}, {}})
            .Drop(failure);
        return;
    }
    edtResultCoach->setEnabled(ResultLinkMode == 0);
    const QSignalBlocker quiet(edtResultCoach);
    for (int i = 0; i < rows->size(); ++i)
        edtResultCoach->appendPlainText(TDM::GetJsonArrayText(rows, i, QStringLiteral("Name")));
}

void TFrmAthlete::showGameResult(TTwoLineListItem *item) {
    auto v = [item](const char *key) { return item->DataValue(QString::fromLatin1(key)); };
    edtResult_GameName->setEditText(v("gamename"));
    cmbResult_GameClass->setEditText(v("gameclass"));
    edtResult_GameAddr->setText(v("gameaddr"));
    edtResult_GameDate->setText(v("gamedate"));
    edtResult_GameGroup->setText(v("gamegroup"));
    edtResult_GameEvent->setText(v("eventname"));
    edtResult_AthleteName->setText(v("athletename") + u'|' + v("athleteid"));
    edtResult_GameResult->setText(v("gameresult"));
    cmbResult_GameRank->setEditText(v("gamerank"));
    cmbResult_GameRecord->setEditText(v("recordtype"));
    edtResult_Remark->setText(v("remark"));
}

void TFrmAthlete::ListResultDblClick(QObject *) {
    TTwoLineListItem *item = ListResult->SelectedRow();
    if (!item)
        return;
    cmbGameClass->setCurrentIndex(
        cmbGameClass->findText(item->DataValue(QStringLiteral("gameclass"))));
    edtGameName->setText(item->DataValue(QStringLiteral("gamename")));
    edtGameAddr->setText(item->DataValue(QStringLiteral("gameaddr")));
    edtGameDate->setText(item->DataValue(QStringLiteral("gamedate")));
}

// ---- The coaches of a result.

void TFrmAthlete::edtResultCoachChange(QObject *) {
    if (CoachMemoEntered)
        btnSaveCoach->setEnabled(true);
}

void TFrmAthlete::btnSaveCoachClick(QObject *) {
    TTwoLineListItem *item = ListResult->SelectedRow();
    if (!item)
        return;
    const QString text = edtResultCoach->toPlainText();
    if (text.isEmpty())
        return;
    const auto coaches = coachText(text.split(u'\n'));
    if (!coaches) {
        platform::Dialogs::instance().information(
            QStringLiteral("教练姓名中不能含有“;”，请修改后再保存！"));
        return;
    }
    if (m_dm.ConfirmYesNo(QStringLiteral("是否确实要修改该成绩相关的教练员？\r\r该操作具有风险，"
                                         "请谨慎操作！")) != platform::Dialogs::Yes)
        return;
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    const QStringList params{m_dm.OrgID,
                             m_dm.StaffID + u'|' + m_dm.FunctionPass,
                             m_dm.SchoolOnlyMode ? QStringLiteral("1") : QStringLiteral("0"),
                             item->DataValue(QStringLiteral("schoolid")),
                             item->DataValue(QStringLiteral("resultid")),
                             *coaches};
    if (!m_dm.CallApp(QStringLiteral("APP_School_Add_GameResult_Coach"), params))
        platform::Dialogs::instance().information(QStringLiteral("修改相关教练不成功！\r") +
                                                  m_dm.GetLastErrorText());
}

// ---- The record panel.

void TFrmAthlete::btnToEntry_ResultClick(QObject *) {
    plGameResultEntry->show();
    plResultEntry->hide();
    plGameResultInfo->setEnabled(false);
}

void TFrmAthlete::btnToImport_GameResultClick(QObject *) {
    plResultEntry->show();
    plGameResultEntry->hide();
    plGameResultInfo->setEnabled(false);
}

void TFrmAthlete::btnAdd_GameResultClick(QObject *) {
    ClearGameResultForm();
    plGameResultInfo->setEnabled(true);
    edtResult_GameName->setFocus();
    ResultAddPending = true;
}

void TFrmAthlete::btnSave_GameResultClick(QObject *) {
    auto t = [](const QString &s) { return s.trimmed(); };
    GameResultEntry e{t(edtResult_AthleteName->text()),
                      t(edtResult_GameName->currentText()),
                      t(cmbResult_GameClass->currentText()),
                      t(edtResult_GameAddr->text()),
                      t(edtResult_GameDate->text()),
                      t(edtResult_GameGroup->text()),
                      t(edtResult_GameEvent->text()),
                      t(edtResult_GameResult->text()),
                      t(cmbResult_GameRank->currentText()),
                      t(cmbResult_GameRecord->currentText()),
                      t(edtResult_Remark->text()),
                      QString(),
                      QString(),
                      QString()};
    if (const QString refusal = gameResultRefusal(e); !refusal.isEmpty()) {
        platform::Dialogs::instance().information(refusal);
        return;
    }
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    GameResultSession s;
    s.orgId = m_dm.OrgID;
    s.functionPass = m_dm.FunctionPass;
    s.schoolId = SchoolID;
    s.schoolOnly = m_dm.SchoolOnlyMode;
    s.sportName = !CurSport.isEmpty()             ? CurSport
                  : cmbSport->currentIndex() >= 0 ? cmbSport->currentText()
                                                  : QString();
    const JsonValue body = addResultBody(e, s);
    if (!m_dm.CallAppPost(QStringLiteral("APP_School_Add_Result"), m_dm.StaffID, &body)) {
        platform::Dialogs::instance().information(QStringLiteral("\r保存成绩数据失败！\r") +
                                                  m_dm.GetLastErrorText());
        return;
    }
    if (PageCode == 31)
        LoadGameResults(QString(), savedGameCondition(e.gameName, e.gameClass));
    else
        ReloadGameResults(CurAthleteID);
    ResultAddPending = false;
    // The saved result is the one in view, not the list's first.
    const int saved = savedResultRow(
        ListResult->count(),
        [this](int row, const QString &key) { return ListResult->Row(row)->DataValue(key); }, e);
    if (saved > 0) {
        ListResult->setCurrentRow(saved);
        ListResultItemClick(ListResult, ListResult->Row(saved));
    }
}

void TFrmAthlete::edtResult_AthleteNameDblClick(QObject *) {
    if (ResultAddPending)
        edtResult_AthleteName->setText(CurAthleteName + u'|' + CurAthleteID);
}

void TFrmAthlete::edtResult_GameName1Enter(QObject *) {
    if (!EditEntered) {
        EditEntered = true;
        EditModified = false;
    }
}

void TFrmAthlete::edtResult_GameName1Change(QObject *) {
    if (EditEntered && !EditModified)
        EditModified = true;
}

void TFrmAthlete::edtResult_GameName1Exit(QObject *) {
    if (EditModified && !btnSave_GameResult->isEnabled()) {
        btnSave_GameResult->setEnabled(true);
        btnAdd_GameResult->setEnabled(false);
    }
}

void TFrmAthlete::edtResult_GameNameChange(QObject *) {
    if (!EditEntered)
        return;
    EditModified = true;
    const int index = edtResult_GameName->currentIndex();
    if (index < 0 || edtResult_GameName->currentText() != edtResult_GameName->itemText(index))
        return;
    if (index < PlanGameClasses.size())
        cmbResult_GameClass->setEditText(PlanGameClasses.at(index));
    if (index < PlanGameAddresses.size())
        edtResult_GameAddr->setText(PlanGameAddresses.at(index));
}

void TFrmAthlete::edtResult_GameNameExit(QObject *) {
    if (!EditModified)
        return;
    edtResult_GameName1Exit(edtResult_GameName);
    const QString name = edtResult_GameName->currentText().trimmed();
    if (cmbResult_GameClass->currentText().isEmpty() && cmbResult_GameClass->isEnabled() &&
        !name.isEmpty()) {
        const QString gameClass = gameClassFor(name);
        if (!gameClass.isEmpty())
            cmbResult_GameClass->setEditText(gameClass);
    }
}
