#pragma once
// How the parameter panels lay out their controls: titled sections of rows, each row captions
// and controls from left to right. A caption before a control is its buddy and its accessible
// name, so keyboard and screen-reader users find every input by its caption.
//
//     QVBoxLayout *box = panelrows::section(plGameInfo, "plGameBase", QStringLiteral("赛事信息"));
//     panelrows::row(box, {{"赛事名称"}, {edtGameName, 2}, {"赛事地点"}, {edtGameAddress, 1}});

#include <QList>
#include <QString>

class QCheckBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace panelrows {

struct Item {
    Item(const char *caption) : text(QString::fromUtf8(caption)) {}
    Item(QWidget *w, int s = 0) : control(w), stretch(s) {}
    QString text;
    QWidget *control = nullptr;
    int stretch = 0;
};

// A titled box in the panel's own vertical layout; its rows go into the returned layout.
QVBoxLayout *section(QWidget *panel, const char *name, const QString &title);
// One row; ends with a stretch unless a control stretches.
void row(QVBoxLayout *box, std::initializer_list<Item> items);
// A picture with its caption centred below it, as one item of a row; the caption names it.
QWidget *captioned(QWidget *picture, const QString &caption);
// Rows of captions and controls in aligned columns; a row's last control, when it stretches,
// spans the columns that longer rows use. Captions are buddies and accessible names as in row().
void grid(QVBoxLayout *box, const QList<QList<Item>> &rows);
// Check boxes in columns.
void checks(QVBoxLayout *box, const QList<QCheckBox *> &boxes, int columns);
// At most maxLength characters of `allowed` (any character for an empty one); a short input
// is drawn narrow.
void limit(QLineEdit *edit, int maxLength, const QString &allowed = {});

} // namespace panelrows
