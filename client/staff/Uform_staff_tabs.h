#pragma once
// The controls of one record tab of the staff form, kept together so that the four tabs share
// one set of operations (Uform_staff_tabs.cpp).

#include "Uform_staff.h"

#include <QMap>

struct TFrmStaff::RecordTab {
    RecordTab(const staffpage::RecordTabSpec &tabSpec, const char *page, const char *listControl,
              const char *titleControl, const char *entryPanel, const char *backButton)
        : spec(tabSpec), pageName(page), listName(listControl), titleName(titleControl),
          entryName(entryPanel), backName(backButton) {}

    const staffpage::RecordTabSpec &spec;
    // Names of the tab's own controls.
    const char *pageName, *listName, *titleName, *entryName, *backName;
    QWidget *page = nullptr, *entry = nullptr;
    TTwoLineList *list = nullptr;
    QLabel *title = nullptr, *image = nullptr;
    QPushButton *save = nullptr, *add = nullptr, *remove = nullptr, *back = nullptr,
                *addPic = nullptr, *delPic = nullptr;
    QMap<QString, QWidget *> fields; // by request key
    // What the fields held when a new entry began or the list was last loaded: anything else
    // in an open entry panel is the user's and not saved.
    QStringList restingValues;

    QWidget *field(const QString &key) const { return fields.value(key); }
};
