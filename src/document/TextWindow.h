#pragma once

#include "app/WindowMenuWindow.h"
#include "platform/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <memory>

class InfoWindow;
class MyXMLContainer;
class MyXMLElement;
class QTableView;
class QToolButton;
class UtteranceListModel;

// The window of one open signed-text document: the utterances as a list of
// rows (spoken sentence, glosses of the signs) under five buttons, the
// document's file, its unsaved mark, saving and the close question.
//
// The application creates it (visible from its creation), then sets
// `container`, the title, fills the list with ReadTableFromXML for an opened
// file, clears the modified flag and binds the file.
class TextWindow : public WindowMenuWindow
{
    Q_OBJECT
public:
    explicit TextWindow(QWidget *parent = nullptr);
    ~TextWindow() override;

    // The whole document: prolog and root `signedtext`.
    std::shared_ptr<MyXMLContainer> container;

    // The document's title ("New Document", or its file's name): the window
    // title. The title the system shows may carry the unsaved mark besides.
    QString Title() const { return windowTitle(); }
    void SetTitle(const QString &title) { setWindowTitle(title); }

    void utterances_Open();
    void utterances_CellTextChange(int row, int column);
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
    void UpdateRowFromXML(int row);

    // Saving; true on success.
    bool SaveContents();
    bool SaveContentsAs();

    void SetNeedsSave(bool modified);
    bool GetNeedsSave() const { return needsSave; }
    bool StopClosing();

    // The document's file; none for a document never saved.
    void SetFolderItem(const FolderItemPtr &file);
    QString GetFilename() const;

    QString GetAllTextsFromXML() const;
    QString GetAllUWsIDandTexts() const;
    int GetSelfWindowID() const;

    // The list and its cells.
    QTableView *utterances = nullptr;
    UtteranceListModel *utterancesModel() const { return m_model; }
    QToolButton *appendButton = nullptr;
    QToolButton *deleteButton = nullptr;
    QToolButton *joinButton = nullptr;
    QToolButton *KelvoSiGML = nullptr;
    QToolButton *info = nullptr;

protected:
    // Dropped bytes of unknown encoding as text: UTF-8 when valid, else Mac Roman.
    QString EnsureUTF8(const QByteArray &text) const;

    void Open() override;
    void EnableMenuItems() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    int clickedColumn = 0;
    bool needsSave = false;
    FolderItemPtr myFolderItem;
    QString PrimaryKeyName;

private:
    enum class SaveResult { Saved, Cancelled, Failed };
    SaveResult saveContents();
    SaveResult saveContentsAs();
    std::shared_ptr<MyXMLElement> root() const;
    void layoutControls();
    QToolButton *addButton(const QString &name, int left, const QString &helpTag);

    QWidget *m_content = nullptr;
    UtteranceListModel *m_model = nullptr;
};
