#include "HostedForm.h"

#include "EventBinding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

THostedForm::THostedForm(TDM &dm, const QString &name, const QString &caption, QWidget *parent)
    : QWidget(parent), m_dm(dm) {
    setObjectName(name);
    setWindowTitle(caption);
    auto *formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);

    LayoutForm = new QWidget(this);
    LayoutForm->setObjectName("LayoutForm");
    m_layoutForm = LayoutForm;
    formLayout->addWidget(LayoutForm);
    auto *pageLayout = new QVBoxLayout(LayoutForm);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    TopToolBar = new QWidget(LayoutForm);
    TopToolBar->setObjectName("TopToolBar");
    TopToolBar->setFixedHeight(36);
    auto *bar = new QHBoxLayout(TopToolBar);
    bar->setContentsMargins(16, 4, 16, 0);
    lbFormTitle = new QLabel(TopToolBar);
    lbFormTitle->setObjectName("lbFormTitle");
    lbFormTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = lbFormTitle->font();
    titleFont.setPointSize(16);
    lbFormTitle->setFont(titleFont);
    RectBtClose = new QPushButton(QStringLiteral("关闭"), TopToolBar);
    RectBtClose->setObjectName("RectBtClose");
    bar->addWidget(lbFormTitle, 1);
    bar->addWidget(RectBtClose);
    pageLayout->addWidget(TopToolBar);

    PageBody = new QVBoxLayout;
    pageLayout->addLayout(PageBody, 1);
    // Takes the room a page body leaves, so that the title bar stays at the top.
    pageLayout->addStretch(0);

    connect(RectBtClose, &QPushButton::clicked, this, [this] {
        if (m_closeHandler)
            m_closeHandler();
    });
}

TPageHost &THostedForm::Host() const {
    static TPageHost nowhere;
    return m_host ? *m_host : nowhere;
}

THostedForm::~THostedForm() {
    // The page's own parts are gone; its hosted layout may live on in the main window until then.
    bind::markClosing(this);
    bind::markClosing(m_layoutForm.data());
}

namespace {

// Lists, trees and tables are filled by the openings; emptied quietly, so that no handler of a
// selection change runs for a row that is going away.
template <typename View> void emptyViews(QWidget *root, void (*empty)(View *)) {
    for (View *view : root->findChildren<View *>()) {
        const QSignalBlocker quiet(view);
        empty(view);
    }
}

void emptyViewsUnder(QWidget *root) {
    if (!root)
        return;
    emptyViews<QTableWidget>(root, [](QTableWidget *t) { t->setRowCount(0); });
    emptyViews<QListWidget>(root, [](QListWidget *l) { l->clear(); });
    emptyViews<QTreeWidget>(root, [](QTreeWidget *t) { t->clear(); });
}

} // namespace

QList<QWidget *> THostedForm::pageRoots() {
    QList<QWidget *> roots{this};
    // The page layout may live in the main window by now.
    if (m_layoutForm && !isAncestorOf(m_layoutForm))
        roots << m_layoutForm.data();
    return roots;
}

void THostedForm::KeepFreshInputs() {
    m_freshInputs.keep(pageRoots());
}

void THostedForm::ForgetSession() {
    Dirty = true;
    const QList<QWidget *> roots = pageRoots();
    for (QWidget *root : roots)
        emptyViewsUnder(root);
    ForgetRecords();
    // Last, so that every box shows what a new run shows, whatever the page emptied it to.
    m_freshInputs.restore(roots);
}
