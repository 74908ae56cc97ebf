/*
 * Shows a signed-text document as a list of sentences and glosses, and handles its menu commands,
 * saving, exporting and closing. The window edits the tree through m_document; the document's
 * signals bring the title and the unsaved mark back to the window, and the list model reads from
 * the same document. Closing, Save and Save As share one path: StopClosing asks, saveContents
 * writes to the known file or hands over to saveContentsAs, and a SaveResult tells saved,
 * cancelled and failed apart. Positions in the XML helpers count from 1, rows in the list from 0.
 */
#include "document/TextWindow.h"

#include "document/InfoWindow.h"
#include "document/SignedText.h"
#include "document/UtteranceCellDelegate.h"
#include "document/UtteranceListModel.h"
#include "platform/Anchoring.h"
#include "platform/Guarded.h"
#include "platform/MacRoman.h"
#include "platform/NilObjectException.h"
#include "platform/Prompter.h"
#include "platform/Quit.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"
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
#include "windowkit/SaveChanges.h"
#include "windowkit/WindowGlobals.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QToolButton>

namespace {
// saveContents compares the title with this text: a document that still bears it goes to Save As.
const QString NewDocumentTitle = QStringLiteral("New Document");
const QString SaveFailedMessage = QStringLiteral("Saving the document failed. Try 'Save as'.");
const QString SaveAsFailedMessage = QStringLiteral("Problem with saving: NilObjectException on top level.");

// The content area of a new window.
const int ContentWidth = 659;
const int ContentHeight = 189;
// The buttons start at 6 and are 38 high, so they end at 44 and leave 5 pixels above the list.
const int ListTop = 49;
const int ButtonSize = 38;
const int RowHeight = 50;

// One opener shared by all document windows. As a static inside a function it is made on first
// use, whatever the order in which other statics are set up, and it stays empty until
// setUtteranceWindowOpener fills it.
TextWindow::UtteranceWindowOpener &utteranceWindowOpener()
{
    static TextWindow::UtteranceWindowOpener opener;
    return opener;
}
} // namespace

// Builds the window at its design size: first the content widget and its anchoring, then the links
// to the document, the list with its model, the buttons, the menu handlers and last the sizes. The
// widgets join the anchoring at the end, when their places are set.
TextWindow::TextWindow(QWidget *parent)
    : WindowMenuWindow(parent)
{
    setObjectName(QStringLiteral("TextWindow"));
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
    m_anchoring = new Anchoring(m_content, QSize(ContentWidth, ContentHeight));

    // The title and the unsaved mark follow the document.
    connect(
        &m_document, &SignedTextDocument::titleChanged, this, [this](const QString &title) { setWindowTitle(title); });
    connect(&m_document, &SignedTextDocument::modifiedChanged, this,
        [this](bool modified) { WindowGlobals::SetWindowModified(this, modified); });

    m_model = new UtteranceListModel(this);
    m_model->setDocument(&m_document);
    utterances = new QTableView(m_content);
    utterances->setObjectName(QStringLiteral("utterances"));
    utterances->setModel(m_model);
    utterances->setItemDelegate(new UtteranceCellDelegate(utterances));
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
    // Two columns of 329 pixels (659 / 2, rounded down) fill the content width but for one pixel.
    utterances->setColumnWidth(UtteranceListModel::SpokenColumn, ContentWidth / 2);
    utterances->setColumnWidth(UtteranceListModel::GlossesColumn, ContentWidth / 2);
    QFont listFont = utterances->font();
    listFont.setPointSize(9);
    utterances->setFont(listFont);
    // Access to the tree can throw, for example NilObjectException without a root, and Qt does not
    // support exceptions that leave a slot. The actions that touch the document therefore run
    // inside guarded.
    connect(m_model, &UtteranceListModel::cellTextEdited, this,
        [this](int row, int column) { guarded([&] { utterances_CellTextChange(row, column); }); });
    // The first press of a double click arrives before doubleClicked, so clickedColumn already
    // holds the right column when utterances_DoubleClick reads it.
    connect(utterances, &QTableView::pressed, this, [this](const QModelIndex &index) {
        if (index.isValid())
            utterances_CellClick(index.row(), index.column());
    });
    connect(utterances, &QTableView::doubleClicked, this, [this] { guarded([this] { utterances_DoubleClick(); }); });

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
    // The button runs from 601 to 639, which leaves 20 pixels to the right edge of the content.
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
    // The menu bar's height is added so that the content keeps its design size: with a bar of 22
    // pixels the window becomes 659 by 211.
    const int menuHeight = menuBar() ? menuBar()->sizeHint().height() : 0;
    setMinimumSize(300, 100 + menuHeight);
    resize(ContentWidth, ContentHeight + menuHeight);
    // The list starts two pixels left of the window's edge and reaches its other edges.
    m_anchoring->add(utterances, Anchoring::AllSides(), QRect(-2, ListTop, ContentWidth + 2, ContentHeight - ListTop));
    // No rectangle is passed for the buttons: addButton has already given them their geometry.
    for (QToolButton *button : { appendButton, deleteButton, joinButton, KelvoSiGML })
        m_anchoring->add(button, Anchoring::Locks());
    m_anchoring->add(info, Anchoring::LockRight);
    m_anchoring->fitTexts();
}

TextWindow::~TextWindow() = default;

// Makes a square button in the top row; left is its distance from the content's left edge. The
// content widget is its parent and deletes it. The icon is 32 pixels wide (38 - 6), which leaves a
// margin inside the button.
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

// A double click is both an edit trigger and the way to open an utterance. The two do not collide:
// the glosses column cannot be edited, and utterances_DoubleClick ignores the other one.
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
    // The model's row becomes a 1-based position, which SetMyXMLAttribute turns back into a row.
    // The document marks itself modified on the way, so the SetNeedsSave that follows finds the
    // flag set and signals nothing more.
    SetMyXMLAttribute(QStringLiteral("spoken"), row + 1, m_model->cellText(row, column));
    SetNeedsSave(true);
}

bool TextWindow::utterances_CellClick(int, int column)
{
    // Kept for utterances_DoubleClick, as the selection covers whole rows and does not tell which
    // column was hit.
    clickedColumn = column;
    return false;
}

void TextWindow::utterances_DoubleClick()
{
    // Only the glosses column opens an utterance, and only with a row selected.
    const QModelIndexList selected = utterances->selectionModel()->selectedRows();
    if (clickedColumn != UtteranceListModel::GlossesColumn || selected.isEmpty())
        return;
    // The selection comes in no promised order, so the smallest row is searched for: with rows 7,
    // 3 and 5 selected, row 3 is opened.
    int row = selected.first().row();
    for (const QModelIndex &index : selected)
        row = std::min(row, index.row());
    // Without an opener a double click on the glosses does nothing.
    if (utteranceWindowOpener())
        utteranceWindowOpener()(*this, row);
}

void TextWindow::setUtteranceWindowOpener(UtteranceWindowOpener opener)
{
    // Replaces the opener for every document window, including those already open.
    utteranceWindowOpener() = std::move(opener);
}

void TextWindow::appendButton_Action()
{
    // Utterance list editing comes with the utterance window.
}

void TextWindow::deleteButton_Action()
{
    // Utterance list editing comes with the utterance window.
}

void TextWindow::joinButton_Action()
{
    // Utterance list editing comes with the utterance window.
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
    // Rows 2, 3 and 4 selected give first 2 and three rows, so position 3 and count 3 are passed
    // on.
    SiGMLWindows::AvatarSend(SiGML::UtterancesSiGML(*rootElement, first + 1, int(selected.size())), mySocket);
}

// Shows the root's attributes in a modal dialog and writes back those that were changed. The texts
// shown are noted before the dialog runs and compared with the dialog's results afterwards.
void TextWindow::info_Action()
{
    InfoWindow dialog;
    const auto rootElement = m_document.root();
    // A missing attribute is shown as an empty text and is not added to the root by being shown.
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
    // The shown text is a copy taken now, while result points into the dialog and is read only
    // after it has closed; the dialog must outlive this table. Reading the text back from the
    // field means that whatever the field does to a value on display does not count as an edit.
    // The database is shown but has no entry here: saveContentsAs writes it.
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
    // Each value written marks the document modified, so Select without an edit leaves the flag as
    // it was.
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

// True keeps the window open. The argument, which closeEvent fills with the quitting state, is not
// used: quitting asks the same question as closing one window.
bool TextWindow::Event_CancelClose(bool)
{
    return StopClosing();
}

void TextWindow::Event_Close()
{
    // Utterance windows of this document close with it; they come with the
    // utterance editor.
}

// The question comes first, and Event_Close runs only once the window is really going. An ignored
// event leaves the window and its document as they are.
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
    // Qt sends a close event for this, so the menu command passes through closeEvent and its
    // question just as the window's own close button does.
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
    if (!SaveContents())
        Prompter::instance().message(SaveFailedMessage);
    return false;
}

bool TextWindow::_FileExportSiGML_Action()
{
    const QString proposedName = SignedText::StripDocumentExtension(Title()) + QStringLiteral(".sigml");
    const FolderItemPtr file = m_document.file();
    // The proposal lies beside the document: title "a.orvik" with the file /docs/a.orvik gives
    // /docs/a.sigml. A document without a file proposes the bare name.
    const QString proposedPath = file ? QFileInfo(file->path()).dir().filePath(proposedName) : proposedName;
    const QString chosen = Prompter::instance().saveFileName(QStringLiteral("Export SiGML"),
        FileDialogFolders::startFolder(file), proposedPath, FileTypes::pTextSigml.dialogFilter());
    if (chosen.isEmpty())
        return false;
    // Remembered before the write, so the folder is kept even when the export fails.
    FileDialogFolders::remember(chosen);
    // The whole text first: a file that cannot be written is left as it was.
    const auto rootElement = m_document.root();
    if (!rootElement || !TextFile::save(chosen, SiGML::DocumentSiGML(*rootElement)))
        Prompter::instance().message(SaveAsFailedMessage);
    return false;
}

void TextWindow::ReadTableFromXML()
{
    m_model->readAll();
}

void TextWindow::UpdateRowFromXML(int row)
{
    m_model->refreshRow(row);
}

// Positions here count from 1 like the tree's elements, while the document counts rows from 0: pos
// 1 becomes row 0. The same holds for the SetMyXMLAttribute that takes a position.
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

// Returns true when the window has to stay open. It may close when there is nothing to save, after
// a save that succeeded, or after Don't Save.
bool TextWindow::StopClosing()
{
    if (!GetNeedsSave())
        return false;
    const QString answer = SaveChanges::Ask(this, QStringLiteral(" in ") + Title() + QStringLiteral("?"));
    if (answer == SaveChanges::DoSave) {
        // The three-way result is needed here: a cancelled Save As and a failed save both keep the
        // window open, but only the failure brings a message.
        const SaveResult result = saveContents();
        if (result == SaveResult::Failed)
            Prompter::instance().message(SaveFailedMessage);
        return result != SaveResult::Saved;
    }
    // Only Don't Save closes without saving; a question dismissed without an
    // answer keeps the document open, as Cancel does.
    return answer != SaveChanges::DontSave;
}

// Cancelled and failed both come out as false; a caller that must tell them apart uses
// saveContents with its SaveResult.
bool TextWindow::SaveContents()
{
    return saveContents() == SaveResult::Saved;
}

bool TextWindow::SaveContentsAs()
{
    return saveContentsAs() == SaveResult::Saved;
}

// Writes to the document's file, or asks for a place while the title is still that of a new
// document. After a successful Save As the title is the file's name, so the next save goes
// straight to the file.
TextWindow::SaveResult TextWindow::saveContents()
{
    if (Title().compare(NewDocumentTitle, Qt::CaseInsensitive) == 0)
        return saveContentsAs();
    // The whole text first: the file is touched only once it is complete.
    const QString text = container->GetXMLString();
    const FolderItemPtr file = m_document.file();
    // The title alone does not prove that there is a file, so a document without one is reported
    // instead of dereferencing null.
    if (!file) {
        Prompter::instance().message(QStringLiteral("myfolderItem is nil"));
        return SaveResult::Failed;
    }
    if (!SignedText::WriteDocumentFile(file->path(), text))
        return SaveResult::Failed;
    // Cleared only after the write has succeeded: a failed save leaves the document modified, and
    // closing asks again.
    SetNeedsSave(false);
    return SaveResult::Saved;
}

// Asks for a path, completes the root's attributes, writes the text and only then takes over the
// new title and file. A failed write therefore leaves the document tied to its former file.
TextWindow::SaveResult TextWindow::saveContentsAs()
{
    const QString proposedName = SignedText::ProposedFileName(Title());
    const FolderItemPtr file = m_document.file();
    // A document titled "a.xml" with the file /docs/a.xml is proposed as /docs/a.orvik.
    const QString proposedPath = file ? QFileInfo(file->path()).dir().filePath(proposedName) : proposedName;
    const QString chosen = Prompter::instance().saveFileName(QStringLiteral("Save As"),
        FileDialogFolders::startFolder(file), proposedPath, FileTypes::pTextOrvik.dialogFilter());
    // Cancelling returns before the tree is touched.
    if (chosen.isEmpty())
        return SaveResult::Cancelled;
    FileDialogFolders::remember(chosen);
    // Made absolute so that the file kept in the document does not depend on the current directory
    // later.
    const QString path = QFileInfo(chosen).absoluteFilePath();
    const QString fileName = QFileInfo(path).fileName();

    // Looked up through SignedText::Root, which gives null, as m_document.root() would throw: a
    // missing tree or root ends in the message below.
    const auto rootElement = container ? SignedText::Root(*container) : nullptr;
    if (!rootElement) {
        Prompter::instance().message(SaveAsFailedMessage);
        return SaveResult::Failed;
    }
    // The title is set only when missing, so the first name stays: saved as "b.orvik" it becomes
    // "b", and a later save as "c.orvik" keeps "b".
    m_document.addMissingRootAttribute(QStringLiteral("title"), SignedText::StripDocumentExtension(fileName));
    // The database attribute, unlike the title, takes the current lexicon's reference on every
    // Save As. Overwriting an existing one goes through setRootAttribute, which sets the modified
    // flag; the flag is cleared again after the write.
    const QString reference = LexiconReference::current().databasereference();
    if (!rootElement->GetAttribute(QStringLiteral("database")))
        m_document.addMissingRootAttribute(QStringLiteral("database"), reference);
    else
        SetMyXMLAttribute(QStringLiteral("database"), reference);

    // Taken after the attributes are in place, so that the file contains them.
    const QString text = container->GetXMLString();
    if (!SignedText::WriteDocumentFile(path, text)) {
        Prompter::instance().message(SaveAsFailedMessage);
        return SaveResult::Failed;
    }
    SetNeedsSave(false);
    SetTitle(fileName);
    // Open utterance windows take the new title when the utterance editor
    // keeps them (they are found by row).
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
    // Each utterance adds its sentence and a separator, and one without a sentence adds the
    // separator alone: "Hello", none and "Bye" give "Hello , ,Bye ,". Unlike SpokenText, this adds
    // no missing attribute to the tree.
    SignedText::ForEachChildElement(*m_document.root(), [&texts](MyXMLElement &utterance) {
        if (const auto spoken = utterance.GetAttribute(QStringLiteral("spoken")))
            texts += spoken->GetValue();
        texts += QStringLiteral(" ,");
    });
    return texts;
}

QString TextWindow::GetAllUWsIDandTexts() const
{
    // No utterance window is open until the utterance editor opens them.
    return QString();
}

int TextWindow::GetSelfWindowID() const
{
    // The cast only matches the type of the list's entries; the window is not changed.
    const int index = int(WindowRegistry::instance().windows().indexOf(const_cast<TextWindow *>(this)));
    return index < 0 ? 0 : index;
}

QString TextWindow::EnsureUTF8(const QByteArray &text) const
{
    return MacRoman::decodeUnknown(text);
}
