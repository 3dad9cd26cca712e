/*
 * Turns the page state, query bar and login into one request body, and the answer rows into list
 * texts and row data. listQuery picks the mode from the coach filter; only the filter mode runs
 * the guards and builds its condition step by step from the base filter, while the group and coach
 * modes take theirs from a single choice. A stopped query comes back with stop set and a partly
 * filled body, so stop has to be read before the body is used. On the answer side the field texts
 * are addressed by ListField position, which ties the reader, the item texts and the row data to
 * one order.
 */
#include "AthleteListQuery.h"

#include "shared/OneOf.h"

#include "AthleteConditions.h"

#include <initializer_list>

namespace athleteform {

namespace {

bool registrationType(int athleteType) {
    return (athleteType >= 11 && athleteType <= 19) || athleteType == -2 || athleteType == -3;
}

QString text(int value) {
    return QString::number(value);
}

// The first guard whose situation applies; an empty text lets the query run.
QString guardText(const TAthletePageState &page, const ListQueryBar &bar, const Login &login) {
    // The to-do list and a name search are let through before the user kind is looked at, so
    // neither needs a sport or unit.
    if (bar.approvePanel && bar.onlyToDo.checked)
        return {};
    if (!bar.nameText.trimmed().isEmpty())
        return {};
    const QString chooseSport = QStringLiteral("请先选择注册项目！");
    const bool noSport = bar.sportText.trimmed().isEmpty();
    const bool noSchoolBox = !bar.classBox.picked() && !bar.fromCounty.picked();
    const bool notOpen10 = login.orgFuncType != 10;
    switch (page.PageUserKind) {
    case 22:
        // With a school to query and an orgFuncType other than 10, this test alone decides;
        // AllowOpenQuery is not consulted. A picked class or county box serves as well as a sport.
        if (!page.QuerySchoolID.isEmpty() && notOpen10)
            return noSport && noSchoolBox ? chooseSport : QString();
        if (!page.AllowOpenQuery)
            return noSport && bar.unitText.trimmed().isEmpty() && notOpen10
                       ? QStringLiteral("请先选择注册单位或项目！")
                       : QString();
        return {};
    case 30:
        if (page.PageCode == 5 || page.PageCode == 7)
            return {};
        return noSport && noSchoolBox && !page.AllowOpenQuery ? chooseSport : QString();
    case 20:
        // A sport is demanded only when every exemption fails: athlete type 16, an open query,
        // orgFuncType 10, or a declaring unit picked while its panel is present.
        return noSport && page.AthleteType != 16 && !page.AllowOpenQuery && notOpen10 &&
                       (!bar.unitDeclare.picked() || !bar.unitDeclarePanel)
                   ? chooseSport
                   : QString();
    default:
        return {};
    }
}

// The condition text and the status key travel together because one tick box can change both.
// Status stays -1 unless a box narrows it.
struct Condition {
    QString text;
    int status = -1;
};

Condition schoolCondition(const TAthletePageState &page, const ListQueryBar &bar,
                          const Login &login, const QString &base) {
    // The user's own school is tested first and wins over QuerySchoolID. For a queried school,
    // user flags 20 and 22 also get the school's id joined on; other flags rely on the at-school
    // condition alone.
    if (login.ownSchool())
        return {bar.leaveSchool ? sql::withLeftSchool(base)
                                : sql::andJoin(base, sql::atSchool(true))};
    if (!page.QuerySchoolID.isEmpty()) {
        QString c =
            bar.leaveSchool ? sql::withLeftSchool(base) : sql::andJoin(base, sql::atSchool(false));
        if (login.userFlag == 20 || login.userFlag == 22)
            c = sql::andJoin(c, sql::schoolIs(page.QuerySchoolID));
        return {c};
    }
    return {base};
}

void approvalBoxes(Condition &c, const TAthletePageState &page, const ListQueryBar &bar,
                   const Login &login) {
    if (!bar.approvePanel)
        return;
    const int code = page.PageCode;
    // The boxes are applied in order and a later one overwrites the status, so with to-do and OK
    // both on the status is 4. Text joined by an earlier box stays: on page code 1 the identity
    // number condition remains in that case.
    if (bar.onlyToDo.on()) {
        if (oneOf(code, {1, 11, 12})) {
            c.status = 0;
            c.text = sql::andJoin(c.text, sql::identityNumberPresent());
        } else if (oneOf(code, {2, 13, 14, 16, 17})) {
            c.status = 2;
        } else if ((code == 3 || code == 9) && login.userFlag == 22) {
            // This must come before the plain code 3 test: page code 3 asks for status 2 with user
            // flag 22 and for 0 otherwise. Code 9 with another flag matches no branch and keeps
            // -1.
            c.status = 2;
        } else if (code == 3) {
            c.status = 0;
        }
    }
    if (bar.onlyFail.on())
        c.status = 3;
    if (bar.onlyOK.on())
        c.status = 4;
    if (bar.onlyAllInfo.on() && oneOf(code, {1, 2, 11, 12, 13, 14}))
        c.text = sql::andJoin(c.text, sql::completeMaterials());
}

void enrollKind(Condition &c, const TAthletePageState &page, const ListQueryBar &bar,
                const Login &login) {
    if (!bar.enrollTypePanel)
        return;
    // onlyNew takes precedence; onlyConfirm counts only when onlyNew is off.
    if (bar.onlyNew) {
        if (page.PageCode == 3 && oneOf(login.userFlag, {20, 30, 34}))
            c.text = sql::andJoin(c.text, sql::enrollTypeNew());
        else if (page.PageCode == 18)
            c.text = sql::andJoin(c.text, sql::enrollTypeNewRecorded());
        else
            c.text = sql::andJoin(c.text, sql::enrollTypeFirstOnly());
    } else if (bar.onlyConfirm) {
        c.text = sql::andJoin(c.text, sql::enrollTypeConfirm());
    }
}

Condition filterCondition(const TAthletePageState &page, const ListQueryBar &bar,
                          const Login &login, const QString &base) {
    // For other athlete types the result has empty text and status -1, so filterKeys sends no
    // "addon" and neither the base filter nor the tick boxes take effect.
    if (!registrationType(page.AthleteType))
        return {};
    Condition c = schoolCondition(page, bar, login, base);
    approvalBoxes(c, page, bar, login);
    if (bar.unitDeclarePanel && bar.unitDeclare.picked())
        c.text = sql::andJoin(c.text, sql::unitDeclareIs(bar.unitDeclare.value));
    enrollKind(c, page, bar, login);
    if (bar.requestTypePanel && page.PageCode == 6 && bar.requestTypeIndex >= 0)
        c.text = sql::andJoin(c.text, sql::requestTypeIs(bar.requestTypeIndex));
    return c;
}

int athleteTypeKey(const TAthletePageState &page) {
    // An athlete type of 16 or more within a chosen game is sent as -4: type 16 with game 5 gives
    // -4, type 12 with the same game stays 12. registrationType tests the page's own type, so this
    // replacement does not affect the condition.
    return page.AthleteType >= 16 && page.EntryGameID > 0 ? -4 : page.AthleteType;
}

void filterKeys(ListQuery &q, const TAthletePageState &page, const ListQueryBar &bar,
                const Login &login, const Condition &c) {
    JsonValue &b = q.body;
    // Page codes above 25 are all declared as 9: code 25 sends "25", code 26 sends "9".
    b.add("declareflag", text(page.PageCode <= 25 ? page.PageCode : 9));
    b.add("athletetype", text(athleteTypeKey(page)));
    b.add("status", text(c.status));
    // The optional keys are left out altogether when their box is hidden or unpicked, rather than
    // sent empty.
    if (bar.fromCounty.visible && bar.fromCounty.picked())
        b.add("fromcounty", bar.fromCounty.value);
    if (!page.SchoolID.isEmpty())
        b.add("schoolid", page.SchoolID);
    if (bar.athleteFlag.visible && bar.athleteFlag.picked())
        b.add("athleteflag", bar.athleteFlag.value);
    if (bar.classBox.visible && bar.classBox.picked())
        b.add("classid", bar.classBox.value);
    if (bar.unitVisible && !bar.unitText.trimmed().isEmpty())
        b.add("unit", bar.unitText.trimmed());
    if (bar.sportVisible && !bar.sportText.trimmed().isEmpty())
        b.add("sport", bar.sportText.trimmed());
    if (!bar.nameText.trimmed().isEmpty()) {
        b.add("name", bar.nameText.trimmed());
        q.showProgress = false;
    }
    // The coach pick counts only for a user of an own school or a page with a queried school. Like
    // a name search, it turns the progress display off.
    if (bar.coach.picked() && (login.ownSchool() || !page.QuerySchoolID.isEmpty())) {
        b.add("coach", bar.coach.value);
        q.showProgress = false;
    }
    if (!c.text.isEmpty())
        b.add("addon", c.text);
}

int treeStatus(const TAthletePageState &page, const Login &login) {
    // Users of page kind 22 with power below 9 send -2 in the group and coach modes; everyone else
    // sends -1.
    return page.PageUserKind == 22 && login.userPower < 9 ? -2 : -1;
}

QString groupCondition(const TAthletePageState &page, const ListQueryContext &context,
                       const Login &login) {
    // A school coach's own school id goes before the page's school. With neither, the always-false
    // condition is sent instead of a sport group without a school.
    if (login.isSchoolCoach && !login.schoolId.isEmpty())
        return sql::sportGroup(context.querySport, login.schoolId);
    if (!page.QuerySchoolID.isEmpty())
        return sql::andJoin(sql::sportGroup(context.querySport, page.SchoolID),
                            sql::schoolIs(page.SchoolID));
    return sql::alwaysFalse();
}

} // namespace

const RowDataKey kListRowData[12] = {
    {"athleteid", FAthleteId}, {"name", FName},           {"athletetype", FAthleteType},
    {"unit", FUnit},           {"sport", FSport},         {"idcard", FIdCard},
    {"birthyear", FBirthYear}, {"gender", FGender},       {"coach", FCoach},
    {"statusint", FStatusInt}, {"requestid", FRequestId}, {"enrolltype", FEnrollType},
};

JsonRowFields listRowFields() {
    // The order must match enum ListField exactly, since the texts are read by index as in
    // f[FSport]. Inserting a name here without the same change in the enum shifts every later
    // field. The "statusint1" answer field fills FStatusInt, which the row data carries on under
    // the key "statusint".
    return {"name",        "status",      "idcard", "nationality", "statusint1", "enrolltype",
            "athletetype", "sport",       "gender", "birthyear",   "coach",      "schooltime",
            "training",    "enrollstate", "unit",   "classname",   "athleteid",  "requestid"};
}

const QStringList &listRowDataKeys() {
    // Built once on first use and returned by reference, so the keys are not rebuilt for each row.
    static const QStringList keys = [] {
        QStringList k;
        for (const RowDataKey &key : kListRowData)
            k << QString::fromLatin1(key.key);
        return k;
    }();
    return keys;
}

QStringList listRowDataValues(const QStringList &fields) {
    QStringList values;
    values.reserve(std::size(kListRowData));
    // Walks the same table as listRowDataKeys, so value n belongs to key n. QStringList::value
    // gives an empty text for a position the row lacks, which keeps the two lists the same length.
    for (const RowDataKey &key : kListRowData)
        values << fields.value(key.field);
    return values;
}

ListQuery listQuery(const TAthletePageState &page, const ListQueryContext &context,
                    const ListQueryBar &bar, const Login &login) {
    ListQuery q;
    q.baseListFilter = page.BaseListFilter;
    // The missing game stops every mode and its message is shown at once, whereas a guard's
    // message in filter mode is shown only if PageQueried is already set.
    if (bar.gamePanel && bar.entryGameIndex < 0) {
        q.stop = true;
        q.message = QStringLiteral("请先选择报名赛事！");
        q.showMessage = true;
        return q;
    }
    JsonValue &b = q.body;
    b.add("functype", "0").add("functitle", "athletelist");
    b.add("orgid", login.orgId).add("userid", login.userId).add("mstaffid", login.staffId);
    b.add("functionpass", login.functionPass).add("gameid", text(page.EntryGameID));
    if (context.coachFilter.isEmpty()) {
        q.mode = ListQueryMode::Filter;
        const QString guard = guardText(page, bar, login);
        if (!guard.isEmpty()) {
            q.stop = true;
            q.message = guard;
            q.showMessage = page.PageQueried;
            return q;
        }
        // Has to precede filterCondition, which joins its conditions onto this text. The page is
        // const here, so the filled filter reaches the caller only through q.baseListFilter; after
        // a guard stop it is still as the page had it.
        if (q.baseListFilter.isEmpty())
            q.baseListFilter = sql::alwaysTrue();
        filterKeys(q, page, bar, login, filterCondition(page, bar, login, q.baseListFilter));
    } else if (context.coachFilter == QLatin1String("XX") && !context.querySport.isEmpty()) {
        q.mode = ListQueryMode::Group;
        b.add("athletetype", text(page.AthleteType));
        b.add("status", text(treeStatus(page, login)));
        b.add("addon", groupCondition(page, context, login));
    } else {
        q.mode = ListQueryMode::Coach;
        b.add("athletetype", text(athleteTypeKey(page)));
        b.add("status", text(treeStatus(page, login)));
        b.add("addon",
              sql::coachAthletes(login.orgId, context.coachFilter, bar.allCoachedAthletes));
        q.showProgress = false;
    }
    return q;
}

namespace {

// Surrounding blanks are tolerated, but an empty, overflowing or non-integer text gives 0: " 12 "
// is 12, "3.5" is 0.
int wholeNumber(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

ListItemText squadText(const QStringList &f) {
    ListItemText t;
    // The parts are set off by tabs, with a double tab before the status. The nationality appears
    // only in brackets behind an identity number, so a row without the number shows neither.
    t.text = f[FName] + QStringLiteral("\t\t") + f[FStatus];
    if (!f[FIdCard].isEmpty()) {
        t.text += QLatin1Char('\t') + f[FIdCard];
        if (!f[FNationality].isEmpty())
            t.text += QLatin1Char('(') + f[FNationality] + QLatin1Char(')');
    }
    t.detail = QStringList{f[FSport], f[FGender], f[FBirthYear], f[FCoach]}.join(QLatin1Char('\t'));
    // Keeps the first seven characters, so a text such as 2023-09-01 shows as 2023-09. Unlike the
    // training and enrol state below, this part is added even when empty.
    t.detail += QStringLiteral("\t入队:") + f[FSchoolTime].left(7);
    for (const ListField extra : {FTraining, FEnrollState})
        if (!f[extra].isEmpty())
            t.detail += QLatin1Char('\t') + f[extra];
    return t;
}

} // namespace

ListItemText listItemText(const QStringList &f, const TAthletePageState &page, const Login &login,
                          const StatusTextFn &statusText) {
    // The check exists only in builds with assertions on; the reads by index below depend on the
    // caller passing all ListFieldCount texts.
    Q_ASSERT(f.size() == ListFieldCount);
    if (login.orgFuncType == 6 || page.SystemKind == 6)
        return squadText(f);
    ListItemText t;
    const int athleteType = wholeNumber(f[FAthleteType]);
    t.text = f[FName] + QStringLiteral("\t\t");
    // On these pages the status wording is worked out by the callback from the numeric fields;
    // other pages show the status text of the answer as it came.
    if (oneOf(page.PageCode, {1, 2, 9, 10, 11, 12, 13, 14, 16, 17}))
        t.text += statusText(athleteType, wholeNumber(f[FEnrollType]), wholeNumber(f[FStatusInt]));
    else
        t.text += f[FStatus];
    const bool schoolClass = athleteType == 12 && page.SystemKind == 2;
    t.detail = f[schoolClass ? FClassName : FUnit] + QLatin1Char('\t') + f[FSport] +
               QLatin1Char('\t') + f[FGender];
    // One slot at the end of the detail line shows either the birth year or the coach. Page codes
    // 1 and 2 always take the birth year; user kinds 20 and 22 take it only while the page has no
    // school.
    const bool birthYear =
        page.PageCode == 1 || page.PageCode == 2 ||
        ((page.PageUserKind == 20 || page.PageUserKind == 22) && page.SchoolID.isEmpty());
    t.detail += QStringLiteral("  ") + f[birthYear ? FBirthYear : FCoach];
    return t;
}

ListItemText listItemText(const JsonValue &row, const TAthletePageState &page, const Login &login,
                          const StatusTextFn &statusText) {
    return listItemText(listRowFields().texts(row), page, login, statusText);
}

} // namespace athleteform
