#pragma once

#include "document/windows/UtteranceWindowInterface.h"
#include "sigml/KelvoSocket.h"
#include "utterance/SignAppendTarget.h"
#include "utterance/windows/SignTableModel.h"
#include "windowkit/ReorderTableView.h"
#include "windowkit/WindowMenuWindow.h"
#include "xml/MyXMLElement.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class Anchoring;
class CellLinks;
class QPlainTextEdit;
class QToolButton;
class SmartSplitter;
class TextWindow;

// The window of one utterance of a document: the spoken sentence in a field
// at the top, a splitter bar under it and the sign table, one row per sign
// and one column per tier (TierColumn), with the add, delete and avatar
// buttons left of it.
//
// It works on the document itself: `contents` is the `utterance` element in
// its document window's tree (never a copy), and every edit changes it in
// place and then tells the document window, which refreshes the utterance's
// row and marks the document modified. It keeps no state of its own beyond
// the cells of its table. Its document window opens it (UtteranceWindows),
// renumbers and retitles it when rows before it change, and closes it when
// its utterance leaves the document or the document closes; a window so
// detached writes nothing any more. The New Sign dialog appends its signs
// through it (SignAppendTarget).
class UtteranceWindow
    : public WindowMenuWindow
    , public UtteranceWindowInterface
    , public SignAppendTarget
{
    Q_OBJECT
public:
    explicit UtteranceWindow(QWidget *parent = nullptr);
    ~UtteranceWindow() override;

    // The controls.
    QPlainTextEdit *sourceText = nullptr;
    SmartSplitter *splitter = nullptr;
    ReorderTableView *signs = nullptr;
    QToolButton *addButton1 = nullptr;
    QToolButton *deleteButton = nullptr;
    QToolButton *KelvoSiGML = nullptr;
    // The transparent overlay over the table's rows that carries the cell
    // links; a child of `signs`.
    QWidget *DragCanvas = nullptr;
    // The cell links drawn on it, with the state of the link being drawn.
    CellLinks *cellLinks = nullptr;
    SignTableModel *signsModel() const { return m_model; }

    // The `utterance` element being edited, shared with the document's tree.
    MyXMLElementRef contents;

    // Set-up by the document window; none checks its argument.
    void SetContent(const MyXMLElementRef &element);
    void SetFatherWindow(TextWindow *window);
    void SetUtteranceID(int id) override;
    int GetUtteranceID() const override { return utteranceID; }
    TextWindow *GetFatherWindow() const override;

    // Writing into the utterance. Positions count its signs from 1; an
    // invalid one changes nothing. Each marks the document modified as it
    // changes it; only the utterance attribute refreshes the document row.
    void AddNewSignToXML(const QString &gloss, const QString &signid) override;
    void UpdateXML(int index, const QString &tier, const QString &text) override;
    void UpdateXML(const QString &name, const QString &value);
    void UpdateXML(int index, const QString &tier, const QString &attribute, const QString &value) override;

    // What the New Sign dialog needs beyond the writers.
    int signCount() const override;
    void storeTier(int index, const QString &tier, const QString &text) override;
    int rowCount() const override;
    void appendRow(const QString &gloss) override;
    void setCell(int row, int column, const QString &text) override;
    void setRowBorders(int row) override;
    void refreshDocumentRow() override;

    // Reading the table.
    void ReadTableFromXML() override;
    // The stored notation of sign position with its location replaced (a
    // token string); "" after a beep (and a message for a position outside
    // the utterance).
    QString AddLocationHNST(int position, const QString &location);
    // Every child element's gloss followed by " ,".
    QString GetAllGlossesFromXML() const;

    // The table's events.
    // The table takes dropped text (what a drop does is the drop handler's).
    void signs_Open();
    // A pressed heading neither sorts nor changes anything.
    bool signs_HeaderPressed(int column);
    bool signs_CellClick(int row, int column);
    // The tier editing of a double-clicked cell.
    void signs_DoubleClick();
    // The rows [first, first + count) were dragged before row newPosition.
    void signs_DragReorderRows(int first, int count, int newPosition);
    // The texts of a drop on the table: lexicon keys append their signs.
    void signs_DropObject(const QStringList &texts);
    // Appends the lexicon sign of that signID.
    void InsertNewSign(const QString &key);
    void addButton1_Action();
    void deleteButton_Action();
    void KelvoSiGML_Action();
    void splitter_Open();
    // Lays the overlay over the table's rows, below the heading; again
    // whenever the table's size changes.
    void DragCanvas_Open();
    void sourceText_LostFocus();
    void AddMenuHandlers();
    bool _FileClose_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();

    // Offers the lexicon server's phrase proposals for the sentence.
    void OpenHelperWindow(bool force);

    // What the add button opens: a New Sign dialog modal to the window and
    // appending to it, registered by the program (the dialog lives above this
    // window). None: the button does nothing. Returns the one replaced.
    using NewSignOpener = std::function<void(UtteranceWindow &window)>;
    static NewSignOpener setNewSignOpener(NewSignOpener opener);

    // What the document window needs of it.
    QWidget *asWidget() override { return this; }
    QString SourceText() const override;
    void SetSourceText(const QString &text) override;
    void CommitSourceText() override;
    void Detach() override;
    bool isDetached() const { return m_detached; }

    // The first (lowest) selected row of the table and the number of selected rows.
    int firstSelectedRow() const;
    int selectedRowCount() const;

protected:
    // Text as UTF-8: bytes without a declared encoding are taken as Mac
    // Roman (valid UTF-8 stays UTF-8); a QString already is Unicode.
    QString EnsureUTF8(const QByteArray &text) const;
    QString EnsureUTF8(const QString &text) const { return text; }
    // The text of an element's first text section, or "".
    QString ReadElementFromXML(const MyXMLElement *element) const;
    // The value of an element's attribute, or "".
    QString ReadAttributeFromXML(const MyXMLElement *element, const QString &name) const;

    void EnableMenuItems() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // The column of the last cell click; the double-click reads it.
    int clickColumn = 0;
    // The avatar connection of the latest send.
    QPointer<KelvoSocket> mySocket;

private:
    QToolButton *addButton(const QString &name, int left, int top, const QString &helpTag);

    QPointer<TextWindow> FatherWindow;
    int utteranceID = 0;
    bool m_detached = false;
    QWidget *m_content = nullptr;
    Anchoring *m_anchoring = nullptr;
    SignTableModel *m_model = nullptr;
};
