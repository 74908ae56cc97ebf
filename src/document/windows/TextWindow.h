#pragma once

#include "document/DocumentContainer.h"
#include "document/SignedTextDocument.h"
#include "document/windows/UtteranceListView.h"
#include "platform/FolderItem.h"
#include "sigml/KelvoSocket.h"
#include "windowkit/WindowMenuWindow.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

#include <memory>

class Anchoring;
class InfoWindow;
class MyXMLContainer;
class MyXMLElement;
class QMimeData;
class QTableView;
class QToolButton;
class UtteranceListModel;
class UtteranceWindowInterface;

// The window of one open signed-text document: the utterances as a list of
// rows (spoken sentence, glosses of the signs) under five buttons, the
// document's unsaved mark, saving and the close question.
//
// The document itself (tree, file, title, modified flag) is the window's
// SignedTextDocument; the window's methods that read or change it are thin
// delegates, and the list and the window title follow the document's
// signals.
//
// The document windows' opener (DocumentWindows) creates it (visible from
// its creation), then sets `container`, the title, fills the list with
// ReadTableFromXML for an opened file, clears the modified flag and binds the
// file.
class TextWindow : public WindowMenuWindow
{
    Q_OBJECT
    // First, so that the members below can use it from their construction on.
    SignedTextDocument m_document;

public:
    explicit TextWindow(QWidget *parent = nullptr);
    ~TextWindow() override;

    SignedTextDocument &document() { return m_document; }
    const SignedTextDocument &document() const { return m_document; }

    // The whole document: prolog and root `signedtext` (the document's tree;
    // assigning it replaces the tree).
    DocumentContainer container { m_document };

    // The document's title ("New Document", or its file's name), which is
    // the window title. The title the system shows may carry the unsaved
    // mark besides.
    QString Title() const { return m_document.title(); }
    void SetTitle(const QString &title) { m_document.setTitle(title); }

    void utterances_Open();
    void utterances_CellTextChange(int row, int column);
    // A key typed into the sentence editor of a cell, before the editor
    // takes it; true consumes it. Keypad Enter, and Control+Return for
    // keyboards without a keypad, split the utterance at the caret.
    bool utterances_CellKeyDown(int row, int column, int key, Qt::KeyboardModifiers modifiers);
    bool utterances_CellClick(int row, int column);
    void utterances_DoubleClick();
    // The rows [first, first + count) were dragged before row newPosition
    // (counted before the move).
    void utterances_DragReorderRows(int first, int count, int newPosition);
    // A drag of rows starts: it carries the drag text of every selected row
    // (whichever row it started on). True: the drag goes on.
    bool utterances_DragRow(QMimeData &drag, int row);
    // A drop on the window (on the list too, unless it reorders the list):
    // each item in turn, a drag text of utterance rows copies those
    // utterances to the end, any other text or text file adds one utterance
    // per non-empty line. An item that names no window or no utterance, or a
    // file that cannot be read, raises and ends the drop there: what the
    // items before it added stays.
    void Event_DropObject(const QMimeData &data);
    void appendButton_Action();
    void deleteButton_Action();
    void joinButton_Action();
    void KelvoSiGML_Action();
    void info_Action();
    void AddMenuHandlers();

    // True keeps the window open.
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    bool _FileClose_Action();
    bool _FileSaveAs_Action();
    bool _FileExportSiGMLplus_Action();
    bool _FileSave_Action();
    bool _FileExportSiGML_Action();

    // The tree and the list.
    void ReadTableFromXML();
    void CreateNewXMLUtterance(int pos, const QString &text);
    void SetMyXMLAttribute(const QString &name, int pos, const QString &value);
    void SetMyXMLAttribute(const QString &name, const QString &value);
    // Refreshes both cells of a row from its utterance; a row that does not
    // exist (any more) is left alone.
    void UpdateRowFromXML(int row);

    // The open utterance windows of this document, front to back.
    QList<UtteranceWindowInterface *> utteranceWindows() const;
    // The one open on row id, or null.
    UtteranceWindowInterface *FindUtteranceWindow(int id) const;
    // Adds delta (1 or -1; any other changes nothing) to the row of every
    // open utterance window on rows from to to, and retitles them.
    void UpdateUWsID(int from, int to, int delta);
    // Has every open utterance window of this document write its sentence.
    void CommitUtteranceWindows();

    // Saving; true on success. With a reason, a failed write gives the
    // system's reason for it there.
    bool SaveContents(QString *reason = nullptr);
    bool SaveContentsAs(QString *reason = nullptr);

    void SetNeedsSave(bool modified);
    bool GetNeedsSave() const { return m_document.isModified(); }
    bool StopClosing();

    // The document's file; none for a document never saved.
    void SetFolderItem(const FolderItemPtr &file);
    QString GetFilename() const;

    QString GetAllTextsFromXML() const;
    QString GetAllUWsIDandTexts() const;
    // The window's number in the window registry: stable while the window
    // lives, whatever the order of the windows (drag texts name it).
    int GetSelfWindowID() const;

    // The list and its cells.
    UtteranceListView *utterances = nullptr;
    UtteranceListModel *utterancesModel() const { return m_model; }
    QToolButton *appendButton = nullptr;
    QToolButton *deleteButton = nullptr;
    QToolButton *joinButton = nullptr;
    QToolButton *KelvoSiGML = nullptr;
    QToolButton *info = nullptr;

    // What a double-click on the glosses of a row opens: the utterance
    // window, registered by the utterance editor's code. None: nothing opens.
    using UtteranceWindowOpener = std::function<void(TextWindow &window, int row)>;
    // Returns the opener it replaces.
    static UtteranceWindowOpener setUtteranceWindowOpener(UtteranceWindowOpener opener);

protected:
    // Dropped bytes of unknown encoding as text: UTF-8 when valid, else Mac Roman.
    QString EnsureUTF8(const QByteArray &text) const;

    void Open() override;
    void EnableMenuItems() override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // The column of the last cell click (0 or 1); the double-click reads it.
    int clickedColumn = 0;
    // The window's latest avatar connection.
    QPointer<KelvoSocket> mySocket;
    QString PrimaryKeyName;

private:
    enum class SaveResult { Saved, Cancelled, Failed };
    // A failed write leaves the system's reason in reason (when given).
    SaveResult saveContents(QString *reason = nullptr);
    SaveResult saveContentsAs(QString *reason = nullptr);
    QToolButton *addButton(const QString &name, int left, const QString &helpTag);
    // The first (lowest) selected row, or -1.
    int selectedRow() const;
    // The utterance windows follow the rows of the document.
    void followInsertedRow(int row);
    void followRemovedRow(int row);
    void followMovedRow(int from, int to);
    void retitle(UtteranceWindowInterface *window) const;
    void closeUtteranceWindow(UtteranceWindowInterface *window);

    // Drops: enter, move and drop events of the window and of the list.
    void takeDropEvent(QDropEvent *event);
    void takeDroppedText(const QString &text);
    void copyUtterances(const QString &dragText);
    void appendLines(const QString &text);

    QWidget *m_content = nullptr;
    Anchoring *m_anchoring = nullptr;
    UtteranceListModel *m_model = nullptr;
};
