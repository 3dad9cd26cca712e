// A new login gives every input box of a page back what it held when the forms were made: the
// built-in defaults stay, nothing typed, ticked or set at the last login shows, and no handler
// of the page runs for the change.

#include "Datamodule.h"
#include "FreshInputs.h"
#include "HostedForm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A box of the program's own that keeps its value apart from the edit it shows it in.
class TValueBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString value READ Value WRITE SetValue USER true)
public:
    explicit TValueBox(QWidget *parent) : QWidget(parent), Edit(new QLineEdit(this)) {}
    QString Value() const { return m_value; }
    void SetValue(const QString &value) {
        m_value = value;
        Edit->setText(value);
    }
    QLineEdit *Edit;

private:
    QString m_value;
};

class Page : public THostedForm {
public:
    explicit Page(TDM &dm) : THostedForm(dm, QStringLiteral("TFrmPage"), QStringLiteral("页")) {
        auto *body = new QWidget(LayoutForm);
        PageBody->addWidget(body);
        name = new QLineEdit(QStringLiteral("默认名称"), body);
        search = new QLineEdit(body);
        remark = new QPlainTextEdit(body);
        count = new QSpinBox(body);
        count->setValue(5);
        day = new QDateEdit(QDate(2026, 1, 2), body);
        finished = new QCheckBox(body);
        finished->setChecked(true);
        gameClass = new QComboBox(body);
        gameClass->setEditable(true);
        gameClass->addItems({QStringLiteral("市运会"), QStringLiteral("省运会")});
        gameClass->setEditText(QString());
        date = new TValueBox(body);
        // An overlay the page puts straight on the form, outside its layout.
        overlay = new QLineEdit(this);
        for (QLineEdit *edit : {name, search, overlay, date->Edit})
            connect(edit, &QLineEdit::textChanged, this, [this] { ++changes; });
        connect(finished, &QCheckBox::toggled, this, [this] { ++changes; });
        connect(gameClass, &QComboBox::editTextChanged, this, [this] { ++changes; });
    }
    QLineEdit *name, *search, *overlay;
    QPlainTextEdit *remark;
    QSpinBox *count;
    QDateEdit *day;
    QCheckBox *finished;
    QComboBox *gameClass;
    TValueBox *date;
    int changes = 0;
};

class FreshInputs : public ::testing::Test {
protected:
    void SetUp() override { page.KeepFreshInputs(); }
    // What the last user left on the page.
    void typeEverywhere() {
        page.name->setText(QStringLiteral("甲单位"));
        page.search->setText(QStringLiteral("张"));
        page.overlay->setText(QStringLiteral("13800138000"));
        page.remark->setPlainText(QStringLiteral("甲单位的备注"));
        page.count->setValue(9);
        page.day->setDate(QDate(2025, 5, 6));
        page.finished->setChecked(false);
        page.gameClass->addItem(QStringLiteral("甲单位的赛事"));
        page.gameClass->setEditText(QStringLiteral("甲单位的赛事"));
        page.date->SetValue(QStringLiteral("2025-05-06"));
    }
    TDM dm;
    Page page{dm};
};

TEST_F(FreshInputs, ANewLoginFindsEveryBoxAsTheFormsWereMade) {
    typeEverywhere();
    page.changes = 0;
    page.ForgetSession();
    EXPECT_EQ(page.name->text(), QStringLiteral("默认名称")) << "a built-in default stays";
    EXPECT_TRUE(page.search->text().isEmpty());
    EXPECT_TRUE(page.overlay->text().isEmpty());
    EXPECT_TRUE(page.remark->toPlainText().isEmpty());
    EXPECT_EQ(page.count->value(), 5);
    EXPECT_EQ(page.day->date(), QDate(2026, 1, 2));
    EXPECT_TRUE(page.finished->isChecked());
    EXPECT_TRUE(page.gameClass->currentText().isEmpty());
    ASSERT_EQ(page.gameClass->count(), 2) << "the suggestions of the last login go";
    EXPECT_EQ(page.gameClass->itemText(1), QStringLiteral("省运会"));
    EXPECT_TRUE(page.date->Value().isEmpty()) << "the value that is sent, not only its edit";
    EXPECT_EQ(page.changes, 0) << "no handler ran for a value of the last login";
}

TEST_F(FreshInputs, ABoxMadeDuringASessionIsEmptiedAndAnUntouchedOneLeftAlone) {
    // Every kind of text box that a page can make while it works (a grid's memo, a found record's
    // edit) comes with the text of that session.
    auto *later = new QLineEdit(QStringLiteral("乙单位的测试项目"), page.LayoutForm);
    auto *laterMemo = new QPlainTextEdit(QStringLiteral("乙单位的简历"), page.LayoutForm);
    auto *laterRich = new QTextEdit(QStringLiteral("乙单位的说明"), page.LayoutForm);
    auto *laterChoice = new QComboBox(page.LayoutForm);
    laterChoice->setEditable(true);
    laterChoice->setEditText(QStringLiteral("乙单位的赛事"));
    page.ForgetSession();
    EXPECT_TRUE(later->text().isEmpty());
    EXPECT_TRUE(laterMemo->toPlainText().isEmpty());
    EXPECT_TRUE(laterRich->toPlainText().isEmpty());
    EXPECT_TRUE(laterChoice->currentText().isEmpty());
    EXPECT_EQ(page.name->text(), QStringLiteral("默认名称"));

    // The page layout moved into the main window is reached there.
    QWidget window;
    page.LayoutForm->setParent(&window);
    typeEverywhere();
    page.ForgetSession();
    EXPECT_EQ(page.name->text(), QStringLiteral("默认名称"));
    EXPECT_TRUE(page.overlay->text().isEmpty());
    page.LayoutForm->setParent(&page); // the page frees its layout
}

// A record's boxes emptied (its read failed): nothing of it shows, the choice boxes keep their
// lists, and no handler of the page hears of it.
TEST_F(FreshInputs, EmptiedBoxesShowNothingAndKeepTheirLists) {
    typeEverywhere();
    auto *kind = new QComboBox(page.LayoutForm);
    kind->addItems({QStringLiteral("男子"), QStringLiteral("女子")});
    kind->setCurrentIndex(1);
    QObject::connect(kind, &QComboBox::currentIndexChanged, &page, [this] { ++page.changes; });
    page.changes = 0;
    pagekit::emptyInputs({page.LayoutForm});
    for (QLineEdit *edit : {page.name, page.search, page.date->Edit})
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    EXPECT_TRUE(page.remark->toPlainText().isEmpty());
    EXPECT_FALSE(page.finished->isChecked());
    EXPECT_TRUE(page.gameClass->currentText().isEmpty());
    EXPECT_EQ(page.gameClass->count(), 3) << "the suggestions stay";
    EXPECT_EQ(kind->currentIndex(), -1);
    EXPECT_EQ(kind->count(), 2);
    EXPECT_TRUE(page.date->Value().isEmpty());
    EXPECT_EQ(page.overlay->text(), QStringLiteral("13800138000")) << "outside the boxes given";
    EXPECT_EQ(page.changes, 0);

    page.name->setText(QStringLiteral("乙单位"));
    pagekit::emptyInputs({page.name}); // one box
    EXPECT_TRUE(page.name->text().isEmpty());
}

} // namespace

#include "test_fresh_inputs.moc"
