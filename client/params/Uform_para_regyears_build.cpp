// The controls of a registration-year page, laid out in sections, and its setter table.

#include "OneAction.h"
#include "Uform_para_regyears.h"

#include "Datamodule.h"
#include "DateBoxes.h"
#include "FormKit.h"
#include "NullableDateEdit.h"
#include "ParaPanelRows.h"
#include "TwoLineList.h"
#include "Uform_para.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using panelrows::row;

// What the three pages name and say differently.
struct KindControls {
    // The *Name members are whole object names because these controls don't follow the suffix
    // pattern: the coach's new-year edit is "edtNewEnrollYearCoach", not
    // "edtEnrollYear_New_Coach". Only names made through name() use suffix. The captions hold
    // Chinese text, so they have to be decoded as UTF-8.
    const char *suffix, *yearLabel, *yearName, *newName, *addName, *addCaption, *deleteName,
        *deleteCaption, *initName, *initCaption;
};

// Read with int(m_kind), so the rows must stand in the order of the values of Kind. A kind added
// there needs its row at the same position here, or a page takes another kind's names and
// captions.
const KindControls kKindControls[] = {
    {"", "当前注册或申报年度", "edtEnrollYear", "edtEnrollYear_New", "btnEnrollYear_Add",
     "添加输入的申报年度", "btnEnrollYear_Delete", "删除当前的申报年度", "btnEnrollYear_Init",
     "初始化当前的申报年度"},
    {"_Coach", "当前的教练注册年度", "edtEnrollYear_Coach", "edtNewEnrollYearCoach",
     "btnNewEnrollYearCoach", "添加输入的教练注册年度", "btnDeleteEnrollYearCoach",
     "删除当前的教练注册年度", "btnInitEnrollYearCoach", "初始化当前的教练注册年度"},
    {"_Judge", "当前裁判注册年度", "edtEnrollYear_Judge", "edtNewEnrollYearJudge",
     "btnNewEnrollYearJudge", "添加输入的裁判注册年度", "btnDeleteEnrollYearJudge",
     "删除当前的裁判注册年度", "btnInitEnrollYearJudge", "初始化当前的裁判注册年度"},
};

constexpr int DateWidth = 130; // the pages keep their columns when dates come and go

QString utf8(const char *text) {
    return QString::fromUtf8(text);
}

// The validator also accepts an empty or unfinished year such as "20", because a user has to pass
// through those while typing. Whoever reads the edit therefore can't count on four digits.
QLineEdit *yearEdit(QWidget *parent, const char *name) {
    QLineEdit *edit = kit::edit(parent, name, QStringLiteral("4位数字年份"));
    edit->setMaxLength(4);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,4}"), edit));
    edit->setMaximumWidth(110);
    return edit;
}

} // namespace

// The form is the QObject parent and deletes the page. The data module and the init flag are held
// by reference and must outlive it. The controls come before the setters, because buildSetters()
// walks Dates and tests edtMinBirthYear.
TEnrollYearPage::TEnrollYearPage(TFrmPara &form, TDM &dm, Kind kind, QWidget *tab, int &initFlag)
    : QObject(&form), m_form(form), m_dm(dm), m_kind(kind), m_initFlag(initFlag) {
    build(tab);
    buildSetters();
}

// For the coach page "plEnrollYear" becomes "plEnrollYear_Coach"; the athlete's suffix is empty,
// so its names stay as given. build() relies on the same rule twice, to name a date and to find it
// again as the start of a period.
QString TEnrollYearPage::name(const char *athleteName) const {
    return QLatin1String(athleteName) + QLatin1String(kKindControls[int(m_kind)].suffix);
}

// The lookup key is the field part of the hint that build() sets, not the object name. A field
// that this kind of page doesn't have gives nullptr, so callers must check.
TNullableDateEdit *TEnrollYearPage::DateOf(const QString &field) const {
    for (TNullableDateEdit *date : Dates)
        if (HintFieldBinding(HintOf(date)).name == field)
            return date;
    return nullptr;
}

// Creates the dates first, because the panels built afterwards only place what is already in
// Dates. The date fields, their order and their period links come from YearRules, so a new date is
// added there and not in this layout code.
void TEnrollYearPage::build(QWidget *tab) {
    plEnrollYear = new QWidget(tab);
    plEnrollYear->setObjectName(name("plEnrollYear"));
    auto *columns = new QHBoxLayout(plEnrollYear);
    columns->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(plEnrollYear);
    left->setMaximumWidth(760);
    // The layout installs itself on `left`, which is why no pointer is kept; the code below
    // reaches it through left->layout().
    new QVBoxLayout(left);
    left->layout()->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(left, 0, Qt::AlignTop);
    // The clock is read once, so all dates start on the same day even if midnight passes while the
    // page is built.
    const QDate today = platform::Clock::instance().now().date();
    const QList<YearRules::DateField> &fields =
        m_kind == Kind::Athlete ? YearRules::AthleteDates() : YearRules::StaffDates();
    for (const YearRules::DateField &field : fields) {
        auto *date = new TNullableDateEdit(left);
        date->setObjectName(name(field.control));
        date->SetDate(today);
        date->setFixedWidth(DateWidth);
        // The hint is working data, not only help text: the part before the bar names the field
        // that DateOf() matches and that the setter passes on, the part after it is the title.
        SetHint(date, QLatin1String(field.field) + u'|' + utf8(field.title));
        views::holdDate(date, {utf8(field.label), kit::DateKind::Day, true}); // a picker's date
        // One date is appended per field, so Dates[i] belongs to fields[i]. The loop below and
        // dateRows() depend on this.
        Dates << date;
    }
    // A second pass, so that a period's start is found wherever it stands in the list. Fields
    // without a periodStart are left alone.
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i].periodStart)
            views::holdPeriod(left->findChild<QWidget *>(name(fields[i].periodStart)), Dates[i]);
    if (m_kind == Kind::Athlete)
        buildAthletePanels(left);
    else
        buildStaffPanel(left);
    left->layout()->addWidget(buildYearButtons(left));
    // addStretch() belongs to QBoxLayout and not to QLayout; the cast holds because the layout was
    // created above as a QVBoxLayout.
    static_cast<QVBoxLayout *>(left->layout())->addStretch(1);
    // The athlete page fills the right side with the sports panel. The other pages have nothing
    // there, so a stretch keeps their column at the left.
    if (m_kind == Kind::Athlete)
        buildSportsPanel(plEnrollYear);
    else
        columns->addStretch(1);
    // The tab must already have a layout when the page is constructed, since it is used here
    // without a check.
    tab->layout()->addWidget(plEnrollYear);
}

// The dates in pairs, start and end on one row, each behind its caption.
static QList<QList<panelrows::Item>> dateRows(const QList<TNullableDateEdit *> &dates,
                                              const QList<YearRules::DateField> &fields, int from,
                                              int to) {
    QList<QList<panelrows::Item>> rows;
    // Steps by two, so from 0 to 5 gives the rows (0,1), (2,3) and (4): the last date of an odd
    // range stands alone. A start and its end share a row only if the start lies an even number of
    // places after `from`.
    for (int i = from; i < to; i += 2) {
        QList<panelrows::Item> pair = {{fields[i].label}, {dates[i]}};
        if (i + 1 < to)
            pair << panelrows::Item(fields[i + 1].label) << panelrows::Item(dates[i + 1]);
        rows << pair;
    }
    return rows;
}

// Splits one list of dates over two panels: those before `first` go to the first panel, the rest
// to the second. If `first` fell between a start and its end, the pair would be torn apart across
// the panels.
void TEnrollYearPage::buildAthletePanels(QWidget *parent) {
    const QList<YearRules::DateField> &fields = YearRules::AthleteDates();
    const int first = YearRules::AthleteFirstPanelDates();
    QVBoxLayout *info1 = panelrows::section(parent, "plEnrollYear_Info1",
                                            QStringLiteral("注册年度及申报、审核日期"));
    plEnrollYear_Info1 = info1->parentWidget();
    edtEnrollYear = kit::edit(plEnrollYear_Info1, "edtEnrollYear");
    edtEnrollYear->setEnabled(false);
    edtEnrollYear->setMaximumWidth(110);
    panelrows::grid(info1,
                    QList<QList<panelrows::Item>>{{{"当前注册或申报年度"}, {edtEnrollYear}}} +
                        dateRows(Dates, fields, 0, first));

    QVBoxLayout *info2 = panelrows::section(parent, "plEnrollYear_Info2",
                                            QStringLiteral("采集、测试、确认及公示日期"));
    plEnrollYear_Info2 = info2->parentWidget();
    edtMinBirthYear = yearEdit(plEnrollYear_Info2, "edtMinBirthYear");
    // The field sent is EndBirthYear although the control is called edtMinBirthYear; the setter
    // takes the field from this hint.
    SetHint(edtMinBirthYear, QStringLiteral("EndBirthYear|截止申报年龄"));
    panelrows::grid(info2, dateRows(Dates, fields, first, int(fields.size())) +
                               QList<QList<panelrows::Item>>{
                                   {{"截止申报年龄（出生年份）"}, {edtMinBirthYear}}});
}

// All staff dates fit one panel. plEnrollYear_Info2, edtMinBirthYear and the sports controls stay
// null on the coach and judge pages, so shared code has to test them before use.
void TEnrollYearPage::buildStaffPanel(QWidget *parent) {
    const KindControls &k = kKindControls[int(m_kind)];
    // The text behind qPrintable() lives only until the end of this statement, so the pointer must
    // not be kept.
    QVBoxLayout *info = panelrows::section(parent, qPrintable(name("plEnrollYear_Info1")),
                                           QStringLiteral("注册年度及申报、审核日期"));
    plEnrollYear_Info1 = info->parentWidget();
    edtEnrollYear = kit::edit(plEnrollYear_Info1, k.yearName);
    edtEnrollYear->setEnabled(false);
    edtEnrollYear->setMaximumWidth(110);
    panelrows::grid(info, QList<QList<panelrows::Item>>{{{k.yearLabel}, {edtEnrollYear}}} +
                              dateRows(Dates, YearRules::StaffDates(), 0, int(Dates.size())));
}

QWidget *TEnrollYearPage::buildYearButtons(QWidget *parent) {
    const KindControls &k = kKindControls[int(m_kind)];
    auto *box = new QGroupBox(QStringLiteral("注册年度维护"), parent);
    box->setObjectName(name("plEnrollYear_Buttons"));
    // The year with its prompt whole and the add button on the first line, the buttons for the
    // current year on the second: one line is wider than the page's column on a laptop screen.
    auto *lines = new QVBoxLayout(box);
    auto *line = new QHBoxLayout;
    auto *current = new QHBoxLayout;
    lines->addLayout(line);
    lines->addLayout(current);
    edtEnrollYear_New = yearEdit(box, k.newName);
    kit::keepPromptWhole(edtEnrollYear_New);
    auto *caption = kit::label(box, "", QStringLiteral("新的年度"));
    kit::setLabelFor(caption, edtEnrollYear_New);
    // The caption's own text serves as the accessible name, so what is seen and what a screen
    // reader says can't drift apart.
    edtEnrollYear_New->setAccessibleName(caption->text());
    btnEnrollYear_Add = kit::button(box, k.addName, utf8(k.addCaption));
    btnEnrollYear_Delete = kit::button(box, k.deleteName, utf8(k.deleteCaption));
    btnEnrollYear_Init = kit::button(box, k.initName, utf8(k.initCaption));
    btnEnrollYear_Add->setIcon(m_dm.ImageList1.Icon(QStringLiteral("add")));
    btnEnrollYear_Delete->setIcon(m_dm.ImageList1.Icon(QStringLiteral("delete")));
    btnEnrollYear_Init->setIcon(m_dm.ImageList1.Icon(QStringLiteral("refresh")));
    for (QWidget *w : QList<QWidget *>{caption, edtEnrollYear_New, btnEnrollYear_Add})
        line->addWidget(w);
    line->addStretch(1);
    current->addWidget(btnEnrollYear_Delete);
    current->addWidget(btnEnrollYear_Init);
    current->addStretch(1);
    kit::onAction(btnEnrollYear_Add, this, [this] { btnEnrollYear_AddClick(); });
    connect(btnEnrollYear_Delete, &QPushButton::clicked, this,
            [this] { btnEnrollYear_DeleteClick(); });
    kit::onAction(btnEnrollYear_Init, this, [this] { btnEnrollYear_InitClick(); });
    return box;
}

// Expects plEnrollYear as parent: its layout is the row of columns, so the panel lands to the
// right of the dates.
void TEnrollYearPage::buildSportsPanel(QWidget *parent) {
    QVBoxLayout *box =
        panelrows::section(parent, "plEnrollSports",
                           QStringLiteral("补充申报注册项目（输入项目截止日期后，选择项目添加）"));
    plEnrollSports = box->parentWidget();
    parent->layout()->addWidget(plEnrollSports);
    edtSportEndDate = new TNullableDateEdit(plEnrollSports);
    edtSportEndDate->setObjectName("edtSportEndDate");
    edtSportEndDate->setFixedWidth(DateWidth);
    cmbEnrollSports = kit::combo(plEnrollSports, "cmbEnrollSports");
    cmbEnrollSports->setMinimumWidth(120);
    row(box, {{"项目截止日期"}, {edtSportEndDate}, {"选择项目添加"}, {cmbEnrollSports}});
    ListSports = new TTwoLineList(plEnrollSports);
    ListSports->setObjectName("ListSports");
    ListSports->setAccessibleName(QStringLiteral("补充申报项目"));
    TFrmPara::SetUpItemList(ListSports);
    box->addWidget(ListSports, 1);
    // Qt emits activated only when the user picks an entry, not when code changes the index.
    // Refilling the box in loadSportChoices() therefore never adds a sport by itself.
    connect(cmbEnrollSports, &QComboBox::activated, this, [this] { cmbEnrollSportsClosePopup(); });
    connect(ListSports, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListSportsButtonClick(item); });
}

// Ties each editable control to the request that stores it. All the dates share one sender, as the
// field to store arrives with the call from the control's hint; only the birth year needs a
// different operation.
void TEnrollYearPage::buildSetters() {
    m_setters = std::make_unique<TSetterTable>(m_form, [] {});
    for (TNullableDateEdit *date : std::as_const(Dates)) {
        m_setters->Add(date, {Gate::Dirty, Failure::Silent,
                              [this](const THintField &f, const QString &v) {
                                  return sendField(RegRequests::YearOperation::SetDate, f, v);
                              },
                              FieldValues::dateText(date), nullptr, nullptr});
        // The date is captured by value, so each control hands itself over as the sender and not
        // the last one of the loop.
        m_form.Binding.WireDate(date, [this, date] { edtDeclare_StartClosePicker(date); });
    }
    // Only buildAthletePanels() creates this edit, so the staff pages are finished here.
    if (!edtMinBirthYear)
        return;
    m_setters->Add(edtMinBirthYear, {Gate::Dirty, Failure::Silent,
                                     [this](const THintField &f, const QString &v) {
                                         return sendField(RegRequests::YearOperation::SetBirthYear,
                                                          f, v);
                                     },
                                     FieldValues::text(edtMinBirthYear), nullptr, nullptr});
    const auto commit = [this] { edtMinBirthYearExit(); };
    // The same commit serves both callbacks, so whichever of them fires ends in
    // edtMinBirthYearExit().
    m_form.Binding.WireEdit(edtMinBirthYear, DirtyRule::Changed, commit, commit);
}
