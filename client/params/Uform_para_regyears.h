#pragma once
// One registration-year page of the parameter form, of one kind: the athlete year (with its
// supplementary declaration sports), the coach year or the judge year. The page shows the
// organisation's newest year in use with its dates, adds a year, deletes or initialises the
// shown one, and sends each date (and the athlete's cut-off birth year) when it is edited.
// Controls carry the athlete page's names; the coach and judge pages' object names add
// "_Coach" and "_Judge" as the form names them.
//
// Sources: Uform_para_regyears.cpp (loading, year operations, setters),
// Uform_para_regyears_build.cpp (the controls), Uform_para_regyears_sports.cpp (supplementary
// declaration sports).

#include "EnrollYearRules.h"
#include "FieldBinding.h"

#include <QObject>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TDM;
class TFrmPara;
class TNullableDateEdit;
class TTwoLineList;
class TTwoLineListItem;

class TEnrollYearPage : public QObject {
    Q_OBJECT
public:
    using Kind = YearRules::Kind;

    // Builds the page's controls into `tab`; initFlag is the form's flag of the kind.
    TEnrollYearPage(TFrmPara &form, TDM &dm, Kind kind, QWidget *tab, int &initFlag);

    Kind kind() const { return m_kind; }

    // The newest year in use; why it could not be read (told unless `quiet`), or "".
    QString LoadEnrollYear(bool quiet = false);
    // Shows no year: its dates, cut-off birth year and supplementary sports emptied.
    void ClearYear();
    void btnEnrollYear_AddClick();
    void btnEnrollYear_DeleteClick();
    void btnEnrollYear_InitClick();
    void edtDeclare_StartClosePicker(QWidget *sender);
    void edtMinBirthYearExit(); // athlete page only

    // Supplementary declaration sports (athlete page only).
    bool LoadSportsAddon(const QString &year); // false when the list could not be read
    void cmbEnrollSportsClosePopup();
    void ListSportsButtonClick(TTwoLineListItem *item);

    QWidget *plEnrollYear = nullptr; // every control of the page
    QWidget *plEnrollYear_Info1 = nullptr, *plEnrollYear_Info2 = nullptr;
    QLineEdit *edtEnrollYear = nullptr; // the year on show, display only
    QList<TNullableDateEdit *> Dates;   // in the order of the kind's date fields
    QLineEdit *edtMinBirthYear = nullptr;
    QLineEdit *edtEnrollYear_New = nullptr;
    QPushButton *btnEnrollYear_Add = nullptr, *btnEnrollYear_Delete = nullptr,
                *btnEnrollYear_Init = nullptr;
    QWidget *plEnrollSports = nullptr;
    QComboBox *cmbEnrollSports = nullptr;
    TNullableDateEdit *edtSportEndDate = nullptr;
    TTwoLineList *ListSports = nullptr;

    // A date control by its field ("SBEndDate").
    TNullableDateEdit *DateOf(const QString &field) const;

private:
    // Uform_para_regyears_build.cpp
    void build(QWidget *tab);
    void buildAthletePanels(QWidget *parent);
    void buildStaffPanel(QWidget *parent);
    QWidget *buildYearButtons(QWidget *parent);
    void buildSportsPanel(QWidget *parent);
    void buildSetters();
    QString name(const char *athleteName) const;
    // Uform_para_regyears.cpp
    void showRow(const JsonValue *rows);
    void showState(const YearRules::PageState &state);
    bool sendField(const RegRequests::YearOperation operation, const THintField &field,
                   const QString &value);
    RegRequests::Session session() const;
    RegRequests::Session freshSession();
    QString year() const;
    void tell(const QString &text);
    void tellLastError();
    static QString noYearText(); // a setter or a sport without a year on show
    // Uform_para_regyears_sports.cpp
    void loadSportChoices();

    TFrmPara &m_form;
    TDM &m_dm;
    const Kind m_kind;
    int &m_initFlag;
    std::unique_ptr<TSetterTable> m_setters;
};
