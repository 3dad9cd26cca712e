#pragma once
// Short makers of the page table's typed openings for the tests' literal tables.

#include "PageTable.h"

namespace shelltest {

// flags: any of "L" (open query), "I" (athletes may be added), "E" (declaration page).
inline shell::AthleteOpening athleteOpening(int kind, const QString &staffId, const QString &filter,
                                            int page, int start, int type, const char *flags,
                                            bool batch, int system) {
    const QString f = QString::fromLatin1(flags);
    return {kind, staffId, type,  0,     filter, f.contains('L'), f.contains('I'), f.contains('E'),
            page, start,   batch, system};
}

inline shell::StaffOpening staffOpening(shell::StaffOpening::Opener opener, int kind,
                                        const QString &staffId, int type, int code,
                                        const QString &filter, bool edit, bool own, int start) {
    shell::StaffOpening o;
    o.opener = opener;
    o.userKind = kind;
    o.staffId = staffId;
    o.staffType = type;
    o.functionCode = code;
    o.listFilter = filter;
    o.editFlag = edit;
    o.ownRecord = own;
    o.startMode = start;
    return o;
}

} // namespace shelltest
