// The reader's 547-byte card record and the two-line address of the card view.

#include "Idcardfmx.h"
#include "platform/IdCardReader.h"
#include "shared/GbkCodec.h"

#include <gtest/gtest.h>

using platform::IdCardTexts;
namespace Record = platform::IdCardRecord;

namespace {

// Overwrites as many bytes as the GBK text has, so the record keeps its size. No terminator is
// written: the zeros the record was filled with end the text.
void put(QByteArray &record, int offset, const QString &text) {
    const QByteArray bytes = toGbk(text);
    record.replace(offset, bytes.size(), bytes);
}

TEST(IdCardRecord, TextsAtTheirOffsetsTrimmedAndDecodedFromGbk) {
    QByteArray record(Record::Size, '\0');
    // The two trailing blanks here and the leading one in the address must be gone after parsing.
    put(record, 0, QStringLiteral("张三丰  "));
    put(record, 32, QStringLiteral("男"));
    put(record, 38, QStringLiteral("汉"));
    put(record, 58, QStringLiteral("20080101"));
    put(record, 76, QStringLiteral(" 北京市东城区景山前街4号"));
    put(record, 148, QStringLiteral("11010120080101001X"));
    put(record, 186, QStringLiteral("北京市公安局东城分局"));
    put(record, 218, QStringLiteral("20200101"));
    put(record, 236, QStringLiteral("20300101"));
    const IdCardTexts texts = Record::parse(record);
    EXPECT_EQ(texts.name, QStringLiteral("张三丰"));
    EXPECT_EQ(texts.gender, QStringLiteral("男"));
    EXPECT_EQ(texts.nation, QStringLiteral("汉"));
    EXPECT_EQ(texts.birthDate, QStringLiteral("20080101"));
    EXPECT_EQ(texts.address, QStringLiteral("北京市东城区景山前街4号"));
    EXPECT_EQ(texts.idNumber, QStringLiteral("11010120080101001X"));
    EXPECT_EQ(texts.issuingOffice, QStringLiteral("北京市公安局东城分局"));
    EXPECT_EQ(texts.validFrom, QStringLiteral("20200101"));
    EXPECT_EQ(texts.validTo, QStringLiteral("20300101"));

    // A text that fills its place without a zero ends at its place's end.
    QByteArray full(Record::Size, '\0');
    // Six letters fill the gender's place, bytes 32 to 37, and the nation follows directly at 38.
    // A parser that looked only for a zero would return "ABCDEFGH".
    full.replace(32, 6, "ABCDEF");
    full.replace(38, 2, "GH");
    EXPECT_EQ(Record::parse(full).gender, "ABCDEF");
}

TEST(IdCardRecord, BuildCutsLongTextsOnWholeCharacters) {
    IdCardTexts texts;
    // The place must keep a byte for the zero, which leaves 31. Fifteen two-byte characters take
    // 30 of them; a sixteenth would be cut in half, so it is dropped whole.
    texts.name = QString(20, QChar(0x5F20)); // 40 GBK bytes for a place of 32
    texts.gender = QStringLiteral("女");
    const QByteArray record = Record::build(texts);
    ASSERT_EQ(record.size(), Record::Size);
    EXPECT_EQ(record.at(30), '\0'); // 15 characters, then the terminating zero
    EXPECT_EQ(Record::parse(record).name, QString(15, QChar(0x5F20)));
    EXPECT_EQ(Record::parse(record).gender, QStringLiteral("女"));
}

// Lengths are counted in GBK bytes, not characters. Up to 30 bytes stay on one line; longer
// addresses break after byte 29, or after 28 if 29 would split a two-byte character. With "ab" in
// front, thirteen characters end at byte 28 and the next one takes bytes 29 and 30, so it moves to
// the second line.
TEST(IdCardView, AddressBreaksAfterByte29OrBefore) {
    struct Case {
        const char *what;
        QString address;
        QStringList lines;
    } cases[] = {
        {"30 bytes stay on one line", QString(15, QChar(0x5E02)), {QString(15, QChar(0x5E02))}},
        {"31 bytes break after byte 29",
         QStringLiteral("a") + QString(15, QChar(0x5E02)),
         {QStringLiteral("a") + QString(14, QChar(0x5E02)), QString(1, QChar(0x5E02))}},
        {"byte 30 ends a character: break after 28",
         QStringLiteral("ab") + QString(15, QChar(0x5E02)),
         {QStringLiteral("ab") + QString(13, QChar(0x5E02)), QString(2, QChar(0x5E02))}},
        {"plain letters", QString(31, u'x'), {QString(29, u'x'), QStringLiteral("xx")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TIDCard_Frame::AddressLines(c.address), c.lines);
    }
}

} // namespace
