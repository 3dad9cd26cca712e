/*
 * Turns a pending request into an ordered list of property changes for named controls, without
 * touching a control itself. Both view builders look up the request's type number in a constant
 * table, and the row found decides which captions and controls show and where the values come
 * from. The Ui helper appends one entry per property set, so a later entry for a control overrides
 * an earlier one; both builders and foldedUi depend on that order. A type without a row yields few
 * changes or none, which leaves the panel as it was.
 */
#include "AthleteRequestViews.h"

#include <QStringList>

namespace athleteform {

namespace {

// OldValue, NewValue and IDNumber are copied straight from the request by valueOf. Parts, Flag and
// None each pick a branch of their own in changeRequestView, which tests oldSource alone, so
// newSource has no effect in such rows.
enum class Source { OldValue, NewValue, IDNumber, Parts, Flag, None };

struct ChangeTypeRow {
    int type;
    // Null together: oldCaption alone decides whether the old/new pair shows.
    const char *oldCaption, *newCaption;
    Source oldSource, newSource;
    const char *yearCaption; // null: the year row hidden
    // Shows the label and combo box of the enrol request type; set for type 7, whose first piece
    // becomes scoreKind.
    bool kindRow;
    // Starts with a space because it is appended directly to the athlete's name.
    const char *titleWord;
    const char *listName; // the type as the request-type filter names it
};

// Types 3 and 9 have no captions of their own: their values show under the generic captions.
const ChangeTypeRow kChangeTypes[] = {
    {0, "原项目", "新项目", Source::OldValue, Source::NewValue, nullptr, false, " 转项申请",
     "转项申请"},
    {1, "原单位", "新单位", Source::OldValue, Source::NewValue, nullptr, false, " 交流申请",
     "交流申请"},
    {2, "原单位", "新单位", Source::OldValue, Source::NewValue, nullptr, false, " 变更单位申请",
     "变更单位申请"},
    {3, "原内容", "新内容", Source::OldValue, Source::NewValue, nullptr, false, " 训练地址申报",
     "训练地址申报"},
    {4, "身份证号", "原因说明", Source::OldValue, Source::NewValue, nullptr, false,
     " 无身份证注册申请", "无身份证注册"},
    {5, "原注册证号", "原因说明", Source::OldValue, Source::NewValue, nullptr, false,
     " 注册证挂失补办申请", "注册证挂失"},
    {6, "全国注册号", "协议起始时间", Source::Parts, Source::Parts, "截止时间", false,
     " 全国注册号登记申请", "全国注册登记"},
    {7, "双计单位", "计分比例%", Source::Parts, Source::Parts, "截止年份", true,
     " 双计分或协议计分申请", "双计分申请"},
    {8, "原标志", "新标志", Source::Flag, Source::Flag, nullptr, false, " 变更省外户籍标志申请",
     "省外户籍变更"},
    {9, "原内容", "新内容", Source::OldValue, Source::NewValue, nullptr, false, " 修改学籍年级",
     "修改学籍年级"},
    {10, nullptr, nullptr, Source::None, Source::None, "原因说明", false, " 交流终止或到期返回申请",
     "交流终止"},
    {11, nullptr, nullptr, Source::None, Source::None, "原因说明", false,
     " 双计分或协议计分终止或到期取消申请", "双记分终止"},
    {12, "身份证号", "原因说明", Source::IDNumber, Source::NewValue, nullptr, false, " 退役申请",
     "退役申请"},
    {13, "原教练", "新教练", Source::OldValue, Source::NewValue, nullptr, false, " 变更教练申请",
     "变更带训教练"},
    {14, "身份证号", "原因说明", Source::IDNumber, Source::NewValue, nullptr, false,
     " 放弃注册资格申请", "放弃注册资格"},
    {15, "代表单位", "协议单位", Source::OldValue, Source::NewValue, nullptr, false,
     " 申请转换代表单位与协议单位", "转换代表单位与协议单位"},
};

// The pointer leads into the constant table and stays valid for the whole run; null for a number
// outside 0 to 15.
const ChangeTypeRow *changeTypeRow(int type) {
    for (const ChangeTypeRow &row : kChangeTypes)
        if (row.type == type)
            return &row;
    return nullptr;
}

// The non-empty pieces of a "|"-separated value, in order.
QStringList parts(const QString &value) {
    // An empty piece does not hold its place: "A||B" gives A and B, so B is counted as the second
    // piece. An empty value gives an empty list, while a piece of blanks is kept.
    return value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Keeps a reference to the view's list, so the list must outlive the helper.
class Ui {
public:
    explicit Ui(UiChanges &out) : m_out(out) {}
    // Appends a fresh entry even when the control already has one. The reference holds until the
    // next append, which may move the vector's entries; the setters below use it at once.
    UiChange &of(const char *name) {
        m_out.push_back(UiChange{QString::fromLatin1(name), {}, {}, {}});
        return m_out.back();
    }
    void text(const char *name, const QString &text) { of(name).text = text; }
    void visible(const char *name, bool on) { of(name).visible = on; }
    void enabled(const char *name, bool on) { of(name).enabled = on; }

private:
    UiChanges &m_out;
};

// Type 6. "N1|2020|2024" puts N1 in edtOld, 2020 in edtNew and 2024 in edtYear; with fewer pieces
// the remaining edits are cleared. With no piece or more than three no text is set, so the edits
// keep what they held.
void nationalRegistration(Ui &ui, const QStringList &p) {
    if (p.size() < 1 || p.size() > 3)
        return;
    ui.text("edtOld", p[0].trimmed());
    ui.text("edtNew", p.size() >= 2 ? p[1].trimmed() : QString());
    ui.text("edtYear", p.size() == 3 ? p[2] : QString());
}

// Type 7. "K|Unit|2025-12-31|60" gives scoreKind K, edtOld Unit, edtYear 2025 and edtNew 60: the
// year is the third piece and the percentage the fourth, unlike the order on the panel.
void doubleScoring(Ui &ui, ChangeRequestView &view, const ChangeRequest &r, const QStringList &p) {
    // The fallback for a value with no piece or more than four. Otherwise the second edtOld entry
    // below overrides it, with an empty text when the kind stands alone.
    ui.text("edtOld", r.athleteName);
    if (p.isEmpty() || p.size() > 4)
        return;
    view.scoreKind = p[0].trimmed();
    ui.text("edtOld", p.size() >= 2 ? p[1].trimmed() : QString());
    ui.text("edtYear", p.size() >= 3 ? p[2].left(4).trimmed() : QString());
    ui.text("edtNew", p.size() == 4 ? p[3].trimmed() : QString());
}

// Each word starts with a space since it ends the title; another state adds nothing.
QString statusWord(int changeDeclare) {
    switch (changeDeclare) {
    case 2:
        return QStringLiteral(" 待审核");
    case 3:
        return QStringLiteral(" 已审核否决");
    case 4:
        return QStringLiteral(" 已审核通过");
    default:
        return {};
    }
}

// The default covers Parts, Flag and None, which changeRequestView handles before it comes here.
QString valueOf(Source source, const ChangeRequest &r) {
    switch (source) {
    case Source::OldValue:
        return r.oldValue;
    case Source::NewValue:
        return r.newValue;
    case Source::IDNumber:
        return r.idNumber;
    default:
        return {};
    }
}

} // namespace

// Walks the list in order and lets each property set later replace the earlier one. A property
// that no entry sets stays empty, which means "leave it alone" and differs from false or an empty
// text.
UiChange foldedUi(const UiChanges &changes, const QString &name) {
    UiChange out{name, {}, {}, {}};
    for (const UiChange &c : changes) {
        if (c.name != name)
            continue;
        // Asks whether a value was set, not what it is: an entry holding false passes and
        // overwrites an earlier true.
        if (c.visible)
            out.visible = c.visible;
        if (c.text)
            out.text = c.text;
        if (c.enabled)
            out.enabled = c.enabled;
    }
    return out;
}

QString changeTypeName(int type) {
    const ChangeTypeRow *row = changeTypeRow(type);
    return row ? QString::fromUtf8(row->listName) : QString();
}

// The table's types run from 0 without a gap, so 0 to count - 1 are the valid arguments of
// changeTypeName; a new row must continue the sequence.
int changeTypeCount() {
    return int(std::size(kChangeTypes));
}

// Sets visibility and captions from the row first, then fills the edits by the row's source, then
// the title. Hiding a control does not clear its text.
ChangeRequestView changeRequestView(const ChangeRequest &r) {
    ChangeRequestView view;
    Ui ui(view.changes);
    const ChangeTypeRow *row = changeTypeRow(r.changeType);
    if (!row)
        return view; // a type the client does not know keeps what the panel showed
    // False for types 10 and 11, which have nothing but the year row.
    const bool pairs = row->oldCaption != nullptr;
    for (const char *name : {"lbOld", "lbNew", "edtOld", "edtNew"})
        ui.visible(name, pairs);
    if (pairs) {
        ui.text("lbOld", QString::fromUtf8(row->oldCaption));
        ui.text("lbNew", QString::fromUtf8(row->newCaption));
    }
    ui.visible("lbYear", row->yearCaption != nullptr);
    ui.visible("edtYear", row->yearCaption != nullptr);
    if (row->yearCaption)
        ui.text("lbYear", QString::fromUtf8(row->yearCaption));
    ui.visible("lbEnrollRequestType", row->kindRow);
    ui.visible("cmbEnrollRequestType", row->kindRow);
    // Types 6 and 7 share this source and differ in how the pieces are read; both take them from
    // newValue and leave oldValue unread.
    if (row->oldSource == Source::Parts) {
        if (r.changeType == 6)
            nationalRegistration(ui, parts(r.newValue));
        else
            doubleScoring(ui, view, r, parts(r.newValue));
    } else if (row->oldSource == Source::Flag) {
        // newValue is the flag asked for, and the old state is shown as its opposite. "0" reads as
        // a wish to remove the mark, so the old state is "是省外户籍"; "1" gives the other pair. An
        // empty or non-numeric text converts to 0 and counts as "0".
        const bool isNonLocal = r.newValue.trimmed().toInt() < 1;
        ui.text("edtOld", isNonLocal ? QStringLiteral("是省外户籍") : QStringLiteral("非省外户籍"));
        ui.text("edtNew",
                isNonLocal ? QStringLiteral("取消省外户籍") : QStringLiteral("设置省外户籍"));
    } else if (row->oldSource == Source::None) {
        // The reason goes to the year edit, because these types hide the old/new pair and caption
        // the year row "原因说明".
        ui.text("edtYear", r.newValue);
    } else {
        ui.text("edtOld", valueOf(row->oldSource, r));
        ui.text("edtNew", valueOf(row->newSource, r));
    }
    // For type 0 in state 2 the title reads as the name followed by " 转项申请 待审核".
    ui.text("lbRequestTitle3",
            r.athleteName + QString::fromUtf8(row->titleWord) + statusWord(r.changeDeclare));
    ui.enabled("plRequestInfo2", false);
    return view;
}

namespace {

// The names of a label and its input, which are shown and hidden together.
struct PairRow {
    const char *label, *edit;
};
constexpr PairRow kStart{"lbStartTime", "edtStartTime"};
constexpr PairRow kEnd{"lbEndTime", "edtEndTime"};
constexpr PairRow kType{"lbRequestType", "cmbRequestType"};
constexpr PairRow kRemark{"lbRequestRemark", "edtRequestRemark"};

struct SchoolTypeRow {
    int type;
    const char *start, *end, *kind, *remark; // captions; null: the pair hidden
    RequestCategories categories;
};

// Type 0 has a row of nulls, so all four pairs are hidden and emptied; type 6 has no row, so its
// pairs stay as they were.
const SchoolTypeRow kSchoolTypes[] = {
    {0, nullptr, nullptr, nullptr, nullptr, RequestCategories::None},
    {1, "离校时间", nullptr, nullptr, "离校原因", RequestCategories::None},
    {2, "集训时间", "截止时间", "集训类别", "集训单位/地点", RequestCategories::Training},
    {3, "返校时间", nullptr, "集训类别", "集训单位/地点", RequestCategories::Training},
    {4, "转正时间", nullptr, "集训类别", "集训单位/地点", RequestCategories::Training},
    {5, "输送时间", nullptr, "输送类别", "输送单位", RequestCategories::Transfer},
    {7, "起始时间", "截止时间", nullptr, "假期名称", RequestCategories::None},
    {8, nullptr, nullptr, nullptr, "转训项目", RequestCategories::None},
};

// A null caption hides both controls and also empties their texts, so no value of an earlier
// request stays behind in them.
void pair(Ui &ui, const PairRow &p, const char *caption, const QString &value) {
    ui.visible(p.label, caption != nullptr);
    ui.visible(p.edit, caption != nullptr);
    ui.text(p.label, caption ? QString::fromUtf8(caption) : QString());
    // The type input is a combo box and gets no text here. The test compares pointers, which works
    // because callers pass kType itself; an equal name written elsewhere need not match.
    if (p.edit != kType.edit)
        ui.text(p.edit, caption ? value : QString());
}

} // namespace

SchoolRequestView schoolRequestView(const SchoolRequest &r) {
    SchoolRequestView view;
    Ui ui(view.changes);
    // Comes before the range check so that each request, even one with an unknown type, starts
    // with the team row hidden. The branch for type 2 below may show it again.
    ui.visible("lbRequestTeam", false);
    ui.visible("edtRequestTeam", false);
    // Also stops the default approveType of -1.
    if (r.approveType < 0 || r.approveType > 8)
        return view;
    ui.text("lbRequestTitle",
            r.approveTypeText + QStringLiteral("          申请人：") + r.requestUser);
    const SchoolTypeRow *row = nullptr;
    for (const SchoolTypeRow &t : kSchoolTypes)
        if (t.type == r.approveType)
            row = &t;
    if (!row)
        return view; // type 6 sets the title alone
    pair(ui, kStart, row->start, r.startTime);
    pair(ui, kEnd, row->end, r.endTime);
    pair(ui, kType, row->kind, {});
    pair(ui, kRemark, row->remark, r.remark);
    view.categories = row->categories;
    // Splits at the first bar: "A|B|C" leaves A in the remark and puts "B|C", at most 100
    // characters, in the team edit. This has to follow the pair() call for the remark, whose entry
    // holds the undivided text and is overridden here.
    const int bar = r.remark.indexOf(QLatin1Char('|'));
    if (r.approveType == 2 && bar >= 0) {
        ui.text("edtRequestRemark", r.remark.left(bar));
        ui.text("edtRequestTeam", r.remark.mid(bar + 1, 100));
        ui.visible("lbRequestTeam", true);
        ui.visible("edtRequestTeam", true);
    }
    ui.visible("btnRequestGo", false);
    ui.enabled("plRequestInfo", false);
    ui.text("lbRequestStatus", r.approveStatusText);
    return view;
}

} // namespace athleteform
