#pragma once
// The judge pages as rules: whose sports restrict the lists, the queries of the duty list and of
// the judge-game list, what their rows show, the first year of the game list and the sport text
// of an imported competition sport. Pure rules, no widgets and no requests.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace JudgeRules {

using Field = std::function<QString(const QString &name)>;

// Fields "Counts": the staff's own sports other than "全部项目".
QString StaffSportsCountSql(const QString &orgId, const QString &staffId);

inline constexpr char DutyFields[] = "OrgID;DutyID;DutyName;SportEnroll";
// A sport given lists that sport; else a restricted user's own sports; else all.
QString DutyListSql(const QString &orgId, const QString &staffId, const QString &sport,
                    bool restricted);
QString DutyItemText(const Field &row);   // "田径-发令员"
QString DutyItemDetail(const Field &row); // "(3)"
QString DutyScoreText(const Field &row);
QString DutyScoreDetail(const Field &row); // "市级比赛 赛事计 3 分"

inline constexpr char JudgeGameFields[] = "OrgID;JudgeGameID;GameName;SportEnroll;GameClassID;"
                                          "GameClass;EntryMode;StartTime;EndTime;EntryStartTime;"
                                          "EntryEndTime";
// A sport filter also lists the year before, the full list only this year's games.
int FirstYear(const QDate &today, const QString &sportUntrimmed);
QString JudgeGameListSql(const QString &orgId, const QString &staffId, const QString &sport,
                         bool restricted, int firstYear);
QString JudgeGameItemText(const Field &row);
QString JudgeGameItemDetail(const Field &row);

const QStringList &EntryModes();   // index = EntryMode
const QStringList &NeedApproves(); // index = NeedApprove

// An imported sport: the registration sport, and "|" with the game's sport name when it differs.
QString ImportedSport(const QString &sportEnroll, const QString &sportName);

} // namespace JudgeRules
