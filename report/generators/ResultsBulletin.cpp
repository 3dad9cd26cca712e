/*
 * Builds a competition bulletin in the report frame: start list, results, check-in list, all-round
 * results or rank list, chosen by a kind number. BuildResultsBulletin opens the session and finds
 * the server; build checks the kind, has DrawGameReportHeader write the page header, queries the
 * list, chooses the columns and fills the table. The order matters: the schedule call precedes the
 * field reads, and the list call precedes the reading of the notice text and rows. A failure after
 * bulletin mode has begun must leave that mode before its failure paper is written.
 */
#include "ResultsBulletin.h"

#include "ReportServerFunc.h"
#include "ReportSpecs.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/Interface_function.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QStringList>

namespace ResultsBulletin {

namespace {

const QString kService = QStringLiteral("澜岳汇垣报表服务");

// The carriage return puts both names into one column on separate lines; an empty first name gives
// b alone, without a leading break.
QString joinedName(const QString &a, const QString &b) {
    return a.isEmpty() ? b : a + QLatin1Char('\r') + b;
}

// The three lists run in parallel and must keep the same number of entries. One call may add
// several columns if all three texts hold equally many. The separator goes in front, so the lists
// need a first column already, and an empty text still takes a place.
void append(Columns &c, const QString &field, const QString &caption, const QString &spec) {
    c.fields += QLatin1Char(';') + field;
    c.captions += QLatin1Char(';') + caption;
    c.specs += QLatin1Char(';') + spec;
}

} // namespace

// An empty title marks an invalid kind, and build stops on it before any server call.
// DrawGameReportHeader also recognises the all-round bulletin by the wording of kind 4, so
// changing that text changes which event fields the header reads.
QString kindTitle(int kind, GameReport::Flavour flavour) {
    // The print library has no event rank list (kind 10).
    if (kind == 10 && flavour == GameReport::Flavour::Paperline)
        return {};
    switch (kind) {
    case 1:
        return QStringLiteral("秩序单");
    case 2:
        return QStringLiteral("成绩公告");
    case 3:
        return QStringLiteral("检录名单");
    case 4:
        return QStringLiteral("全能成绩公告");
    case 9:
    case 10:
        return QStringLiteral("名次公告");
    default:
        return {};
    }
}

// Serves kinds 1 and 3 and, by the default, the rank lists 9 and 10; build makes the columns of
// kinds 2 and 4 from the notice text. The number of fields, captions and widths must agree within
// each set.
Columns fixedColumns(int kind) {
    switch (kind) {
    case 1:
        return {QStringLiteral("heatno;laneno;delegation;athletenames;athletenumbers;remark"),
                QStringLiteral("组次;道次;单位;姓名;参赛号;备注"),
                QStringLiteral("40;40;80;120;60;60"), 11};
    case 3:
        return {QStringLiteral("heatno;laneno;delegation;athletenames;athletenumbers;checkstatus;"
                               "checktime;remark"),
                QStringLiteral("组次;道次;单位;姓名;参赛号;检录结果;检录时间;备注"),
                QStringLiteral("40;40;80;120;60;60;130;60"), 11};
    default:
        return {QStringLiteral("place;delegation;athletenames;result;remark"),
                QStringLiteral("名次;单位;姓名;成绩;备注"), QStringLiteral("40;80;160;80;60"), 11};
    }
}

// Up to 3 pieces give 19, 4 to 7 give 35, and 8 or more give 36.
int cellStyleFor(int pieces) {
    if (pieces >= 8)
        return 36;
    return pieces >= 4 ? 35 : 19;
}

Columns resultColumns(const EventKind &event, int heatNo, const QString &trialNames,
                      bool distanceLayout) {
    Columns c;
    // Height and distance events start with four columns, without heat, lane and reaction time;
    // the others start with seven. In those, a heat number of 1 or more ranks by heatplace,
    // anything lower by place.
    if (event.height || event.distance) {
        c = {QStringLiteral("place;delegation;athletenames;athletenumbers"),
             QStringLiteral("排名;单位;姓名;参赛号"), QStringLiteral("30;60;60;40"), 0};
    } else {
        c = {(heatNo < 1 ? QStringLiteral("place") : QStringLiteral("heatplace")) +
                 QStringLiteral(";heatno;laneno;delegation;athletenames;athletenumbers;"
                                "reactiontime"),
             QStringLiteral("排名;组次;道次;单位;姓名;参赛号;出发反应"),
             QStringLiteral("30;30;30;60;60;40;60R"), 0};
    }
    const QStringList pieces = ReportSpec::SplitTextToList(trialNames, QLatin1Char('|'));
    const int n = int(pieces.size());
    auto result = [](int i) { return QStringLiteral("result_%1").arg(i); };
    auto wind = [](int i) { return QStringLiteral("wind_%1").arg(i); };
    // Up to 8 pieces get one column each, and a blank piece gets none but keeps its number: for
    // the pieces A, blank, B the fields are result_1 and result_3, so results stay under their own
    // captions.
    if (!distanceLayout && n <= 8) {
        for (int i = 1; i <= n; ++i)
            if (!pieces.at(i - 1).trimmed().isEmpty())
                append(c, result(i), pieces.at(i - 1).trimmed(), QStringLiteral("60R"));
    } else if (distanceLayout && n < 4) {
        // Up to 3 trials take two columns each, result and wind, so 3 trials make 6 columns. Here
        // a blank piece keeps its two places, with empty field names.
        for (int i = 1; i <= n; ++i) {
            const bool named = !pieces.at(i - 1).trimmed().isEmpty();
            append(c, named ? result(i) : QString(), pieces.at(i - 1).trimmed(),
                   QStringLiteral("60R"));
            append(c, named ? wind(i) : QString(),
                   named ? QStringLiteral("风速%1").arg(i) : QString(), QStringLiteral("60R"));
        }
    } else if (distanceLayout) {
        // From 4 trials on, result and wind share a column on two lines, so 6 trials take 6
        // columns and not 12.
        for (int i = 1; i <= n; ++i) {
            const bool named = !pieces.at(i - 1).trimmed().isEmpty();
            append(c, named ? result(i) + QLatin1Char('\r') + wind(i) : QString(),
                   named ? pieces.at(i - 1).trimmed() + QStringLiteral("\r风速%1").arg(i)
                         : QString(),
                   QStringLiteral("60R"));
        }
    } else {
        // Only the plain layout with more than 8 pieces comes here; the pieces are folded into 8
        // columns.
        QString fields[8], captions[8];
        for (int i = 1; i <= n; ++i) {
            // With 10 pieces, i = 9 gives column 0 and i = 10 column 1: these hold result_1 over
            // result_9 and result_2 over result_10, and the other six hold one field each.
            const int column = (i - 1) % 8;
            fields[column] = joinedName(fields[column], result(i));
            captions[column] = joinedName(captions[column], pieces.at(i - 1).trimmed());
        }
        for (int k = 0; k < 8; ++k)
            append(c, fields[k], captions[k], QStringLiteral("60R"));
    }
    // allRound is tested first, so an all-round height or distance event closes with the points
    // column instead of the shorter pair.
    if (event.allRound)
        append(c, QStringLiteral("result;point;remark"), QStringLiteral("成绩;全能分;备注"),
               QStringLiteral("60R;60R;40R"));
    else if (event.height || event.distance)
        append(c, QStringLiteral("result;remark"), QStringLiteral("成绩;备注"),
               QStringLiteral("60R;40R"));
    else
        append(c, QStringLiteral("result;resultdiff;remark"), QStringLiteral("成绩;落后;备注"),
               QStringLiteral("60R;40R;40R"));
    // Counts pieces, blank ones included, and not columns: 3 distance trials make 6 trial columns
    // and still get style 19.
    c.cellStyle = cellStyleFor(n);
    return c;
}

Columns allRoundColumns(const QString &eventNames) {
    Columns c{QStringLiteral("place;delegation;athletenames;athletenumbers"),
              QStringLiteral("排名;单位;姓名;参赛号"), QStringLiteral("40;80;80;60"), 0};
    const QStringList pieces = ReportSpec::SplitTextToList(eventNames, QLatin1Char('|'));
    // arg replaces both %1 at once, so the third event gives score3 over result3. A blank name
    // gets no column, yet the events after it keep their numbers.
    for (int i = 1; i <= pieces.size(); ++i)
        if (!pieces.at(i - 1).trimmed().isEmpty())
            append(c, QStringLiteral("score%1\rresult%1").arg(i), pieces.at(i - 1).trimmed(),
                   QStringLiteral("60"));
    append(c, QStringLiteral("score"), QStringLiteral("总分"), QStringLiteral("60"));
    c.cellStyle = cellStyleFor(int(pieces.size()));
    return c;
}

// A single heat gets the short legend whatever the sport; the sport counts only for heat numbers
// below 1. Sport names are compared exactly, and one that matches none gets the short legend too.
QString resultsLegend(int heatNo, const QString &sportEnroll) {
    const QString base = QStringLiteral("DNF-中退 DNS-弃权 DQ-犯规");
    if (heatNo >= 1)
        return base + QStringLiteral(" NM-无成绩");
    if (sportEnroll == QStringLiteral("田径"))
        return base + QStringLiteral(" NM-无成绩 Q-按名次录取 q-按成绩录取 WR-世界纪录 AR-亚洲纪录 "
                                     "NR-全国纪录 JNR-全国青年纪录 PR-省纪录 JPR-省少甲纪录");
    if (sportEnroll == QStringLiteral("游泳") || sportEnroll == QStringLiteral("蹼泳"))
        return base + QStringLiteral(" Q-晋级 WR-世界纪录 AR-亚洲纪录 NR-全国纪录 JNR-全国青年纪录 "
                                     "PR-省纪录 JPR-省少甲纪录");
    return base + QStringLiteral(" NM-无成绩");
}

// Class "U18", round "Final" and heat 2 give "U18-Final-第2组"; with a heat number below 1 the text
// ends after the round.
QString roundText(const HeaderTexts &h) {
    // A class of blanks leaves the cell with the round alone; the print title keeps it as sent.
    QString text;
    if (!h.eventClass.trimmed().isEmpty())
        text += h.eventClass + QLatin1Char('-');
    text += h.round;
    if (h.heatNo >= 1)
        text += QStringLiteral("-第%1组").arg(h.heatNo);
    return text;
}

QString printTitle(const HeaderTexts &h) {
    QString title = GameReport::gameAndSport(h.gameName, h.sportName) + h.eventTitle + h.title +
                    QLatin1Char('-') + h.eventClass + h.round;
    if (h.heatNo >= 1)
        title += QStringLiteral("第%1组").arg(h.heatNo);
    // remove changes the string it is called on, so it works on a copy; h is const.
    title += QLatin1Char('-') + QString(h.gameDate).remove(QLatin1Char('-'));
    // "09:30" gives "0930"; a shorter time gives the characters it has.
    title += QLatin1Char('-') + h.startTime.mid(0, 2) + h.startTime.mid(3, 2);
    return title;
}

// Accepts a null server: that case and a server without a recorded failure both give the request
// to choose an event first.
QString sessionFailureText(const TReportServerFunc *server) {
    const QString failure = server ? server->SessionOpenFailure() : QString();
    if (failure.isEmpty())
        return QStringLiteral("请先指定报表赛事！");
    return QStringLiteral("报表赛事打开失败！原因：") + failure;
}

// Returns the text it was given, so that a caller can write the paper and report the failure in
// one statement. It also replaces a print title set earlier by the header.
QString failurePaper(TRVE_Frame &frame, const QString &title, const QString &text) {
    frame.NewTextPaper(title, text);
    frame.SetPrnTitle(QStringLiteral("无法生成报表-") + title);
    return text;
}

// Returns 0 with `event` filled and the document empty and locked for the body. -999 (no server)
// and -998 (no organisation) return before anything is drawn and leave `failure` as it was; -997
// (no open session) and the code of a failed schedule query come with a failure paper.
int DrawGameReportHeader(TRVE_Frame &frame, TReportServerFunc *server, int scheduleId, int heatNo,
                         const QString &title, EventKind &event, GameReport::Flavour,
                         QString *failure) {
    if (!server)
        return -999;
    if (!server->IsOrgSet())
        return -998;
    const QString orgName = server->GetOrgName();
    QString said;
    if (!failure)
        failure = &said;
    // Tested before bulletin mode begins, so this exit has no mode to leave, unlike the one after
    // the schedule query.
    if (!server->IsGameSessionOpen()) {
        *failure = failurePaper(frame, orgName, sessionFailureText(server));
        return -997;
    }
    // The last report goes before the bulletin begins: its header heads the empty document that
    // the bulletin's body fills, and the next report that replaces that document ends it.
    frame.ClearDocument();
    frame.SetBulletinMode();
    frame.SetBulletinPage(12, QString());
    const int language = server->GetLanguageType();
    frame.SetReportLanguage(language);
    const int titleStyle = language != 0 ? 25 : 8;
    const int textStyle = language != 0 ? 24 : 29;
    frame.BeginPageHeader(160);
    const ReportServerAccess::LogoFiles logos = ReportServerAccess::logoCacheFiles(
        server->GetOrgId(), server->GetGameId(), server->GetSportId());
    const int code = server->GetEventSchedule(scheduleId, heatNo);
    if (code != 0) {
        frame.LeaveBulletinMode(); // a failure paper is no bulletin
        *failure = failurePaper(frame, orgName, server->LastErrorText());
        return code;
    }
    // A field that is not found gives an empty text here and false in flag, so it leaves a gap in
    // the header instead of stopping the bulletin.
    auto text = [server](const char *field) {
        const TSQLFieldFunc *value = server->FieldByName(QString::fromLatin1(field));
        return value ? value->AsString() : QString();
    };
    auto flag = [server](const char *field) {
        const TSQLFieldFunc *value = server->FieldByName(QString::fromLatin1(field));
        return value && value->AsInteger() != 0;
    };
    event = {flag("isheight"), flag("isdistance"), flag("isallround")};
    HeaderTexts h;
    h.gameName = server->GetGameName();
    h.sportName = server->GetSportName();
    h.title = title;
    h.heatNo = heatNo;
    // The all-round bulletin takes alleventtitle and leaves the class empty, so roundText begins
    // with the round itself.
    if (!title.contains(QStringLiteral("全能成绩"))) {
        h.eventTitle = text("eventtitle");
        h.eventClass = text("eventclass");
    } else {
        h.eventTitle = text("alleventtitle");
    }
    h.round = text("round");
    h.venue = text("venue");
    h.gameDate = text("gamedate");
    h.startTime = text("starttime");
    frame.SetPrnTitle(printTitle(h));
    // One missing file is enough to fetch both, and this comes before the photo cells use the
    // paths.
    if (!QFileInfo::exists(logos.left) || !QFileInfo::exists(logos.right))
        server->FetchReportLogos(logos.left, logos.right);

    frame.BeginPageHeader(160);
    frame.BeginEmptyTable(QStringLiteral("180L;260C;180R"), 3, 3, 3, 1, 0, 20);
    frame.WritePhotoCell(logos.left, 0, 0, 0);
    frame.WritePhotoCell(logos.right, 0, 2, 2);
    frame.WriteCellText(QStringLiteral(" "), 0, 1, 18, 1);
    frame.WriteCellText(h.gameName, 0, 1, titleStyle, 1);
    frame.WriteCellText(QStringLiteral(" "), 0, 1, textStyle, 1);
    frame.WriteCellText(title, 0, 1, titleStyle, 1);
    frame.WriteCellText(h.sportName, 1, 0, textStyle, 0);
    frame.WriteCellText(h.gameDate + QLatin1Char(' ') + h.startTime, 1, 2, textStyle, 2);
    frame.WriteCellText(h.eventTitle, 2, 0, textStyle, 0);
    frame.WriteCellText(roundText(h), 2, 1, textStyle, 1);
    frame.WriteCellText(h.venue, 2, 2, textStyle, 2);
    for (int c = 0; c < 3; ++c)
        frame.CurrentTable()->setBorders(2, c, Qt::black, ReportBorder::Bottom);
    // The finished table goes into the page header first; only then is the document cleared, so
    // that the body starts empty.
    frame.WriteTableToHeader();
    frame.AddTextLineToHeader(QStringLiteral("  "), 18, 0);
    frame.ClearDocument();
    frame.LockDocument();
    return 0;
}

// Returns the text of the failure paper, or an empty text when the bulletin stands. The text is
// also empty when the header stops for lack of a server or organisation.
QString build(TRVE_Frame &frame, TReportServerFunc *server, int kind, int scheduleId, int heatNo,
              const QString &eventId, GameReport::Flavour flavour) {
    const QString title = kindTitle(kind, flavour);
    if (title.isEmpty())
        return failurePaper(frame, kService, QStringLiteral("无效的报表类别！"));
    // Rank lists pass -1 as the heat to the header, which keeps the heat out of the round cell and
    // the print title: both add it only from 1 upwards.
    const bool rankList = kind == 9 || kind == 10;
    EventKind event;
    // The header writes its own failure paper; without a server or organisation nothing shows.
    QString failure;
    if (DrawGameReportHeader(frame, server, scheduleId, rankList ? -1 : heatNo, title, event,
                             flavour, &failure) != 0)
        return failure;
    QString footer;
    bool distanceLayout = false;
    // The status is asked only for athletics results. If that call fails, the bulletin goes on
    // without the wind footer and with the plain trial columns.
    if (kind == 2 && server->GetSportEnroll() == QStringLiteral("田径") &&
        server->GetScheduleStatus(scheduleId, heatNo) == 0) {
        const TSQLFieldFunc *wind = server->FieldByName(QStringLiteral("wind"));
        const QString windText = wind ? wind->AsString() : QString();
        if (!windText.isEmpty())
            footer = QStringLiteral("本组风速：") + windText + QStringLiteral("m/s     ");
        const TSQLFieldFunc *distance = server->FieldByName(QStringLiteral("isdistance"));
        // Kept apart from event.distance, which chooses the leading and closing columns for every
        // sport; the wind columns need this flag as well.
        distanceLayout = distance && distance->AsInteger() != 0;
    }
    int code = 0;
    switch (kind) {
    case 1:
    case 3:
        code = server->GetEventStartlist(scheduleId, heatNo, QString(), QString(), QString());
        break;
    case 2:
        code = server->GetEventResultlist(scheduleId, heatNo, QString(), QString(), QString());
        break;
    case 4:
        code = server->GetAllroundResultlist(scheduleId, QString());
        break;
    case 9:
        code = server->GetEventRanklist(scheduleId, QString());
        break;
    default:
        // Only kind 10 gets here, because kindTitle gave the remaining kinds an empty title. Its
        // list is found by event id, not by schedule.
        code = server->GetEventRanklistEx(-1, eventId, 0);
        break;
    }
    if (code != 0) {
        frame.LeaveBulletinMode(); // the header stands over an empty document: no bulletin yet
        // The print title set by the header serves as the title of the paper.
        return failurePaper(frame, frame.PrnTitle(), server->LastErrorText());
    }
    if (kind == 2) {
        // The notice text is read after the list call: it names the trials for kind 2 and the
        // events for kind 4, divided by "|".
        const Columns c = resultColumns(event, heatNo, server->LastNoticeText(), distanceLayout);
        frame.BeginBulletinTableWithNote(c.fields, c.captions, c.specs, c.cellStyle, footer,
                                         resultsLegend(heatNo, server->GetSportEnroll()));
    } else {
        const Columns c =
            kind == 4 ? allRoundColumns(server->LastNoticeText()) : fixedColumns(kind);
        frame.BeginBulletinTable(c.fields, c.captions, c.specs, c.cellStyle);
    }
    const JsonValue *rows = server->ResultArray();
    QJsonArray frameRows = rows ? ReportServerAccess::toFrameRows(*rows) : QJsonArray();
    if (server->RowTextsBreakAtSemicolons())
        ReportServerAccess::breakRowTextsAtSemicolons(frameRows);
    // Without a result array the frame gets a null pointer, not a pointer to an empty array.
    frame.FillQueryTable(rows ? &frameRows : nullptr, false, false, false, true);
    return {};
}

} // namespace ResultsBulletin

QString TReportForm::BuildResultsBulletin(const QString &orgId, const QString &gameId,
                                          const QString &sportAndEvent, int kind, int,
                                          int scheduleId, int heatNo) {
    // The report library's sport argument may carry the event of a rank list after "|"; the
    // print library's is the sport id alone.
    const GameReport::Flavour flavour = GameReport::flavourOf(*this);
    // "12|345" gives sport 12 and event 345. Only the first bar divides; without one the whole
    // text is the sport and the event stays empty.
    const qsizetype bar = flavour == GameReport::Flavour::Docsmith
                              ? sportAndEvent.indexOf(QLatin1Char('|'))
                              : qsizetype(-1);
    const QString sportId = bar < 0 ? sportAndEvent : sportAndEvent.left(bar);
    const QString eventId = bar < 0 ? QString() : sportAndEvent.mid(bar + 1);
    myRVE->OpenGameSession(orgId, gameId, sportId);
    // The cast gives null if the first client is missing or of another type. The server belongs to
    // the link, so the pointer is only borrowed.
    auto *link = dynamic_cast<TReportQueryLink *>(myRVE->FirstClient());
    TReportServerFunc *server = link ? &link->server() : nullptr;
    // Stopping here puts the service title on the paper; the header's own session check would use
    // the organisation's name. sessionFailureText accepts the null server, so one call covers both
    // cases.
    if (!server || !server->IsGameSessionOpen())
        return ResultsBulletin::failurePaper(*myRVE, ResultsBulletin::kService,
                                             ResultsBulletin::sessionFailureText(server));
    return ResultsBulletin::build(*myRVE, server, kind, scheduleId, heatNo, eventId, flavour);
}
