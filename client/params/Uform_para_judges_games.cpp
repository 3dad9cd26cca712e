// The judge-game page: the list of recent judge games, one game shown with its fields saved one
// at a time, adding and deleting games, importing a competition's sports as judge games, and
// copying the shown game's periods to the games of its source.

#include "Uform_para.h"

#include "Datamodule.h"
#include "JudgeParaRules.h"
#include "NullableDateEdit.h"
#include "RegistrationCalls.h"
#include "TwoLineList.h"
#include "UserKinds.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>

namespace {

QString trimmed(const QLineEdit *edit) {
    return edit->text().trimmed();
}

} // namespace

void TFrmPara::buildJudgeGameSetters() {
    JudgeGameSetters = std::make_unique<TSetterTable>(*this, [] {});
    const auto road = [this](RegRequests::JudgeField kind) {
        return [this, kind](const THintField &f, const QString &v) {
            return sendJudgeGameField(kind, f, v);
        };
    };
    // Dates and texts of no shown game are not sent, and their edit stays open.
    const auto ofShownGame = [this](FieldValues::Reader value) -> FieldValues::Reader {
        return [this, value]() -> std::optional<QString> {
            if (trimmed(edtJudgeGameID).isEmpty())
                return std::nullopt;
            return value();
        };
    };
    for (QWidget *control : std::as_const(JudgeGameFields)) {
        if (auto *date = qobject_cast<TNullableDateEdit *>(control)) {
            JudgeGameSetters->Add(
                date, {Gate::Dirty, Failure::Silent, road(RegRequests::JudgeField::Date),
                       ofShownGame(FieldValues::dateText(date)), nullptr, nullptr});
            Binding.WireDate(date, [this, date] { edtJudgeStartTimeClosePicker(date); });
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            // A choice of no game or of no item is refused with a message (the road's).
            JudgeGameSetters->Add(
                combo,
                {Gate::Dirty, Failure::Silent, road(RegRequests::JudgeField::Choice),
                 [combo] { return std::optional<QString>(QString::number(combo->currentIndex())); },
                 nullptr, nullptr});
            Binding.WireCombo(combo, DirtyRule::Changed,
                              [this, combo] { cmbEntryModeClosePopup(combo); });
        } else if (auto *edit = qobject_cast<QLineEdit *>(control); edit != edtJudgeGameID) {
            JudgeGameSetters->Add(edit, {Gate::Dirty, Failure::Silent,
                                         road(RegRequests::JudgeField::Text),
                                         ofShownGame(FieldValues::text(edit)), nullptr, nullptr});
            Binding.WireEdit(
                edit, DirtyRule::Changed, [this, edit] { edtJudgeGameNameValidate(edit); },
                [this, edit] { edtJudgeGameNameExit(edit); });
        }
    }
}

bool TFrmPara::sendJudgeGameField(RegRequests::JudgeField kind, const THintField &field,
                                  const QString &value) {
    const QString gameId = trimmed(edtJudgeGameID);
    if (gameId.isEmpty()) {
        tell(QStringLiteral("请先选择执裁赛事！"));
        return false;
    }
    if (kind == RegRequests::JudgeField::Choice && value == u"-1") {
        tell(QStringLiteral("请先选择要设置的选项！"));
        return false;
    }
    if (!RegRequests::Send(m_dm, RegRequests::SetJudgeGame(freshSession(), gameId, kind,
                                                           {field.name, field.title, value}))) {
        tellLastError();
        return false;
    }
    return true;
}

void TFrmPara::edtJudgeStartTimeClosePicker(QWidget *sender) {
    JudgeGameSetters->Commit(sender);
}

void TFrmPara::edtJudgeGameNameExit(QWidget *sender) {
    JudgeGameSetters->Commit(sender);
}

void TFrmPara::edtJudgeGameNameValidate(QWidget *sender) {
    JudgeGameSetters->Commit(sender);
}

void TFrmPara::cmbEntryModeClosePopup(QWidget *sender) {
    JudgeGameSetters->Commit(sender);
}

bool TFrmPara::LoadJudgeGames(TTwoLineList *list, const QString &sport) {
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    const int firstYear = JudgeRules::FirstYear(platform::Clock::instance().now().date(), sport);
    // Users below power 9 with sports of their own see the games of those sports.
    const bool restricted = m_dm.UserPower < UserPower::Full && ownSportsCount() > 0;
    list->clear();
    const JsonValue *rows =
        m_dm.OpenSql(QLatin1String(JudgeRules::JudgeGameFields),
                     JudgeRules::JudgeGameListSql(m_dm.OrgID, m_dm.StaffID, sport.trimmed(),
                                                  restricted, firstYear));
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const JudgeRules::Field field = [rows, i](const QString &name) {
            return TDM::GetJsonArrayText(rows, i, name);
        };
        TTwoLineListItem *item = list->AddRow(JudgeRules::JudgeGameItemText(field),
                                              JudgeRules::JudgeGameItemDetail(field));
        for (auto [key, name] : {std::pair{"orgid", "OrgID"},
                                 {"gameid", "JudgeGameID"},
                                 {"gameclassid", "GameClassID"},
                                 {"sportname", "SportEnroll"},
                                 {"gamename", "GameName"}})
            item->SetDataValue(QLatin1String(key), field(QLatin1String(name)));
        item->SetButtonText(QStringLiteral("删除"));
    }
    return rows && rows->isArray();
}

void TFrmPara::LoadJudgeGameInfo(const QString &orgId, const QString &gameId) {
    const RegRequests::Request request = RegRequests::JudgeGameInfo(session(), orgId, gameId);
    if (!tookRecord(JudgeGameRecord, RegRequests::Send(m_dm, request), request.body))
        return;
    const FieldFill::Reader read = answerReader();
    Loading = true;
    // The game shown again: a date typed wrong stays to be mended.
    const QString record = orgId + u'|' + gameId;
    for (QWidget *control : std::as_const(JudgeGameFields)) {
        if (FieldFill::keepsTyped(control, record))
            continue;
        if (auto *date = qobject_cast<TNullableDateEdit *>(control))
            FieldFill::date(date, read);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            FieldFill::index(combo, read);
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            FieldFill::text(edit, read);
    }
    Loading = false;
}

void TFrmPara::ListJudgeGamesItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    lbJudgeNameSelected->setText(QStringLiteral("当前赛事名称:") +
                                 item->DataValue(QStringLiteral("gamename")));
    LoadJudgeGameInfo(m_dm.OrgID, item->DataValue(QStringLiteral("gameid")));
}

void TFrmPara::btnAddJudgeGameClick() {
    if (trimmed(edtGameName_Judge).isEmpty())
        return tell(QStringLiteral("请输入赛事名称"));
    if (cmbSports_Judge->currentIndex() < 0)
        return tell(QStringLiteral("请选择项目"));
    if (cmbJudgeGameClass->currentIndex() < 0)
        return tell(QStringLiteral("请选择赛事级别"));
    const QString sport = cmbSports_Judge->currentText();
    const QList<kit::AddedRecord> added{
        {QStringLiteral("执裁赛事"), sport, trimmed(edtGameName_Judge)}};
    if (!TakenAdds.MayAdd(added))
        return;
    if (!RegRequests::Send(m_dm,
                           RegRequests::NewJudgeGame(freshSession(), trimmed(edtGameName_Judge),
                                                     sport, cmbJudgeGameClass->currentText())))
        return tellLastError();
    // The added game is in the list now; its name left in the box would add it again.
    edtGameName_Judge->clear();
    TakenAdds.Taken(added, kit::unreadList(m_dm, LoadJudgeGames(ListJudgeGames, sport)));
}

void TFrmPara::ListJudgeGamesButtonClick(TTwoLineListItem *item) {
    if (!item || ask(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该执裁赛事？")) !=
                     platform::Dialogs::Yes)
        return;
    const QString sport = item->DataValue(QStringLiteral("sportname"));
    if (!RegRequests::Send(m_dm,
                           RegRequests::DeleteJudgeGame(freshSession(), sport,
                                                        item->DataValue(QStringLiteral("gameid")))))
        return tellLastError();
    LoadJudgeGames(ListJudgeGames, sport);
}

void TFrmPara::cmbSports_JudgeClosePopup() {
    if (cmbSports_Judge->currentIndex() >= 0)
        LoadJudgeGames(ListJudgeGames, cmbSports_Judge->currentText());
}

void TFrmPara::Panel22DblClick() {
    LoadJudgeGames(ListJudgeGames, QString());
}

void TFrmPara::btnCopyFromGameClick() {
    if (trimmed(edtGame_Year).isEmpty())
        return tell(QStringLiteral("请输入赛事年份"));
    if (trimmed(edtGame_Type).isEmpty())
        return tell(QStringLiteral("请输入赛事类别"));
    if (!RegRequests::Send(
            m_dm, RegRequests::CompetitionSports(freshSession(), trimmed(edtGame_Year),
                                                 trimmed(edtGame_Type), trimmed(edtGame_Sport))))
        return tellLastError();
    const int count = m_dm.GetResultCount(nullptr);
    const auto field = [this](int row, const char *name) {
        return m_dm.GetResultText(nullptr, row, QLatin1String(name));
    };
    const QString gameClass = field(0, "gameclass"); // every copy gets the first row's class
    QStringList sports, games;
    for (int i = 0; i < count; ++i) {
        sports << JudgeRules::ImportedSport(field(i, "sportenroll"), field(i, "sportname"));
        games << field(i, "gamename");
    }
    if (ask(QStringLiteral("已发现%1条匹配的赛事项目信息。\r\r是否确实要复制为执裁赛事？")
                .arg(count)) != platform::Dialogs::Yes)
        return;
    QList<kit::AddedRecord> imports, added;
    for (int i = 0; i < count; ++i)
        imports.append({QStringLiteral("执裁赛事"), sports[i], games[i]});
    if (!TakenAdds.MayAdd(imports))
        return;
    pbImportToJudge->setRange(0, count);
    pbImportToJudge->setValue(0);
    // The page takes no other command while the rows go in.
    QProgressDialog progress(QStringLiteral("正在导入执裁赛事……"), QString(), 0, count,
                             Layout_Info->window());
    progress.setWindowTitle(QStringLiteral("导入注册系统赛事设置"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    for (int i = 0; i < count; ++i) {
        if (RegRequests::Send(
                m_dm, RegRequests::ImportJudgeGame(session(), games[i], sports[i], gameClass)))
            added << imports[i];
        else
            tellLastError(); // the rows after it still go in
        pbImportToJudge->setValue(i);
        progress.setValue(i + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    progress.close();
    const bool listed = LoadJudgeGames(ListJudgeGames, trimmed(edtGame_Sport));
    pbImportToJudge->setValue(0);
    TakenAdds.Taken(added, kit::unreadList(m_dm, listed));
}

void TFrmPara::mEntryDateClick() {
    syncJudgePeriod(false);
}

void TFrmPara::mApproveDateClick() {
    syncJudgePeriod(true);
}

// The period stored for the shown game goes to the games of its source, without a question.
void TFrmPara::syncJudgePeriod(bool assignment) {
    if (trimmed(edtJudgeGameID).isEmpty())
        return;
    if (!RegRequests::Send(m_dm, RegRequests::SyncJudgePeriod(freshSession(),
                                                              trimmed(edtJudgeGameID), assignment)))
        return tellLastError();
    tell(assignment ? QStringLiteral("指派时间已同步。") : QStringLiteral("推荐时间已同步。"));
}
