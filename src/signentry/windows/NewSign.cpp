/*
 * Builds a five-tab dialog and turns the input of the shown tab into signs appended to a
 * SignAppendTarget. The controls are children of the dialog laid over empty tab pages, so place()
 * files each one under its tab and TabPanel1_Change shows or hides them from those lists. A search
 * goes from SearchSign_Action through changeQuery into the model behind signList, and
 * SelectButton_Action reads the selected row back from that model. Clicks, tab changes and text
 * changes reach their handlers through guarded(). Two flags and a remembered size keep layout work
 * apart from resizing by the user.
 */
#include "signentry/windows/NewSign.h"

#include "choosers/windows/InputManager.h"
#include "document/SignedText.h"
#include "lexicon/LexiconGateway.h"
#include "platform/Guarded.h"
#include "platform/Prompter.h"
#include "signentry/DashForm.h"
#include "signentry/IntonationMarks.h"
#include "signentry/LetterCase.h"
#include "signentry/NumberSign.h"
#include "signentry/SignAppending.h"
#include "signentry/SignSearch.h"
#include "signentry/windows/DesignFonts.h"
#include "signentry/windows/SignSearchModel.h"
#include "utterance/SignAppendTarget.h"
#include "windowkit/CellBorderDelegate.h"
#include "windowkit/HamNosysField.h"
#include "xml/MyXMLContainer.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {
// The dialog size to which the rectangles in createControls belong; every Anchoring starts from
// it.
const QSize kDesignSize(377, 403);

// The handler is copied into the connection and runs inside guarded(). The connection ends with
// context, so a handler that captures the dialog is not called after the dialog is gone.
template<typename Handler>
void onClick(QAbstractButton *button, QObject *context, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [handler] { guarded(handler); });
}
} // namespace

// The order of the last three calls matters. Adding the first tab already emits currentChanged, at
// a time when most control pointers are not yet set, so the signals are connected only after
// createControls. That first change therefore goes unheard, and TabPanel1_Change is called by hand
// to hide the controls of the other four tabs.
NewSign::NewSign(QWidget *parent, SignAppendTarget *target)
    : QDialog(parent)
    , utterance(target)
    , m_anchoring(new Anchoring(this, kDesignSize))
    , m_tabAnchorings { new Anchoring(this, kDesignSize), new Anchoring(this, kDesignSize),
        new Anchoring(this, kDesignSize), new Anchoring(this, kDesignSize), new Anchoring(this, kDesignSize) }
    , m_signs(new SignSearchModel(this))
    , m_handledSize(kDesignSize)
{
    setObjectName(QStringLiteral("NewSign"));
    setWindowTitle(QStringLiteral("New Sign"));
    // CustomizeWindowHint drops the default title bar hints, so the title and the minimize and
    // maximize buttons have to be named, and no close button is asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(false);
    resize(kDesignSize);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    createControls();
    connectHandlers();
    TabPanel1_Change();
}

NewSign::~NewSign() = default;

// Registers a control twice: with the anchoring of its tab, for its place, and in the tab's list,
// for its visibility. A tab control that skips this would stay visible on every tab, since
// TabPanel1_Change only goes through the lists. The control is returned in its own type so that
// calls can be chained.
template<typename Control>
Control *NewSign::place(Control *control, Tab tab, const QRect &rect, Anchoring::Locks locks)
{
    m_tabAnchorings[tab]->add(control, locks, rect);
    m_tabControls[tab].append(control);
    return control;
}

QLabel *NewSign::addLabel(Tab tab, const QString &text, const QRect &rect)
{
    auto *label = place(new QLabel(text, this), tab, rect);
    label->setFont(DesignFonts::geneva(10));
    return label;
}

HamNosysField *NewSign::addHamNoSysField(Tab tab, const QRect &rect, int pixelSize)
{
    auto *field = place(new HamNosysField(this), tab, rect);
    field->setFont(DesignFonts::hamNoSys(pixelSize));
    return field;
}

QToolButton *NewSign::addBevelButton(Tab tab, const QString &caption, const QRect &rect, int pointSize)
{
    auto *button = place(new QToolButton(this), tab, rect, Anchoring::LockTop | Anchoring::LockRight);
    button->setText(caption);
    button->setFont(DesignFonts::system(pointSize));
    // The field that had the focus stays the palette's target.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Siblings created later are stacked above earlier ones, so the panel has to be created before the
// controls that lie over it. Fonts and rectangles are set on the way, and the texts are fitted at
// the end.
void NewSign::createControls()
{
    // The tab panel lies under the controls of its tabs.
    TabPanel1 = new QTabWidget(this);
    // The captions must stand in the order of the Tab enumerators, because the panel's current
    // index is compared with them directly.
    for (const char *caption : { "Lexicon", "Form", "Alpha", "Number", "Intonation Marker" })
        TabPanel1->addTab(new QWidget, QString::fromLatin1(caption));
    // Small tabs, so that the five captions fit the panel's width.
    TabPanel1->tabBar()->setFont(DesignFonts::geneva(10));
    TabPanel1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 6px; }"));
    // The panel takes no keyboard focus, nor do its scroll arrows.
    TabPanel1->setFocusPolicy(Qt::NoFocus);
    for (QWidget *part : TabPanel1->findChildren<QWidget *>())
        part->setFocusPolicy(Qt::NoFocus);
    // The panel and the two bottom buttons are added without locks; Event_Resized works out their
    // rectangles itself.
    m_anchoring->add(TabPanel1, Anchoring::Locks(), QRect(0, 0, 370, 350));

    StaticText6 = addLabel(LexiconTab, QStringLiteral("Gloss"), QRect(10, 32, 60, 16));
    gloss = place(new QLineEdit(this), LexiconTab, QRect(6, 50, 123, 22));
    StaticText7 = addLabel(LexiconTab, QStringLiteral("Part of speech"), QRect(161, 32, 81, 16));
    PopupMenu1 = place(new QComboBox(this), LexiconTab, QRect(157, 50, 131, 22));
    // The entry "all" must stay first: SearchSign_Action tells the query builder that no part of
    // speech is chosen by testing for index 0.
    PopupMenu1->addItems({ QStringLiteral("all"), QStringLiteral("N (Noun)"), QStringLiteral("Adj (Adjective)"),
        QStringLiteral("V (Verb)"), QStringLiteral("Adv (Adverb)"), QStringLiteral("Interj (Interjection)") });
    StaticText2 = addLabel(LexiconTab, QStringLiteral("Handshape"), QRect(10, 80, 60, 16));
    StaticText3 = addLabel(LexiconTab, QStringLiteral("Orientation:"), QRect(83, 80, 65, 16));
    StaticText4 = addLabel(LexiconTab, QStringLiteral("Location:"), QRect(161, 80, 60, 16));
    StaticText5 = addLabel(LexiconTab, QStringLiteral("Movement:"), QRect(238, 80, 60, 16));
    HamNoSys1 = addHamNoSysField(LexiconTab, QRect(5, 95, 65, 21), 16);
    HamNoSys2 = addHamNoSysField(LexiconTab, QRect(82, 95, 65, 22), 16);
    HamNoSys3 = addHamNoSysField(LexiconTab, QRect(157, 95, 65, 22), 16);
    HamNoSys4 = addHamNoSysField(LexiconTab, QRect(233, 95, 65, 22), 16);
    BevelButton1 = addBevelButton(LexiconTab, QStringLiteral("..."), QRect(312, 102, 18, 14), 9);
    SearchSign = place(new QPushButton(QStringLiteral("Search"), this), LexiconTab, QRect(254, 129, 69, 20));
    SearchSign->setFont(DesignFonts::system(12));
    // Push buttons in a dialog are auto-default unless told otherwise and would become the default
    // button on getting the focus. Turning this off here and on Cancel leaves that role with
    // Select.
    SearchSign->setAutoDefault(false);
    signList = place(new QTableView(this), LexiconTab, QRect(5, 160, 365, 182), Anchoring::AllSides());
    signList->setModel(m_signs);
    signList->setFont(DesignFonts::geneva(9));
    signList->setSelectionMode(QAbstractItemView::SingleSelection);
    signList->setSelectionBehavior(QAbstractItemView::SelectRows);
    signList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    signList->setDragEnabled(false);
    signList->setWordWrap(false);
    signList->verticalHeader()->hide();
    signList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    signList->verticalHeader()->setDefaultSectionSize(22);
    // Each filled cell has the borders of the program's lists, no grid.
    signList->setShowGrid(false);
    signList->setItemDelegate(new CellBorderDelegate(signList));
    // A click on a heading sorts the rows; no heading is marked before.
    signList->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the indicated section. With the indicator already at -1,
    // the model's sort() returns without touching the order.
    signList->setSortingEnabled(true);

    hamnosys = addHamNoSysField(FormTab, QRect(6, 45, 325, 295), 24);
    hamnosys->setMultiLine(true);
    // addHamNoSysField passes no locks of its own, so the bottom lock that this tall field needs
    // is given here.
    m_tabAnchorings[FormTab]->add(hamnosys, Anchoring::LockLeft | Anchoring::LockTop | Anchoring::LockBottom);
    useInputManager = addBevelButton(FormTab, QStringLiteral("..."), QRect(343, 63, 20, 20), 9);

    StaticText1
        = addLabel(AlphaTab, QStringLiteral("Enter the word to be spelled (e.g. H-E-L-L-O)"), QRect(6, 30, 320, 21));
    alpha = place(new QLineEdit(this), AlphaTab, QRect(6, 59, 336, 26),
        Anchoring::LockLeft | Anchoring::LockTop | Anchoring::LockRight);
    alpha->setFont(DesignFonts::geneva(9));
    hyphenate = addBevelButton(AlphaTab, QStringLiteral("-"), QRect(348, 62, 20, 20), 12);

    number = place(new QLineEdit(this), NumberTab, QRect(6, 80, 128, 22), Anchoring::LockLeft | Anchoring::LockRight);
    number->setFont(DesignFonts::geneva(9));
    measure = place(new QComboBox(this), NumberTab, QRect(146, 79, 114, 20), Anchoring::LockRight);
    measure->addItems({ QString(), QStringLiteral("o'clock") });
    // The number field starts empty and textChanged comes only with a change, so the first state
    // is set by hand; number_TextChange looks after it from then on.
    measure->setEnabled(false);

    Marks = place(new QListWidget(this), IntonationMarkerTab, QRect(20, 32, 332, 318));
    Marks->setFont(DesignFonts::geneva(10));
    Marks->setSelectionMode(QAbstractItemView::SingleSelection);
    // Holds because FillMarksList gives each item the same size hint; items of differing heights
    // would be laid out wrongly.
    Marks->setUniformItemSizes(true);

    SelectButton = new QPushButton(QStringLiteral("Select"), this);
    SelectButton->setFont(DesignFonts::system(12));
    // Return in a field of the dialog presses Select, except in gloss, where eventFilter takes the
    // key first.
    SelectButton->setDefault(true);
    m_anchoring->add(SelectButton, Anchoring::Locks(), QRect(223, 370, 100, 20));
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setFont(DesignFonts::system(12));
    Cancel->setAutoDefault(false);
    m_anchoring->add(Cancel, Anchoring::Locks(), QRect(65, 370, 100, 20));

    const std::initializer_list<std::pair<QWidget *, const char *>> names { { TabPanel1, "TabPanel1" },
        { StaticText6, "StaticText6" }, { gloss, "gloss" }, { StaticText7, "StaticText7" },
        { PopupMenu1, "PopupMenu1" }, { StaticText2, "StaticText2" }, { StaticText3, "StaticText3" },
        { StaticText4, "StaticText4" }, { StaticText5, "StaticText5" }, { HamNoSys1, "HamNoSys1" },
        { HamNoSys2, "HamNoSys2" }, { HamNoSys3, "HamNoSys3" }, { HamNoSys4, "HamNoSys4" },
        { BevelButton1, "BevelButton1" }, { SearchSign, "SearchSign" }, { signList, "signList" },
        { hamnosys, "hamnosys" }, { useInputManager, "useInputManager" }, { StaticText1, "StaticText1" },
        { alpha, "alpha" }, { hyphenate, "hyphenate" }, { number, "number" }, { measure, "measure" },
        { Marks, "Marks" }, { SelectButton, "SelectButton" }, { Cancel, "Cancel" } };
    for (const auto &[control, name] : names)
        control->setObjectName(QString::fromLatin1(name));

    // Keyboard order; the controls of hidden tabs are passed over.
    const QList<QWidget *> order { gloss, HamNoSys1, HamNoSys2, HamNoSys3, HamNoSys4, PopupMenu1, signList, SearchSign,
        hamnosys, alpha, number, measure, Marks, SelectButton, Cancel };
    // Links neighbours in pairs, from gloss and HamNoSys1 up to SelectButton and Cancel, hence the
    // start at 1.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));

    // Done last, when the controls have their fonts and are registered with their anchorings.
    for (Anchoring *tab : m_tabAnchorings)
        tab->fitTexts();
    m_anchoring->fitTexts();
}

void NewSign::connectHandlers()
{
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] { guarded([this] { TabPanel1_Change(); }); });
    // textChanged also fires when the program sets the text, textEdited only when the user edits
    // it. number_TextEdited relies on this: its own setText updates the measure box but does not
    // call it again.
    connect(number, &QLineEdit::textChanged, this, [this] { guarded([this] { number_TextChange(); }); });
    connect(number, &QLineEdit::textEdited, this, [this] { guarded([this] { number_TextEdited(); }); });
    gloss->installEventFilter(this);
    onClick(BevelButton1, this, [this] { BevelButton1_Action(); });
    onClick(useInputManager, this, [this] { useInputManager_Action(); });
    onClick(SearchSign, this, [this] { SearchSign_Action(); });
    onClick(hyphenate, this, [this] { hyphenate_Action(); });
    onClick(SelectButton, this, [this] { SelectButton_Action(); });
    onClick(Cancel, this, [this] { Cancel_Action(); });
    connect(signList, &QAbstractItemView::doubleClicked, this, [this] { guarded([this] { signList_DoubleClick(); }); });
    // This signal comes for widths set by the program too. A change that arrives while
    // m_applyingWidths is off counts as the user's, and from then on applyColumnWidths leaves the
    // columns alone.
    connect(signList->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_applyingWidths)
            m_userSizedColumns = true;
    });
}

void NewSign::TabPanel1_Change()
{
    const int shown = TabPanel1->currentIndex();
    // Without a current tab the index is -1, which matches no tab, so all the controls are hidden.
    for (int tab = 0; tab < TabCount; ++tab) {
        for (QWidget *control : m_tabControls[tab])
            control->setVisible(tab == shown);
    }
    // The focus goes with the tab: to the first field of the one shown.
    QWidget *const firstFields[TabCount] = { gloss, hamnosys, alpha, number, Marks };
    // The range test keeps an index of -1 from reading outside the array. Before the dialog is
    // shown, setFocus only notes which field gets the focus on showing.
    if (shown >= 0 && shown < TabCount)
        firstFields[shown]->setFocus();
    // The list is built anew each time the tab is chosen, so an earlier selection in it is lost.
    if (shown == IntonationMarkerTab)
        FillMarksList();
}

// Follows typed and programmatic changes alike. A measure chosen earlier may remain visible in the
// disabled box; selectNumber then passes on an empty measure in its place.
void NewSign::number_TextChange()
{
    // Only the enabled state changes: the chosen measure stays chosen.
    measure->setEnabled(NumberSign::takesMeasure(NumberSign::value(number->text())));
}

void NewSign::number_TextEdited()
{
    const QString text = number->text();
    if (!text.contains(QLatin1Char(':')))
        return;
    Prompter::instance().beep();
    // setText moves the cursor to the end, so its place is worked out beforehand by taking off the
    // colons to its left. With "12:3" and the cursor at 3, one colon is taken off: the text
    // becomes "123" and the cursor goes to 2, still between the 2 and the 3.
    const int before = number->cursorPosition();
    const int colonsBefore = int(text.first(before).count(QLatin1Char(':')));
    QString cleaned = text;
    number->setText(cleaned.remove(QLatin1Char(':')));
    number->setCursorPosition(before - colonsBefore);
}

// Return is expected as a carriage return character; any other key is ignored. The one caller
// here, eventFilter, does not use the result.
bool NewSign::gloss_KeyDown(const QString &key)
{
    if (key == QLatin1String("\r"))
        SearchSign_Action();
    return false;
}

bool NewSign::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == gloss && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key, Key_Enter the one on the number pad; both search.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([this] { gloss_KeyDown(QStringLiteral("\r")); });
            // Return searches and nothing else: the default button (Select)
            // must not take a row of an earlier search as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewSign::useInputManager_Action()
{
    InputManager::OpenBeside(useInputManager, { hamnosys }, hamnosys);
}

void NewSign::BevelButton1_Action()
{
    InputManager::OpenBeside(BevelButton1, { HamNoSys1, HamNoSys2, HamNoSys3, HamNoSys4 }, HamNoSys1);
}

void NewSign::SearchSign_Action()
{
    const QStringList fragments { HamNoSys1->text(), HamNoSys2->text(), HamNoSys3->text(), HamNoSys4->text() };
    // Without any criterion nothing is queried, and the results of the last search stay in the
    // list.
    if (!SignSearch::hasCriteria(gloss->text(), fragments)) {
        Prompter::instance().beep();
        return;
    }
    // The upper-case text is written back into the field, and the query below reads it from there,
    // so the user sees the gloss that is searched for.
    if (!gloss->text().isEmpty())
        gloss->setText(LetterCase::upper(gloss->text()));
    const SignSearch::Query query
        = SignSearch::build(gloss->text(), fragments, PopupMenu1->currentText(), PopupMenu1->currentIndex() == 0);
    changeQuery(query.statement, query.values);
}

void NewSign::changeQuery(const QString &statement, const QVariantList &values)
{
    // The key is read before the list is cleared, since the reset drops the selection and the row
    // numbers lose their meaning. "0" stands for no selection.
    const int selected = selectedRow();
    const QString remembered = selected >= 0 ? m_signs->field(selected, SignSearch::SignID) : QStringLiteral("0");
    m_signs->clear();
    // Takes the mark off the heading, so the new rows appear in the order the store gives them.
    signList->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    LexiconGateway *gateway = LexiconGateway::current();
    std::unique_ptr<RowSet> rows;
    if (gateway)
        rows = gateway->SQLSelect(statement, true, values);
    // rows is null both without a gateway and after a failed select. The list was already cleared,
    // so it stays empty and cannot offer rows of the previous query.
    if (!rows) {
        Prompter::instance().message(QStringLiteral("QueryListBox::RunQuery: SQL error? ") + statement);
        Prompter::instance().message(gateway ? gateway->DatabaseErrorMessage() : LexiconGateway::notConnectedMessage());
        return;
    }
    m_signs->fill(rows.get());
    // The sign may now stand in another row, or be missing, in which case nothing is selected.
    if (remembered != QLatin1String("0")) {
        const int row = m_signs->rowOfKey(remembered);
        if (row >= 0)
            signList->selectRow(row);
    }
}

// The view shows the model without a proxy between, so this row can be passed straight to m_signs.
// It holds only until the next sort or search, so fetch it afresh and do not store it.
int NewSign::selectedRow() const
{
    const QModelIndexList rows = signList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void NewSign::hyphenate_Action()
{
    alpha->setText(DashForm::hyphenate(alpha->text()));
}

// Every case either breaks, which leads to the borders and closes the dialog, or returns, which
// leaves it open with its fields as they are. A new tab needs a case of its own, since the default
// does nothing.
void NewSign::SelectButton_Action()
{
    // Taken before anything is appended, so that setBorders learns where the new rows start: with
    // 5 rows present it receives 5, however many signs are added.
    const int firstRow = utterance->rowCount();
    switch (TabPanel1->currentIndex()) {
    case LexiconTab: {
        const int row = selectedRow();
        if (row < 0) {
            Prompter::instance().beep();
            return;
        }
        // Reads the stored fields and not the displayed ones, so the notation goes on as its token
        // string and not as HamNoSys characters.
        const auto field = [this, row](SignSearch::Field f) { return m_signs->field(row, f); };
        // The braces fill the record by position, so the order of the fields must not change.
        SignAppending::appendLexiconSign(*utterance,
            { field(SignSearch::Gloss), field(SignSearch::HamNoSys), field(SignSearch::Mouthing),
                field(SignSearch::AllowSRC), field(SignSearch::AllowGOL), field(SignSearch::AllowLOC),
                field(SignSearch::SignID) });
        break;
    }
    case FormTab:
        if (hamnosys->text().isEmpty()) {
            Prompter::instance().beep();
            return;
        }
        SignAppending::appendFormSign(*utterance, hamnosys->text());
        break;
    case AlphaTab:
        if (alpha->text().isEmpty()) {
            Prompter::instance().beep();
            return;
        }
        SignAppending::appendAlphaSign(*utterance, alpha->text());
        break;
    case NumberTab:
        if (!selectNumber())
            return;
        break;
    case IntonationMarkerTab:
        if (!selectIntonationMark())
            return;
        break;
    default:
        return;
    }
    // Missing or refused input has returned above, so the borders are not touched for it.
    SignAppending::setBorders(*utterance, firstRow);
    done(QDialog::Accepted);
}

// Returns true once the sign is appended and false when the dialog should stay open. Empty text is
// caught first, with a beep and the message; a value out of range brings the message alone. The
// sign gets both the typed text and the value read from it.
bool NewSign::selectNumber()
{
    const QString text = number->text();
    if (text.isEmpty()) {
        Prompter::instance().beep();
        Prompter::instance().message(NumberSign::rangeMessage());
        return false;
    }
    const int value = NumberSign::value(text);
    if (!NumberSign::inRange(value)) {
        Prompter::instance().message(NumberSign::rangeMessage());
        return false;
    }
    // A measure counts only while it can be chosen.
    const QString measureWord = measure->isEnabled() ? measure->currentText() : QString();
    SignAppending::appendNumberSign(*utterance, text, value, measureWord);
    return true;
}

bool NewSign::selectIntonationMark()
{
    const QList<QListWidgetItem *> items = Marks->selectedItems();
    if (items.isEmpty()) {
        Prompter::instance().beep();
        return false;
    }
    // The item carries its mark's number, put there by FillMarksList, so the choice does not
    // depend on the row's position.
    AddIntonationMark(items.first()->data(Qt::UserRole).toInt());
    return true;
}

void NewSign::Cancel_Action()
{
    result.clear();
    // Calls done() and not reject(): reject() is overridden to come back here, and the two would
    // call each other without end.
    done(QDialog::Rejected);
}

void NewSign::reject()
{
    guarded([this] { Cancel_Action(); });
}

void NewSign::FillMarksList()
{
    Marks->clear();
    const std::shared_ptr<MyXMLContainer> document = IntonationMarks::document();
    // Without a document the list just stays empty; only a document that has no root brings the
    // message.
    if (!document)
        return;
    const auto root = SignedText::Root(*document);
    if (!root) {
        Prompter::instance().message(IntonationMarks::missingRootMessage());
        return;
    }
    for (const IntonationMarks::Entry &entry : IntonationMarks::entries(*root)) {
        // Passing Marks to the constructor appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(entry.name, Marks);
        item->setData(Qt::UserRole, entry.number);
        // Sets the row height to 18; the width of 0 asks for no horizontal scrolling.
        item->setSizeHint(QSize(0, 18));
    }
}

void NewSign::AddIntonationMark(int k)
{
    // The document is fetched again rather than kept from FillMarksList. The local shared pointer
    // keeps it alive while its elements are read below.
    const std::shared_ptr<MyXMLContainer> document = IntonationMarks::document();
    const auto root = document ? SignedText::Root(*document) : nullptr;
    if (!root) {
        Prompter::instance().message(IntonationMarks::missingRootMessage());
        return;
    }
    const auto mark = root->GetElement(k);
    if (!mark)
        return;
    const int count = mark->ElementCount();
    // Elements count from 1, so a mark with three signs is read at 1, 2 and 3, and its signs are
    // appended in document order.
    for (int j = 1; j <= count; ++j)
        AddSignToUtterance(*mark->GetElement(j));
}

void NewSign::AddSignToUtterance(const MyXMLElement &sign)
{
    SignAppending::appendMarkSign(*utterance, sign);
}

void NewSign::Event_Resized()
{
    const int w = width();
    const int h = height();
    // At 400 by 500 the panel becomes 395 by 450 and both buttons move to a top of 470, in the
    // strip below it; their left edges and sizes do not change.
    m_anchoring->setLogicalGeometry(TabPanel1, QRect(0, 0, w - 5, h - 50));
    for (QPushButton *button : { Cancel, SelectButton }) {
        QRect r = m_anchoring->logicalGeometry(button);
        r.moveTop(h - 30);
        m_anchoring->setLogicalGeometry(button, r);
    }
    applyColumnWidths();
}

void NewSign::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The first show brings a resize event of the size the dialog has.
    if (size() == m_handledSize)
        return;
    // Noted before the handler runs, so a further event of the same size is dropped even if the
    // handler fails.
    m_handledSize = size();
    guarded([this] { Event_Resized(); });
}

void NewSign::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The design size is skipped in resizeEvent, so a dialog opened at that size gets its first
    // column widths here.
    applyColumnWidths();
}

void NewSign::applyColumnWidths()
{
    if (m_userSizedColumns)
        return;
    // "40%,10%,50%" of the list's width.
    const int width = signList->viewport()->width();
    // setColumnWidth emits sectionResized before it returns. Without this flag the dialog's own
    // widths would be taken for the user's, and the columns would never follow the window again.
    m_applyingWidths = true;
    signList->setColumnWidth(SignSearchModel::GlossColumn, width * 40 / 100);
    signList->setColumnWidth(SignSearchModel::POSColumn, width * 10 / 100);
    // The last column takes what is left, so rounding leaves no gap: a width of 333 gives 133, 33
    // and 167, where half of 333 would have given 166.
    signList->setColumnWidth(SignSearchModel::HamNoSysColumn, width - width * 40 / 100 - width * 10 / 100);
    m_applyingWidths = false;
}
