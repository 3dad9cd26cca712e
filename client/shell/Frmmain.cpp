/*
 * Publishes the classic form through FrmMainForm and keeps the bounds last handed to
 * SetHostBounds.
 */
#include "Frmmain.h"

TFrmMainForm *FrmMainForm = nullptr;

TFrmMainForm::TFrmMainForm(QWidget *parent) : QWidget(parent)
{
    FrmMainForm = this;
    setObjectName("FrmMainForm");
}

void TFrmMainForm::SetHostBounds(int left, int top, int width, int height)
{
    HostBounds = QRect(left, top, width, height);
}
