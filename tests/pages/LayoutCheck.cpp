/*
 * Looks through a shown window for controls that stick out of a parent, texts cut off by their
 * control, rows that need sideways scrolling and column headings narrower than their titles.
 * check() goes down the visible widgets until it meets a control, runs the tests on it and does
 * not look inside it. Sizes come from the widgets' current geometry, font and style, so the window
 * must be shown and laid out first; a hidden one gives no findings. textCut() is also open to
 * callers with a single widget in hand.
 */
#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

namespace layoutcheck {
namespace {

// Widgets a user reads or works; their inner parts (a combo's typing box, a view's header) are
// checked through them.
bool isControl(const QWidget *w) {
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QLabel *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTabBar *>(w);
}

QString nameOf(const QWidget *w) {
    if (!w->objectName().isEmpty())
        return w->objectName();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return p->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className());
    return QLatin1String(w->metaObject()->className());
}

// The scroll box whose viewport `w` is, if any.
const QScrollArea *scrollBoxOfViewport(const QWidget *w) {
    const auto *box =
        w->parentWidget() ? qobject_cast<const QScrollArea *>(w->parentWidget()) : nullptr;
    return box && box->viewport() == w ? box : nullptr;
}

// Where the control is clipped on its way up to the window: by a parent it sticks out of, or by
// a scroll box that it could be reached in only by scrolling sideways.
QString clipping(const QWidget *control, const QWidget *window) {
    // r holds the control's place in the coordinates of p at the start of each round, and is moved
    // on to the next parent's at its end.
    QRect r = control->geometry();
    for (const QWidget *p = control->parentWidget(); p; p = p->parentWidget()) {
        if (const QScrollArea *box = scrollBoxOfViewport(p); box && box->widget()) {
            // Taking off the content's x undoes the current scroll position: with the content at
            // -30 and the control at 10, left is 40. At 100 px wide it reaches 140, which in a
            // viewport of 120 is reported.
            const int left = r.left() - box->widget()->x();
            if (left < 0 || left + r.width() > p->width())
                return QStringLiteral("needs sideways scrolling in %1 (reaches %2 px of %3)")
                    .arg(nameOf(box))
                    .arg(left + r.width())
                    .arg(p->width());
            // Scrolling down reaches the rest; what shows of it must be in sight further up.
            const QRect seen = r.intersected(p->rect());
            // The part in view is carried on in the coordinates of the box's parent. If the
            // control is scrolled out of sight, the whole viewport takes its place, since
            // scrolling can bring it in.
            r = QRect(p->mapTo(box, (seen.isEmpty() ? p->rect() : seen).topLeft()),
                      (seen.isEmpty() ? p->rect() : seen).size())
                    .translated(box->pos());
            // The viewport and its box are both dealt with, so the loop goes on at the box's
            // parent.
            p = box;
            if (p == window)
                return {};
            continue;
        }
        if (!p->rect().contains(r))
            return QStringLiteral("outside %1 (%2,%3 %4x%5 in %6x%7)")
                .arg(nameOf(p))
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(p->width())
                .arg(p->height());
        if (p == window)
            return {};
        r.translate(p->pos());
    }
    return {};
}

// Widest by pixels, not by characters. Text with no width gives an empty string and 0, which
// buttonCut() and headingCuts() take as nothing to check.
QString longestLine(const QFontMetrics &fm, const QString &text, int *width) {
    QString longest;
    *width = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const int w = fm.horizontalAdvance(line);
        if (w > *width) {
            *width = w;
            longest = line;
        }
    }
    return longest;
}

QString withoutMnemonic(QString text) {
    // "&&" stands for a real ampersand and is set aside first, or removing the mnemonic marks
    // would take it too: "Save && &Close" becomes "Save & Close".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1String("\x01"), QLatin1String("&"));
}

QString cutText(const QString &text, int need, int room) {
    return QStringLiteral("text \"%1\" needs %2 px, has %3").arg(text.left(40)).arg(need).arg(room);
}

// An edit shows its text, or its prompt while empty, inside its frame and margins.
QString editCut(const QLineEdit *e) {
    // displayText() is what is drawn, such as the dots of a password, so that is what gets
    // measured.
    const QString shown = e->text().isEmpty() ? e->placeholderText() : e->displayText();
    if (shown.isEmpty())
        return {};
    QStyleOptionFrame frame;
    frame.initFrom(e);
    frame.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = e->textMargins();
    // The line edit keeps 2 pixels free on each side of its text.
    const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &frame, e).width() -
                     margins.left() - margins.right() - 4;
    const int need = e->fontMetrics().horizontalAdvance(shown);
    return need > room ? cutText(shown, need, room) : QString();
}

QString comboCut(const QComboBox *c) {
    // An editable combo draws its text through its line edit, which has its own frame and margins.
    if (c->isEditable())
        return c->lineEdit() ? editCut(c->lineEdit()) : QString();
    const QString shown = c->currentText().isEmpty() ? c->placeholderText() : c->currentText();
    if (shown.isEmpty())
        return {};
    QStyleOptionComboBox box;
    box.initFrom(c);
    const int room =
        c->style()
            ->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, c)
            .width();
    const int need = c->fontMetrics().horizontalAdvance(shown);
    return need > room ? cutText(shown, need, room) : QString();
}

QString buttonCut(const QAbstractButton *b) {
    int need = 0;
    const QString text = longestLine(b->fontMetrics(), withoutMnemonic(b->text()), &need);
    if (text.isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(b);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(b))
        contents = QStyle::SE_RadioButtonContents;
    int room = b->style()->subElementRect(contents, &option, b).width();
    const auto *tool = qobject_cast<const QToolButton *>(b);
    // An icon next to the text takes its width and a gap of 4 from the room. Check boxes and radio
    // buttons are not reduced here, nor are tool buttons that do not set the text beside the icon.
    if (contents == QStyle::SE_PushButtonContents && !b->icon().isNull() &&
        (!tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon))
        room -= b->iconSize().width() + 4;
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return {};
    // One pixel over is let pass: a need of 81 fits a room of 80, 82 does not.
    return need > room + 1 ? cutText(text, need, room) : QString();
}

// A label on one line needs the width of its text; a wrapped one the height of its lines.
QString labelCut(const QLabel *l) {
    if (l->text().isEmpty())
        return {};
    if (l->wordWrap()) {
        const int need = l->heightForWidth(l->width());
        return need > l->height() + 1 ? QStringLiteral("text \"%1\" needs %2 px high, has %3")
                                            .arg(l->text().left(40))
                                            .arg(need)
                                            .arg(l->height())
                                      : QString();
    }
    // sizeHint() includes the label's margins and handles rich text, which measuring the raw
    // string with the font would get wrong.
    const int need = l->sizeHint().width();
    return need > l->width() + 1 ? cutText(l->text(), need, l->width()) : QString();
}

// A list or tree whose rows are wider than it shows their ends only when scrolled sideways; a
// grid of many columns scrolls so by design, its headings are checked instead.
QString rowsCut(const QAbstractItemView *view) {
    if (qobject_cast<const QTableView *>(view) || !view->horizontalScrollBar())
        return {};
    // The scroll bar's maximum is how far the view can be scrolled, which is 0 when the rows fit.
    const int more = view->horizontalScrollBar()->maximum();
    return more > 0 ? QStringLiteral("rows need sideways scrolling (%1 px more)").arg(more)
                    : QString();
}

// Column headings narrower than their titles.
QList<Finding> headingCuts(const QAbstractItemView *view) {
    const QHeaderView *h = nullptr;
    if (auto *table = qobject_cast<const QTableView *>(view))
        h = table->horizontalHeader();
    else if (auto *tree = qobject_cast<const QTreeView *>(view))
        h = tree->header();
    QList<Finding> cut;
    if (!h || !h->isVisible() || !h->model())
        return cut;
    const int margins = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i))
            continue;
        int need = 0;
        const QString text = longestLine(
            h->fontMetrics(), h->model()->headerData(i, Qt::Horizontal).toString(), &need);
        // A title of 80 px with a margin of 4 on either side needs 88: a section of 87 passes by
        // the one pixel allowed, 86 is reported. The column that shows the sort arrow needs the
        // arrow's size on top.
        need += margins;
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
            need += h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h);
        if (!text.isEmpty() && need > h->sectionSize(i) + 1)
            cut << Finding{nameOf(view), QStringLiteral("heading %1").arg(i),
                           QStringLiteral("heading %1 \"%2\" needs %3 px, has %4")
                               .arg(i)
                               .arg(text)
                               .arg(need)
                               .arg(h->sectionSize(i))};
    }
    return cut;
}

void check(const QWidget *w, const QWidget *window, QList<Finding> &out) {
    for (const QObject *child : w->children()) {
        const auto *c = qobject_cast<const QWidget *>(child);
        // Windows of their own, such as dialogs, are left out even if they are children here.
        // isVisible() also asks for visible parents, so a hidden page drops out with all it holds.
        if (!c || c->isWindow() || !c->isVisible() || c->width() <= 0 || c->height() <= 0)
            continue;
        if (!isControl(c)) {
            check(c, window, out);
            continue;
        }
        // The findings do not exclude each other: one control can be listed both as clipped and as
        // cut.
        if (const QString clip = clipping(c, window); !clip.isEmpty())
            out << Finding{nameOf(c), QStringLiteral("clip"), clip};
        if (const QString text = textCut(c); !text.isEmpty())
            out << Finding{nameOf(c), QStringLiteral("text"), text};
        if (auto *view = qobject_cast<const QAbstractItemView *>(c)) {
            if (const QString rows = rowsCut(view); !rows.isEmpty())
                out << Finding{nameOf(c), QStringLiteral("rows"), rows};
            out << headingCuts(view);
        }
    }
}

} // namespace

QString textCut(const QWidget *w) {
    // Kinds other than these four give an empty text, which is the same answer as for a text that
    // fits.
    if (auto *label = qobject_cast<const QLabel *>(w))
        return labelCut(label);
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return buttonCut(button);
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return editCut(edit);
    if (auto *box = qobject_cast<const QComboBox *>(w))
        return comboCut(box);
    return {};
}

QList<Finding> findings(const QWidget *window) {
    QList<Finding> out;
    // The window is passed twice: as the place to start and as the limit up to which clipping is
    // followed. The window itself is not checked.
    check(window, window, out);
    return out;
}

} // namespace layoutcheck
