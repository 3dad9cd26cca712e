#pragma once
// The classic main window: created with the other forms and never shown. It mirrors the main
// window's bounds so that module windows appear over it; the module bindings fill it.

#include <QWidget>

class TFrmMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TFrmMainForm(QWidget *parent = nullptr);

    void SetHostBounds(int left, int top, int width, int height);
    // The registration-control module; null until a module binding loads it.
    void *EnrollModule = nullptr;
    void LoadEnrollModule() {}

    QRect HostBounds;
};

extern TFrmMainForm *FrmMainForm;
