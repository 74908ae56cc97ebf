/*
 * Builds the editor for one utterance and connects its controls to the utterance's XML element and
 * the owning document window. A press in the table records the column; a double-click adds the
 * lowest selected row and passes both to the tier editing, which calls back into the writers here.
 * Those writers change the shared element through SignWriter, then tell the document window. The
 * table's cells are set separately, so a change to a sign usually needs both a writer and a cell
 * call. SetContent() has to come before ReadTableFromXML(), which fills the rows. After Detach()
 * both links are null and the writers do nothing.
 */
#include "utterance/windows/UtteranceWindow.h"

#include "controls/windows/SmartSplitter.h"
#include "document/windows/TextWindow.h"
#include "notation/HamNoSysTokens.h"
#include "platform/Guarded.h"
#include "platform/MacRoman.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/Keys.h"
#include "sigml/windows/SiGMLWindows.h"
#include "utterance/SignElement.h"
#include "utterance/SignWriter.h"
#include "utterance/windows/CellLinks.h"
#include "utterance/windows/LexiconNotation.h"
#include "utterance/windows/Proposals.h"
#include "utterance/windows/SignCellDelegate.h"
#include "utterance/windows/SignTableEditing.h"
#include "utterance/windows/TierEditing.h"
#include "windowkit/Menu.h"
#include "windowkit/MenuItems.h"
#include "windowkit/ProgramResources.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLTextSection.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {
// The window's layout.
const int ContentWidth = 802;
const int ContentHeight = 292;
const int ButtonSize = 38;
const int RowHeight = 22;
// One width per tier column, in TierColumn order. They add up to 715, which leaves 28 of the
// table's 743 pixels for its frame and a vertical scroll bar.
const int ColumnWidths[TierColumn::Count] = { 85, 65, 35, 35, 40, 40, 40, 50, 160, 45, 40, 40, 40 };
const QString SaveProblemMessage = QStringLiteral("Problem beim Sichern");

// One opener shared by all utterance windows. Being a local static it is constructed on the first
// call, and it is returned by reference so that setNewSignOpener() can replace it in place.
UtteranceWindow::NewSignOpener &newSignOpener()
{
    static UtteranceWindow::NewSignOpener opener;
    return opener;
}

// Takes the widget's own font by value, so only the size changes and the family and style stay as
// they were.
QFont systemFont(QFont font)
{
    font.setPointSize(9);
    return font;
}

} // namespace

UtteranceWindow::UtteranceWindow(QWidget *parent)
    : WindowMenuWindow(parent)
{
    setObjectName(QStringLiteral("UtteranceWindow"));
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
    m_anchoring = new Anchoring(m_content, QSize(ContentWidth, ContentHeight));

    sourceText = new QPlainTextEdit(m_content);
    sourceText->setObjectName(QStringLiteral("sourceText"));
    sourceText->setFont(systemFont(sourceText->font()));
    sourceText->setLineWrapMode(QPlainTextEdit::NoWrap);
    sourceText->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sourceText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sourceText->setTabChangesFocus(true);
    // Leaving the field is what writes the sentence into the utterance: eventFilter() waits for
    // its FocusOut.
    sourceText->installEventFilter(this);

    splitter = new SmartSplitter(m_content);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->MinLimitOffset = 50;
    splitter->MaxLimitOffset = 100;

    m_model = new SignTableModel(this);
    signs = new ReorderTableView(m_content);
    signs->setObjectName(QStringLiteral("signs"));
    signs->setModel(m_model);
    signs->setItemDelegate(new SignCellDelegate(signs));
    signs->setFont(systemFont(signs->font()));
    signs->setShowGrid(false);
    signs->setWordWrap(false);
    signs->setSortingEnabled(false);
    signs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    signs->setSelectionBehavior(QAbstractItemView::SelectRows);
    signs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    signs->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    signs->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    signs->verticalHeader()->hide();
    // Fixed row heights keep long utterances cheap to lay out.
    signs->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    signs->verticalHeader()->setDefaultSectionSize(RowHeight);
    // A pressed heading neither sorts nor selects anything; columns can be resized.
    signs->horizontalHeader()->setSectionsClickable(false);
    signs->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    signs->horizontalHeader()->setHighlightSections(false);
    // Needs the model to be set already, since the header has no sections to size before it knows
    // the columns.
    for (int column = 0; column < TierColumn::Count; ++column)
        signs->setColumnWidth(column, ColumnWidths[column]);
    // The press comes before the double-click signal, so clickColumn is up to date when
    // signs_DoubleClick() reads it.
    connect(signs, &QTableView::pressed, this, [this](const QModelIndex &index) {
        if (index.isValid())
            signs_CellClick(index.row(), index.column());
    });
    connect(signs, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        guarded([&] {
            // Control with the double-click unlocks a tier, yet the press has
            // toggled the row's selection as Control does in lists: the row
            // double-clicked becomes the selection, as after a plain click.
            if (index.isValid() && Keys::controlKey()) {
                signs->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }
            // The index is not handed on: the row comes from the selection, which is why the
            // selection has to be put right first.
            signs_DoubleClick();
        });
    });
    connect(signs, &ReorderTableView::rowsDropped, this, [this](int first, int count, int newPosition) {
        guarded([&] { signs_DragReorderRows(first, count, newPosition); });
    });
    signs_Open();

    // The cell links' overlay. It lets every press through to the table
    // until the links take the Option-key presses.
    DragCanvas = new QWidget(signs);
    DragCanvas->setObjectName(QStringLiteral("DragCanvas"));
    DragCanvas->setFocusPolicy(Qt::NoFocus);
    DragCanvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    DragCanvas->setAttribute(Qt::WA_NoSystemBackground);
    cellLinks = new CellLinks(signs, m_model, DragCanvas);
    new SignDropTarget(*this);
    // Resize events of the table keep the overlay in place, see eventFilter().
    signs->installEventFilter(this);

    addButton1 = addButton(QStringLiteral("addButton1"), 10, 60, QStringLiteral("Adds a new sign to the utterance"));
    addButton1->setIcon(ProgramResources::Plus());
    deleteButton = addButton(QStringLiteral("deleteButton"), 10, 108, QStringLiteral("Deletes the selected signs"));
    deleteButton->setIcon(ProgramResources::Minus());
    KelvoSiGML
        = addButton(QStringLiteral("KelvoSiGML"), 9, 156, QStringLiteral("Lets the avatar sign the selected signs"));
    KelvoSiGML->setIcon(ProgramResources::PellamSiGMLIcon38x38());
    connect(addButton1, &QToolButton::clicked, this, [this] { guarded([this] { addButton1_Action(); }); });
    connect(deleteButton, &QToolButton::clicked, this, [this] { guarded([this] { deleteButton_Action(); }); });
    connect(KelvoSiGML, &QToolButton::clicked, this, [this] { guarded([this] { KelvoSiGML_Action(); }); });

    AddMenuHandlers();
    setWindowTitle(QStringLiteral("Untitled"));
    // The menu bar takes its height from the window, so it is added to leave the content its full
    // 802 by 292.
    const int menuHeight = menuBar() ? menuBar()->sizeHint().height() : 0;
    setMinimumSize(220, 220);
    resize(ContentWidth, ContentHeight + menuHeight);

    // Rectangles within the 802 by 292 content. The table reaches the right and bottom edges
    // exactly: 59 + 743 = 802 and 52 + 240 = 292. The bar ends at 40 + 13 = 53 and so shares one
    // pixel row with the table.
    const struct
    {
        QWidget *widget;
        Anchoring::Locks locks;
        QRect rect;
    } layout[] = {
        { sourceText, Anchoring::Locks(Anchoring::LockLeft | Anchoring::LockTop | Anchoring::LockRight),
            QRect(0, 0, ContentWidth, 40) },
        { splitter, Anchoring::Locks(Anchoring::LockLeft | Anchoring::LockRight), QRect(0, 40, ContentWidth, 13) },
        { signs, Anchoring::AllSides(), QRect(59, 52, 743, 240) },
        { addButton1, Anchoring::Locks(), QRect(10, 60, ButtonSize, ButtonSize) },
        { deleteButton, Anchoring::Locks(), QRect(10, 108, ButtonSize, ButtonSize) },
        { KelvoSiGML, Anchoring::Locks(), QRect(9, 156, ButtonSize, ButtonSize) },
    };
    // The splitter reads the controls' locks and rectangles from the anchoring.
    for (const auto &control : layout)
        m_anchoring->add(control.widget, control.locks, control.rect);
    m_anchoring->fitTexts();
    // Only possible once the table has been added to the anchoring, whose rectangle for it is
    // used.
    DragCanvas_Open();

    // The splitter attaches the controls while it opens.
    connect(splitter, &SmartSplitter::Open, this, [this] { guarded([this] { splitter_Open(); }); });
    // Stays last: the handler must be connected, and the controls it attaches must exist and be
    // known to the anchoring.
    splitter->open();
}

UtteranceWindow::~UtteranceWindow()
{
    // The field may lose the focus while the widgets go: nothing is written then.
    if (sourceText)
        sourceText->removeEventFilter(this);
    // The child widgets are deleted later, by the base class, when this class's own members are
    // already gone.
    if (signs)
        signs->removeEventFilter(this);
    m_detached = true;
}

QToolButton *UtteranceWindow::addButton(const QString &name, int left, int top, const QString &helpTag)
{
    auto *button = new QToolButton(m_content);
    button->setObjectName(name);
    // The same position stands again in the constructor's layout table, which is what the
    // anchoring gets. Moving a button means changing both.
    button->setGeometry(left, top, ButtonSize, ButtonSize);
    button->setIconSize(QSize(ButtonSize - 6, ButtonSize - 6));
    button->setToolTip(helpTag);
    // The keyboard focus stays with the table or the sentence.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void UtteranceWindow::splitter_Open()
{
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The overlay is left out because it is a child of the table and follows its size.
    for (QWidget *control : { static_cast<QWidget *>(addButton1), static_cast<QWidget *>(deleteButton),
             static_cast<QWidget *>(KelvoSiGML), static_cast<QWidget *>(signs), static_cast<QWidget *>(sourceText) })
        splitter->attach(control);
}

void UtteranceWindow::DragCanvas_Open()
{
    // The overlay covers the table's rows: it begins at the top of the first
    // row, whatever height the heading has. It is placed from the table's
    // size each time that changes (through the window's anchoring or the
    // bar), so it is not governed by the anchoring itself.
    const QRect table = m_anchoring->logicalGeometry(signs);
    const int frame = signs->frameWidth();
    // The size hint is used because the heading's real height is not settled before the table is
    // laid out.
    const int top = frame + signs->horizontalHeader()->sizeHint().height();
    // With a frame of 1 and a heading of 24, for example, a table of 743 by 240 gives top 25,
    // width 741 and height 240 - 25 - 1 = 214. The lower limit of 0 matters when the table is made
    // shorter than its heading.
    DragCanvas->setGeometry(
        frame, top, std::max(0, table.width() - 2 * frame), std::max(0, table.height() - top - frame));
}

// Hands the model the same element but reads no rows; the table shows the old ones until
// ReadTableFromXML() runs.
void UtteranceWindow::SetContent(const MyXMLElementRef &element)
{
    contents = element;
    m_model->setUtterance(element);
}

// Kept in a QPointer, which turns null when the document window is destroyed. That is why each use
// tests it first.
void UtteranceWindow::SetFatherWindow(TextWindow *window)
{
    FatherWindow = window;
}

// This number tells the document window which row to refresh, so it must be set anew whenever the
// utterance moves to another row.
void UtteranceWindow::SetUtteranceID(int id)
{
    utteranceID = id;
}

TextWindow *UtteranceWindow::GetFatherWindow() const
{
    return FatherWindow.data();
}

// Changes the utterance only. The caller adds the matching table row with appendRow().
void UtteranceWindow::AddNewSignToXML(const QString &gloss, const QString &signid)
{
    if (!contents)
        return;
    SignWriter::AddNewSign(*contents, gloss, signid);
    if (FatherWindow)
        FatherWindow->SetNeedsSave(true);
}

void UtteranceWindow::UpdateXML(int index, const QString &tier, const QString &text)
{
    // The document window is tested last, so the tier is written even without one. The index is
    // the table row plus 1: row 0 is the sign at index 1. The cell shown is left to the caller.
    if (contents && SignWriter::UpdateTier(*contents, index, tier, text) && FatherWindow)
        FatherWindow->SetNeedsSave(true);
}

void UtteranceWindow::UpdateXML(const QString &name, const QString &value)
{
    if (!contents || !SignWriter::UpdateAttribute(*contents, name, value) || !FatherWindow)
        return;
    // Unlike the sign writers, this one also refreshes the document's row for the utterance.
    // Nothing is refreshed when the writer reports false.
    FatherWindow->UpdateRowFromXML(utteranceID);
    FatherWindow->SetNeedsSave(true);
}

// Sets an attribute on a tier's element rather than its text: index 3 with "hamnosys", "manual"
// and "true" marks the notation of the sign in table row 2.
void UtteranceWindow::UpdateXML(int index, const QString &tier, const QString &attribute, const QString &value)
{
    if (contents && SignWriter::UpdateTierAttribute(*contents, index, tier, attribute, value) && FatherWindow)
        FatherWindow->SetNeedsSave(true);
}

// As positions count from 1, this is also the position of the last sign.
int UtteranceWindow::signCount() const
{
    return contents ? contents->ElementCount() : 0;
}

void UtteranceWindow::storeTier(int index, const QString &tier, const QString &text)
{
    if (contents && SignWriter::StoreTier(*contents, index, tier, text) && FatherWindow)
        FatherWindow->SetNeedsSave(true);
}

int UtteranceWindow::rowCount() const
{
    return m_model->rowCount();
}

// Adds a row with only its gloss filled and no borders; setCell() and setRowBorders() complete it.
// The utterance is not touched, so rowCount() and signCount() agree only if the sign is added
// there too.
void UtteranceWindow::appendRow(const QString &gloss)
{
    SignTableModel::Row row;
    row.cells[TierColumn::Gloss] = gloss;
    m_model->appendRow(row);
}

// Rows count from 0 here, while the writers count signs from 1. Only the table changes, and a row
// or column out of range raises OutOfBoundsException.
void UtteranceWindow::setCell(int row, int column, const QString &text)
{
    m_model->setCellText(row, column, text);
}

void UtteranceWindow::setRowBorders(int row)
{
    m_model->setBordered(row, true);
}

// The sign writers only mark the document modified. A caller that has made several changes
// refreshes the document's row once with this.
void UtteranceWindow::refreshDocumentRow()
{
    if (!FatherWindow)
        return;
    FatherWindow->UpdateRowFromXML(utteranceID);
    FatherWindow->SetNeedsSave(true);
}

void UtteranceWindow::ReadTableFromXML()
{
    // One prepared look-up for the whole reading, run once per sign that asks.
    LexiconNotation lexicon;
    // Set again because `contents` is public and may have been assigned without SetContent().
    m_model->setUtterance(contents);
    // Passed by reference so that this one prepared object is used instead of a copy. It ends with
    // this method, so the look-up must not be kept beyond the call.
    m_model->readAll(std::ref(lexicon));
}

// Works out the notation and returns it; nothing is written to the sign.
QString UtteranceWindow::AddLocationHNST(int position, const QString &location)
{
    const int count = contents ? contents->ElementCount() : 0;
    // With three signs, positions 1 to 3 pass and 0 and 4 do not. Without an utterance the count
    // is 0 and every position fails, so `contents` is not null below.
    if (position < 1 || position > count) {
        Prompter::instance().beep();
        Prompter::instance().message(QStringLiteral("No sign at position") + QString::number(position));
        return QString();
    }
    const auto hamnosys = SignElement::tier(*contents->GetElement(position), SignTier::HamNoSys);
    // A sign without stored notation has nothing to substitute into: a beep, but no message.
    if (!hamnosys || !hamnosys->GetTextSection()) {
        Prompter::instance().beep();
        return QString();
    }
    return HamNoSysTokens::SubstituteLocation(SignElement::text(hamnosys), location);
}

QString UtteranceWindow::GetAllGlossesFromXML() const
{
    QString glosses;
    if (!contents)
        return glosses;
    const int contentCount = contents->ContentCount();
    for (int i = 1; i <= contentCount; ++i) {
        const auto node = contents->GetContent(i);
        // The content may also hold text between the signs, and the cast below is valid for
        // elements only. Signs HAUS and GEHEN give "HAUS ,GEHEN ,", with the separator after the
        // last one too.
        if (node && node->isElement())
            glosses += SignElement::gloss(static_cast<const MyXMLElement &>(*node)) + QStringLiteral(" ,");
    }
    return glosses;
}

QString UtteranceWindow::EnsureUTF8(const QByteArray &text) const
{
    return MacRoman::decodeUnknown(text);
}

QString UtteranceWindow::ReadElementFromXML(const MyXMLElement *element) const
{
    return SignElement::text(element);
}

QString UtteranceWindow::ReadAttributeFromXML(const MyXMLElement *element, const QString &name) const
{
    return SignElement::attribute(element, name);
}

void UtteranceWindow::signs_Open()
{
    signs->setAcceptDrops(true);
}

bool UtteranceWindow::signs_HeaderPressed(int)
{
    return true;
}

bool UtteranceWindow::signs_CellClick(int, int column)
{
    // The table selects whole rows, so the selection cannot tell which cell was meant; the column
    // has to be remembered here.
    clickColumn = column;
    return false;
}

void UtteranceWindow::signs_DoubleClick()
{
    // With nothing selected the row is -1, which DoubleClick() ignores.
    TierEditing::DoubleClick(*this, firstSelectedRow(), clickColumn);
}

void UtteranceWindow::signs_DragReorderRows(int first, int count, int newPosition)
{
    SignTableEditing::DragReorderRows(*this, first, count, newPosition);
}

void UtteranceWindow::signs_DropObject(const QStringList &texts)
{
    SignTableEditing::DropObject(*this, texts);
}

void UtteranceWindow::InsertNewSign(const QString &key)
{
    SignTableEditing::InsertNewSign(*this, key);
}

void UtteranceWindow::addButton1_Action()
{
    if (newSignOpener())
        newSignOpener()(*this);
}

UtteranceWindow::NewSignOpener UtteranceWindow::setNewSignOpener(NewSignOpener opener)
{
    // The previous opener is returned so that a caller can put it back later.
    return std::exchange(newSignOpener(), std::move(opener));
}

void UtteranceWindow::deleteButton_Action()
{
    SignTableEditing::DeleteSelected(*this);
}

void UtteranceWindow::KelvoSiGML_Action()
{
    // The block of as many signs as are selected, from the first selected row on.
    if (!contents) {
        Prompter::instance().message(SiGMLWindows::NoSignSelectedMessage());
        return;
    }
    // Only the first row and the number are passed on. With rows 1 and 4 selected that is row 1
    // and a count of 2, so the block is rows 1 and 2.
    SiGMLWindows::PlaySigns(*contents, firstSelectedRow(), selectedRowCount(), mySocket);
}

void UtteranceWindow::OpenHelperWindow(bool force)
{
    // Takes the sentence from the field, not from the utterance, so words still being typed count
    // as well.
    Proposals::OpenHelperWindow(sourceText->toPlainText(), contents.get(), force);
}

int UtteranceWindow::firstSelectedRow() const
{
    int row = -1;
    // The selection model promises no order, so the lowest row is searched for: 5, 2 and 7
    // selected give 2. Without a selection the result stays -1.
    for (const QModelIndex &index : signs->selectionModel()->selectedRows()) {
        if (row < 0 || index.row() < row)
            row = index.row();
    }
    return row;
}

int UtteranceWindow::selectedRowCount() const
{
    return int(signs->selectionModel()->selectedRows().size());
}

QString UtteranceWindow::SourceText() const
{
    return sourceText->toPlainText();
}

void UtteranceWindow::SetSourceText(const QString &text)
{
    // Setting the same text again would still reset the cursor and the undo history. The utterance
    // is not written here.
    if (sourceText->toPlainText() != text)
        sourceText->setPlainText(text);
}

void UtteranceWindow::sourceText_LostFocus()
{
    UpdateXML(QStringLiteral("spoken"), sourceText->toPlainText());
}

void UtteranceWindow::CommitSourceText()
{
    // For moments when the field has not lost the focus yet, such as closing the window while
    // typing.
    if (!m_detached)
        sourceText_LostFocus();
}

void UtteranceWindow::Detach()
{
    // The flag stops the sentence from being committed, and the two null links stop the writers.
    // The window itself stays open and its rows stay visible.
    m_detached = true;
    FatherWindow = nullptr;
    contents = nullptr;
}

bool UtteranceWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sourceText && event->type() == QEvent::FocusOut && !m_detached)
        guarded([this] { sourceText_LostFocus(); });
    // The overlay follows the table, whoever resized it.
    if (watched == signs && event->type() == QEvent::Resize && DragCanvas)
        DragCanvas_Open();
    // Neither event is used up here; the base class decides whether the widget still gets it.
    return WindowMenuWindow::eventFilter(watched, event);
}

void UtteranceWindow::closeEvent(QCloseEvent *event)
{
    // Everything else is in the document already; a sentence being typed
    // goes there too, unless the window's utterance has left the document.
    guarded([this] { CommitSourceText(); });
    WindowMenuWindow::closeEvent(event);
}

void UtteranceWindow::AddMenuHandlers()
{
    bindMenuHandler(MenuItems::FileClose, [this] { return _FileClose_Action(); });
    bindMenuHandler(MenuItems::FileSave, [this] { return _FileSave_Action(); });
    bindMenuHandler(MenuItems::FileSaveAs, [this] { return _FileSaveAs_Action(); });
    bindWindowMenuHandlers();
}

void UtteranceWindow::EnableMenuItems()
{
    Menu::FileClose()->setEnabled(true);
    Menu::FileSave()->setEnabled(true);
    Menu::FileSaveAs()->setEnabled(true);
}

bool UtteranceWindow::_FileClose_Action()
{
    // Goes through closeEvent(), so a sentence being typed is committed first.
    close();
    return false;
}

bool UtteranceWindow::_FileSave_Action()
{
    QString reason;
    // Saves the whole document, not this utterance alone. Without a document window the message
    // appears with an empty reason.
    if (!FatherWindow || !FatherWindow->SaveContents(&reason))
        Prompter::instance().message(TextFile::failedMessage(SaveProblemMessage, reason));
    return false;
}

bool UtteranceWindow::_FileSaveAs_Action()
{
    QString reason;
    if (!FatherWindow || !FatherWindow->SaveContentsAs(&reason))
        Prompter::instance().message(TextFile::failedMessage(SaveProblemMessage, reason));
    return false;
}
