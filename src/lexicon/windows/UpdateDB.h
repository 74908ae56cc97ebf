#pragma once

#include "sigml/KelvoSocket.h"
#include "windowkit/WindowMenuWindow.h"

#include <QPointer>

#include <QString>

#include <optional>

class Anchoring;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QueryListbox;

// The "Signs Database" window, the editor of the lexicon's sign table: the
// signs whose gloss holds the search text are listed, edited cell by cell in
// the chooser windows, written back, duplicated, deleted, and signed by the
// avatar. A row's unsaved-edits mark belongs to the row (the list model), so
// it follows the row when rows are dragged into another order.
//
// There is one window at a time (instance()); it never writes to the lexicon
// server, which is only read.
class UpdateDB : public WindowMenuWindow
{
    Q_OBJECT
public:
    explicit UpdateDB(QWidget *parent = nullptr);
    ~UpdateDB() override;

    // The open window, or a new one (shown).
    static UpdateDB *instance();

    // The list's columns.
    enum Column { GlossColumn, POSColumn, HamNoSysColumn, MouthingColumn, SRCColumn, GOLColumn, LOCColumn };
    static constexpr int SignIDColumn = 7;

    // The search statement; its one placeholder takes LikePattern::anywhere(text).
    static QString SearchStatement();

    // Whether a row holds edits not yet written.
    bool hasChanges(int row) const;
    // After the whole sign table was replaced: the list is filled again from
    // its query, once its unsaved edits are settled (the question as before
    // any refill; Cancel keeps the rows shown).
    void lexiconReplaced();
    // The unsaved-rows question before closing: true keeps the window open.
    bool StopClosing();

    // Event handlers.
    bool gloss_KeyDown(const QString &key);
    bool signList_SortColumn(int column);
    void signList_DoubleClick();
    bool signList_CellClick(int row, int column);
    void SearchSign_Action();
    void UpdateSign_Action();
    void DeleteSign_Action();
    void InsertSign_Action();
    void KelvoSiGML_Action();
    void DuplicateSign_Action();
    void AddMenuHandlers();
    bool Event_CancelClose(bool appQuitting);

    QLabel *StaticText1 = nullptr;
    QLineEdit *gloss = nullptr;
    QPushButton *SearchSign = nullptr;
    QToolButton *KelvoSiGML = nullptr;
    QueryListbox *signList = nullptr;
    QPushButton *UpdateSign = nullptr;
    QPushButton *DuplicateSign = nullptr;
    QPushButton *DeleteSign = nullptr;
    QPushButton *InsertSign = nullptr;

protected:
    // What became of one row: done or not, and what to tell of it (why it
    // failed, or how a change whose answer was lost turned out).
    struct RowOutcome
    {
        bool done = false;
        QString line;
    };
    // Writes one list row and shows its failure; true when it was written
    // (and its mark cleared).
    bool UpdateRec(int row);
    // Each writes one list row; its caller tells the user.
    RowOutcome DeleteRec(int row);
    RowOutcome DuplicateRec(int row);

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The column of the last cell click in the list.
    int clickColumn = 0;
    // The avatar connection of the latest send from this window.
    QPointer<KelvoSocket> mySocket;

private:
    // A row's values as the statements take them: the flags as literals.
    struct RowValues
    {
        qlonglong signID = 0;
        QString gloss;
        QString pos;
        QString hamnosys;
        QString mouthing;
        QString allowSRC;
        QString allowGOL;
        QString allowLOC;
    };
    // The values of a row; a signID that is no whole number (when needed) or
    // a flag that is neither true nor false gives none, and failure says why.
    std::optional<RowValues> rowValues(int row, bool needSignID, QString &failure) const;
    // A row's failure: the reason, then the operation ("update", "duplicate",
    // "delete") and the row's gloss.
    QString failureText(const QString &reason, const QString &operation, int row) const;
    // A change whose answer was lost, after looking it up: stored, not
    // stored or unknown (none).
    RowOutcome lostAnswerOutcome(
        std::optional<bool> stored, const QString &reason, const QString &operation, int row) const;
    // Writes the rows back in one transaction (the progress window shows
    // for a long run). A row written loses its mark; a row that fails keeps
    // it, and the failures are shown together. True when all were written.
    bool writeRows(const QList<int> &rows);
    // Duplicate and Delete: each selected row written, until the store cannot
    // serve; one message naming the rows not done (failureText's operation);
    // then the list filled again, unless the store stopped serving.
    void writeSelectedRows(
        RowOutcome (UpdateDB::*write)(int), bool emptyFieldTest, const QString &operation, const QString &undone);
    // Fills the list again with the search text (after writing).
    void refill(bool emptyFieldTest);
    // Before a refill drops rows' edits: asks whether to write them. False:
    // the refill must not happen (Cancel, or a row could not be written).
    bool settleChanges();
    // Writes every flagged row as writeRows() does.
    bool writeFlaggedRows();
    void updateModifiedMark();
    // The search field's text in upper case, letter by letter, put back into the field.
    QString upperCaseSearchText();
    void showHamNoSysCharacters();

    QWidget *m_content = nullptr;
    Anchoring *m_anchoring = nullptr;
};
