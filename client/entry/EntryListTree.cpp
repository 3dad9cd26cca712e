/*
 * Loads one eligibility list of a game and shows it as a tree, and sorts dropped workbooks by file
 * name. LoadWhiteBlackListTree builds the query, runs it, and hands the rows to
 * buildEligibilityTree, which feeds them one at a time to a ListWalk. The walk starts a new node
 * whenever the sport or unit changes, so it relies on the query's sort order to get one node per
 * sport and unit.
 */
#include "EntryListTree.h"

#include "Datamodule.h"
#include "shared/SqlText.h"

#include <QFileInfo>
#include <QTreeWidget>

namespace entrypage {

EligibilityListKind eligibilityListKind(int code) {
    // 103 is white list type 3, while 100 itself is still black list type 100.
    return code > 100 ? EligibilityListKind{true, code - 100} : EligibilityListKind{false, code};
}

QString eligibilityListSql(const QString &orgId, int gameId, const EligibilityListKind &kind,
                           const QString &sportId) {
    const QString table = kind.white ? QStringLiteral("Entry_Game_WhiteList_IDCard")
                                     : QStringLiteral("Entry_Game_BlackList_IDCard");
    // The outer join keeps list rows whose sport has no match in Info_Game_Sports; their fCSXM is
    // then null.
    QString sql =
        QStringLiteral("select a.Name as fXM, a.Unit as fDBDW, b.SportEnroll as fCSXM, "
                       "a.IDCardNo as fsfz, a.Remark from %1 a left outer join Info_Game_Sports b "
                       "on a.OrgID = b.OrgID and a.GameID = b.GameID and a.SportID = b.SportID "
                       "where a.OrgID = %2 and a.GameID = %3 and a.Type = %4")
            .arg(table, sqlText(orgId))
            .arg(gameId)
            .arg(kind.type);
    // Appended after the arg calls, so a percent sign in the sport id is not taken for a place
    // marker.
    if (!sportId.isEmpty())
        sql += QStringLiteral(" and a.SportID = ") + sqlText(sportId);
    return sql + QStringLiteral(" order by fCSXM, fDBDW, fXM");
}

namespace {

QString persons(int count) {
    return QStringLiteral("【共%1人】").arg(count);
}

// One walk over the rows in their order: a sport node per run of sports, a unit node per run
// of units within it, a person node per row for the person lists.
class ListWalk {
public:
    ListWalk(EntryTreeNode &root, bool persons) : m_root(root), m_persons(persons) {}

    void row(const QString &sport, const QString &unit, const QString &personText) {
        // The null test makes the first row open a sport even when its sport name is empty.
        if (!m_sport || sport != m_sportName) {
            closeUnit();
            closeSport();
            m_sport = m_root.add(sport);
            m_sportName = sport;
            m_unit = nullptr;
            m_units = m_sportRows = 0;
        }
        // A sport change has cleared m_unit, so a unit of the same name under the next sport gets
        // its own node and count.
        if (!m_unit || unit != m_unitName) {
            closeUnit();
            m_unit = m_sport->add(unit);
            m_unitName = unit;
            m_unitRows = 0;
            ++m_units;
        }
        ++m_unitRows;
        ++m_sportRows;
        ++m_total;
        if (m_persons)
            m_unit->add(personText);
    }

    // Must follow the last row: counts are written only when a node closes, and no further row
    // comes to close the last sport and unit.
    void finish() {
        closeSport();
        closeUnit();
        if (m_total > 0)
            m_root.text += persons(m_total);
    }

private:
    // Clearing the pointer keeps a second call from adding the count twice.
    void closeUnit() {
        if (m_unit && m_persons && m_unitRows > 0)
            m_unit->text += persons(m_unitRows);
        m_unit = nullptr;
    }
    void closeSport() {
        if (m_sport && m_units > 0)
            m_sport->text += QStringLiteral("【共%1单位，%2人】").arg(m_units).arg(m_sportRows);
        m_sport = nullptr;
        m_units = 0;
    }

    EntryTreeNode &m_root;
    bool m_persons;
    EntryTreeNode *m_sport = nullptr, *m_unit = nullptr;
    QString m_sportName, m_unitName;
    int m_units = 0, m_unitRows = 0, m_sportRows = 0, m_total = 0;
};

} // namespace

// A null or non-array answer leaves the root with its heading and no count. A row with name A,
// number 123 and remark B reads "A[123]-B"; an empty number or remark drops out with its
// punctuation.
EntryTreeNode buildEligibilityTree(const JsonValue *rows, const EligibilityListKind &kind) {
    EntryTreeNode root;
    root.text =
        kind.white ? QStringLiteral("该类别报名白名单") : QStringLiteral("该类别不可报名的名单");
    ListWalk walk(root, kind.type < 10);
    for (int r = 0; rows && rows->isArray() && r < rows->size(); ++r) {
        const auto text = [&](const char *key) {
            return TDMRequests::GetJsonArrayText(rows, r, QLatin1String(key));
        };
        QString person = text("fXM");
        if (!text("fsfz").isEmpty())
            person += u'[' + text("fsfz") + u']';
        if (!text("Remark").isEmpty())
            person += u'-' + text("Remark");
        walk.row(text("fCSXM"), text("fDBDW"), person);
    }
    walk.finish();
    return root;
}

void LoadWhiteBlackListTree(TDM &dm, QTreeWidget *tree, const QString &orgId, int gameId, int white,
                            int type, const QString &sportId) {
    if (orgId.isEmpty())
        return;
    const EligibilityListKind kind{white != 0, type};
    tree->setCursor(Qt::BusyCursor);
    // The field names match the aliases of the select, which are also the keys
    // buildEligibilityTree reads.
    const JsonValue *rows =
        dm.OpenSql(EligibilityListFields, eligibilityListSql(orgId, gameId, kind, sportId));
    showTree(tree, buildEligibilityTree(rows, kind));
    tree->unsetCursor();
}

ListDropKind listDropKind(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    const auto has = [&name](const char16_t *word) {
        return name.contains(QString::fromUtf16(word));
    };
    // Both words are required before the narrower ones count. A name with both but none of the
    // words below still ends as an eligibility list.
    if (has(u"名单") && has(u"报名修改")) {
        // The order decides when several words occur: a name with both "考点" and "年级" goes to the
        // position corrections.
        if (has(u"考点") || has(u"考试地点"))
            return ListDropKind::PositionCorrections;
        if (has(u"学籍年级") || has(u"年级"))
            return ListDropKind::SchoolgradeCorrections;
        if (has(u"取消"))
            return ListDropKind::EntryDeletions;
    }
    return ListDropKind::EligibilityList;
}

} // namespace entrypage
