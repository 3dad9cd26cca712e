// The registration-year argument, its look-up against the organisation's years, and the kit's
// own guarantees: strict numbers, the wait cursor restored on every exit.
#include "GeneratorKit.h"
#include "GeneratorTestKit.h"

#include <QApplication>

using namespace ReportGen;
using namespace gentest;

namespace {

struct YearCase {
    const char *text;
    const char *year; // named year, or "" for the current one
    int offset;
};

// The pairs 2000 and 1999, and -20 and -21, mark the limits: a year before 2000 or a step back of
// more than 20 falls to the current year with offset 0. Unreadable text does the same and raises
// no error.
TEST(YearArgument, NamedBackwardOrCurrent) {
    const YearCase cases[] = {
        {"2019", "2019", 0}, {"2000", "2000", 0}, {" 2024 ", "2024", 0}, {"-1", "", -1},
        {"-20", "", -20},    {"-21", "", 0},      {"0", "", 0},          {"1999", "", 0},
        {"abc", "", 0},      {"", "", 0},         {"20.5", "", 0},
    };
    for (const YearCase &c : cases) {
        const YearArgument a = readYearArgument(QString::fromUtf8(c.text));
        EXPECT_EQ(a.year, QString::fromUtf8(c.year)) << c.text;
        EXPECT_EQ(a.offset, c.offset) << c.text;
    }
}

class YearLookup : public GeneratorTest {};

// The offset is applied to the year the server reports, 2022 - 1 = 2021, and not to the calendar.
TEST_F(YearLookup, CurrentYearMovedBackByTheOffset) {
    currentYear(QStringLiteral("2022"));
    const YearResult r = resolveYear(*window->myRVE, YearTable::Judge, QStringLiteral("1001"),
                                     readYearArgument(QStringLiteral("-1")));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.year, QStringLiteral("2021"));
    // The assertion ends the test here when no statement was sent, since last() must not be called
    // on an empty list.
    ASSERT_FALSE(server->statements.isEmpty());
    EXPECT_TRUE(server->statements.last().contains(QStringLiteral("Info_EnrollPara_Judge")));
    EXPECT_TRUE(server->statements.last().contains(QStringLiteral("OrgID='1001'")));
}

TEST_F(YearLookup, NamedYearMustBeSetUpWhetherEnabledOrNot) {
    yearsSetUp({QStringLiteral("2019")});
    const YearResult known = resolveYear(*window->myRVE, YearTable::Coach, QStringLiteral("1001"),
                                         readYearArgument(QStringLiteral("2019")));
    EXPECT_EQ(known.year, QStringLiteral("2019"));
    ASSERT_FALSE(server->statements.isEmpty());
    EXPECT_FALSE(server->statements.last().contains(QStringLiteral("Enabled")));
    // The set-up years still hold only 2019, so 2018 fails by name and does not fall back to
    // another year.
    const YearResult unknown = resolveYear(*window->myRVE, YearTable::Coach, QStringLiteral("1001"),
                                           readYearArgument(QStringLiteral("2018")));
    EXPECT_EQ(unknown.failure, kNoSuchYear);
}

// No year is answered in this test, and the empty argument asks for the current one. The failure
// differs from kNoSuchYear, which belongs to a named year.
TEST_F(YearLookup, NoEnabledYearIsAFailure) {
    const YearResult r = resolveYear(*window->myRVE, YearTable::Athlete, QStringLiteral("1001"),
                                     readYearArgument(QString()));
    EXPECT_EQ(r.failure, kNoYearSet);
}

// The stored title is a single space, so blank text has to count as missing for the default word
// to appear.
TEST_F(YearLookup, OrganisationWithoutItsOwnWordSaysOutOfTownHouseholds) {
    server->answerFields(QStringLiteral("OrgName;NonLocal_Title"),
                         rows({"OrgName", "NonLocal_Title"}, {{"演示体育局", " "}}));
    const Organisation org = organisation(*window->myRVE, QStringLiteral("1001"));
    EXPECT_EQ(org.name, QStringLiteral("演示体育局"));
    EXPECT_EQ(org.nonLocalTitle, QStringLiteral("外地户籍"));
}

// Spaces around the number are allowed, but 4.5 and 12x throw and are not cut to 4 and 12.
TEST(StrictNumbers, AnythingButAWholeNumberThrows) {
    EXPECT_EQ(strictInt(QStringLiteral(" 42 ")), 42);
    for (const char *bad : {"", "abc", "4.5", "12x"})
        EXPECT_THROW(strictInt(QString::fromUtf8(bad)), ConversionError) << bad;
}

TEST(WaitCursor, RestoredWhenTheGeneratorThrows) {
    // overrideCursor() is null when no override is set. The state is noted first, so the test does
    // not assume that it starts without one.
    const int before = QApplication::overrideCursor() ? 1 : 0;
    try {
        // The cursor is restored by the destructor as the exception leaves the block, so the
        // object needs a name: an unnamed temporary would end on this line.
        const WaitCursor wait;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        strictInt(QStringLiteral("not a number"));
    } catch (const ConversionError &) {
    }
    EXPECT_EQ(QApplication::overrideCursor() ? 1 : 0, before);
}

} // namespace
