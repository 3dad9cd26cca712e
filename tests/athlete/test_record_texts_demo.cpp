// A text with the four characters that the server's encoded answers carry as escape tokens
// (\ " ' /), saved on each of the athlete's record tabs through the built devserver: it comes back
// whole in the record's list row, in every field typed where the tab has no editor (resume,
// family), and in the record's editor where it has one (game results, medical records), whose
// second save keeps it whole.

#include "RecordsDemoFixture.h"
#include "TwoLineRows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

using arena::test::twoLineRowsWith;
using arena::test::twoLineTexts;
using athletetest::RecordsDemo;

const QString kTyped = QStringLiteral(R"(测试"班"/A'B\C)");
const QString kMedicalDate = QStringLiteral("2026-09-01");

void enterGameResult(TFrmAthlete &f, const QString &t) {
    f.btnToEntry_ResultClick(f.btnToEntry_Result);
    f.btnAdd_GameResultClick(f.btnAdd_GameResult);
    f.edtResult_AthleteNameDblClick(f.edtResult_AthleteName);
    f.edtResult_GameName->setEditText(t);
    f.cmbResult_GameClass->setEditText(QStringLiteral("市运会"));
    f.edtResult_GameAddr->setText(t);
    f.edtResult_GameDate->setText(QStringLiteral("2026-09-20"));
    f.edtResult_GameGroup->setText(QStringLiteral("男子甲组"));
    f.edtResult_GameEvent->setText(QStringLiteral("跳远"));
    f.edtResult_GameResult->setText(QStringLiteral("6.88"));
    f.cmbResult_GameRank->setEditText(QStringLiteral("1"));
    f.edtResult_Remark->setText(t);
    f.btnSave_GameResultClick(f.btnSave_GameResult);
}

QStringList gameResultEditor(TFrmAthlete &f, TTwoLineListItem *item) {
    f.ListResult->setCurrentItem(item);
    f.ListResultItemClick(f.ListResult, item);
    return {f.edtResult_GameName->currentText(), f.edtResult_GameAddr->text(),
            f.edtResult_Remark->text()};
}

// As the user does: another result typed into the shown record turns its Save button on.
void saveGameResultAgain(TFrmAthlete &f) {
    f.edtResult_GameName1Enter(f.edtResult_GameResult);
    f.edtResult_GameResult->setText(QStringLiteral("6.90"));
    f.edtResult_GameName1Change(f.edtResult_GameResult);
    f.edtResult_GameName1Exit(f.edtResult_GameResult);
    ASSERT_TRUE(f.btnSave_GameResult->isEnabled());
    f.btnSave_GameResultClick(f.btnSave_GameResult);
}

void enterLevel(TFrmAthlete &f, const QString &t) {
    f.btnAdd_LevelClick(f.btnAdd_Level);
    f.cmbLevels->setCurrentIndex(0);
    f.edtLevel_Event->setText(t);
    f.edtLevel_Game->setText(t);
    f.edtLevel_Result->setText(QStringLiteral("10.95"));
    f.edtLevel_Org->setText(t);
    f.cmbLevelsChange(f.edtLevel_Event);
    f.btnSave_LevelClick(f.btnSave_Level);
}

// The level list keeps the record's keys; the delete request sends them back.
QStringList levelKeys(TFrmAthlete &, TTwoLineListItem *item) {
    return {item->DataValue(QStringLiteral("levelevent"))};
}

void enterResume(TFrmAthlete &f, const QString &t) {
    f.btnAdd_ResumeClick(f.btnAdd_Resume);
    f.edtResume_Startdate->setText(QStringLiteral("2024-09-01"));
    f.edtResume_Enddate->setText(QStringLiteral("2025-07-01"));
    f.edtResume_Unit->setText(t);
    f.edtResume_Event->setText(QStringLiteral("短跑"));
    f.edtResume_Coach->setText(t);
    f.edtResume_EventExit(f.edtResume_Event);
    f.btnSave_ResumeClick(f.btnSave_Resume);
}

// Resume and family records have no editor: their row shows each text typed, in its title or its
// second line.
QStringList rowTexts(TFrmAthlete &, TTwoLineListItem *item) {
    const QString shown = item->text() + u'\n' + item->Detail();
    QStringList found;
    for (qsizetype at = shown.indexOf(kTyped); at >= 0; at = shown.indexOf(kTyped, at + 1))
        found << kTyped;
    return found.size() == 2 ? found : QStringList{shown};
}

void enterFamily(TFrmAthlete &f, const QString &t) {
    f.btnAdd_FamilyClick(f.btnAdd_Family);
    f.cmbFamilyType->setCurrentIndex(0);
    f.cmbFamilyTypeChange(f.cmbFamilyType);
    f.edtFamily_Name->setText(t);
    f.edtFamily_Unit->setText(t);
    f.edtFamily_Tele->setText(QStringLiteral("13800138111"));
    f.edtFamily_NameExit(f.edtFamily_Name);
    f.btnSave_FamilyClick(f.btnSave_Family);
}

// A medical record is made for a date; its texts are written in the record's editor.
void enterMedical(TFrmAthlete &f, const QString &t) {
    f.edtMedicalDate->setText(kMedicalDate);
    f.btnAddMedicalClick(f.btnAddMedical);
    for (int i = 0; i < f.ListMedical->count(); ++i)
        if (f.ListMedical->Row(i)->DataValue(QStringLiteral("trainingdate")) == kMedicalDate) {
            f.ListMedicalItemClick(f.ListMedical, f.ListMedical->Row(i));
            f.MedicalMemos[0]->setPlainText(t);
            f.SaveMedicalText(1);
        }
}

QStringList medicalEditor(TFrmAthlete &f, TTwoLineListItem *item) {
    f.ListMedicalItemClick(f.ListMedical, f.ListMedical->Row(0)); // away and back: read again
    f.ListMedicalItemClick(f.ListMedical, item);
    return {f.MedicalMemos[0]->toPlainText()};
}

void saveMedicalAgain(TFrmAthlete &f) {
    f.SaveMedicalText(1);
}

struct RecordKind {
    const char *name;     // of the test case
    const char *menuItem; // of the record menu behind "关联资料"
    void (*enter)(TFrmAthlete &, const QString &);
    TTwoLineList *TFrmAthlete::*list;
    bool listShowsText; // else the record's row is the medical date's
    // The texts of the record's editor, or of the values its row keeps.
    QStringList (*editor)(TFrmAthlete &, TTwoLineListItem *);
    void (*saveAgain)(TFrmAthlete &); // none: the page only enters new records
};

void PrintTo(const RecordKind &kind, std::ostream *os) {
    *os << kind.name;
}

const RecordKind kKinds[] = {
    {"GameResult", "mInfo_ResultGame", enterGameResult, &TFrmAthlete::ListResult, true,
     gameResultEditor, saveGameResultAgain},
    {"Level", "mInfo_AthleteLevel", enterLevel, &TFrmAthlete::ListLevel, true, levelKeys, nullptr},
    {"Resume", "mInfo_AthleteResume", enterResume, &TFrmAthlete::ListResume, true, rowTexts,
     nullptr},
    {"Family", "mInfo_AthleteFamily", enterFamily, &TFrmAthlete::ListFamily, true, rowTexts,
     nullptr},
    {"Medical", "mInfo_AthleteMedical", enterMedical, &TFrmAthlete::ListMedical, false,
     medicalEditor, saveMedicalAgain},
};

class RecordTextsDemo : public RecordsDemo, public ::testing::WithParamInterface<RecordKind> {
protected:
    void openRecords(const char *menuItem) {
        form->btnInfoEntryClick(form->btnInfoEntry);
        form->pmInfoEntry_SchoolPopup(form->pmInfoEntry_School);
        QAction *item = schoolItem(menuItem);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }

    QList<TTwoLineListItem *> recordRows(const RecordKind &kind) const {
        const TTwoLineList *list = form.get()->*kind.list;
        if (kind.listShowsText)
            return twoLineRowsWith(list, kTyped);
        QList<TTwoLineListItem *> out;
        for (int i = 0; i < list->count(); ++i)
            if (list->Row(i)->DataValue(QStringLiteral("trainingdate")) == kMedicalDate)
                out << list->Row(i);
        return out;
    }

    void expectEditorShowsTheText(const RecordKind &kind, TTwoLineListItem *row) {
        if (!kind.editor)
            return;
        const QStringList shown = kind.editor(*form, row);
        EXPECT_EQ(shown, QStringList(QList<QString>(shown.size(), kTyped))) << "in the editor";
    }

    QString messages() const { return dialogs.messages().join('|'); }
};

} // namespace

TEST_P(RecordTextsDemo, ATextWithEscapedCharactersComesBackWhole) {
    const RecordKind &kind = GetParam();
    openRecords(kind.menuItem);
    kind.enter(*form, kTyped);
    EXPECT_TRUE(messages().isEmpty()) << messages().toStdString();
    const TTwoLineList *list = form.get()->*kind.list;
    QList<TTwoLineListItem *> rows = recordRows(kind);
    ASSERT_EQ(rows.size(), 1) << twoLineTexts(list).join('\n').toStdString();
    expectEditorShowsTheText(kind, rows.first());
    if (!kind.saveAgain)
        return;

    kind.saveAgain(*form);
    EXPECT_TRUE(messages().isEmpty()) << messages().toStdString();
    rows = recordRows(kind);
    ASSERT_GE(rows.size(), 1) << twoLineTexts(list).join('\n').toStdString();
    if (kind.listShowsText) {
        EXPECT_EQ(rows.size(), 2) << "the second save keeps the text whole\n"
                                  << twoLineTexts(list).join('\n').toStdString();
    }
    expectEditorShowsTheText(kind, rows.last());
}

INSTANTIATE_TEST_SUITE_P(EveryTab, RecordTextsDemo, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.name); });
