#include "document/windows/TextWindow.h"

#include "document/SignedText.h"
#include "document/UtteranceDragText.h"
#include "document/UtteranceListModel.h"
#include "document/windows/InfoWindow.h"
#include "document/windows/UtteranceCellDelegate.h"
#include "document/windows/UtteranceWindowInterface.h"
#include "platform/Guarded.h"
#include "platform/MacRoman.h"
#include "platform/NilObjectException.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"
#include "platform/TextLines.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/Quit.h"
#include "platform/windows/WindowRegistry.h"
#include "sigml/KelvoManagement.h"
#include "sigml/SiGML.h"
#include "sigml/windows/SiGMLExport.h"
#include "sigml/windows/SiGMLWindows.h"
#include "windowkit/FileDialogFolders.h"
#include "windowkit/FileTypes.h"
#include "windowkit/LexiconReference.h"
#include "windowkit/Menu.h"
#include "windowkit/MenuItems.h"
#include "windowkit/ProgramResources.h"
#include "windowkit/ReorderTableView.h"
#include "windowkit/SaveChanges.h"
#include "windowkit/WindowGlobals.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {
const QString NewDocumentTitle = QStringLiteral("New Document");
const QString SaveFailedMessage = QStringLiteral("Saving the document failed. Try 'Save as'.");
const QString SaveAsFailedMessage = QStringLiteral("Problem with saving: NilObjectException on top level.");

// The content area of a new window.
const int ContentWidth = 659;
const int ContentHeight = 189;
const int ListTop = 49;
const int ButtonSize = 38;
const int RowHeight = 50;

// One item of a drop: a text, or a text file to read.
struct DropItem
{
    QString text;
    QString file;
};

// The items a drop carries. Files from a file manager are the items when
// there are any (their text form only repeats their names); only text files
// are taken. Otherwise the text is the one item.
QList<DropItem> dropItems(const QMimeData &data)
{
    QList<DropItem> items;
    bool files = false;
    for (const QUrl &url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        files = true;
        const QString path = url.toLocalFile();
        if (FileTypes::pTextPlain.matches(path))
            items.append({ QString(), path });
    }
    if (!files && data.hasText())
        items.append({ data.text(), QString() });
    return items;
}

TextWindow::UtteranceWindowOpener &utteranceWindowOpener()
{
    static TextWindow::UtteranceWindowOpener opener;
    return opener;
}
} // namespace

TextWindow::TextWindow(QWidget *parent)
    : WindowMenuWindow(parent)
{
    setObjectName(QStringLiteral("TextWindow"));
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
    m_anchoring = new Anchoring(m_content, QSize(ContentWidth, ContentHeight));

    // The title and the unsaved mark follow the document.
    connect(&m_document, &SignedTextDocument::titleChanged, this,
        [this](const QString &title) { WindowGlobals::SetWindowTitle(this, title); });
    connect(&m_document, &SignedTextDocument::modifiedChanged, this,
        [this](bool modified) { WindowGlobals::SetWindowModified(this, modified); });

    m_model = new UtteranceListModel(this);
    m_model->setDocument(&m_document);
    // The open utterance windows follow their rows (after the list has).
    connect(&m_document, &SignedTextDocument::utteranceInserted, this, &TextWindow::followInsertedRow);
    connect(&m_document, &SignedTextDocument::utteranceRemoved, this, &TextWindow::followRemovedRow);
    connect(&m_document, &SignedTextDocument::utteranceMoved, this, &TextWindow::followMovedRow);
    // A row's element replaced, or the whole tree: the windows on the old
    // elements have nothing left to edit.
    connect(&m_document, &SignedTextDocument::utteranceReplaced, this,
        [this](int row) { closeUtteranceWindow(FindUtteranceWindow(row)); });
    connect(&m_document, &SignedTextDocument::reset, this, [this] {
        for (UtteranceWindowInterface *window : utteranceWindows())
            closeUtteranceWindow(window);
    });

    utterances = new UtteranceListView(m_content);
    utterances->setObjectName(QStringLiteral("utterances"));
    utterances->setModel(m_model);
    auto *delegate = new UtteranceCellDelegate(utterances);
    delegate->setKeyHandler([this](const QModelIndex &index, int key, Qt::KeyboardModifiers modifiers) {
        bool consumed = false;
        guarded([&] { consumed = utterances_CellKeyDown(index.row(), index.column(), key, modifiers); });
        return consumed;
    });
    utterances->setItemDelegate(delegate);
    utterances->setToolTip(QStringLiteral("Doubleclick on the right column to open an utterance"));
    utterances->setSortingEnabled(false);
    utterances->setShowGrid(false);
    utterances->setWordWrap(true);
    utterances->setSelectionBehavior(QAbstractItemView::SelectRows);
    utterances->setSelectionMode(QAbstractItemView::ExtendedSelection);
    utterances->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    utterances->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    utterances->verticalHeader()->hide();
    // Fixed row heights keep thousands of rows cheap to lay out.
    utterances->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    utterances->verticalHeader()->setDefaultSectionSize(RowHeight);
    utterances->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    utterances->horizontalHeader()->setSectionsClickable(true);
    utterances->horizontalHeader()->setSortIndicatorShown(false);
    utterances->setColumnWidth(UtteranceListModel::SpokenColumn, ContentWidth / 2);
    // The glosses take what the list's width leaves, so a scroll bar or a
    // wider window never cuts them off or leaves a gap. Their width is not set:
    // a set width would stay the least they shrink to, and a document that
    // opens with a vertical scroll bar would get a horizontal one too.
    utterances->horizontalHeader()->setStretchLastSection(true);
    QFont listFont = utterances->font();
    listFont.setPointSize(9);
    utterances->setFont(listFont);
    connect(m_model, &UtteranceListModel::cellTextEdited, this,
        [this](int row, int column) { guarded([&] { utterances_CellTextChange(row, column); }); });
    connect(utterances, &QTableView::pressed, this, [this](const QModelIndex &index) {
        if (index.isValid())
            utterances_CellClick(index.row(), index.column());
    });
    connect(utterances, &QTableView::doubleClicked, this, [this] { guarded([this] { utterances_DoubleClick(); }); });
    connect(utterances, &ReorderTableView::rowsDropped, this, [this](int first, int count, int dropBefore) {
        guarded([&] { utterances_DragReorderRows(first, count, dropBefore); });
    });
    utterances->setDragFiller([this](QMimeData &data) { utterances_DragRow(data, -1); });
    // Drops over the list that do not reorder it are the window's.
    utterances->setForeignDropHandler([this](QDropEvent *event) { takeDropEvent(event); });
    setAcceptDrops(true);

    appendButton
        = addButton(QStringLiteral("appendButton"), 12, QStringLiteral("Adds a new utterance to the document"));
    appendButton->setIcon(ProgramResources::Plus());
    deleteButton = addButton(
        QStringLiteral("deleteButton"), 62, QStringLiteral("Deletes the selected utterances from the document"));
    deleteButton->setIcon(ProgramResources::Minus());
    joinButton = addButton(QStringLiteral("joinButton"), 112, QStringLiteral("Joins the selected utterances into one"));
    joinButton->setIcon(ProgramResources::JoinRows());
    KelvoSiGML
        = addButton(QStringLiteral("KelvoSiGML"), 162, QStringLiteral("Lets the avatar sign the selected utterances"));
    KelvoSiGML->setIcon(ProgramResources::PellamSiGMLIcon38x38());
    info = addButton(QStringLiteral("info"), ContentWidth - 58, QStringLiteral("Specifies metadata for this document"));
    info->setText(QStringLiteral("i"));
    info->setToolButtonStyle(Qt::ToolButtonTextOnly);
    info->setFont(QFont(QStringLiteral("Times"), 24, QFont::Bold));

    connect(appendButton, &QToolButton::clicked, this, [this] { guarded([this] { appendButton_Action(); }); });
    connect(deleteButton, &QToolButton::clicked, this, [this] { guarded([this] { deleteButton_Action(); }); });
    connect(joinButton, &QToolButton::clicked, this, [this] { guarded([this] { joinButton_Action(); }); });
    connect(KelvoSiGML, &QToolButton::clicked, this, [this] { guarded([this] { KelvoSiGML_Action(); }); });
    connect(info, &QToolButton::clicked, this, [this] { guarded([this] { info_Action(); }); });

    utterances_Open();
    AddMenuHandlers();

    SetTitle(QStringLiteral("Untitled"));
    const int menuHeight = menuBar() ? menuBar()->sizeHint().height() : 0;
    setMinimumSize(300, 100 + menuHeight);
    resize(ContentWidth, ContentHeight + menuHeight);
    // The list starts two pixels left of the window's edge and reaches its other edges.
    m_anchoring->add(utterances, Anchoring::AllSides(), QRect(-2, ListTop, ContentWidth + 2, ContentHeight - ListTop));
    for (QToolButton *button : { appendButton, deleteButton, joinButton, KelvoSiGML })
        m_anchoring->add(button, Anchoring::Locks());
    m_anchoring->add(info, Anchoring::LockRight);
    m_anchoring->fitTexts();
}

TextWindow::~TextWindow() = default;

QToolButton *TextWindow::addButton(const QString &name, int left, const QString &helpTag)
{
    auto *button = new QToolButton(m_content);
    button->setObjectName(name);
    button->setGeometry(left, 6, ButtonSize, ButtonSize);
    button->setIconSize(QSize(ButtonSize - 6, ButtonSize - 6));
    button->setToolTip(helpTag);
    // The buttons never take the keyboard focus: it stays with the list.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TextWindow::Open()
{
    // Every document window reads the avatar address again.
    KelvoManagement::InitKelvoManagement();
}

void TextWindow::utterances_Open()
{
    // The sentence column is edited in place in a multi-line editor (see the
    // delegate); the glosses column is not editable.
    utterances->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void TextWindow::utterances_CellTextChange(int row, int column)
{
    if (column != UtteranceListModel::SpokenColumn)
        return;
    // The cell follows its editor at every keystroke, and so does the
    // sentence field of the row's utterance window.
    const QString text = m_model->cellText(row, column);
    SetMyXMLAttribute(QStringLiteral("spoken"), row + 1, text);
    if (UtteranceWindowInterface *window = FindUtteranceWindow(row))
        window->SetSourceText(text);
    SetNeedsSave(true);
}

bool TextWindow::utterances_CellKeyDown(int row, int column, int key, Qt::KeyboardModifiers modifiers)
{
    const bool splitKey = key == Qt::Key_Enter || (key == Qt::Key_Return && modifiers.testFlag(Qt::ControlModifier));
    if (column != UtteranceListModel::SpokenColumn || !splitKey)
        return false;
    auto *editor = qobject_cast<QPlainTextEdit *>(utterances->indexWidget(m_model->index(row, column)));
    if (!editor || editor->textCursor().hasSelection())
        return false;

    const QString text = editor->toPlainText();
    const int caret = editor->textCursor().position();
    const QString before = text.left(caret);
    const QString first = before.trimmed();
    QString second = text.mid(caret);
    qsizetype blanks = 0;
    while (blanks < second.size() && second.at(blanks).isSpace())
        ++blanks;
    second.remove(0, blanks);
    QString shown = before;
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);

    SetMyXMLAttribute(QStringLiteral("spoken"), row + 1, first);
    if (UtteranceWindowInterface *window = FindUtteranceWindow(row))
        window->SetSourceText(first);
    // The windows of the later rows move down with the new row (followInsertedRow).
    CreateNewXMLUtterance(row + 2, second);
    // A row made by a split keeps the list's default look.
    m_model->setBordered(row + 1, false);
    // The editor stays open on the first part, trimmed at its end only; the
    // cell holds what the editor shows, so closing the editor writes nothing.
    m_model->setCellText(row, column, shown);
    return true;
}

bool TextWindow::utterances_CellClick(int, int column)
{
    clickedColumn = column;
    return false;
}

int TextWindow::selectedRow() const
{
    int row = -1;
    for (const QModelIndex &index : utterances->selectionModel()->selectedRows()) {
        if (row < 0 || index.row() < row)
            row = index.row();
    }
    return row;
}

void TextWindow::utterances_DoubleClick()
{
    // Only the glosses column opens an utterance, and only with a row selected.
    const int row = selectedRow();
    if (clickedColumn != UtteranceListModel::GlossesColumn || row < 0)
        return;
    if (utteranceWindowOpener())
        utteranceWindowOpener()(*this, row);
}

void TextWindow::utterances_DragReorderRows(int first, int count, int newPosition)
{
    // The list's rows and the open windows follow the document's moves.
    if (m_document.moveUtteranceBlock(first, count, newPosition))
        SetNeedsSave(true);
}

bool TextWindow::utterances_DragRow(QMimeData &drag, int)
{
    QList<int> rows;
    for (const QModelIndex &index : utterances->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    drag.setText(UtteranceDragText::make(GetSelfWindowID(), rows));
    return true;
}

void TextWindow::dragEnterEvent(QDragEnterEvent *event)
{
    takeDropEvent(event);
}

void TextWindow::dragMoveEvent(QDragMoveEvent *event)
{
    takeDropEvent(event);
}

void TextWindow::dropEvent(QDropEvent *event)
{
    takeDropEvent(event);
}

void TextWindow::takeDropEvent(QDropEvent *event)
{
    // The window copies what it takes: a source that offers only to move
    // (and would then delete its file or text) is refused.
    const QMimeData *data = event->mimeData();
    if (!data || !event->possibleActions().testFlag(Qt::CopyAction) || dropItems(*data).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (event->type() == QEvent::Drop)
        guarded([&] { Event_DropObject(*data); });
}

void TextWindow::Event_DropObject(const QMimeData &data)
{
    for (const DropItem &item : dropItems(data)) {
        if (item.file.isEmpty()) {
            takeDroppedText(item.text);
            continue;
        }
        QFile file(item.file);
        const bool opened = file.open(QIODevice::ReadOnly);
        const QByteArray bytes = opened ? file.readAll() : QByteArray();
        if (!opened || file.error() != QFileDevice::NoError) {
            throw RuntimeException(QStringLiteral("The file ") + QDir::toNativeSeparators(item.file)
                + QStringLiteral(" could not be read."));
        }
        takeDroppedText(EnsureUTF8(bytes));
    }
}

void TextWindow::takeDroppedText(const QString &text)
{
    if (UtteranceDragText::isDragText(text))
        copyUtterances(text);
    else
        appendLines(text);
}

void TextWindow::copyUtterances(const QString &dragText)
{
    const UtteranceDragText::Parsed named = UtteranceDragText::parse(dragText);
    // Another kind of window raises IllegalCastException; a number no open
    // window has (closed since, or made up) names nothing.
    TextWindow *source
        = WindowGlobals::CheckedCast<TextWindow>(WindowRegistry::instance().windowWithNumber(named.windowNumber));
    if (!source || source->isClosed())
        throw NilObjectException();
    const auto sourceRoot = source->m_document.root();
    for (int number : named.utterances) {
        // Fetched before each append, so a window copying its own rows
        // reads them by their numbers still.
        const auto utterance = sourceRoot->GetElement(number);
        if (!utterance)
            throw NilObjectException();
        const int row = m_document.appendUtterance(std::make_shared<MyXMLElement>(*utterance));
        // The list shows the copy from the tree (it follows appends), with
        // the default look of rows added by a drop.
        m_model->setBordered(row, false);
    }
}

void TextWindow::appendLines(const QString &text)
{
    for (const QString &line : TextLines::split(text)) {
        if (line.isEmpty())
            continue;
        const int row = m_document.utteranceCount();
        CreateNewXMLUtterance(row + 1, line);
        // The row shows the line as dropped (the tree holds it with its
        // entity references decoded) and keeps the list's default look.
        m_model->setCellText(row, UtteranceListModel::SpokenColumn, line);
        m_model->setBordered(row, false);
    }
}

TextWindow::UtteranceWindowOpener TextWindow::setUtteranceWindowOpener(UtteranceWindowOpener opener)
{
    return std::exchange(utteranceWindowOpener(), std::move(opener));
}

void TextWindow::appendButton_Action()
{
    CreateNewXMLUtterance(m_document.utteranceCount() + 1, QString());
}

void TextWindow::deleteButton_Action()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The row's window closes and the later ones move up (followRemovedRow).
    m_document.removeUtterance(row);
    SetNeedsSave(true);
}

void TextWindow::joinButton_Action()
{
    utterances->setFocus();
    const int row = selectedRow();
    if (row < 0 || row + 1 >= m_model->rowCount())
        return;
    // The two cells as they stand, not trimmed.
    const QString sentence = m_model->cellText(row, UtteranceListModel::SpokenColumn) + QLatin1Char(' ')
        + m_model->cellText(row + 1, UtteranceListModel::SpokenColumn);
    QString glosses = m_model->cellText(row, UtteranceListModel::GlossesColumn);
    SignedText::ForEachChildElement(*m_document.utterance(row + 1), [&glosses](MyXMLElement &sign) {
        glosses += QLatin1Char(' ');
        if (const auto gloss = sign.GetAttribute(QStringLiteral("gloss")))
            glosses += gloss->GetValue();
    });

    // The second row's window closes and the later ones move up (followRemovedRow).
    m_document.joinUtterances(row, sentence);
    m_model->setCellText(row, UtteranceListModel::SpokenColumn, sentence);
    m_model->setCellText(row, UtteranceListModel::GlossesColumn, glosses);
    if (UtteranceWindowInterface *window = FindUtteranceWindow(row)) {
        window->ReadTableFromXML();
        window->SetSourceText(sentence);
    }
    SetNeedsSave(true);
}

void TextWindow::KelvoSiGML_Action()
{
    const QModelIndexList selected = utterances->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        Prompter::instance().message(SiGMLWindows::NoSignSelectedMessage());
        return;
    }
    // The block of as many utterances as are selected, from the first selected row.
    int first = selected.first().row();
    for (const QModelIndex &index : selected)
        first = std::min(first, index.row());
    const auto rootElement = m_document.root();
    if (!rootElement)
        return;
    SiGMLWindows::AvatarSend(SiGML::UtterancesSiGML(*rootElement, first + 1, int(selected.size())), mySocket);
}

void TextWindow::info_Action()
{
    InfoWindow dialog;
    const auto rootElement = m_document.root();
    const auto shownValue = [&rootElement](const QString &name) {
        const auto attribute = rootElement->GetAttribute(name);
        return attribute ? attribute->GetValue() : QString();
    };
    dialog.EditName->setText(shownValue(QStringLiteral("title")));
    dialog.EditDB->setText(shownValue(QStringLiteral("database")));
    dialog.EditSL->setText(shownValue(QStringLiteral("language")));
    dialog.EditLang->setText(shownValue(QStringLiteral("spokenlanguage")));
    dialog.EditAddress->setText(shownValue(QStringLiteral("TextURL")));
    dialog.EditTemplate->setText(shownValue(QStringLiteral("Template")));

    struct Field
    {
        QString attribute;
        QString shown;
        const QString *result;
    };
    const Field fields[] = {
        { QStringLiteral("language"), dialog.EditSL->text(), &dialog.SL },
        { QStringLiteral("title"), dialog.EditName->text(), &dialog.DocumentTitle },
        { QStringLiteral("spokenlanguage"), dialog.EditLang->text(), &dialog.TextLang },
        { QStringLiteral("TextURL"), dialog.EditAddress->text(), &dialog.TextURL },
        { QStringLiteral("Template"), dialog.EditTemplate->text(), &dialog.Template },
    };

    const int result = Prompter::instance().runModal(&dialog);
    // Only Select writes; a dialog that ended any other way wrote nothing.
    if (dialog.cancelled || result != QDialog::Accepted)
        return;
    for (const Field &field : fields) {
        const QString &value = *field.result;
        if (value.compare(field.shown, Qt::CaseInsensitive) != 0)
            m_document.setRootAttribute(field.attribute, value);
    }
}

void TextWindow::AddMenuHandlers()
{
    bindMenuHandler(MenuItems::FileClose, [this] { return _FileClose_Action(); });
    bindMenuHandler(MenuItems::FileSaveAs, [this] { return _FileSaveAs_Action(); });
    bindMenuHandler(MenuItems::FileExportSiGMLplus, [this] { return _FileExportSiGMLplus_Action(); });
    bindMenuHandler(MenuItems::FileSave, [this] { return _FileSave_Action(); });
    bindMenuHandler(MenuItems::FileExportSiGML, [this] { return _FileExportSiGML_Action(); });
    bindWindowMenuHandlers();
}

void TextWindow::EnableMenuItems()
{
    Menu::FileClose()->setEnabled(true);
    Menu::FileSave()->setEnabled(true);
    Menu::FileSaveAs()->setEnabled(true);
    Menu::FileExportSiGML()->setEnabled(true);
    Menu::FileExportSiGMLplus()->setEnabled(true);
}

bool TextWindow::Event_CancelClose(bool)
{
    return StopClosing();
}

void TextWindow::Event_Close()
{
    CommitUtteranceWindows();
    for (UtteranceWindowInterface *window : utteranceWindows())
        closeUtteranceWindow(window);
}

void TextWindow::closeEvent(QCloseEvent *event)
{
    bool keepOpen = true;
    // A close question that failed keeps the window, and the document, open.
    guarded([&] { keepOpen = Event_CancelClose(Quit::isQuitting()); });
    if (keepOpen) {
        event->ignore();
        return;
    }
    guarded([this] { Event_Close(); });
    event->accept();
}

bool TextWindow::_FileClose_Action()
{
    close();
    return false;
}

bool TextWindow::_FileSaveAs_Action()
{
    SaveContentsAs();
    return false;
}

bool TextWindow::_FileExportSiGMLplus_Action()
{
    if (const auto rootElement = m_document.root())
        SiGML::ExportSiGMLplus(*rootElement, SignedText::StripDocumentExtension(Title()), m_document.file());
    return false;
}

bool TextWindow::_FileSave_Action()
{
    QString reason;
    if (saveContents(&reason) != SaveResult::Saved)
        Prompter::instance().message(TextFile::failedMessage(SaveFailedMessage, reason));
    return false;
}

bool TextWindow::_FileExportSiGML_Action()
{
    const QString proposedName = SignedText::StripDocumentExtension(Title()) + QStringLiteral(".sigml");
    const FolderItemPtr file = m_document.file();
    const QString proposedPath = file ? QFileInfo(file->path()).dir().filePath(proposedName) : proposedName;
    const QString chosen = Prompter::instance().saveFileName(QStringLiteral("Export SiGML"),
        FileDialogFolders::startFolder(file), proposedPath, FileTypes::pTextSigml.dialogFilter());
    if (chosen.isEmpty())
        return false;
    FileDialogFolders::remember(chosen);
    // The whole text first: a file that cannot be written is left as it was.
    const auto rootElement = m_document.root();
    QString reason;
    if (!rootElement || !TextFile::save(chosen, SiGML::DocumentSiGML(*rootElement), &reason))
        Prompter::instance().message(TextFile::failedMessage(SaveAsFailedMessage, reason));
    return false;
}

void TextWindow::ReadTableFromXML()
{
    m_model->readAll();
}

void TextWindow::UpdateRowFromXML(int row)
{
    if (row < 0 || row >= m_model->rowCount() || row >= m_document.utteranceCount())
        return;
    m_model->refreshRow(row);
}

QList<UtteranceWindowInterface *> TextWindow::utteranceWindows() const
{
    QList<UtteranceWindowInterface *> result;
    for (QWidget *widget : WindowRegistry::instance().windows()) {
        auto *window = dynamic_cast<UtteranceWindowInterface *>(widget);
        if (!window || window->GetFatherWindow() != this)
            continue;
        // Closed, waiting to be deleted: no longer open.
        if (auto *menuWindow = qobject_cast<WindowMenuWindow *>(widget); menuWindow && menuWindow->isClosed())
            continue;
        result.append(window);
    }
    return result;
}

UtteranceWindowInterface *TextWindow::FindUtteranceWindow(int id) const
{
    for (UtteranceWindowInterface *window : utteranceWindows()) {
        if (window->GetUtteranceID() == id)
            return window;
    }
    return nullptr;
}

void TextWindow::UpdateUWsID(int from, int to, int delta)
{
    if (delta != 1 && delta != -1)
        return;
    for (UtteranceWindowInterface *window : utteranceWindows()) {
        const int id = window->GetUtteranceID();
        if (id < from || id > to)
            continue;
        window->SetUtteranceID(id + delta);
        retitle(window);
    }
}

void TextWindow::CommitUtteranceWindows()
{
    for (UtteranceWindowInterface *window : utteranceWindows())
        window->CommitSourceText();
}

void TextWindow::retitle(UtteranceWindowInterface *window) const
{
    window->asWidget()->setWindowTitle(
        Title() + QStringLiteral(" (") + QString::number(window->GetUtteranceID()) + QLatin1Char(')'));
}

void TextWindow::closeUtteranceWindow(UtteranceWindowInterface *window)
{
    if (!window)
        return;
    // Its utterance is gone from the document (or the document closes): it
    // must not write into it on its way out.
    window->Detach();
    window->asWidget()->close();
}

void TextWindow::followInsertedRow(int row)
{
    UpdateUWsID(row, m_document.utteranceCount() - 1, 1);
}

void TextWindow::followRemovedRow(int row)
{
    closeUtteranceWindow(FindUtteranceWindow(row));
    UpdateUWsID(row + 1, m_document.utteranceCount(), -1);
}

void TextWindow::followMovedRow(int from, int to)
{
    // The moved row's window is looked up before the others are renumbered.
    UtteranceWindowInterface *moved = FindUtteranceWindow(from);
    if (from < to)
        UpdateUWsID(from + 1, to, -1);
    else
        UpdateUWsID(to, from - 1, 1);
    if (moved) {
        moved->SetUtteranceID(to);
        retitle(moved);
    }
}

void TextWindow::CreateNewXMLUtterance(int pos, const QString &text)
{
    m_document.insertUtterance(pos - 1, text);
    // A position outside the document inserts nothing, and still counts as an edit.
    SetNeedsSave(true);
}

void TextWindow::SetMyXMLAttribute(const QString &name, int pos, const QString &value)
{
    m_document.setUtteranceAttribute(pos - 1, name, value);
}

void TextWindow::SetMyXMLAttribute(const QString &name, const QString &value)
{
    m_document.setRootAttribute(name, value);
}

void TextWindow::SetNeedsSave(bool modified)
{
    m_document.setModified(modified);
}

bool TextWindow::StopClosing()
{
    // A sentence being typed in an utterance window counts as an edit.
    CommitUtteranceWindows();
    if (!GetNeedsSave())
        return false;
    const QString answer = SaveChanges::Ask(this, QStringLiteral(" in ") + Title() + QStringLiteral("?"));
    if (answer == SaveChanges::DoSave) {
        QString reason;
        const SaveResult result = saveContents(&reason);
        if (result == SaveResult::Failed)
            Prompter::instance().message(TextFile::failedMessage(SaveFailedMessage, reason));
        return result != SaveResult::Saved;
    }
    // Only Don't Save closes without saving; a question dismissed without an
    // answer keeps the document open, as Cancel does.
    return answer != SaveChanges::DontSave;
}

bool TextWindow::SaveContents(QString *reason)
{
    return saveContents(reason) == SaveResult::Saved;
}

bool TextWindow::SaveContentsAs(QString *reason)
{
    return saveContentsAs(reason) == SaveResult::Saved;
}

TextWindow::SaveResult TextWindow::saveContents(QString *reason)
{
    CommitUtteranceWindows();
    if (Title().compare(NewDocumentTitle, Qt::CaseInsensitive) == 0)
        return saveContentsAs(reason);
    // The whole text first: the file is touched only once it is complete.
    const QString text = container->GetXMLString();
    const FolderItemPtr file = m_document.file();
    if (!file) {
        Prompter::instance().message(QStringLiteral("myfolderItem is nil"));
        return SaveResult::Failed;
    }
    if (!SignedText::WriteDocumentFile(file->path(), text, reason))
        return SaveResult::Failed;
    SetNeedsSave(false);
    return SaveResult::Saved;
}

TextWindow::SaveResult TextWindow::saveContentsAs(QString *reason)
{
    CommitUtteranceWindows();
    const QString proposedName = SignedText::ProposedFileName(Title());
    const FolderItemPtr file = m_document.file();
    const QString proposedPath = file ? QFileInfo(file->path()).dir().filePath(proposedName) : proposedName;
    const QString chosen = Prompter::instance().saveFileName(QStringLiteral("Save As"),
        FileDialogFolders::startFolder(file), proposedPath, FileTypes::pTextOrvik.dialogFilter());
    if (chosen.isEmpty())
        return SaveResult::Cancelled;
    FileDialogFolders::remember(chosen);
    const QString path = QFileInfo(chosen).absoluteFilePath();
    const QString fileName = QFileInfo(path).fileName();

    const auto rootElement = container ? SignedText::Root(*container) : nullptr;
    if (!rootElement) {
        Prompter::instance().message(SaveAsFailedMessage);
        return SaveResult::Failed;
    }
    m_document.addMissingRootAttribute(QStringLiteral("title"), SignedText::StripDocumentExtension(fileName));
    const QString reference = LexiconReference::current().databasereference();
    if (!rootElement->GetAttribute(QStringLiteral("database")))
        m_document.addMissingRootAttribute(QStringLiteral("database"), reference);
    else
        SetMyXMLAttribute(QStringLiteral("database"), reference);

    const QString text = container->GetXMLString();
    QString failure;
    if (!SignedText::WriteDocumentFile(path, text, &failure)) {
        Prompter::instance().message(TextFile::failedMessage(SaveAsFailedMessage, failure));
        if (reason)
            *reason = failure;
        return SaveResult::Failed;
    }
    SetNeedsSave(false);
    SetTitle(fileName);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (UtteranceWindowInterface *window = FindUtteranceWindow(row))
            retitle(window);
    }
    m_document.setFile(std::make_shared<FolderItem>(path));
    return SaveResult::Saved;
}

void TextWindow::SetFolderItem(const FolderItemPtr &file)
{
    m_document.setFile(file);
}

QString TextWindow::GetFilename() const
{
    const FolderItemPtr file = m_document.file();
    return file ? file->name() : QString();
}

QString TextWindow::GetAllTextsFromXML() const
{
    QString texts;
    SignedText::ForEachChildElement(*m_document.root(), [&texts](MyXMLElement &utterance) {
        if (const auto spoken = utterance.GetAttribute(QStringLiteral("spoken")))
            texts += spoken->GetValue();
        texts += QStringLiteral(" ,");
    });
    return texts;
}

QString TextWindow::GetAllUWsIDandTexts() const
{
    QString result;
    for (UtteranceWindowInterface *window : utteranceWindows()) {
        result += QStringLiteral(" ID: ") + QString::number(window->GetUtteranceID()) + QStringLiteral(", text: ")
            + window->SourceText() + QStringLiteral(" ; ");
    }
    return result;
}

int TextWindow::GetSelfWindowID() const
{
    return WindowRegistry::instance().number(const_cast<TextWindow *>(this));
}

QString TextWindow::EnsureUTF8(const QByteArray &text) const
{
    return MacRoman::decodeUnknown(text);
}
