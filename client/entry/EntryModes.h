#pragma once
// The entry page's rules by mode, as data and pure functions: when an opening reloads the page,
// which list kinds the game and sport lists ask for, the page titles, the black and white list
// kinds, the sport rules a sport row switches and the wording of its quota kinds.

#include "EntryState.h"
#include "shared/JsonRowFields.h"

#include <QList>

#include <functional>

namespace entrypage {

// The main window's opening arguments; listMode -1 stands for an opening without a list mode.
struct PageOpeningArgs {
    int userKind = 0;
    QString staffId;
    int gameId = 0;
    QString gameName;
    int entryMode = 0;
    int testMode = 0;
    int listMode = -1;
};

// Keeps the arguments and sets NeedsReload when the staff, the game, the mode, the test mode
// or the list mode changed; a change of mode, test mode or list mode forgets the game.
void applyOpening(EntryPageState &state, const PageOpeningArgs &args);

// The game list's "listmode": at a page reset, or when the user asks for the list again.
QString gameListMode(const EntryPageState &state, bool refresh);
// The game list's "querymode" at a page reset (the refresh sends none).
QString gameQueryMode(const EntryPageState &state);
// The sport list's "testmode" and "queryflag".
QString sportListTestMode(const EntryPageState &state);
QString queryFlagOfMode(int entryMode);

// The title a page reset gives, and the one a sport choice gives.
QString pageTitle(const EntryPageState &state);
QString sportTitle(const EntryPageState &state);

// The black and white list kinds of the list tab: item text and code (below 100 black lists,
// above 100 white lists of the type code - 100).
struct ListKind {
    const char16_t *text;
    int code;
};
const QList<ListKind> &entryListKinds();
// The grip kinds of the table-tennis detail row.
QStringList gripKinds();

// A sport rule: the sport row's key and the page field it sets.
struct SportRule {
    const char *key;
    int EntryPageState::*field;
};
const QList<SportRule> &sportRules();
// Sets every rule to 0, then reads them in order; an empty value leaves the rule 0.
void readSportRules(EntryPageState &state, const std::function<QString(const QString &)> &value);

// The captions of a quota kind from the sport's title: the menu item's and the check box's.
struct QuotaCaptions {
    QString menu, box;
};
QuotaCaptions nonQuotaCaptions(const QString &title);
QuotaCaptions specialCaptions(const QString &title);

// The keys a sport row keeps as its data, in the answer's order.
const QStringList &sportRowKeys();
// The keys an athlete row keeps.
const QStringList &athleteRowKeys();
// The answer fields of an athlete row: the keys it keeps, in order, then the group name its
// text shows (AthleteRowField names their places).
JsonRowFields athleteRowFields();
enum AthleteRowField {
    RowAthleteId,
    RowName,
    RowAthleteType,
    RowUnit,
    RowSport,
    RowIdCard,
    RowBirthYear,
    RowGender,
    RowCoach,
    RowStatusInt,
    RowGroupId,
    RowDelegationId,
    RowGroupName
};
// The keys an event row keeps (every one of them but "impowerflag" from its own answer row).
const QStringList &eventRowKeys();
// The keys an event row's refresh replaces ("eventtitle", "enableprepare" and "unitedflag"
// keep the event list's values).
const QStringList &eventInfoKeys();

// The athlete row's text and detail line.
QString athleteRowText(const QString &name, const QString &groupName, const QString &idCard);
QString athleteRowDetail(const QString &unit, const QString &sport, const QString &birthYear,
                         const QString &gender);

// True for a traditional-school game: type 30, or a name holding "传统" and "校".
bool isTraditionalSchoolGame(int gameType, const QString &gameName);
// The mobile entry page of a game when the server names none.
QString mobileEntryAddress(const QString &baseAddress, const QString &orgId, int gameId);

// Which of the athlete list's two filters show.
struct FilterVisibility {
    bool delegationName = false; // edtEntryDelegations
    bool groups = false;         // cmbEntryGroups
};
// At a page reset (whatever the game) and after a game load (by the game's class).
FilterVisibility resetFilters(int userFlag, int userPower);
FilterVisibility gameFilters(int gameClass, int userFlag, int userPower);

// The sport menu the sport list takes in the entry modes: true for the kinds that have one.
bool kindHasSportMenu(int pageUserKind);

} // namespace entrypage
