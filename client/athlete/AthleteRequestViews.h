#pragma once
// What the detail shows of a pending request: the registration change request in plRequest2
// (sixteen change types, each with its captions, values and title word) and the sports-school
// request in plRequest (nine approve types). Pure functions of the answer's values; the detail
// loader applies the changes to the named controls.

#include <QString>

#include <optional>
#include <vector>

namespace athleteform {

// One control: its visibility, its text (a label's caption or an edit's text), enabled state.
struct UiChange {
    QString name;
    std::optional<bool> visible;
    std::optional<QString> text;
    std::optional<bool> enabled;
};
using UiChanges = std::vector<UiChange>;

// The last value of each property set for a control.
UiChange foldedUi(const UiChanges &changes, const QString &name);

struct ChangeRequest {
    int changeType = 0;
    int changeDeclare = 0; // 2 pending, 3 rejected, 4 approved
    QString oldValue, newValue;
    QString athleteName, idNumber;
};

struct ChangeRequestView {
    UiChanges changes;
    std::optional<QString> scoreKind; // the item of cmbEnrollRequestType to select ("": none)
};
ChangeRequestView changeRequestView(const ChangeRequest &request);

// The name of a change type as the request-type filter lists it ("转项申请", ...).
QString changeTypeName(int type);
int changeTypeCount();

struct SchoolRequest {
    int approveType = -1;
    QString approveTypeText, requestUser, approveStatusText;
    QString startTime, endTime, remark, requestFlag;
};

enum class RequestCategories { None, Training, Transfer };

struct SchoolRequestView {
    UiChanges changes;
    RequestCategories categories = RequestCategories::None; // cmbRequestType's list
};
SchoolRequestView schoolRequestView(const SchoolRequest &request);

} // namespace athleteform
