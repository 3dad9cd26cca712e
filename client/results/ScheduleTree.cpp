/*
 * Turns the schedule rows of a sport into tree nodes and hands them to a sink one by one, parents
 * before their children. Depth 1 is a match, 2 a schedule row, 3 a document kind of that row and 4
 * a heat. WalkScheduleTree groups consecutive rows by match, reads each through Row, and
 * scheduleItem decides which documents the row gets. Walk lives for one pass and keeps the texts,
 * key lists and row values that many nodes share. BuildScheduleTreeSpec runs the same walk with a
 * sink that collects nested nodes.
 */
#include "ScheduleTree.h"

#include "ResultRules.h"
#include "shared/Interface_function.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <initializer_list>
#include <map>
#include <vector>

namespace results {

namespace {

// Every field of a schedule row that the tree reads.
enum Field : quint8 {
    MatchId,
    MatchName,
    GameDate,
    Session,
    ScheduleId,
    EventId,
    GroupId,
    Gender,
    EventName,
    GroupName,
    Round,
    RoundNo,
    StartTime,
    Venue,
    EventTitle,
    IsMerged,
    EventClass,
    MergedEventId,
    MergedEventClass,
    SportId,
    ArrangePublished,
    ResultPublished,
    RankPublished,
    ArrangeStatus,
    ResultStatus,
    NeedLap,
    IsHeight,
    IsDistance,
    IsAllround,
    HeatCounts,
    SportEnroll,
    EventDistance,
    NeedPlan,
    NeedCheck,
    ConfirmStatus,
    ResultListPublished,
    StartListPublished,
    RankListPublished,
    MergedEventTitle,
    // Has to stay last: it sizes the name table and the value arrays, and it is the offset that
    // marks an upper-cased name in fieldsByName.
    FieldCount
};

// Entry n is the JSON name of the field with the value n, so a new field goes to the same position
// in both lists.
constexpr const char *kFieldNames[FieldCount] = {"matchid",
                                                 "matchname",
                                                 "gamedate",
                                                 "session",
                                                 "scheduleid",
                                                 "eventid",
                                                 "groupid",
                                                 "gender",
                                                 "eventname",
                                                 "groupname",
                                                 "round",
                                                 "roundno",
                                                 "starttime",
                                                 "venue",
                                                 "eventtitle",
                                                 "ismerged",
                                                 "eventclass",
                                                 "mergedeventid",
                                                 "mergedeventclass",
                                                 "sportid",
                                                 "arrangepublished",
                                                 "resultpublished",
                                                 "rankpublished",
                                                 "arrangestatus",
                                                 "resultstatus",
                                                 "needlap",
                                                 "isheight",
                                                 "isdistance",
                                                 "isallround",
                                                 "heatcounts",
                                                 "sportenroll",
                                                 "eventdistance",
                                                 "needplan",
                                                 "needcheck",
                                                 "confirmstatus",
                                                 "resultlistpublished",
                                                 "startlistpublished",
                                                 "ranklistpublished",
                                                 "mergedeventtitle"};

using Fields = std::initializer_list<Field>;

// The field of each member name: the names as written (index) and upper-cased (index +
// FieldCount), which the client's cursor also finds when the exact name is missing.
const QHash<QString, int> &fieldsByName() {
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> names;
        // With 39 fields, "matchname" maps to 1 and "MATCHNAME" to 40. A mixed spelling such as
        // "MatchName" is in neither form and is not found.
        for (int f = 0; f < FieldCount; ++f) {
            const QString name = QString::fromLatin1(kFieldNames[f]);
            names.insert(name, f);
            names.insert(name.toUpper(), f + FieldCount);
        }
        return names;
    }();
    return byName;
}

// The fields of the members of the last row read: the rows of one answer name their members in
// the same order, so most members are known by their place without a look-up.
class RowLayout {
public:
    int fieldOf(int member, const QString &key) {
        // What is remembered for a position is used only if the key there is still the same. A row
        // with another member order therefore costs look-ups but gets the right fields. Comparing
        // the data pointers first saves the text comparison when both strings share their storage.
        if (member < int(m_members.size())) {
            const Member &m = m_members[size_t(member)];
            if (m.key.constData() == key.constData() || m.key == key)
                return m.field;
        } else {
            m_members.resize(size_t(member) + 1);
        }
        const int field = fieldsByName().value(key, -1);
        // Names the tree does not read are remembered as well, with -1, so they too skip the
        // look-up in the next row.
        m_members[size_t(member)] = {key, field};
        return field;
    }

private:
    struct Member {
        QString key;
        int field = -1;
    };
    std::vector<Member> m_members;
};

// One schedule row read as the client's cursor reads it (the first member of a name, else of
// the upper-cased name), every member looked at once.
class Row {
public:
    // Only pointers into the row are kept, so the JSON has to outlive this object. A null row or
    // one that is not an object leaves every field null.
    Row(const JsonValue *row, RowLayout &layout) : m_source(row) {
        m_values.fill(nullptr);
        if (!row || !row->isObject())
            return;
        // Upper-cased names are gathered apart, because the exact name wins even when it comes
        // later: a row with MATCHID 1 followed by matchid 2 reads as 2.
        std::array<const JsonValue *, FieldCount> upper{};
        for (int i = 0; i < row->size(); ++i) {
            const int field = layout.fieldOf(i, row->keyAt(i));
            if (field < 0)
                continue;
            const JsonValue *&slot =
                field < FieldCount ? m_values[field] : upper[field - FieldCount];
            // A slot that is already filled is left alone, so the first of two members with the
            // same name counts.
            if (!slot)
                slot = &row->at(i);
        }
        for (int f = 0; f < FieldCount; ++f)
            if (!m_values[f])
                m_values[f] = upper[f];
    }
    const JsonValue *source() const { return m_source; }
    const JsonValue *field(Field f) const { return m_values[f]; }
    QString text(Field f) const { return cursor(f).AsString(); }
    int integer(Field f) const {
        // Plain digits, as schedule rows carry them, are read in place; anything else as the
        // cursor reads it.
        const JsonValue *v = m_values[f];
        if (v && (v->isString() || v->isNumber())) {
            const QByteArrayView digits = v->utf8();
            const bool negative = !digits.isEmpty() && digits.front() == '-';
            const QByteArrayView rest = digits.sliced(negative ? 1 : 0);
            // Nine digits reach at most 999999999, which fits an int, so the sum below cannot
            // overflow. Longer numbers, a lone minus sign, blanks and decimals all go to the
            // cursor instead.
            if (!rest.isEmpty() && rest.size() <= 9 &&
                std::all_of(rest.begin(), rest.end(),
                            [](char c) { return c >= '0' && c <= '9'; })) {
                int n = 0;
                for (const char c : rest)
                    n = n * 10 + (c - '0');
                return negative ? -n : n;
            }
        }
        return cursor(f).AsInteger();
    }
    bool boolean(Field f) const { return cursor(f).AsBoolean(); }

private:
    TSQLFieldFunc cursor(Field f) const {
        TSQLFieldFunc c;
        c.SetValue(m_values[f]);
        return c;
    }
    const JsonValue *m_source;
    std::array<const JsonValue *, FieldCount> m_values;
};

// Each of these lists serves twice, for the keys of a record and for its values, which is what
// keeps the two in step. The order within a list is the order within the record.
constexpr Fields kMatchKeys = {MatchId, MatchName, GameDate};
constexpr Fields kItemKeys = {
    MatchId,   MatchName,        ScheduleId,      EventId,      GroupId,       Gender,
    EventName, GroupName,        Round,           RoundNo,      GameDate,      StartTime,
    Venue,     EventTitle,       IsMerged,        EventClass,   MergedEventId, MergedEventClass,
    SportId,   ArrangePublished, ResultPublished, RankPublished};
constexpr Fields kDocKeys = {MatchId, MatchName,  ScheduleId, EventId,   Round,
                             RoundNo, EventClass, SportId,    EventTitle};
// The further fields of each kind of document node.
constexpr Fields kNoFurther = {};
constexpr Fields kAllround = {IsAllround};
constexpr Fields kStateKeys = {ArrangeStatus, ResultStatus, ArrangePublished, ResultPublished,
                               RankPublished};
constexpr Fields kCheckHeatKeys = {NeedLap};
constexpr Fields kResultKeys = {ArrangeStatus,   ResultStatus,  ArrangePublished,
                                ResultPublished, RankPublished, NeedLap,
                                IsHeight,        IsDistance,    IsAllround};
constexpr Fields kResultHeatKeys = {SportEnroll, NeedLap,    IsHeight,
                                    IsDistance,  IsAllround, EventDistance};
constexpr Fields kStartListKeys = {ArrangeStatus, ResultStatus, ArrangePublished, ResultPublished,
                                   RankPublished, IsAllround,   HeatCounts};

QStringList keyList(Fields fields) {
    QStringList keys;
    for (const Field f : fields)
        keys << QString::fromLatin1(kFieldNames[f]);
    return keys;
}

// The keys of a document node: the row's, its own, its kind's further fields, its heat.
const NodeKeys &docKeysOf(Fields further, bool heat) {
    // This order is a contract with Walk::docNode, which adds its values in the same sequence: the
    // row's fields, doctype, enablemodify, title, the further fields and then heatno. A key added
    // here needs its value added there at the same position.
    QStringList keys = keyList(kDocKeys);
    keys << QStringLiteral("doctype") << QStringLiteral("enablemodify") << QStringLiteral("title")
         << keyList(further);
    if (heat)
        keys << QStringLiteral("heatno");
    return NodeKeys::of(keys);
}

void addFields(NodeRecord::Builder &b, const Row &row, Fields fields) {
    // A field missing from the row is added too, as a null pointer, so that the values after it do
    // not slip to the wrong key.
    for (const Field f : fields)
        b.add(row.field(f));
}

// Sixteen characters are enough for any 32-bit int, whose longest form has eleven. The view points
// into the caller's buffer and holds only until that buffer is written again or goes away.
QByteArrayView digits(int n, std::array<char, 16> &buffer) {
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n).ptr;
    return QByteArrayView(buffer.data(), end - buffer.data());
}

// A document node's title with its UTF-8 form for the record, both made once.
struct Title {
    explicit Title(const QString &text) : text(text), utf8(text.toUtf8()) {}
    QString text;
    QByteArray utf8;
};

const Title &title(const char16_t *text) {
    // The key is the address of the text, not its content, so callers must pass literals or other
    // texts that last as long as the program. Entries of a map do not move when others are added,
    // which is why the returned reference can be kept.
    static std::map<const char16_t *, Title> titles;
    auto found = titles.find(text);
    if (found == titles.end())
        found = titles.emplace(text, Title(QString::fromUtf16(text))).first;
    return found->second;
}

// What one document-kind or heat node is made of. `further` is one of the lists above, so
// that its key list is made once.
struct DocNode {
    // The title and the text are borrowed, so both must last until docNode returns.
    const Title &title;
    const QString *text; // the node's text when it is not the title alone
    int docType = 0;
    // Walk::keys recognises a list by the address of its first element. It should therefore be one
    // of the lists at file level: a list written in place could vanish and leave its address to
    // another.
    Fields further;
    int heatNo = 0; // 0: no "heatno" of its own
};

// The walk's sink, the judge's power, and what the nodes of every row share.
class Walk {
public:
    Walk(ScheduleTreeSink &sink, int power) : sink(sink), power(power) {}

    ScheduleTreeSink &sink;
    const int power;
    // Shared by all rows of the walk; a new layout per row would lose what the previous row taught
    // it.
    RowLayout layout;

    NodeRecord fields(const Row &row, const NodeKeys &keys, Fields fields) {
        // There is one builder for the whole walk, so a record has to be taken before the next one
        // is started.
        m_builder.start(keys);
        addFields(m_builder, row, fields);
        return m_builder.take();
    }

    void docNode(int depth, const Row &row, const DocNode &d) {
        std::array<char, 16> buffer;
        if (m_docRow != row.source()) { // the row's values that every document node starts with
            static const NodeKeys &docKeys = NodeKeys::of(keyList(kDocKeys));
            // fields() uses the same builder, so the shared values must be complete before start()
            // is called below. They are gathered again only when the source row changes, and a row
            // with five heats reuses them for all its document nodes.
            m_docValues = fields(row, docKeys, kDocKeys);
            m_docRow = row.source();
        }
        // From here on the values follow the key order of docKeysOf. The heat number must be added
        // under the same condition that asked for its key, a number above 0.
        m_builder.start(keys(d.further, d.heatNo > 0), m_docValues);
        m_builder.add(digits(d.docType, buffer));
        m_builder.add(QByteArrayView(MayModify(power, d.docType) ? "1" : "0"));
        m_builder.add(QByteArrayView(d.title.utf8));
        addFields(m_builder, row, d.further);
        if (d.heatNo > 0)
            m_builder.add(digits(d.heatNo, buffer));
        sink.node(depth, d.text ? *d.text : d.title.text, m_builder.take());
    }

    // A title with the marker of its node's state, made once per title, node and state.
    const QString *markedText(const Title &title, MarkedNode node, int a, int b) {
        // Titles are compared by address, which works because title() returns the same object for
        // the same literal. A null result tells docNode to show the title alone. States without a
        // marker are stored as well, with an empty text, so they are not worked out again.
        for (const MarkedText &m : m_markedTexts)
            if (&m.title == &title && m.node == node && m.a == a && m.b == b)
                return m.text.isEmpty() ? nullptr : &m.text;
        const QString marker = TreeMarker(node, a, b);
        const MarkedText &made = m_markedTexts.emplace_back(
            MarkedText{title, node, a, b, marker.isEmpty() ? QString() : title.text + marker});
        return made.text.isEmpty() ? nullptr : &made.text;
    }

    // "第n组" and the heat's kind, made once per number and kind.
    const Title &heatText(int n, const char16_t *what) {
        // The kind is compared by address too. Number 2 with 小组成绩，可录入 gives 第2组小组成绩，可录入.
        for (const HeatText &h : m_heatTexts)
            if (h.n == n && h.what == what)
                return h.title;
        return m_heatTexts
            .emplace_back(HeatText{
                n, what, Title(QStringLiteral("第%1组").arg(n) + QString::fromUtf16(what))})
            .title;
    }

private:
    const NodeKeys &keys(Fields further, bool heat) {
        for (const Shape &shape : m_shapes)
            if (shape.further == further.begin() && shape.heat == heat)
                return *shape.keys;
        const NodeKeys &keys = docKeysOf(further, heat);
        // The key list is kept by address, and the shape by list address and heat flag, because
        // the same further fields with and without a heat number need different keys.
        m_shapes.append({further.begin(), heat, &keys});
        return keys;
    }

    struct Shape {
        const Field *further;
        bool heat;
        const NodeKeys *keys;
    };
    struct HeatText {
        int n;
        const char16_t *what;
        Title title;
    };
    struct MarkedText {
        const Title &title;
        MarkedNode node;
        int a, b;
        QString text; // empty: no marker
    };
    QVarLengthArray<Shape, 16> m_shapes;
    std::deque<HeatText> m_heatTexts; // titles stay where they are while more are added
    std::deque<MarkedText> m_markedTexts;
    NodeRecord::Builder m_builder;
    NodeRecord m_docValues;
    const JsonValue *m_docRow = nullptr;
};

// Without an arrangement the heat count is ignored: an arrange status of 0 with heatcounts 4 gives
// 0, so the check and result nodes get no heats below them.
int heatCountOf(const Row &row) {
    return row.integer(ArrangeStatus) > 0 ? row.integer(HeatCounts) : 0;
}

// The kind of a result heat and its node text.
std::pair<int, const char16_t *> resultHeatKind(const Row &row) {
    // The order of the tests ranks the flags. A row that needs laps and is also marked as a height
    // event becomes kind 7, and kind 6 is left for rows with none of the three.
    if (row.integer(NeedLap) > 0)
        return {7, u"分段成绩，可录入"};
    if (row.integer(IsHeight) > 0)
        return {12, u"高度成绩，可录入"};
    if (row.integer(IsDistance) > 0)
        return {13, u"远度成绩，可录入"};
    return {6, u"小组成绩，可录入"};
}

void checkNode(Walk &walk, const Row &row, int heats) {
    const Title &check = title(u"检录结果");
    // A single heat needs no level of its own: the node at depth 3 is itself the heat, kind 11
    // with heat number 1. Three heats give a kind 10 node with three kind 11 nodes below it, and
    // no heats give the kind 10 node alone.
    if (heats == 1)
        return walk.docNode(3, row, {check, nullptr, 11, kStateKeys, 1});
    walk.docNode(3, row, {check, nullptr, 10, kStateKeys});
    for (int n = 1; heats > 1 && n <= heats; ++n)
        walk.docNode(4, row, {walk.heatText(n, u"检录，可录入"), nullptr, 11, kCheckHeatKeys, n});
}

void resultNode(Walk &walk, const Row &row, int heats) {
    const Title &round =
        title(row.integer(ConfirmStatus) > 0 ? u"轮次汇总成绩（已确认）" : u"轮次汇总成绩");
    const QString *text =
        walk.markedText(round, MarkedNode::RoundResults, row.integer(ResultPublished),
                        row.integer(ResultListPublished));
    // Unlike the check node, the summary stays a node of its own even with one heat, which then
    // appears below it at depth 4. It has to be sent first so that the heats find their parent.
    walk.docNode(3, row, {round, text, 8, kResultKeys});
    const auto [kind, what] = resultHeatKind(row);
    for (int n = 1; n <= heats; ++n)
        walk.docNode(4, row, {walk.heatText(n, what), nullptr, kind, kResultHeatKeys, n});
}

void startListNode(Walk &walk, const Row &row) {
    const Title &startList =
        title(row.integer(ArrangeStatus) > 0 ? u"秩序编排（已编排）" : u"秩序编排");
    // The information flag goes before the report flag, as TreeMarker expects. The suffix （已编排）
    // comes from the arrange status and is independent of both flags.
    const QString *text =
        walk.markedText(startList, MarkedNode::StartList, row.integer(ArrangePublished),
                        row.integer(StartListPublished));
    walk.docNode(3, row, {startList, text, 5, kStartListKeys});
}

void rankNode(Walk &walk, const Row &row) {
    const bool allround = row.boolean(IsAllround);
    const Title &ranks = title(allround ? u"全能名次" : u"小项名次");
    // An all-round ranking shows its title without a marker, whatever its publication flags say.
    const QString *text =
        allround ? nullptr
                 : walk.markedText(ranks, MarkedNode::Ranks, row.integer(RankPublished),
                                   row.integer(RankListPublished));
    walk.docNode(3, row, {ranks, text, 9, kAllround});
}

QString itemText(const Row &row) {
    const QString start = row.text(StartTime), event = row.text(EventTitle),
                  eventClass = row.text(EventClass), round = row.text(Round),
                  merged = row.integer(IsMerged) > 0 ? row.text(MergedEventTitle) : QString();
    QString text;
    // The 6 covers the two blanks and the two pairs of brackets, so the text is allocated once.
    text.reserve(start.size() + event.size() + eventClass.size() + round.size() + merged.size() +
                 6);
    text += start;
    text += u' ';
    text += event;
    // A class is shown only when there is one, whereas a merged row gets its brackets even around
    // an empty title. Start 09:30, event 100米, class 甲 and round 决赛 give "09:30 100米（甲） 决赛".
    if (!eventClass.isEmpty()) {
        text += u'（';
        text += eventClass;
        text += u'）';
    }
    text += u' ';
    text += round;
    if (row.integer(IsMerged) > 0) {
        text += u'【';
        text += merged;
        text += u'】';
    }
    return text;
}

void scheduleItem(Walk &walk, const Row &row) {
    static const NodeKeys &itemKeys = NodeKeys::of(keyList(kItemKeys));
    // The row's own node comes first, since the document nodes that follow hang below it. The
    // order of the calls after it is the order of the children in the tree.
    walk.sink.node(2, itemText(row), walk.fields(row, itemKeys, kItemKeys));
    const int heats = heatCountOf(row);
    const int roundNo = row.integer(RoundNo);
    if (row.integer(NeedPlan) > 0)
        walk.docNode(3, row, {title(u"编排及录取计划"), nullptr, 3, kNoFurther});
    if (roundNo == 0 || row.integer(IsAllround) > 0)
        walk.docNode(3, row, {title(u"参赛名单"), nullptr, 1, kAllround});
    else
        walk.docNode(3, row, {title(u"参赛或录取名单"), nullptr, 2, kAllround});
    // A status of 0 still gives the node; only a negative one suppresses it. The same holds for
    // the result status further down.
    if (row.integer(ArrangeStatus) >= 0)
        startListNode(walk, row);
    if (row.integer(NeedCheck) > 0)
        checkNode(walk, row, heats);
    if (row.integer(ResultStatus) >= 0)
        resultNode(walk, row, heats);
    // Only these two round numbers get a rank node, and it comes last among the row's documents.
    if (roundNo == 8 || roundNo == 9)
        rankNode(walk, row);
}

QString countSuffix(int count) {
    return QStringLiteral("【共%1项】").arg(count);
}

// Reads the one field without building a Row, because the end of a match has to be known before
// its rows are read in full.
int matchOf(const JsonValue *row) {
    TSQLFieldFunc f;
    f.SetValue(TInterfaceFunc::FindField(row, QStringLiteral("matchid")));
    return f.AsInteger();
}

// Gathers the walk into nested nodes with their data as JSON objects.
class SpecSink : public ScheduleTreeSink {
public:
    explicit SpecSink(QList<ScheduleNode> &matches) : m_matches(matches) {}
    void node(int depth, const QString &text, NodeRecord &&data) override {
        QList<ScheduleNode> *level = &m_matches;
        // Follows the last node of each level down to the parent: depth 3 goes to the last match,
        // then to its last schedule row, and appends there. This needs parents to arrive before
        // their children, as last() must not be called on an empty list.
        for (int d = 1; d < depth; ++d)
            level = &level->last().children;
        level->append({text, data.toJson(), {}});
    }

private:
    QList<ScheduleNode> &m_matches;
};

} // namespace

bool MayModify(int judgePower, int docType) {
    // Stands before the test of the power, so the two name lists and the check node over several
    // heats stay read-only even for a power of 8 or more.
    if (docType == 1 || docType == 2 || docType == 10)
        return false;
    if (judgePower >= 8)
        return true;
    // Power 2 may change check heats and nothing else, power 6 the round summary and the four
    // kinds of result heats. Any other power below 8 changes nothing, so kinds 3, 5 and 9 need at
    // least 8.
    if (judgePower == 2)
        return docType == 11;
    if (judgePower == 6)
        return docType == 8 || docType == 6 || docType == 7 || docType == 12 || docType == 13;
    return false;
}

QString WalkScheduleTree(const JsonValue *rows, const QString &gameName, const QString &sportName,
                         int judgePower, ScheduleTreeSink &sink) {
    static const NodeKeys &matchKeys = NodeKeys::of(keyList(kMatchKeys));
    Walk walk{sink, judgePower};
    const int count = rows && rows->isArray() ? rows->size() : 0;
    // The loop header does not advance i; the inner loop over the match does, and end is at least
    // i + 1, so each pass moves on. Match ids 5, 5, 7 give two match nodes with counts 2 and 1,
    // while 5, 7, 5 give three, so rows should arrive sorted by match.
    for (int i = 0; i < count;) {
        // A match node counts the consecutive rows of its match.
        const int match = matchOf(rows->item(i));
        int end = i + 1;
        while (end < count && matchOf(rows->item(end)) == match)
            ++end;
        // The name, date and session of a match node are those of its first row; later rows that
        // differ do not change them.
        const Row first(rows->item(i), walk.layout);
        sink.node(1,
                  first.text(MatchName) + QStringLiteral("（") + first.text(GameDate) + u' ' +
                      first.text(Session) + QStringLiteral("）") + countSuffix(end - i),
                  walk.fields(first, matchKeys, kMatchKeys));
        for (; i < end; ++i)
            scheduleItem(walk, Row(rows->item(i), walk.layout));
    }
    // The root is not sent to the sink; its text is returned instead. Null or an answer that is
    // not an array gives no nodes and the count 【共0项】.
    return gameName + u'-' + sportName + countSuffix(count);
}

ScheduleTreeSpec BuildScheduleTreeSpec(const JsonValue *rows, const QString &gameName,
                                       const QString &sportName, int judgePower) {
    ScheduleTreeSpec tree;
    // The sink writes straight into the tree through a reference, so the tree has to exist before
    // it and outlast the walk.
    SpecSink sink(tree.matches);
    tree.rootText = WalkScheduleTree(rows, gameName, sportName, judgePower, sink);
    tree.rowCount = rows && rows->isArray() ? rows->size() : 0;
    return tree;
}

} // namespace results
