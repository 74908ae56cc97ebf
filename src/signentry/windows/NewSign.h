#pragma once

#include "platform/windows/Anchoring.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>

class HamNosysField;
class MyXMLElement;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class SignAppendTarget;
class SignSearchModel;

// The dialog through which an utterance window adds a sign at the end of its
// utterance, one way per tab: a sign found in the lexicon ("Lexicon"), a
// typed HamNoSys form ("Form"), a word to fingerspell ("Alpha"), a number
// with an optional measure word ("Number") or the signs of an intonation
// mark ("Intonation Marker"). Select appends what the shown tab describes
// and hides the dialog; input that is missing or wrong keeps it open with
// its fields. Cancel hides it and changes nothing. A new dialog serves each
// opening; it is modal to its utterance window, and the HamNoSys palette
// stays clickable while it is shown.
//
// The tabs' controls stand at window places over the tab panel; choosing a
// tab shows its controls and hides the others'. Each control keeps its place
// through the anchoring of the window (Anchoring::of).
class NewSign : public QDialog
{
    Q_OBJECT
public:
    enum Tab { LexiconTab = 0, FormTab, AlphaTab, NumberTab, IntonationMarkerTab, TabCount };

    // parent is the utterance window; the signs go to utterance.
    NewSign(QWidget *parent, SignAppendTarget *utterance);
    ~NewSign() override;

    // Where Select appends; set before the dialog is shown.
    SignAppendTarget *utterance;
    // Emptied by Cancel.
    QString result;

    // The controls.
    QTabWidget *TabPanel1;
    QLabel *StaticText6;
    QLineEdit *gloss;
    QLabel *StaticText7;
    QComboBox *PopupMenu1;
    QLabel *StaticText2;
    QLabel *StaticText3;
    QLabel *StaticText4;
    QLabel *StaticText5;
    HamNosysField *HamNoSys1;
    HamNosysField *HamNoSys2;
    HamNosysField *HamNoSys3;
    HamNosysField *HamNoSys4;
    QToolButton *BevelButton1;
    QPushButton *SearchSign;
    QTableView *signList;
    HamNosysField *hamnosys;
    QToolButton *useInputManager;
    QLabel *StaticText1;
    QLineEdit *alpha;
    QToolButton *hyphenate;
    QLineEdit *number;
    QComboBox *measure;
    QListWidget *Marks;
    QPushButton *SelectButton;
    QPushButton *Cancel;

    SignSearchModel *signListModel() const { return m_signs; }

    // The handlers.
    void TabPanel1_Change();
    void number_TextChange();
    // A key typed in the gloss field: Return runs the search. Always false:
    // the key is not marked as handled.
    bool gloss_KeyDown(const QString &key);
    void useInputManager_Action();
    void BevelButton1_Action();
    // A double-click on a result row does nothing: Select takes the sign.
    void signList_DoubleClick() { }
    void SearchSign_Action();
    void hyphenate_Action();
    void SelectButton_Action();
    void Cancel_Action();
    void Event_Resized();
    // The marks listed by name, each row standing for its mark's number.
    void FillMarksList();
    // Appends every sign of mark k (its number among the marks, from 1).
    void AddIntonationMark(int k);
    // Appends a copy of one sign of a mark.
    void AddSignToUtterance(const MyXMLElement &sign);

    // Escape and the window system's close are Cancel.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template<typename Control>
    Control *place(Control *control, Tab tab, const QRect &rect, Anchoring::Locks locks = Anchoring::TopLeft());
    QLabel *addLabel(Tab tab, const QString &text, const QRect &rect);
    HamNosysField *addHamNoSysField(Tab tab, const QRect &rect, int pixelSize);
    QToolButton *addBevelButton(Tab tab, const QString &caption, const QRect &rect, int pointSize);
    void createControls();
    void connectHandlers();
    // Runs the search's statement in the result list, keeping the selected
    // sign selected when it is found again.
    void changeQuery(const QString &statement, const QVariantList &values);
    void applyColumnWidths();
    // The selected row of the result list, -1 for none.
    int selectedRow() const;
    // A ":" would split the "$NUM:" gloss: it is refused as it is typed or pasted.
    void number_TextEdited();
    bool selectNumber();
    bool selectIntonationMark();

    // The tab panel and the two buttons.
    Anchoring *m_anchoring;
    // The controls of each tab, so that a text grown to fit moves only the
    // controls of its own tab.
    std::array<Anchoring *, TabCount> m_tabAnchorings;
    SignSearchModel *m_signs;
    std::array<QList<QWidget *>, TabCount> m_tabControls;
    QSize m_handledSize;
    bool m_userSizedColumns = false;
    bool m_applyingWidths = false;
};
