// The layout walk's judge of what is cut, on small windows that show each case.

#include "LayoutCheck.h"
#include "QStringPrinting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fifteen characters, shared by the cases that cut it (80 wide) and the one that shows it whole
// (280 wide).
const QString Long = QStringLiteral("一段放不下的很长很长的文字内容");

// A panel of `width` at 10,10 of the window holding `control` at `x`,`y` (or laid out).
QWidget *panel(QWidget *window, int width, int height) {
    // The window owns the panel through the Qt parent, so a case deletes nothing itself.
    auto *p = new QWidget(window);
    p->setObjectName(QStringLiteral("plPanel"));
    p->setGeometry(10, 10, width, height);
    return p;
}

// A scroll box of 200×100 whose content is `content` big, with a button at its far corner.
void scrollBox(QWidget *window, QSize content) {
    auto *box = new QScrollArea(window);
    box->setObjectName(QStringLiteral("sbBox"));
    box->setGeometry(10, 10, 200, 100);
    // Made without a parent because setWidget() below takes ownership. The scroll area leaves its
    // content's size alone by default, so the fixed size decides which way it scrolls.
    auto *inside = new QWidget;
    inside->setFixedSize(content);
    auto *b = new QPushButton(QStringLiteral("确定"), inside);
    b->setObjectName(QStringLiteral("btnFar"));
    // Ends 4 short of the right and bottom edges: with content of 180×400 the button covers 120 to
    // 176 across and 370 to 396 down, so the content itself never cuts it.
    b->setGeometry(content.width() - 60, content.height() - 30, 56, 26);
    box->setWidget(inside);
}

// One window to build and the findings expected from it. The order of `cut` counts, since the test
// compares whole lists.
struct Case {
    const char *what;
    std::function<void(QWidget *window)> build;
    QStringList cut; // "control kind", in the order found; empty: nothing is cut
};

// The table holds functions, not widgets: it is filled before main() runs, and a QWidget can only
// be made once the QApplication exists.
const Case Cases[] = {
    {"a button sticking out of its panel",
     [](QWidget *w) {
         auto *b = new QPushButton(QStringLiteral("确定"), panel(w, 100, 40));
         b->setObjectName(QStringLiteral("btnOk"));
         // Spans 60 to 120 in a panel 100 wide, so 20 are cut. In the window it ends at 130 of
         // 300, which leaves the panel as the only thing that cuts it.
         b->setGeometry(60, 4, 60, 26);
     },
     {QStringLiteral("btnOk clip")}},
    {"a button below the window",
     [](QWidget *w) {
         auto *b = new QPushButton(QStringLiteral("确定"), w);
         b->setObjectName(QStringLiteral("btnLow"));
         // Reaches down to 316 in a window 300 high.
         b->setGeometry(10, 290, 60, 26);
     },
     {QStringLiteral("btnLow clip")}},
    {"a scroll box scrolled down to its button",
     [](QWidget *w) {
         // The content is narrower than the box and only taller, so scrolling down brings the
         // whole button into view and nothing counts as cut.
         scrollBox(w, {180, 400});
     },
     {}},
    {"a scroll box scrolled sideways to its button",
     [](QWidget *w) {
         // The button starts at 340, past the box's 200. A bar could reach it, yet having to
         // scroll sideways counts as a clip.
         scrollBox(w, {400, 80});
     },
     {QStringLiteral("btnFar clip")}},
    {"a label, a button and a check box narrower than their texts",
     [](QWidget *w) {
         auto *l = new QLabel(Long, w);
         l->setObjectName(QStringLiteral("lbLong"));
         l->setGeometry(10, 10, 80, 24);
         auto *b = new QPushButton(Long, w);
         b->setObjectName(QStringLiteral("btnLong"));
         b->setGeometry(10, 40, 80, 26);
         auto *c = new QCheckBox(QStringLiteral("仅包含待审核"), w);
         c->setObjectName(QStringLiteral("chkLong"));
         c->setGeometry(10, 70, 80, 24);
     },
     {QStringLiteral("lbLong text"), QStringLiteral("btnLong text"),
      QStringLiteral("chkLong text")}},
    {"the same controls wide enough",
     [](QWidget *w) {
         auto *l = new QLabel(Long, w);
         l->setGeometry(10, 10, 280, 24);
         auto *b = new QPushButton(Long, w);
         b->setGeometry(10, 40, 280, 26);
         auto *c = new QCheckBox(QStringLiteral("仅包含待审核"), w);
         c->setGeometry(10, 70, 200, 24);
     },
     {}},
    {"a wrapped label cut short below",
     [](QWidget *w) {
         auto *l = new QLabel(Long + Long, w);
         l->setObjectName(QStringLiteral("lbWrapped"));
         // With wrapping on, the width no longer cuts the text: it runs to several lines, and the
         // height of 20 is what falls short.
         l->setWordWrap(true);
         l->setGeometry(10, 10, 100, 20);
     },
     {QStringLiteral("lbWrapped text")}},
    {"an identity number and a choice wider than their boxes",
     [](QWidget *w) {
         auto *e = new QLineEdit(QStringLiteral("11010219900621002X"), w);
         e->setObjectName(QStringLiteral("edtIDCard"));
         e->setGeometry(10, 10, 90, 24);
         auto *c = new QComboBox(w);
         c->setObjectName(QStringLiteral("cmbUnit"));
         // The first item added becomes the current one, so the box shows this text without a
         // selection being made.
         c->addItem(QStringLiteral("演示市体育运动学校"));
         c->setGeometry(10, 40, 80, 24);
         auto *typed = new QComboBox(w);
         typed->setObjectName(QStringLiteral("cmbTyped"));
         typed->setEditable(true);
         // An editable combo shows its text in an inner line edit, yet the finding is expected
         // once, under the combo's own name.
         typed->setEditText(Long);
         typed->setGeometry(10, 70, 100, 24);
     },
     {QStringLiteral("edtIDCard text"), QStringLiteral("cmbUnit text"),
      QStringLiteral("cmbTyped text")}},
    {"a tree whose rows are wider than it",
     [](QWidget *w) {
         auto *tree = new QTreeWidget(w);
         tree->setObjectName(QStringLiteral("treeNames"));
         tree->setHeaderHidden(true);
         // The column grows to its text instead of eliding it, so the row is wider than the tree's
         // 120.
         tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
         tree->header()->setStretchLastSection(false);
         new QTreeWidgetItem(tree, {Long + Long});
         tree->setGeometry(10, 10, 120, 100);
     },
     {QStringLiteral("treeNames rows")}},
    {"a grid column narrower than its heading",
     [](QWidget *w) {
         // A view doesn't own its model, so the window is made its parent and frees it.
         auto *model = new QStandardItemModel(1, 2, w);
         model->setHorizontalHeaderLabels({QStringLiteral("姓名"), QStringLiteral("注册单位全称")});
         auto *grid = new QTableView(w);
         grid->setObjectName(QStringLiteral("gridNames"));
         grid->setModel(model);
         grid->setColumnWidth(0, 80);
         // Only this column is too narrow; column 0 has 80 for its two characters. The finding
         // ends in the column's index, counted from 0.
         grid->setColumnWidth(1, 30);
         grid->setGeometry(10, 10, 250, 100);
     },
     {QStringLiteral("gridNames heading 1")}},
};

TEST(LayoutCheck, FindsWhatIsCutAndOnlyThat) {
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh window, freed with all its controls at the end of the round, so
        // no finding carries over.
        auto window = std::make_unique<QWidget>();
        window->resize(300, 300);
        c.build(window.get());
        // Sizes and layouts settle only once the window is shown and its events have run; the
        // findings are read after that.
        window->show();
        QApplication::processEvents();
        QStringList found, lines;
        for (const layoutcheck::Finding &f : layoutcheck::findings(window.get())) {
            found << f.control + QLatin1Char(' ') + f.kind;
            lines << f.line();
        }
        // The full finding lines are printed only when the lists differ.
        EXPECT_EQ(found, c.cut) << lines.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
