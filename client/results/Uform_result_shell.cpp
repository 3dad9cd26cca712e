// The form-wide shell: the page title, the manage or query mode, the notice category, the
// result-document game reset and the two layout rules.
#include "Uform_result.h"

#include "Datamodule.h"
#include "DropTarget.h"
#include "ResultRules.h"
#include "TwoLineList.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

using namespace results;

namespace {

// Compares the current page by pointer, so moving or reordering tabs does not matter. Pages
// without a title of their own here, such as tabVerify, come out as Other.
TitledTab titledTab(const TFrmResult &form) {
    const QWidget *current = form.TabControl1->currentWidget();
    if (current == form.tabResultDoc)
        return TitledTab::ResultDoc;
    if (current == form.tabCoachPlan)
        return TitledTab::CoachPlan;
    if (current == form.tabNotice)
        return TitledTab::Notice;
    if (current == form.tabCommonDoc)
        return TitledTab::CommonDoc;
    return TitledTab::Other;
}

// Painting is held back while the rows go, then switched on again, so the list repaints once.
void emptyList(QListWidget *list) {
    list->setUpdatesEnabled(false);
    list->clear();
    list->setUpdatesEnabled(true);
}

} // namespace

// BaseTitle chooses the words from the tab, the mode, the notice category and the organisation
// type; TitleWithSuffix then decides text, colour and size together. Callers must store PageMode
// or NoticeCategory first, because both are read here.
void TFrmResult::UpdateTitle(const QString &suffix) {
    const QString base =
        BaseTitle(titledTab(*this), PageMode == 3, NoticeCategory, m_dm.OrgFuncType);
    const TitleLook look = TitleWithSuffix(base, suffix);
    lbFormTitle->setText(look.text);
    // Palette and font are changed as copies and set back, which leaves the label's other colours
    // and font properties alone.
    QPalette palette = lbFormTitle->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(look.rgb));
    lbFormTitle->setPalette(palette);
    QFont font = lbFormTitle->font();
    font.setPointSize(look.pointSize);
    lbFormTitle->setFont(font);
}

void TFrmResult::SetNoticeCategory(int category) {
    NoticeCategory = category;
    UpdateTitle(QString());
}

void TFrmResult::SetManageMode(int mode) {
    PageMode = mode;
    UpdateTitle(QString());
    // Mode 3 is the manage mode, the same test UpdateTitle makes. The panels switched below are
    // those of the tab in front; the other tabs keep their state.
    const bool manage = mode == 3;
    const QWidget *current = TabControl1->currentWidget();
    if (current == tabNotice) {
        plFunc_Notice->setVisible(manage);
    } else if (current == tabCoachPlan) {
        plFunc_Plan->setVisible(manage);
    } else if (current == tabResultDoc) {
        plDocFunc->setVisible(manage);
        plResultArrange_Func->setVisible(manage);
        mTeamScoreSport->setVisible(manage);
        mSchoolScore->setVisible(manage);
    }
}

// Drops everything tied to the previous game: -1 marks no schedule item, both lists are emptied,
// and the editing and drop controls stay disabled until something enables them again.
void TFrmResult::SetResultDocGame(int gameId, const QString &gameName) {
    EntryGameID = gameId;
    EntryGameName = gameName;
    ScheduleLeafLevel = -1;
    DocScheduleID = -1;
    emptyList(ListSchdules);
    emptyList(ListResults);
    // The casts give the braced list a single element type; without them the different widget
    // pointer types would not deduce to one list.
    for (QWidget *w :
         {static_cast<QWidget *>(plResultDoc_ArrangeInfo), static_cast<QWidget *>(btnAddSchedule),
          static_cast<QWidget *>(btnSaveSchedule), static_cast<QWidget *>(dtResultDoc),
          static_cast<QWidget *>(dtResultDoc2)})
        w->setEnabled(false);
    lbTarget1_Title->setText(QStringLiteral("未选定日程项"));
}

void TFrmResult::TabControl1Resize() {
    if (TabControl1->currentWidget() != tabVerify)
        return;
    const std::optional<int> width =
        VerifyFuncWidth(TabControl1->width(), plVerify_Left->width(), plVerify_info->width());
    // No value means the width is left as it is. A negative result is raised to zero, so -20
    // becomes 0, since a widget cannot have a negative fixed width.
    if (width)
        plVerify_Func->setFixedWidth(qMax(0, *width));
}

void TFrmResult::sbResultInfoResize() {
    plResultInfo->resize(ResultInfoSize(sbResultInfo->size()));
}
