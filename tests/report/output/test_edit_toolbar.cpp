/*
 * Drives the report's edit toolbar as a user would and reads the outcome back from the document
 * and the style sheet. Each test selects text by position, clicks a button or calls a handler, and
 * then looks up the style number stored in the text. The tests share a fixture that starts with
 * one paragraph of plain and bold text. Several of them also check whether an existing style was
 * reused or a new one appended.
 */
#include "ReportEditToolbar.h"
#include "ReportStyles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct ToolbarFixture : ::testing::Test {
    ReportStyleSheet sheet;
    QTextEdit rve;
    // Declared last because it takes pointers to the editor and the sheet: members are built in
    // this order and destroyed in reverse, so both outlive the toolbar.
    ReportEditToolbar toolbar{&rve, &sheet};

    // Positions used by the tests: plain text from 0 to 2 in style 11, bold text from 2 to 4 in
    // style 14.
    void SetUp() override {
        QTextCursor cursor(rve.document());
        cursor.setBlockFormat(sheet.blockFormat(0));
        cursor.insertText(QStringLiteral("普通"), sheet.charFormat(11));
        cursor.insertText(QStringLiteral("粗体"), sheet.charFormat(14)); // "Font Song11B"
        rve.setTextCursor(cursor);
    }

    // Positions lie between characters. Equal values give a bare caret, as in select(3, 3), which
    // stands inside the bold text.
    void select(int from, int to) {
        QTextCursor c(rve.document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        rve.setTextCursor(c);
    }

    int paraStyle() const {
        return ReportStyleSheet::paraStyleNumber(rve.document()->firstBlock().blockFormat());
    }
    // A cursor reports the format of the character before it, so position 1 reads the first
    // character and position 4 the last.
    int textStyleAt(int pos) const {
        QTextCursor c(rve.document());
        c.setPosition(pos);
        return ReportStyleSheet::textStyleNumber(c.charFormat());
    }
};

} // namespace

TEST_F(ToolbarFixture, CentringTwiceKeepsTheParagraphCentredWithoutNewStyles) {
    select(0, 1);
    toolbar.controls.btnCenter->click();
    EXPECT_EQ(sheet.paraStyle(paraStyle()).alignment, Qt::AlignHCenter);
    EXPECT_TRUE(toolbar.controls.btnCenter->isChecked());
    // Counted after the first click, which may itself append a style; the second click must append
    // none.
    const int styles = sheet.paraStyleCount();
    toolbar.controls.btnCenter->click();
    EXPECT_EQ(sheet.paraStyle(paraStyle()).alignment, Qt::AlignHCenter);
    EXPECT_EQ(sheet.paraStyleCount(), styles);
}

TEST_F(ToolbarFixture, IndentStopsAt200AndAt0) {
    ReportParaStyle deep = sheet.paraStyle(0);
    // Set 10 short of the limit, so the first click has to stop at 200 and the second must change
    // nothing. The other end is tested in the same way, from 10 down to 0.
    deep.leftIndent = 190;
    QTextCursor(rve.document()).setBlockFormat(sheet.blockFormat(sheet.findOrAddParaStyle(deep)));
    select(0, 1);
    toolbar.controls.btnIdentInc->click();
    EXPECT_EQ(sheet.paraStyle(paraStyle()).leftIndent, 200);
    toolbar.controls.btnIdentInc->click();
    EXPECT_EQ(sheet.paraStyle(paraStyle()).leftIndent, 200);

    ReportParaStyle shallow = sheet.paraStyle(0);
    shallow.leftIndent = 10;
    QTextCursor(rve.document())
        .setBlockFormat(sheet.blockFormat(sheet.findOrAddParaStyle(shallow)));
    toolbar.controls.btnIdentDec->click();
    EXPECT_EQ(sheet.paraStyle(paraStyle()).leftIndent, 0);
}

TEST_F(ToolbarFixture, CaretInBoldTextPutsBoldDownAndClickingRemovesIt) {
    select(3, 3);
    // Called directly to refresh the buttons from the text at the caret.
    toolbar.tools->rveCurTextStyleChanged();
    EXPECT_TRUE(toolbar.controls.btnBold->isChecked());
    // Selects exactly the bold characters, so the unbolding has a visible border at position 2.
    select(2, 4);
    toolbar.controls.btnBold->click();
    EXPECT_FALSE(toolbar.controls.btnBold->isChecked());
    EXPECT_FALSE(sheet.textStyle(textStyleAt(4)).bold);
    EXPECT_EQ(textStyleAt(4), 11); // the plain twin of style 14 already exists
    EXPECT_EQ(textStyleAt(1), 11); // text outside the selection keeps its style
}

TEST_F(ToolbarFixture, TypedSizeThatIsNoNumberAppliesTen) {
    select(0, 2);
    toolbar.controls.cmbFontSize->setEditText(QStringLiteral("abc"));
    // Setting the text only fills the box; the handler is called to apply it.
    toolbar.tools->cmbFontSizeClick();
    EXPECT_EQ(toolbar.tools->chosenFontSize(), 10);
    EXPECT_EQ(sheet.textStyle(textStyleAt(1)).size, 10);
    toolbar.controls.cmbFontSize->setEditText(QStringLiteral("36"));
    toolbar.tools->cmbFontSizeClick();
    EXPECT_EQ(sheet.textStyle(textStyleAt(1)).size, 36);
    // No standard style is asked to match size 36, so at least one style must have been added.
    EXPECT_GE(sheet.textStyleCount(),
              ReportStyleSheet::StandardTextStyles + 1); // an appended style
}

TEST_F(ToolbarFixture, RefreshOfTheFontListAppliesNoConversion) {
    toolbar.controls.cmbFont->addItems({QStringLiteral("新宋体"), QStringLiteral("黑体")});
    select(0, 2);
    // Taken just before the refresh, so any style that the refresh appended would show.
    const int before = sheet.textStyleCount();
    toolbar.tools->rveCurTextStyleChanged(); // selects "新宋体" in the list
    EXPECT_EQ(toolbar.controls.cmbFont->currentText(), QStringLiteral("新宋体"));
    EXPECT_EQ(textStyleAt(1), 11);
    EXPECT_EQ(sheet.textStyleCount(), before);
    // Stands for picking an entry by hand. The refresh above also changes the list's selection,
    // but only this change may reach the text.
    toolbar.controls.cmbFont->setCurrentIndex(1); // the user's choice
    EXPECT_EQ(sheet.textStyle(textStyleAt(1)).fontName, QStringLiteral("黑体"));
}

TEST_F(ToolbarFixture, FontAndColourDialogsApplyOnlyWhenConfirmed) {
    select(0, 2);
    // The dialogs are replaceable functions that return whether the user confirmed; false must
    // leave the text as it was.
    toolbar.tools->colorDialog = [](QColor &) { return false; };
    toolbar.tools->btnFontColorClick();
    EXPECT_EQ(textStyleAt(1), 11);
    // The choice comes back through the reference, and true confirms it.
    toolbar.tools->colorDialog = [](QColor &c) {
        c = Qt::red;
        return true;
    };
    toolbar.tools->btnFontColorClick();
    // Style 11 in red equals an existing style, so that number is used and none is appended.
    EXPECT_EQ(textStyleAt(1), 15); // "Font SongN11Red"
    toolbar.tools->fontDialog = [](ReportTextStyle &s) {
        s.fontName = QStringLiteral("Arial");
        s.size = 12;
        s.color = Qt::black;
        return true;
    };
    toolbar.tools->btnFontClick();
    // Name, size and colour are all replaced at once, and the result again matches an existing
    // style.
    EXPECT_EQ(textStyleAt(1), 21); // "Arial_12"
}
