#include "GameResultImport.h"

#include "PastedTables.h"

namespace athleteform {

namespace {

const QString kAthleteColumn = QStringLiteral("运动员姓名");

// The gender words, tried in order; the first found is removed (every occurrence) from the part.
QString takeGender(QString &part) {
    const std::pair<const char *, const char *> words[] = {{"男子", "男子"},
                                                           {"女子", "女子"},
                                                           {"男女混合", "混合"},
                                                           {"混合", "混合"},
                                                           {"男女", "混合"}};
    for (const auto &[word, gender] : words) {
        const QString w = QString::fromUtf8(word);
        if (part.contains(w)) {
            part.remove(w);
            return QString::fromUtf8(gender);
        }
    }
    return {};
}

bool isPlaceholder(const QString &text) {
    return text == u"!" || text == u"！" || text == u"~";
}

QString blankPlaceholder(const QString &text) {
    return isPlaceholder(text) ? QString() : text;
}

// The column layout cuts its own way: "!" marks an empty cell and slashes become dashes, so a
// date 2019/5/3 arrives as 2019-5-3.
QStringList columnParts(QString line) {
    const std::pair<const char *, const char *> steps[] = {{"\t", " "},   {"!", "~"},   {"！", "~"},
                                                           {"    ", " "}, {"   ", " "}, {"  ", " "},
                                                           {"\\", "-"},   {"/", "-"}};
    for (const auto &[from, to] : steps)
        line.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
    for (QString &p : parts)
        if (p == u"~")
            p.clear();
    return parts;
}

QString normalGender(const QString &gender) {
    if (gender == u"男")
        return QStringLiteral("男子");
    if (gender == u"女")
        return QStringLiteral("女子");
    if (gender == u"男女" || gender == u"混")
        return QStringLiteral("混合");
    return gender;
}

void headerInto(GameResultEntry &e, const ResultImportHeader &h) {
    e.sport = h.sport;
    e.gameName = h.gameName;
    e.gameClass = h.gameClass;
    e.gameAddress = h.gameAddress;
    e.gameDate = h.gameDate;
}

} // namespace

const QList<ResultColumn> &resultColumns() {
    static const QList<ResultColumn> columns = {
        {"chkGameSport", "队伍或项目"},   {"chkGameName", "比赛名称"},
        {"chkGameAddress", "比赛地点"},   {"chkGameType", "比赛类别"},
        {"chkGameYear", "比赛年份"},      {"chkGameDate", "比赛时间"},
        {"chkGameAthlete", "运动员姓名"}, {"chkGameGender", "运动员性别"},
        {"chkGameGroup", "年龄组别"},     {"chkGameEvent", "参赛小项"},
        {"chkGameResult", "获得成绩"},    {"chkGamePlace", "获得名次"},
        {"chkGameCoach", "带训教练员"},   {"chkGameRecord", "破纪录类别"},
        {"CheckBox1", "不导入列1"},       {"CheckBox2", "不导入列2"},
        {"CheckBox3", "不导入列3"},       {"CheckBox4", "不导入列4"},
        {"CheckBox5", "不导入列5"},       {"CheckBox6", "不导入列6"},
        {"chkGameRemark", "备注及说明"},
    };
    return columns;
}

QString resultTitleRow(const QStringList &titles) {
    return QStringLiteral("【") + titles.join(u' ') + QStringLiteral("】");
}

bool looksLikePlace(const QString &text) {
    if (text.contains(u'第') || text.contains(u'名'))
        return true;
    for (QChar c : QStringLiteral("一二三四五六七八九十"))
        if (text.contains(c))
            return true;
    return !text.isEmpty() && text.size() <= 2 && text.at(0) >= u'0' && text.at(0) <= u'9';
}

std::optional<GameResultEntry> plainResultLine(const QString &line, const ResultImportHeader &h) {
    if (isSkippedPastedLine(line))
        return std::nullopt;
    const QStringList p = pastedLineCells(line); // the same cutting as every pasted table
    const qsizetype n = p.size();
    if (n < 4)
        return std::nullopt;
    GameResultEntry e;
    headerInto(e, h);
    e.athlete = p[0];
    QString second = p[1], third = p[2];
    QString gender = takeGender(second);
    if (second.contains(u'组') || !gender.isEmpty()) {
        e.group = second;
        e.event = third;
    } else {
        gender = takeGender(third);
        const bool thirdIsGroup = third.contains(u'组') || !gender.isEmpty();
        e.group = thirdIsGroup ? third : second;
        e.event = thirdIsGroup ? second : third;
    }
    e.gender = gender;
    if (n == 4) {
        e.place = p[3];
    } else if (n == 5 && looksLikePlace(p[3])) {
        e.place = p[3];
        e.coach = p[4];
    } else {
        e.result = p[3];
        e.place = p[4];
        if (n >= 6)
            e.coach = p[5];
        if (n >= 7)
            e.recordType = p[6];
    }
    e.result = blankPlaceholder(e.result);
    e.coach = blankPlaceholder(e.coach);
    e.recordType = blankPlaceholder(e.recordType);
    e.group = blankPlaceholder(e.group);
    return e;
}

std::optional<GameResultEntry> columnResultLine(const QString &line, const QStringList &titles,
                                                const ResultImportHeader &h) {
    if (line.contains(QStringLiteral("【")) || isBlankPastedLine(line))
        return std::nullopt;
    const QStringList parts = columnParts(line);
    if (parts.size() < 4)
        return std::nullopt;
    auto ticked = [&titles](const char *caption) {
        return titles.contains(QString::fromUtf8(caption));
    };
    auto column = [&](const char *caption) {
        const qsizetype i = titles.indexOf(QString::fromUtf8(caption));
        return i >= 0 && i < parts.size() ? parts.at(i) : QString();
    };
    GameResultEntry e;
    headerInto(e, h);
    e.athlete = column("运动员姓名");
    if (ticked("队伍或项目"))
        e.sport = column("队伍或项目");
    if (ticked("比赛名称"))
        e.gameName = column("比赛名称");
    if (ticked("比赛类别"))
        e.gameClass = column("比赛类别");
    if (ticked("比赛地点"))
        e.gameAddress = column("比赛地点");
    e.recordType = column("破纪录类别");
    e.remark = column("备注及说明");
    e.coach = column("带训教练员");

    QString g = column("运动员性别"), a = column("年龄组别"), ev = column("参赛小项");
    if (g.isEmpty() && a.isEmpty()) {
        e.gender = takeGender(ev);
        const qsizetype at = ev.indexOf(u'组');
        e.group = at >= 0 ? ev.left(at) : QString();
        e.event = at >= 0 ? ev.mid(at + 1, 100) : ev;
    } else if (g.isEmpty()) {
        e.gender = takeGender(a);
        e.group = a;
        e.event = ev;
    } else if (a.isEmpty()) {
        QString rest = g;
        const QString word = takeGender(rest);
        e.gender = word.isEmpty() ? g : word;
        e.group = word.isEmpty() ? QString() : rest;
        e.event = ev;
    } else {
        e.gender = g;
        e.group = a;
        e.event = ev;
    }
    e.gender = normalGender(e.gender);

    const QString r = column("获得成绩"), p = column("获得名次");
    if (p.isEmpty() && !r.isEmpty())
        (looksLikePlace(r) ? e.place : e.result) = r;
    else {
        e.result = r;
        e.place = p;
    }

    const QString d = ticked("比赛时间") ? column("比赛时间") : h.gameDate;
    const QString y = column("比赛年份");
    if (!d.isEmpty() && !y.isEmpty())
        e.gameDate = d.contains(y) ? d : y + QStringLiteral("年") + d;
    else
        e.gameDate = d.isEmpty() ? y : d;
    return e;
}

} // namespace athleteform
