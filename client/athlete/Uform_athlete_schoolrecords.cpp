// The sports-school record tabs of one athlete: sport levels (the register and the declaration),
// training resume, parents, and the medical file with its six texts.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "ChosenRecord.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "GameResults.h"
#include "RecordLists.h"
#include "SaveWaits.h"
#include "SchoolRecords.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"
#include "shared/JsonValue.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;
using namespace athleteform::build;

namespace {

// An entry panel: the inputs in a grid of two columns of captioned fields.
struct EntryGrid {
    QWidget *panel;
    QGridLayout *grid;
    // Counts the fields placed so far; row and column both follow from it.
    int cell = 0;
    // Each field takes two grid columns, caption then input. The fourth field has cell = 3 and
    // goes to row 1 with its caption in column 2 and its input in column 3. The input is returned
    // with its own type, so a caller can create, place and store it in one statement.
    template <typename W> W *add(const char *caption, W *input) {
        grid->addWidget(buddyLabel(panel, "", caption, input), cell / 2, (cell % 2) * 2);
        grid->addWidget(input, cell / 2, (cell % 2) * 2 + 1);
        ++cell;
        return input;
    }
};

EntryGrid entryGrid(QWidget *parent, QBoxLayout *into, const char *name) {
    QWidget *p = panel(parent, name);
    auto *grid = new QGridLayout(p);
    grid->setContentsMargins(0, 0, 0, 0);
    into->addWidget(p);
    return {p, grid};
}

// A record tab with its back button, title, Add and Save buttons and entry panel; the names
// follow the record's word: lbTitle_Level, plLevelButtons, btnAdd_Level, btnSave_Level,
// plLevelEntry.
struct EntryTab {
    // The struct only carries pointers from entryTab to a builder, which copies them into the
    // form's members; the widgets belong to their Qt parents and outlive it.
    RecordTabParts parts;
    QPushButton *back, *add, *save;
    QLabel *title;
    QWidget *buttons;
    EntryGrid grid;
};

// Creates the parts that the level, resume and family tabs have in common. The word goes into
// every object name, so "Level" turns "btnAdd_%1" into btnAdd_Level; code that finds controls by
// name depends on this.
EntryTab entryTab(QTabWidget *tabs, const char *name, const char *caption, const char *backName,
                  const QString &word) {
    const RecordTabParts t = recordTab(tabs, name, caption);
    // Returns a QByteArray by value. Its constData() is valid only until the end of the statement
    // that calls it, so the pointer must not be kept in a variable.
    auto named = [&word](const char *pattern) {
        return QString::fromLatin1(pattern).arg(word).toLatin1();
    };
    QPushButton *back = buttonInto(t.tab, t.top, backName, "返回资料界面");
    QLabel *title = kit::label(t.tab, named("lbTitle_%1").constData());
    t.top->addWidget(title, 1);
    QWidget *buttons = panel(t.tab, named("pl%1Buttons").constData());
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton *add = buttonInto(buttons, row, named("btnAdd_%1").constData(), "添加资料");
    QPushButton *save = buttonInto(buttons, row, named("btnSave_%1").constData(), "保存资料");
    t.top->addWidget(buttons);
    return {t,
            back,
            add,
            save,
            title,
            buttons,
            entryGrid(t.tab, t.body, named("pl%1Entry").constData())};
}

QStringList utf8List(std::initializer_list<const char *> items) {
    QStringList out;
    for (const char *item : items)
        out << QString::fromUtf8(item);
    return out;
}

} // namespace

// ---- Building the tabs.

void TFrmAthlete::buildSchoolRecordTabs() {
    buildLevelTab();
    buildFamilyTab();
    buildResumeTab();
    buildMedicalTab();
}

// The order of the add calls is the order on screen, left to right and then down. It is not the
// order in which btnSave_LevelClick sends the values.
void TFrmAthlete::buildLevelTab() {
    EntryTab e = entryTab(TabControl1, "tabLevel", "运动等级", "btnToEntry6", "Level");
    const RecordTabParts &t = e.parts;
    // A reference, so that the field counter advances in the tab's own grid and not in a copy.
    EntryGrid &g = e.grid;
    tabLevel = t.tab;
    btnToEntry6 = e.back;
    lbTitle_Level = e.title;
    plLevelButtons = e.buttons;
    btnAdd_Level = e.add;
    btnSave_Level = e.save;
    plLevelEntry = g.panel;
    cmbLevels = g.add("运动等级类别", comboBox(g.panel, "cmbLevels", false));
    edtLevel_Event = g.add("申报等级项目", kit::edit(g.panel, "edtLevel_Event"));
    edtLevel_Game = g.add("参加赛事名称", kit::edit(g.panel, "edtLevel_Game"));
    edtLevel_Date = g.add("比赛时间", kit::edit(g.panel, "edtLevel_Date", "yyyy-mm-dd"));
    edtLevel_Result = g.add("获得成绩", kit::edit(g.panel, "edtLevel_Result"));
    edtLevel_Rank = g.add("获得名次", comboBox(g.panel, "edtLevel_Rank", true,
                                               utf8List({"第1名", "第2名", "第3名", "第4名",
                                                         "第5名", "第6名", "第7名", "第8名"})));
    // A filled combo box takes its first item by itself; without this an untouched rank would be
    // saved as 第1名.
    edtLevel_Rank->setCurrentIndex(-1);
    edtLevel_Org = g.add("等级批准单位", kit::edit(g.panel, "edtLevel_Org"));
    edtLevel_Remark = g.add("备注", kit::edit(g.panel, "edtLevel_Remark"));
    ListLevel = recordList(t.tab, t.body, "ListLevel", "运动等级记录");
}

void TFrmAthlete::buildResumeTab() {
    EntryTab e = entryTab(TabControl1, "tabResume", "从训简历", "btnBackEntry", "Resume");
    const RecordTabParts &t = e.parts;
    EntryGrid &g = e.grid;
    tabResume = t.tab;
    btnBackEntry = e.back;
    lbTitle_Resume = e.title;
    plResumeButtons = e.buttons;
    btnAdd_Resume = e.add;
    btnSave_Resume = e.save;
    plResumeEntry = g.panel;
    edtResume_Startdate =
        g.add("开始时间", kit::edit(g.panel, "edtResume_Startdate", "yyyy-mm-dd"));
    edtResume_Enddate = g.add("结束时间", kit::edit(g.panel, "edtResume_Enddate", "yyyy-mm-dd"));
    edtResume_Unit = g.add("训练单位", kit::edit(g.panel, "edtResume_Unit"));
    edtResume_Event = g.add("训练项目", kit::edit(g.panel, "edtResume_Event"));
    edtResume_Coach = g.add("带训教练", kit::edit(g.panel, "edtResume_Coach"));
    edtResume_Result = g.add("成  绩", kit::edit(g.panel, "edtResume_Result"));
    edtResume_Remark = g.add("备  注", kit::edit(g.panel, "edtResume_Remark"));
    edtResume_Place = g.add("训练地点", kit::edit(g.panel, "edtResume_Place"));
    ListResume = recordList(t.tab, t.body, "ListResume", "从训简历");
}

void TFrmAthlete::buildFamilyTab() {
    EntryTab e = entryTab(TabControl1, "tabFamily", "家长信息", "btnToEntry7", "Family");
    const RecordTabParts &t = e.parts;
    EntryGrid &g = e.grid;
    tabFamily = t.tab;
    btnToEntry7 = e.back;
    lbTitle_Family = e.title;
    plFamilyButtons = e.buttons;
    btnAdd_Family = e.add;
    btnSave_Family = e.save;
    plFamilyEntry = g.panel;
    // The position in this list matters: cmbFamilyTypeChange treats index 2, 其他, as the kind whose
    // form of address is typed by hand.
    cmbFamilyType = g.add("选择家长类别", comboBox(g.panel, "cmbFamilyType", false,
                                                   utf8List({"父亲", "母亲", "其他"})));
    // Starts with no kind picked, because the hint beside Save and the form of address both depend
    // on a deliberate pick.
    cmbFamilyType->setCurrentIndex(-1);
    edtAppellation = g.add("称呼", kit::edit(g.panel, "edtAppellation"));
    edtFamily_Name = g.add("姓名", kit::edit(g.panel, "edtFamily_Name"));
    edtFamily_Birthday =
        g.add("生日", kit::edit(g.panel, "edtFamily_Birthday", QStringLiteral("格式：yyyy-mm-dd")));
    edtFamily_Unit = g.add("工作单位", kit::edit(g.panel, "edtFamily_Unit"));
    edtFamily_Tele = g.add("电话号码", kit::edit(g.panel, "edtFamily_Tele"));
    edtFamily_Duty = g.add("单位职务", kit::edit(g.panel, "edtFamily_Duty"));
    edtFamily_Height = g.add("身高", kit::edit(g.panel, "edtFamily_Height"));
    edtFamily_Weight = g.add("体重", kit::edit(g.panel, "edtFamily_Weight"));
    edtFamily_Healthy = g.add("健康状况", kit::edit(g.panel, "edtFamily_Healthy"));
    // The note spans all four columns below the fields. Ten fields fill rows 0 to 4, and 10 / 2 +
    // 1 puts it in row 6. The added 1 is for an odd count: nine fields would give row 5, just
    // under the half-filled row 4.
    g.grid->addWidget(
        kit::label(g.panel, "lbFamilyNote", QStringLiteral("身高的单位为CM，体重单位为KG")),
        g.cell / 2 + 1, 0, 1, 4);
    ListFamily = recordList(t.tab, t.body, "ListFamily", "家长资料");
}

// Puts the list of records at the left and one memo with its own Save button for each of
// medicalTexts() at the right. The texts are saved one by one, so this tab does not use the shared
// entry panel.
void TFrmAthlete::buildMedicalTab() {
    const RecordTabParts t = recordTab(TabControl1, "tabMedical", "医疗档案");
    tabMedical = t.tab;
    btnToEntry9 = buttonInto(t.tab, t.top, "btnToEntry9", "返回资料界面");
    lbMedical = kit::label(t.tab, "lbMedical");
    t.top->addWidget(lbMedical, 1);
    edtMedicalDate = kit::edit(t.tab, "edtMedicalDate", QStringLiteral("yyyy-mm-dd"));
    // In a QDate format MM is the month and mm would not be, unlike in the prompt above, which is
    // only shown to the user.
    edtMedicalDate->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    edtMedicalDate->setMaximumWidth(110);
    lbMedicalDate = buddyLabel(t.tab, "lbMedicalDate", "选择医疗日期", edtMedicalDate);
    t.top->addWidget(lbMedicalDate);
    t.top->addWidget(edtMedicalDate);
    btnAddMedical = buttonInto(t.tab, t.top, "btnAddMedical", "添加新的医疗记录");
    auto *row = new QHBoxLayout;
    plMedical = panel(t.tab, "plMedical");
    auto *listColumn = new QVBoxLayout(plMedical);
    listColumn->setContentsMargins(0, 0, 0, 0);
    ListMedical = recordList(plMedical, listColumn, "ListMedical", "医疗记录");
    plMedical->setMaximumWidth(300);
    row->addWidget(plMedical);
    auto *grid = new QGridLayout;
    int i = 0;
    for (const MedicalText &text : medicalTexts()) {
        auto *memo = new QPlainTextEdit(t.tab);
        memo->setObjectName(QString::fromLatin1(text.memo));
        auto *save = kit::button(t.tab, text.saveButton, QStringLiteral("提交保存"));
        // All these buttons carry the same text, so the accessible name adds the caption of the
        // text each one saves.
        save->setAccessibleName(QString::fromUtf8(text.caption).trimmed() +
                                QStringLiteral("提交保存"));
        save->setEnabled(false);
        auto *head = new QHBoxLayout;
        head->addWidget(buddyLabel(t.tab, "", text.caption, memo), 1);
        head->addWidget(save);
        // A text takes two grid rows, its heading and its memo. The fourth, i = 3, has its heading
        // in row 2 and its memo in row 3, both in column 1.
        grid->addLayout(head, (i / 2) * 2, i % 2);
        grid->addWidget(memo, (i / 2) * 2 + 1, i % 2);
        // The two lists grow in step, so one index finds a memo and its button. Text number n is
        // index n - 1, and that number is also what the load and save calls are given; the order
        // of medicalTexts() therefore decides which section a memo belongs to.
        MedicalMemos << memo;
        MedicalSaveButtons << save;
        ++i;
    }
    row->addLayout(grid, 1);
    t.body->addLayout(row, 1);
}

// ---- Wiring.

void TFrmAthlete::connectRecordTabs() {
    connectGameResultTab();
    connectCultureTabs();
    connectAssessmentTabs();
    // Wraps a handler so that it gets the clicked button as its sender. The pointers are captured
    // by value because the lambda outlives this call.
    auto click = [this](QPushButton *b, void (TFrmAthlete::*h)(QObject *)) {
        views::onUserClick(b, this, [this, b, h] { (this->*h)(b); });
    };
    click(btnAdd_Level, &TFrmAthlete::btnAdd_LevelClick);
    click(btnSave_Level, &TFrmAthlete::btnSave_LevelClick);
    click(btnAdd_Resume, &TFrmAthlete::btnAdd_ResumeClick);
    click(btnSave_Resume, &TFrmAthlete::btnSave_ResumeClick);
    click(btnAdd_Family, &TFrmAthlete::btnAdd_FamilyClick);
    click(btnSave_Family, &TFrmAthlete::btnSave_FamilyClick);
    click(btnAddMedical, &TFrmAthlete::btnAddMedicalClick);
    // Picks by the user only: btnAdd_LevelClick clears the box from code and must not set off the
    // rule that enables Save.
    views::onUserPick(cmbLevels, this, [this](int) { cmbLevelsChange(cmbLevels); });
    views::onFocusOut(edtLevel_Event, [this] { cmbLevelsChange(edtLevel_Event); });
    views::onFocusOut(edtResume_Event, [this] { edtResume_EventExit(edtResume_Event); });
    views::onFocusOut(edtResume_Unit, [this] { edtResume_EventExit(edtResume_Unit); });
    views::onUserPick(cmbFamilyType, this, [this](int) { cmbFamilyTypeChange(cmbFamilyType); });
    views::onFocusOut(edtFamily_Name, [this] { edtFamily_NameExit(edtFamily_Name); });
    // Typing runs the rules that leaving runs, so that Save is there to click at once; while it
    // is not, it says what it waits for.
    const auto onTyping = [this](QLineEdit *edit, void (TFrmAthlete::*rule)(QObject *)) {
        views::onUserEdit(edit, this, [this, edit, rule](const QString &) { (this->*rule)(edit); });
    };
    onTyping(edtLevel_Event, &TFrmAthlete::cmbLevelsChange);
    onTyping(edtResume_Event, &TFrmAthlete::edtResume_EventExit);
    onTyping(edtResume_Unit, &TFrmAthlete::edtResume_EventExit);
    onTyping(edtFamily_Name, &TFrmAthlete::edtFamily_NameExit);
    onTyping(edtAppellation, &TFrmAthlete::edtFamily_NameExit);
    // The conditions repeat those of cmbLevelsChange from the other side. If a field becomes
    // required, the rule, this hint and the check in btnSave_LevelClick have to change together.
    views::tellWhatSaveWaitsFor(btnSave_Level, plLevelEntry, [this] {
        return views::waitingFor({{cmbLevels->currentIndex() < 0, "运动等级类别"},
                                  {edtLevel_Event->text().isEmpty(), "申报等级项目"}});
    });
    // Trimmed as in edtResume_EventExit, so a unit of blanks is still reported as missing.
    views::tellWhatSaveWaitsFor(btnSave_Resume, plResumeEntry, [this] {
        return views::waitingFor({{edtResume_Unit->text().trimmed().isEmpty(), "训练单位"},
                                  {edtResume_Event->text().trimmed().isEmpty(), "训练项目"}});
    });
    // While no kind is picked only the kind is asked for: picking 父亲 or 母亲 fills the form of
    // address, so naming both would ask for too much.
    views::tellWhatSaveWaitsFor(btnSave_Family, plFamilyEntry, [this] {
        const bool typeless = cmbFamilyType->currentIndex() < 0;
        return views::waitingFor({{typeless, "家长类别"},
                                  {!typeless && edtAppellation->text().isEmpty(), "称呼"},
                                  {edtFamily_Name->text().isEmpty(), "姓名"}});
    });
    // Enter walks the level panel from the event to the remark.
    const QList<QWidget *> chain{edtLevel_Event, edtLevel_Game, edtLevel_Date,  edtLevel_Result,
                                 edtLevel_Rank,  edtLevel_Org,  edtLevel_Remark};
    // Stops one short of the end, since the remark has no next field and Enter does nothing
    // special there.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget *next = chain.at(i + 1);
        auto onEnter = [next](QEvent *e) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            // Qt reports the main Enter key as Key_Return and the one on the number pad as
            // Key_Enter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                next->setFocus();
        };
        bind::onEvent(chain.at(i), QEvent::KeyPress, onEnter);
        // A combo box with a typing box may hand its keys on to it.
        if (auto *box = qobject_cast<QComboBox *>(chain.at(i)); box && box->lineEdit())
            bind::onEvent(box->lineEdit(), QEvent::KeyPress, onEnter);
    }
    connect(ListMedical, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // The cast holds because the rows of ListMedical are made by its AddRow, which returns
        // TTwoLineListItem.
        ListMedicalItemClick(ListMedical, static_cast<TTwoLineListItem *>(item));
    });
    // Counts from 1, as the medical handlers and the server calls do; the lists are read at n - 1.
    // The memos must already be built when this runs, or nothing is wired.
    for (int n = 1; n <= MedicalMemos.size(); ++n) {
        QPlainTextEdit *memo = MedicalMemos.at(n - 1);
        // textChanged also fires when code sets or clears a text, which is why MedicalTextChange
        // looks at MedicalLoading.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, n] { MedicalTextChange(n); });
        views::onFocusOut(memo, [this, n] { MedicalTextExit(n); });
        views::onUserClick(MedicalSaveButtons.at(n - 1), this, [this, n] { SaveMedicalText(n); });
    }
}

// ---- Levels, resume and family.

void TFrmAthlete::mInfo_AthleteLevelClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    // Remembers that the tab was opened as the register. The list is read in the same way for both
    // uses; the status matters when btnSave_LevelClick sends "9" for it, or "0" for a declaration.
    LevelApproveStatus = 9;
    setCurrentTab(tabLevel);
    LoadLevelList(CurAthleteID);
}

void TFrmAthlete::mRequest_AthleteLevelClick(QObject *) {
    if (CurAthleteID.isEmpty()) {
        platform::Dialogs::instance().information(QStringLiteral("请先选择运动员！"));
        return;
    }
    // Marks records saved from now on as declarations, until the tab is opened through the
    // register again.
    LevelApproveStatus = 0;
    setCurrentTab(tabLevel);
    LoadLevelList(CurAthleteID);
}

void TFrmAthlete::mInfo_AthleteResumeClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    setCurrentTab(tabResume);
    LoadResumeList(CurAthleteID);
}

void TFrmAthlete::mInfo_AthleteFamilyClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    setCurrentTab(tabFamily);
    LoadFamilyList(CurAthleteID);
}

// Reads one kind of record for an athlete and leaves its tab in the resting state: list filled,
// entry panel and Save off, Add on if the page's access allows it. The kind supplies the server
// function, the row layout and the title, so levels, resume and family share this code.
void TFrmAthlete::loadSchoolRecordList(const SchoolRecordKind &kind, const QString &athleteId) {
    if (CurAthleteID.isEmpty())
        return;
    TTwoLineList *list = schoolRecordList(kind);
    // Repainting is held back while the list is emptied and refilled. It is turned on again
    // outside the answered branch, so a failed call does not leave the list frozen.
    list->setUpdatesEnabled(false);
    list->clear();
    const bool answered = m_dm.CallApp(QString::fromLatin1(kind.listFunction),
                                       QStringList{m_dm.OrgID, SchoolID, athleteId}.join(u'/'));
    // Empty when the list could be read; otherwise the text that is passed to Drop at the end.
    const QString failure = kit::listFailure(m_dm, answered ? m_dm.GetResultRows() : nullptr);
    if (answered) {
        const JsonValue *rows = m_dm.GetResultRows();
        // Rows that name another athlete are left out, so a record is not listed under the wrong
        // person.
        const RowFilter ofAthlete = rowsNaming(QStringLiteral("athleteid"), athleteId);
        // An answered call may still bring no rows; the null test then leaves the list empty.
        for (int i = 0; rows && i < rows->size(); ++i) {
            const RowColumn column = [rows, i](const QString &c) {
                return TDM::GetJsonArrayText(rows, i, c);
            };
            if (ofAthlete(column))
                addRecordRow(list, schoolRecordRow(kind, column));
        }
    }
    list->setUpdatesEnabled(true);
    const SchoolRecordWidgets w = schoolRecordWidgets(kind);
    // Both stay off until Add is pressed, which also clears what the last entry left in the
    // fields.
    w.entry->setEnabled(false);
    w.save->setEnabled(false);
    // This has to come before Drop, which turns Add off after a failed read; the other way round
    // Add would be enabled again.
    w.add->setEnabled(PageAccess != 4);
    w.title->setText(CurAthleteName + QString::fromUtf8(kind.titleSuffix));
    // Records that could not be read are not added to blind.
    if (!failure.isEmpty())
        kit::TChosenRecord({{w.entry}, {}, {w.add}, {}}).Drop(failure);
}

void TFrmAthlete::LoadLevelList(const QString &athleteId) {
    loadSchoolRecordList(levelRecords(), athleteId);
}

void TFrmAthlete::LoadResumeList(const QString &athleteId) {
    loadSchoolRecordList(resumeRecords(), athleteId);
}

void TFrmAthlete::LoadFamilyList(const QString &athleteId) {
    loadSchoolRecordList(familyRecords(), athleteId);
}

TTwoLineList *TFrmAthlete::schoolRecordList(const SchoolRecordKind &kind) const {
    return RecordList(kind.listCode);
}

// Maps a record kind to its four widgets, so that loading and saving need no branch of their own.
TFrmAthlete::SchoolRecordWidgets
TFrmAthlete::schoolRecordWidgets(const SchoolRecordKind &kind) const {
    // The values are matched by position, and add and save have the same type, so exchanging them
    // would compile. A new kind needs its own case, as anything unlisted gets the family widgets.
    switch (kind.listCode) {
    case LevelList:
        return {plLevelEntry, btnAdd_Level, btnSave_Level, lbTitle_Level};
    case ResumeList:
        return {plResumeEntry, btnAdd_Resume, btnSave_Resume, lbTitle_Resume};
    default:
        return {plFamilyEntry, btnAdd_Family, btnSave_Family, lbTitle_Family};
    }
}

// Opens the panel for a blank record. The fields are cleared from code, which does not run the
// rules tied to the user's own edits, and Save stays off until cmbLevelsChange finds both a level
// and an event.
void TFrmAthlete::btnAdd_LevelClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    plLevelEntry->setEnabled(true);
    cmbLevels->setCurrentIndex(-1);
    for (QLineEdit *e : {edtLevel_Event, edtLevel_Date, edtLevel_Game, edtLevel_Result,
                         edtLevel_Org, edtLevel_Remark})
        e->clear();
    edtLevel_Rank->setCurrentIndex(-1);
    // This box can hold typed text that belongs to no item, so its text is emptied as well as its
    // pick.
    edtLevel_Rank->setEditText(QString());
    cmbLevels->setFocus();
    btnSave_Level->setEnabled(false);
}

void TFrmAthlete::btnAdd_ResumeClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    plResumeEntry->setEnabled(true);
    for (QLineEdit *e : {edtResume_Startdate, edtResume_Enddate, edtResume_Event, edtResume_Unit,
                         edtResume_Place, edtResume_Coach, edtResume_Result, edtResume_Remark})
        e->clear();
    btnSave_Resume->setEnabled(false);
}

void TFrmAthlete::btnAdd_FamilyClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    plFamilyEntry->setEnabled(true);
    cmbFamilyType->setCurrentIndex(-1);
    for (QLineEdit *e : familyEdits())
        e->clear();
    cmbFamilyType->setFocus();
    btnSave_Family->setEnabled(false);
    // Stays locked until a kind is picked: 其他 opens it for typing, the other two fill it.
    edtAppellation->setEnabled(false);
}

// Used both to clear the panel and to collect the values, so its order is the order in which the
// server body receives them. The picked kind is not among them; it is saved only through the form
// of address.
QList<QLineEdit *> TFrmAthlete::familyEdits() const {
    return {edtAppellation, edtFamily_Name,   edtFamily_Birthday, edtFamily_Unit,   edtFamily_Tele,
            edtFamily_Duty, edtFamily_Height, edtFamily_Weight,   edtFamily_Healthy};
}

// Only ever enables Save. Emptying a field afterwards does not turn it off, so btnSave_LevelClick
// has to test the same two fields again.
void TFrmAthlete::cmbLevelsChange(QObject *) {
    if (cmbLevels->currentIndex() >= 0 && !edtLevel_Event->text().isEmpty())
        btnSave_Level->setEnabled(true);
}

void TFrmAthlete::edtResume_EventExit(QObject *) {
    if (!edtResume_Event->text().trimmed().isEmpty() && !edtResume_Unit->text().trimmed().isEmpty())
        btnSave_Resume->setEnabled(true);
}

// For 母亲, index 1, the form of address becomes 母亲 and is locked, and the cursor goes to the name.
// For 其他 it is emptied and opened, and Save has to wait until the user has typed it.
void TFrmAthlete::cmbFamilyTypeChange(QObject *) {
    const int index = cmbFamilyType->currentIndex();
    if (index < 0)
        return;
    if (index == 2) {
        edtAppellation->clear();
        edtAppellation->setEnabled(true);
        edtAppellation->setFocus();
        return;
    }
    edtAppellation->setText(cmbFamilyType->currentText());
    edtAppellation->setEnabled(false);
    edtFamily_Name->setFocus();
    edtFamily_NameExit(cmbFamilyType); // a name typed before the kind was chosen counts
}

// Runs on typing, on leaving the name and after a kind is picked, so it does not matter which of
// the two fields is filled last.
void TFrmAthlete::edtFamily_NameExit(QObject *) {
    if (!edtAppellation->text().isEmpty() && !edtFamily_Name->text().isEmpty())
        btnSave_Family->setEnabled(true);
}

void TFrmAthlete::btnSave_LevelClick(QObject *) {
    // The Save button stays on once the fields were filled; the fields are checked again here.
    if (cmbLevels->currentIndex() < 0 || edtLevel_Event->text().isEmpty()) {
        platform::Dialogs::instance().information(
            QStringLiteral("请选择运动等级类别并填写申报等级项目！"));
        return;
    }
    if (views::datesRefused({edtLevel_Date}))
        return;
    auto t = [](const QLineEdit *e) { return e->text().trimmed(); };
    // The values go by position and in another order than on screen: the date comes before the
    // game, and the approving body before the rank. The status comes last.
    saveSchoolRecord(levelRecords(),
                     {cmbLevels->currentText().trimmed(), t(edtLevel_Event), t(edtLevel_Date),
                      t(edtLevel_Game), t(edtLevel_Result), t(edtLevel_Org),
                      edtLevel_Rank->currentText().trimmed(), t(edtLevel_Remark),
                      LevelApproveStatus != 0 ? QStringLiteral("9") : QStringLiteral("0")});
}

void TFrmAthlete::btnSave_ResumeClick(QObject *) {
    if (edtResume_Event->text().trimmed().isEmpty() || edtResume_Unit->text().trimmed().isEmpty()) {
        platform::Dialogs::instance().information(QStringLiteral("请填写训练单位和训练项目！"));
        return;
    }
    if (views::datesRefused({edtResume_Startdate, edtResume_Enddate}))
        return;
    // The order is fixed by what schoolRecordBody expects for this kind: the event precedes the
    // unit here, although the panel shows the unit first.
    QStringList values;
    for (QLineEdit *e : {edtResume_Startdate, edtResume_Enddate, edtResume_Event, edtResume_Unit,
                         edtResume_Place, edtResume_Coach, edtResume_Result, edtResume_Remark})
        values << e->text().trimmed();
    saveSchoolRecord(resumeRecords(), values);
}

void TFrmAthlete::btnSave_FamilyClick(QObject *) {
    if (edtAppellation->text().isEmpty() || edtFamily_Name->text().isEmpty()) {
        platform::Dialogs::instance().information(QStringLiteral("请填写家长的称呼和姓名！"));
        return;
    }
    if (views::datesRefused({edtFamily_Birthday}))
        return;
    QStringList values;
    for (QLineEdit *e : familyEdits())
        values << e->text().trimmed();
    saveSchoolRecord(familyRecords(), values);
}

// The common end of the three Save handlers. The caller has already checked the fields and put the
// values in the order of the kind.
void TFrmAthlete::saveSchoolRecord(const SchoolRecordKind &kind, const QStringList &values) {
    if (CurAthleteID.isEmpty())
        return;
    // Has to precede the body, which carries the pass.
    m_dm.RefreshFunctionPass();
    const JsonValue body =
        schoolRecordBody(kind, m_dm.OrgID, CurAthleteID, values, m_dm.FunctionPass);
    // After a failure the panel and Save stay on with everything typed, so the save can be
    // repeated.
    if (!m_dm.CallAppPost(QString::fromLatin1(kind.saveFunction), m_dm.StaffID, &body)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    schoolRecordWidgets(kind).save->setEnabled(false);
    // Reading the list again shows the new record as the server holds it, and closes the entry
    // panel until the next Add.
    loadSchoolRecordList(kind, CurAthleteID);
}

// ---- The medical file.

bool TFrmAthlete::mayEditMedical() const {
    // Access 4 means reading only, with one exception: user flag 30 together with power 1 may
    // still edit. Flag 30 with power 0 may not.
    return PageAccess != 4 || (m_dm.UserFlag == 30 && m_dm.UserPower == 1);
}

void TFrmAthlete::mInfo_AthleteMedicalClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    setCurrentTab(tabMedical);
    LoadMedicalList(CurAthleteID);
}

// Empties all memos without marking them as changed. MedicalLoading is always false afterwards, so
// a caller that goes on to set texts must raise it again.
void TFrmAthlete::clearMedicalTexts() {
    MedicalLoading = true;
    for (QPlainTextEdit *memo : MedicalMemos)
        memo->clear();
    for (QPushButton *save : MedicalSaveButtons)
        save->setEnabled(false);
    MedicalLoading = false;
}

// Fills the list and leaves no record chosen: the texts are empty, the key fields are cleared and
// SaveMedicalText returns at once until a row is clicked.
void TFrmAthlete::LoadMedicalList(const QString &athleteId) {
    clearMedicalTexts();
    ListMedical->setUpdatesEnabled(false);
    ListMedical->clear();
    const bool answered = m_dm.CallApp(QStringLiteral("APP_School_Get_MedicalList"),
                                       QStringList{m_dm.OrgID, SchoolID, athleteId}.join(u'/'));
    const QString failure = kit::listFailure(m_dm, answered ? m_dm.GetResultRows() : nullptr);
    if (answered) {
        const JsonValue *rows = m_dm.GetResultRows();
        for (int i = 0; rows && i < rows->size(); ++i) {
            auto v = [rows, i](const char *key) {
                return TDM::GetJsonArrayText(rows, i, QString::fromLatin1(key));
            };
            // Rows of another athlete are skipped, as in the other record lists.
            if (!kit::answerIsFor(v("athleteid"), athleteId))
                continue;
            TTwoLineListItem *item =
                ListMedical->AddRow(QStringLiteral("医疗日期：") + v("trainingdate"), v("details"));
            // These four values are the record's identity. ListMedicalItemClick copies them from
            // the row into the Medical key fields, which later decide where a text is saved.
            for (const char *key : {"orgid", "schoolid", "athleteid", "trainingdate"})
                item->SetDataValue(QString::fromLatin1(key), v(key));
            item->SetButtonText(QStringLiteral("删除"));
        }
    }
    ListMedical->setUpdatesEnabled(true);
    ListMedical->setCurrentRow(-1);
    MedicalRecordSelected = false;
    MedicalOrgID.clear();
    MedicalSchoolID.clear();
    MedicalAthleteID.clear();
    MedicalDate.clear();
    lbMedical->setText(CurAthleteName + QStringLiteral(" 医疗记录列表"));
    // isHidden tells whether the box itself was hidden, so the answer does not depend on the tab
    // being on screen.
    lbMedicalDate->setVisible(!edtMedicalDate->isHidden()); // the page shows both or neither
    if (!failure.isEmpty())
        medicalRecordOfNoOne({btnAddMedical}).Drop(failure);
    else
        btnAddMedical->setEnabled(true);
}

// No medical record chosen: its texts, their saving and what `more` turns off.
kit::TChosenRecord TFrmAthlete::medicalRecordOfNoOne(const QList<QWidget *> &more) {
    // A list of memos does not convert to a list of plain widgets, so both lists are copied into
    // the type the chosen record takes.
    QList<QWidget *> memos(MedicalMemos.cbegin(), MedicalMemos.cend());
    QList<QWidget *> saves(MedicalSaveButtons.cbegin(), MedicalSaveButtons.cend());
    return kit::TChosenRecord(
        {memos, {}, memos + saves + more, [this] {
             // With the flag down and the keys empty, a late focus change cannot save a text into
             // the record that was dropped.
             MedicalRecordSelected = false;
             for (QString *key : {&MedicalOrgID, &MedicalSchoolID, &MedicalAthleteID, &MedicalDate})
                 key->clear();
             kit::chooseNoRow(ListMedical);
         }});
}

void TFrmAthlete::btnAddMedicalClick(QObject *) {
    const QString date = edtMedicalDate->text().trimmed();
    if (CurAthleteID.isEmpty())
        return;
    // LoadMedicalList enables the button without looking at the rights, so they are tested here.
    if (!mayEditMedical()) {
        platform::Dialogs::instance().information(QStringLiteral("查询模式，不能添加"));
        return;
    }
    if (views::datesRefused({edtMedicalDate}))
        return;
    // The pass becomes part of the path below, joined to the staff id by a bar, so it must be
    // current before the parameters are built.
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    m_dm.RefreshFunctionPass();
    const QString params = QStringList{m_dm.OrgID, m_dm.StaffID + u'|' + m_dm.FunctionPass,
                                       CurAthleteID, date, QStringLiteral("0")}
                               .join(u'/');
    if (!m_dm.CallAppWithExtra(QStringLiteral("APP_School_Save_Medical"), params, QString())) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    // The new record only appears in the list; the user has to click it before its texts can be
    // typed and saved.
    LoadMedicalList(CurAthleteID);
}

// Switches to another record in a fixed order: save the old texts under the old key, take over the
// new key, clear the memos, then read each section. Setting the key earlier would save the old
// texts into the new record.
void TFrmAthlete::ListMedicalItemClick(QObject *, TTwoLineListItem *item) {
    if (!item)
        return;
    // A changed text is kept before another record is shown; one that could not be saved keeps
    // its record on the page, so what was typed is not lost.
    if (MedicalRecordSelected && mayEditMedical()) {
        // SaveMedicalText reports through its button, which goes off only when the text was
        // stored. If text 2 of 6 fails, its button stays on and unsaved becomes true, yet texts 3
        // to 6 are still tried.
        bool unsaved = false;
        for (int n = 1; n <= MedicalMemos.size(); ++n) {
            if (MedicalSaveButtons.at(n - 1)->isEnabled())
                SaveMedicalText(n);
            unsaved = unsaved || MedicalSaveButtons.at(n - 1)->isEnabled();
        }
        if (unsaved) {
            // The click has already moved the highlight to the new row, so the old row is looked
            // up by athlete and date and made current again.
            for (int i = 0; i < ListMedical->count(); ++i) {
                TTwoLineListItem *row = ListMedical->Row(i);
                if (row->DataValue(QStringLiteral("athleteid")) == MedicalAthleteID &&
                    row->DataValue(QStringLiteral("trainingdate")) == MedicalDate)
                    ListMedical->setCurrentItem(row);
            }
            return;
        }
    }
    MedicalAthleteID = item->DataValue(QStringLiteral("athleteid"));
    MedicalOrgID = item->DataValue(QStringLiteral("orgid"));
    MedicalSchoolID = item->DataValue(QStringLiteral("schoolid"));
    MedicalDate = item->DataValue(QStringLiteral("trainingdate"));
    MedicalRecordSelected = true;
    clearMedicalTexts();
    // Raised again because clearMedicalTexts has just lowered it; without it each loaded text
    // would count as typed.
    MedicalLoading = true;
    // Each section must be this record's: another's text, typed on, would be saved into this one.
    const kit::AskedIds record{{QStringLiteral("AthleteID"), MedicalAthleteID},
                               {QStringLiteral("TrainingDate"), MedicalDate}};
    QString failure;
    // Ends at the first section that cannot be read, since the whole record is then dropped.
    for (int n = 1; n <= MedicalMemos.size() && failure.isEmpty(); ++n) {
        QStringList lines;
        // The loader returns 0 for success.
        const bool read =
            m_dm.LoadMedicalRecordImage(MedicalAthleteID, MedicalDate, n, &lines) == 0;
        failure = kit::listFailure(m_dm, read ? m_dm.GetResultRows() : nullptr, record);
        if (failure.isEmpty())
            MedicalMemos.at(n - 1)->setPlainText(lines.join(u'\n'));
    }
    MedicalLoading = false;
    // A text not read would be saved over what the record holds.
    if (!failure.isEmpty())
        return medicalRecordOfNoOne({}).Drop(failure);
    // A record dropped earlier may have left the memos disabled; they are opened again only now
    // that every section has been read.
    for (QPlainTextEdit *memo : std::as_const(MedicalMemos))
        memo->setEnabled(true);
    for (QPushButton *save : MedicalSaveButtons)
        save->setEnabled(false);
}

// Called for every change of a memo, including those made by code. An enabled Save button is the
// only mark that a text differs from what was stored, and both leaving the memo and switching
// records go by it.
void TFrmAthlete::MedicalTextChange(int number) {
    if (!MedicalLoading)
        MedicalSaveButtons.at(number - 1)->setEnabled(true);
}

// Leaving an unchanged memo sends nothing, because its button is off.
void TFrmAthlete::MedicalTextExit(int number) {
    if (MedicalSaveButtons.at(number - 1)->isEnabled())
        SaveMedicalText(number);
}

// Reached from the button, from leaving the memo and from choosing another record. It returns
// nothing; callers see the result by the button, which goes off only after a stored text.
void TFrmAthlete::SaveMedicalText(int number) {
    if (!MedicalRecordSelected)
        return;
    if (!mayEditMedical()) {
        platform::Dialogs::instance().information(QStringLiteral("查询模式，不能修改"));
        return;
    }
    // The reverse of the join used when loading. An emptied memo gives one blank line and not an
    // empty list, so clearing a text can be saved as well.
    const QStringList lines = MedicalMemos.at(number - 1)->toPlainText().split(u'\n');
    // One character that GBK cannot hold stops the whole text, and the message lists the
    // characters. The button stays on, so the text still counts as unsaved.
    const QString lost = charactersOutsideGbk(lines);
    if (!lost.isEmpty()) {
        platform::Dialogs::instance().information(
            QStringLiteral("以下字符无法保存，请修改后再提交：") + lost);
        return;
    }
    // Here too 0 means success. Any other result leaves the button on, so the next exit or click
    // tries again.
    if (m_dm.SaveMedicalRecordImage(MedicalAthleteID, MedicalDate, number, &lines) == 0)
        MedicalSaveButtons.at(number - 1)->setEnabled(false);
}
