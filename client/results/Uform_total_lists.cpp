// The register lists: the list builder that fills the grid, and the classified-list items that
// end in it.

#include "Uform_total.h"

#include "ClassifiedLists.h"
#include "Datamodule.h"
#include "Frame_stringgrid.h"
#include "TotalListRules.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

namespace {

// The lists' column widths suit short names: a column whose title or cells are wider grows to
// show them whole, and the grid scrolls sideways where it must.
void widenColumnsToTheirTexts(QTableView *grid) {
    const QHeaderView *header = grid->horizontalHeader();
    const QAbstractItemView *cells = grid; // the table keeps its column hint to itself
    for (int i = 0; i < header->count(); ++i) {
        const int need = qMax(header->sectionSizeHint(i), cells->sizeHintForColumn(i));
        if (need > grid->columnWidth(i))
            grid->setColumnWidth(i, need);
    }
}

} // namespace

void TFrmTotal::ShowAthleteList(int kind, const QString &title, const QString &condition) {
    const QString selected =
        cmbEnrollYear->currentIndex() >= 0 ? cmbEnrollYear->currentText() : QString();
    const std::optional<int> year = total::ListYear(selected, m_dm.EnrollYear);
    frmTotalSheet->show();
    if (!year) {
        frmTotalSheet->ClearGrid();
        frmTotalSheet->SetTitle(QStringLiteral("注册年度无效：") +
                                (selected.isEmpty() ? m_dm.EnrollYear : selected));
        return;
    }
    const total::ListQuery q = total::BuildListQuery(kind, *year, session(), title, condition);
    if (m_dm.WorkStartCallback)
        m_dm.WorkStartCallback();
    const JsonValue *rows = m_dm.OpenSql(q.queryFields, q.sql);
    if (m_dm.WorkEndCallback)
        m_dm.WorkEndCallback();
    const QString gridTitle = rows ? q.title : m_dm.GetLastErrorText();
    frmTotalSheet->LoadRows(rows, q.grid.fields, q.grid.titles, q.grid.specs, gridTitle, 30);
    frmTotalSheet->SetReportMode(1);
    widenColumnsToTheirTexts(frmTotalSheet->myStringGrid);
}

void TFrmTotal::ClassifiedListClick(const total::ClassifiedItem &item) {
    total::ListInputs in;
    in.unitText = cmbUnit->currentText();
    in.sportText = cmbSport->currentText();
    in.yearSelected = cmbEnrollYear->currentIndex() != -1;
    in.enrollYear = m_dm.EnrollYear;
    in.userFlag = m_dm.UserFlag;
    in.userPower = m_dm.UserPower;
    in.userId = m_dm.UserID;
    in.today = platform::Clock::instance().now().date();
    const bool checksFirst = (item.computed & total::MissingData) != 0;
    if (checksFirst) {
        // The checks come before the required-photo query, which needs a valid request.
        if (const total::ListRequest stop = total::ClassifiedRequest(item, in);
            !stop.message.isEmpty()) {
            platform::Dialogs::instance().information(stop.message);
            return;
        }
        const JsonValue *rows = m_dm.OpenSql(QLatin1String(total::PhotoTitlesFields),
                                             total::PhotoTitlesSql(m_dm.OrgID));
        for (int i = 0; rows && i < int(rows->size()); ++i) {
            const QString field = TDM::GetJsonArrayText(rows, i, QStringLiteral("FlagFieldName"));
            if (!field.isEmpty())
                in.photoFlagFields << field;
        }
    }
    const total::ListRequest r = total::ClassifiedRequest(item, in);
    if (!r.message.isEmpty()) {
        platform::Dialogs::instance().information(r.message);
        return;
    }
    ShowAthleteList(r.kind, r.title, r.condition);
    if (plFunction->isVisible())
        plFunction->hide();
}
