// The record tabs of the staff form (coaching resume, officiating record, training, research),
// each built from its table in StaffRecordTabs, the record menu and the report menus.
#include "Uform_staff_tabs.h"

#include "Datamodule.h"
#include "DateBoxes.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "NullableDateEdit.h"
#include "RotatedImage.h"
#include "SaveWaits.h"
#include "StaffWidgets.h"
#include "TwoLineList.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace staffpage;

namespace {

// Turns one row of a tab's table into its control, choosing the widget by the kind of the field.
// The caller gets a plain QWidget, so code that needs the real type later has to cast according to
// the same kind. Text leaves the switch by its break and reaches the line edit at the end.
QWidget *makeField(QWidget *parent, const RecordTabSpec &spec, const RecordField &f) {
    // The local byte array keeps the characters alive for the constData() pointers used below; a
    // pointer taken from a temporary in an earlier statement would already dangle. Names must be
    // Latin-1, as other characters are lost in the conversion.
    const QByteArray name = f.control.toLatin1();
    switch (f.kind) {
    case FieldKind::Date: {
        TNullableDateEdit *box = staffui::dateBox(parent, name.constData());
        // The date rule comes from the tab's table, so two date fields of one tab can be held to
        // different limits without any code here.
        views::holdDate(box, spec.dateRule(f));
        // A whole date shows, with room for the calendar button.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-31")) +
                             48);
        return box;
    }
    case FieldKind::Choice:
        return kit::combo(parent, name.constData(), f.items);
    case FieldKind::TypedChoice:
        // Differs from Choice by the final true alone, which lets the user type a text that is not
        // among the items.
        return kit::combo(parent, name.constData(), f.items, true);
    case FieldKind::Text:
        break;
    }
    return kit::edit(parent, name.constData(), f.prompt);
}

// The temporary made by toLatin1() lives until the end of the return statement, so the pointer is
// good for the duration of the kit::button call and no longer.
QPushButton *tabButton(QWidget *parent, const QString &name, const QString &text) {
    return kit::button(parent, name.toLatin1().constData(), text);
}

} // namespace

// Works in a fixed order: create the four RecordTab objects, build a page from each, copy the
// controls into the form's members, then make the menus. TabStaffInfo must already exist. Call it
// once: a second run would replace the RecordTab objects while the Save buttons of the first pages
// still refer to them.
void TFrmStaff::addRecordTabs() {
    m_resumeTab.reset(new RecordTab(resumeTab(), "tbResume", "ListResume", "lbTitle_Resume",
                                    "plResumeEntry", "btnBackEntry"));
    m_judgeTab.reset(new RecordTab(judgeTab(), "tbResume_Judge", "ListResume_Judge",
                                   "lbTitle_Judge", "plResumeEntry_Judge", "btnBackJudgeResume"));
    m_trainingTab.reset(new RecordTab(trainingTab(), "tbTraining", "ListTraining",
                                      "lbTitle_Training", "plTrainingEntry", "btnCloseTraining"));
    m_publishTab.reset(new RecordTab(researchTab(), "tbPublish", "ListPublish", "lbTitle_Publish",
                                     "plPublishEntry", "btnClosePublish"));
    // The order of this table is the order of the tabs on screen. The captions are repeated in
    // buildRecordMenus, so a tab that is renamed here has to be renamed there as well.
    const struct {
        RecordTab *tab;
        const char *caption;
    } tabs[] = {{m_resumeTab.get(), "执教简历"},
                {m_judgeTab.get(), "执裁简历"},
                {m_trainingTab.get(), "培训经历"},
                {m_publishTab.get(), "科研情况"}};
    for (const auto &t : tabs)
        TabStaffInfo->addTab(buildRecordTab(*t.tab), QString::fromUtf8(t.caption));
    // Has to follow the loop, because it copies pointers that buildRecordTab stores in each
    // RecordTab.
    nameRecordTabControls();
    buildRecordMenus();
}

// Builds one page from its table and stores each control in the RecordTab as it goes. The upper
// part holds the entry grid with the buttons beside it, the lower part the list and, for some
// tabs, a picture column. The same code serves all four tabs, so a difference between them belongs
// in the table and not here.
QWidget *TFrmStaff::buildRecordTab(RecordTab &tab) {
    const RecordTabSpec &spec = tab.spec;
    auto *page = tab.page = new QWidget;
    page->setObjectName(QLatin1String(tab.pageName));
    auto *column = new QVBoxLayout(page);
    auto *head = new QHBoxLayout;
    tab.title = kit::label(page, tab.titleName);
    tab.title->setWordWrap(true);
    head->addWidget(tab.title, 1);
    tab.back = kit::button(page, tab.backName, QStringLiteral("返回资料界面"));
    head->addWidget(tab.back);
    column->addLayout(head);

    auto *upper = new QHBoxLayout;
    tab.entry = new QWidget(page);
    tab.entry->setObjectName(QLatin1String(tab.entryName));
    QGridLayout *grid = staffui::grid(tab.entry);
    // The tabs share the record column with their list: captions take only their own width.
    grid->setColumnMinimumWidth(0, 0);
    grid->setColumnMinimumWidth(2, 0);
    // Two fields a row; a wide one takes a row of its own.
    int cell = 0;
    // The counter runs over half rows. With a narrow, a wide and a narrow field, the first takes
    // cell 0, the wide one is moved from cell 1 to cell 2 and fills row 1, and the last starts at
    // cell 4, the left half of row 2.
    for (const RecordField &f : spec.fields) {
        QWidget *control = makeField(tab.entry, spec, f);
        // Controls are looked up by the field's key and not by its object name, so a key must be
        // unique within its table. Renaming one also means changing the lookups in
        // nameRecordTabControls and bindRecordTabEvents.
        tab.fields.insert(f.key, control);
        // Rounds up to the start of a row: cell 3 becomes 4 and leaves the right half of row 1
        // empty, while cell 4 stays. Without it a wide field could start in the right half of a
        // row.
        if (f.wide)
            cell += cell % 2;
        // The quotient is the row and the remainder the half, so cell 5 is the right half of row
        // 2.
        staffui::field(grid, cell / 2, cell % 2, f.caption, control, nullptr, f.wide);
        cell += f.wide ? 2 : 1;
    }
    // An empty first key means that the tab has no period. Otherwise both keys must name fields of
    // the table, and the call has to come after the loop, since the boxes are found in tab.fields.
    if (!spec.period.first.isEmpty())
        views::holdPeriod(tab.fields.value(spec.period.first),
                          tab.fields.value(spec.period.second));
    upper->addWidget(tab.entry, 1);
    auto *buttons = new QVBoxLayout;
    tab.save =
        tabButton(page, QStringLiteral("btnSave_") + spec.suffix, QStringLiteral("保存资料"));
    tab.add = tabButton(page, QStringLiteral("btnAdd_") + spec.suffix, QStringLiteral("添加资料"));
    tab.remove =
        tabButton(page, QStringLiteral("btnDelete_") + spec.suffix, QStringLiteral("删除资料"));
    for (QPushButton *b : {tab.save, tab.add, tab.remove})
        buttons->addWidget(b);
    // The lambda holds the tab by reference, so the RecordTab must outlive the Save button and
    // keep its address. That is why the tabs are separate heap objects owned by the form and not
    // values that could be moved.
    views::tellWhatSaveWaitsFor(tab.save, tab.entry, [this, &tab] { return tabSaveWaitsFor(tab); });
    buttons->addStretch(1);
    upper->addLayout(buttons);
    column->addLayout(upper);

    auto *lower = new QHBoxLayout;
    tab.list = new TTwoLineList(page);
    tab.list->setObjectName(QLatin1String(tab.listName));
    // The list has no visible caption, so it borrows the wording of the tab's title. The title is
    // built with an empty text and a count of 0, and trimming removes any blanks this leaves at
    // the ends.
    tab.list->setAccessibleName(recordTitle(spec, QString(), TitleState::Opening, 0).trimmed());
    lower->addWidget(tab.list, 1);
    // Without a photo type no picture controls are made and the list has the full width. The
    // training and research tables need one, because their picture controls are copied into
    // members and connected later on.
    if (spec.photoType) {
        auto *picture = new QVBoxLayout;
        auto *image = new TRotatedImage(page);
        image->setObjectName(QStringLiteral("Image_") + spec.suffix);
        image->setAccessibleName(QStringLiteral("图片"));
        // The fixed size keeps the layout still: loading a large or a turned picture does not
        // change the width left for the list.
        image->setFixedSize(240, 180);
        image->setFrameShape(QFrame::Box);
        tab.image = image;
        tab.addPic =
            tabButton(page, QStringLiteral("btnAddPic_") + spec.suffix, QStringLiteral("添加图片"));
        tab.delPic =
            tabButton(page, QStringLiteral("btnDelPic_") + spec.suffix, QStringLiteral("清除图片"));
        picture->addWidget(image);
        picture->addWidget(tab.addPic);
        picture->addWidget(tab.delPic);
        picture->addStretch(1);
        lower->addLayout(picture);
    }
    column->addLayout(lower, 1);
    tab.back->setIcon(m_dm.ImageList1.Icon(QStringLiteral("back")));
    return page;
}

// The named members of the tabs' controls.
void TFrmStaff::nameRecordTabControls() {
    // static_cast makes no check at run time, so the key must belong to a field of kind Date. If
    // the table changes the kind of such a field, this still compiles and the pointer is wrong.
    const auto date = [](RecordTab &tab, const char *key) {
        return static_cast<TNullableDateEdit *>(tab.field(QLatin1String(key)));
    };
    // The members set below are second pointers to the same controls and own nothing. Handlers may
    // use either way to reach a control, and both see the same state.
    RecordTab &r = *m_resumeTab, &j = *m_judgeTab, &t = *m_trainingTab, &p = *m_publishTab;
    tbResume = r.page;
    ListResume = r.list;
    lbTitle_Resume = r.title;
    plResumeEntry = r.entry;
    btnSave_Resume = r.save;
    btnAdd_Resume = r.add;
    btnDelete_Resume = r.remove;
    btnBackEntry = r.back;

    tbResume_Judge = j.page;
    ListResume_Judge = j.list;
    lbTitle_Judge = j.title;
    plResumeEntry_Judge = j.entry;
    btnSave_Judge = j.save;
    btnAdd_Judge = j.add;
    btnDelete_Judge = j.remove;
    btnBackJudgeResume = j.back;
    edtStardate_Judge = date(j, "startdate");
    edtEnddate_Judge = date(j, "enddate");
    // This one is a combo box, so the table has to keep "gamename" a choice of one kind or the
    // other. The same tie between kind and cast holds for the four fields that follow.
    edtGameName_Judge = static_cast<QComboBox *>(j.field(QStringLiteral("gamename")));
    edtGameAddress_Judge = static_cast<QLineEdit *>(j.field(QStringLiteral("address")));
    cmbJudgeGameClass = static_cast<QComboBox *>(j.field(QStringLiteral("gameclass")));
    cmbJudgeDuty = static_cast<QComboBox *>(j.field(QStringLiteral("dutyname")));
    // The judge table must contain "sport", as the box is used at once on the next line.
    edtSport_Judge = static_cast<QLineEdit *>(j.field(QStringLiteral("sport")));
    edtSport_Judge->setEnabled(false); // a record's sport is the judge's registered one

    tbTraining = t.page;
    ListTraining = t.list;
    lbTitle_Training = t.title;
    plTrainingEntry = t.entry;
    btnSave_Training = t.save;
    btnAdd_Training = t.add;
    btnDelete_Training = t.remove;
    btnAddPic_Training = t.addPic;
    btnDelPic_Training = t.delPic;
    btnCloseTraining = t.back;
    // The image pointer exists only if the tab's table has a photo type; bindRecordTabEvents
    // relies on it for the double click.
    Image_Training = t.image;

    tbPublish = p.page;
    ListPublish = p.list;
    lbTitle_Publish = p.title;
    plPublishEntry = p.entry;
    btnSave_Publish = p.save;
    btnAdd_Publish = p.add;
    btnDelete_Publish = p.remove;
    btnAddPic_Publish = p.addPic;
    btnDelPic_Publish = p.delPic;
    btnClosePublish = p.back;
    Image_Publish = p.image;
}

// Creates the record menu and the report menus as children of the form. Nothing is connected to
// the record menu's actions here; bindRecordTabEvents does that, so it has to run afterwards.
void TFrmStaff::buildRecordMenus() {
    pmFunc_Coach = new QMenu(this);
    pmFunc_Coach->setObjectName("pmFunc_Coach");
    const auto item = [this](const char *name, const char *caption) {
        QAction *action = pmFunc_Coach->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(name));
        return action;
    };
    mResume = item("mResume", "执教简历");
    mResume_Judge = item("mResume_Judge", "执裁简历");
    mTraining = item("mTraining", "培训经历");
    mPublish = item("mPublish", "科研情况");

    pmReport_User = buildReportMenu(ReportMenu::User);
    pmReport_Coach = buildReportMenu(ReportMenu::Coach);
    buildReportMenu(ReportMenu::Judge); // fills the person list's menu made with the list
    pmReport = buildReportMenu(ReportMenu::Register);
    pmReport_Coach_Total = buildReportMenu(ReportMenu::CoachTotal);
    pmReport_Judge_Total = buildReportMenu(ReportMenu::JudgeTotal);
    pmReport_UserManage = buildReportMenu(ReportMenu::UserManage);
}

// Fills one report menu from its table and returns it. For Judge it adds to pmReport_Judge, which
// must exist by then; for the other kinds it makes a new menu. A second call for Judge would
// append the same items again.
QMenu *TFrmStaff::buildReportMenu(ReportMenu kind) {
    QMenu *menu = kind == ReportMenu::Judge ? pmReport_Judge : new QMenu(this);
    menu->setObjectName(QLatin1String(reportMenuName(kind)));
    for (const ReportMenuItem &item : reportMenuItems(kind)) {
        // An entry without a caption stands for a separator. It still gets a name and data below,
        // but it is neither connected nor greyed.
        QAction *action =
            item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
        action->setObjectName(QLatin1String(item.name));
        action->setData(item.type);
        // The item is captured by value because the loop's reference is not valid once the menu is
        // built, while the click comes much later. An entry therefore ends in one of three ways:
        // connected if it has an action, greyed if it has just a caption, or left alone as a
        // separator.
        if (item.action != ReportAction::None)
            connect(action, &QAction::triggered, this, [this, item] { reportItemClick(item); });
        else if (item.caption)
            action->setEnabled(false); // no report of the platform prints it: shown greyed
    }
    return menu;
}

// Connects the controls to their handlers. It needs the pages, the menus and the named members, so
// it must run after addRecordTabs; it should run once, since repeated connections would make a
// handler run twice for one click.
void TFrmStaff::bindRecordTabEvents() {
    using views::onFocusOut;
    using views::onUserClick;
    using views::onUserEdit;
    connect(pmFunc_Coach, &QMenu::aboutToShow, this, [this] { pmFunc_CoachPopup(); });
    connect(mResume, &QAction::triggered, this, [this] { mResumeClick(); });
    connect(mResume_Judge, &QAction::triggered, this, [this] { mResume_JudgeClick(); });
    connect(mTraining, &QAction::triggered, this, [this] { mTrainingClick(); });
    connect(mPublish, &QAction::triggered, this, [this] { mPublishClick(); });
    for (QMenu *menu : {pmReport_Coach, pmReport_Coach_Total})
        connect(menu, &QMenu::aboutToShow, this, [this] { pmReport_CoachPopup(); });
    for (QMenu *menu : {pmReport_Judge, pmReport_Judge_Total})
        connect(menu, &QMenu::aboutToShow, this, [this] { pmReport_JudgePopup(); });
    // The training and research tabs show their record's picture where the person's photo
    // column stands, so that their lists have the room of their texts.
    connect(TabStaffInfo, &QTabWidget::currentChanged, this, [this] {
        const QWidget *shown = TabStaffInfo->currentWidget();
        // The person's photo shows only while plLeft_Coach is hidden and the tab has no picture of
        // its own. isHidden() asks whether that panel itself was hidden; isVisible() would also be
        // false while the whole form is not on screen. This runs on a change of tab, so code that
        // shows or hides plLeft_Coach has to see to plImage itself.
        plImage->setVisible(plLeft_Coach->isHidden() && shown != tbTraining && shown != tbPublish);
    });
    // The four tabs share one way back, so the handler is not told which button was pressed.
    for (QPushButton *back : {btnBackEntry, btnBackJudgeResume, btnCloseTraining, btnClosePublish})
        onUserClick(back, this, [this] { btnBackEntryClick(); });

    const struct {
        QPushButton *button;
        void (TFrmStaff::*handler)();
    } clicks[] = {
        {btnAdd_Resume, &TFrmStaff::btnAdd_ResumeClick},
        {btnSave_Resume, &TFrmStaff::btnSave_ResumeClick},
        {btnDelete_Resume, &TFrmStaff::btnDelete_ResumeClick},
        {btnAdd_Judge, &TFrmStaff::btnAdd_JudgeClick},
        {btnSave_Judge, &TFrmStaff::btnSave_JudgeClick},
        {btnDelete_Judge, &TFrmStaff::btnDelete_JudgeClick},
        {btnAdd_Training, &TFrmStaff::btnAdd_TrainingClick},
        {btnSave_Training, &TFrmStaff::btnSave_TrainingClick},
        {btnDelete_Training, &TFrmStaff::btnDelete_TrainingClick},
        {btnAddPic_Training, &TFrmStaff::btnAddPic_TrainingClick},
        {btnDelPic_Training, &TFrmStaff::btnDelPic_TrainingClick},
        {btnAdd_Publish, &TFrmStaff::btnAdd_PublishClick},
        {btnSave_Publish, &TFrmStaff::btnSave_PublishClick},
        {btnDelete_Publish, &TFrmStaff::btnDelete_PublishClick},
        {btnAddPic_Publish, &TFrmStaff::btnAddPic_PublishClick},
        {btnDelPic_Publish, &TFrmStaff::btnDelPic_PublishClick},
    };
    // The handler is copied into the lambda because both the loop variable and the table are gone
    // when a click arrives. A new button needs just one more row in the table.
    for (const auto &c : clicks)
        onUserClick(c.button, this, [this, handler = c.handler] { (this->*handler)(); });

    const struct {
        TTwoLineList *list;
        void (TFrmStaff::*handler)(QListWidgetItem *);
    } lists[] = {{ListResume, &TFrmStaff::ListResumeItemClick},
                 {ListResume_Judge, &TFrmStaff::ListResume_JudgeItemClick},
                 {ListTraining, &TFrmStaff::ListTrainingItemClick},
                 {ListPublish, &TFrmStaff::ListPublishItemClick}};
    // These handlers take the clicked item, as the signal does, so they are connected directly
    // without a lambda.
    for (const auto &l : lists)
        connect(l.list, &QListWidget::itemClicked, this, l.handler);
    bind::onDoubleClick(Image_Training, [this] { Image_TrainingDblClick(); });
    bind::onDoubleClick(Image_Publish, [this] { Image_PublishDblClick(); });

    // Leaving a box runs its rule; typing runs it too, so that Save is there to click at once.
    const auto onLeaveOrType = [this](QWidget *box, void (TFrmStaff::*rule)()) {
        // The widget to watch is the one that takes the keyboard, which for a compound box is the
        // edit inside it. Focus leaving that inner edit would not show as a focus change of the
        // outer box.
        QWidget *typed = box;
        if (auto *date = qobject_cast<TNullableDateEdit *>(box)) {
            connect(date, &TNullableDateEdit::dateEdited, this, [this, rule] { (this->*rule)(); });
            typed = date->edit();
        } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
            // lineEdit() is null for a combo box that is not editable, so a combo passed in here
            // has to be one the user can type in.
            typed = combo->lineEdit();
        }
        onFocusOut(typed, [this, rule] { (this->*rule)(); });
        // A date box has a line edit as well, so the first test alone would accept it. The second
        // leaves it out because its dateEdited signal is already connected above, and the rule
        // would otherwise run twice for one change.
        if (auto *edit = qobject_cast<QLineEdit *>(typed);
            edit && !qobject_cast<TNullableDateEdit *>(box))
            onUserEdit(edit, this, [this, rule](const QString &) { (this->*rule)(); });
    };
    RecordTab &r = *m_resumeTab;
    onLeaveOrType(r.field(QStringLiteral("enddate")), &TFrmStaff::edtEnddate_ResumeExit);
    // The resume and judge tabs share this rule, so a change to edtEnddate_ResumeExit affects the
    // end date of both.
    onLeaveOrType(edtEnddate_Judge, &TFrmStaff::edtEnddate_ResumeExit);
    // Each key must exist in the resume table, as the result of field() is used without a check.
    // Leaving any of these five boxes runs the same rule for the entry.
    for (const char *key : {"unit", "bestresult", "event", "sport", "post"})
        onLeaveOrType(r.field(QLatin1String(key)), &TFrmStaff::edtUnit_ResumeExit);
    // The casts bring a line edit and a combo box to one type, which the braced list needs before
    // the loop can run over it.
    for (QWidget *box :
         {static_cast<QWidget *>(edtGameAddress_Judge), static_cast<QWidget *>(edtGameName_Judge)})
        onLeaveOrType(box, &TFrmStaff::edtGameName_JudgeExit);
    // On the training and research tabs a single field drives the rule: the class of the training
    // here, the content of the research below.
    onLeaveOrType(m_trainingTab->field(QStringLiteral("trainingclass")),
                  &TFrmStaff::edtName_TrainingExit);
    onLeaveOrType(m_publishTab->field(QStringLiteral("content")), &TFrmStaff::edtName_PublishExit);
}
