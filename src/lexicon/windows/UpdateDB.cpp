/*
 * Lets the user search the sign table by gloss, edit the found rows in a list and write them back.
 * A search fills the list and turns the stored HamNoSys tokens into characters; a double-click
 * edits a cell and marks its row as changed, and the marked edits live in the list until they are
 * written. Saving reads the rows back out of the list, checks them, turns the notation into tokens
 * again and updates them in one transaction, while duplicating and deleting run one statement per
 * row. Refilling, sorting with a new query and closing first ask what to do with marked rows,
 * because new rows would replace the edits. Failures are gathered per row and told once at the
 * end, and the rows that could not be saved keep their marks.
 */
#include "lexicon/windows/UpdateDB.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/LikePattern.h"
#include "lexicon/LostAnswers.h"
#include "lexicon/RowField.h"
#include "lexicon/SignID.h"
#include "lexicon/windows/LexiconWindows.h"
#include "lexicon/windows/QueryListModel.h"
#include "lexicon/windows/QueryListbox.h"
#include "notation/HamNoSysTokens.h"
#include "platform/Guarded.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/HamNoSysFont.h"
#include "platform/windows/Quit.h"
#include "platform/windows/WindowRegistry.h"
#include "sigml/SiGML.h"
#include "sigml/windows/SiGMLWindows.h"
#include "windowkit/ProgramResources.h"
#include "windowkit/ProgressWindow.h"
#include "windowkit/SaveChanges.h"
#include "windowkit/WindowGlobals.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {
// The control positions in the constructor are laid out for a content area of this size, without
// the menu bar. The anchoring takes the same size as its starting point, so a changed position and
// these numbers have to stay in step.
constexpr int ContentWidth = 587;
constexpr int ContentHeight = 300;
const QString SaveQuestionRest = QStringLiteral(" in database?");

// A flag as the list holds it, as the statement's literal; none for a text
// that is neither true nor false.
std::optional<QString> flagLiteral(const QString &text)
{
    // The words match in any case, the digits exactly; an empty cell or "yes" gives no literal.
    // The result is one of two fixed words, which matters because DuplicateRec puts it into the
    // statement as text, not as a bound value.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return QStringLiteral("true");
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return QStringLiteral("false");
    return std::nullopt;
}

// A double-click on a flag cell turns it over; other texts stay.
QString toggledFlag(const QString &text)
{
    // The cell keeps its own way of writing a flag: "TRUE" becomes "false" and "1" becomes "0".
    // Both ways are understood by flagLiteral when the row is written.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("false");
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("true");
    if (text == QLatin1String("1"))
        return QStringLiteral("0");
    if (text == QLatin1String("0"))
        return QStringLiteral("1");
    // An unreadable flag comes back as it was, but the double-click still marks the row;
    // flagLiteral then refuses it on saving and the row is reported by its gloss.
    return text;
}

QString upperCase(const QString &text)
{
    // Letter by letter, so that "ß" stays one letter.
    QString result = text;
    // QString::toUpper() on the whole text would turn "ß" into "SS" and so make the text longer.
    for (QChar &c : result)
        c = c.toUpper();
    return result;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}
} // namespace

UpdateDB::UpdateDB(QWidget *parent)
    : WindowMenuWindow(parent)
{
    setObjectName(QStringLiteral("UpdateDB"));
    WindowGlobals::SetWindowTitle(this, QStringLiteral("Signs Database"));
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
    QFont systemFont = m_content->font();
    systemFont.setPointSize(12);
    m_content->setFont(systemFont);

    StaticText1 = new QLabel(QStringLiteral("Gloss"), m_content);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(16, 23, 48, 15);
    gloss = new QLineEdit(m_content);
    gloss->setObjectName(QStringLiteral("gloss"));
    gloss->setGeometry(67, 20, 134, 22);
    // The Return key is caught in eventFilter(), which hands it to gloss_KeyDown.
    gloss->installEventFilter(this);
    SearchSign = makeButton(m_content, "SearchSign", QStringLiteral("Search"), QRect(218, 20, 69, 20));
    KelvoSiGML = new QToolButton(m_content);
    KelvoSiGML->setObjectName(QStringLiteral("KelvoSiGML"));
    KelvoSiGML->setGeometry(485, 23, 38, 38);
    KelvoSiGML->setIcon(ProgramResources::PellamSiGMLIcon38x38());
    KelvoSiGML->setIconSize(QSize(32, 32));
    // Without focus of its own, the button leaves the keyboard where it was when it is clicked,
    // and it stays out of the tab order set below.
    KelvoSiGML->setFocusPolicy(Qt::NoFocus);
    KelvoSiGML->setToolTip(QStringLiteral("Lets the avatar sign the selected signs"));

    signList = new QueryListbox(m_content);
    signList->setObjectName(QStringLiteral("signList"));
    signList->setGeometry(0, 85, ContentWidth, 152);
    // The query delivers eight fields for these seven columns. The eighth, the signID, has no
    // heading here but is read through Cell() when a row is updated or deleted.
    signList->setColumnCount(7);
    const QStringList headings { QStringLiteral("Gloss"), QStringLiteral("POS"), QStringLiteral("HamNoSys"),
        QStringLiteral("Mouthing"), QStringLiteral("allowSRC"), QStringLiteral("allowGOL"),
        QStringLiteral("allowLOC") };
    for (int column = 0; column < headings.size(); ++column) {
        signList->setHeading(column, headings.at(column));
        signList->setColumnFont(
            column, column == HamNoSysColumn ? QFont(HamNoSysFont::family(), 16) : QFont(QStringLiteral("Geneva"), 9));
    }
    signList->setFont(QFont(QStringLiteral("Geneva"), 9));
    // The shares add up to 100%, so a wider column has to be paid for by another one.
    signList->setColumnWidths(QStringLiteral("17%,8%,30%,15%,10%,10%,10%"));
    signList->setDefaultRowHeight(22);
    signList->setShowGrid(false);
    signList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    signList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    signList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    signList->setRowsDraggable(true);
    signList->setRowsReorderable(true);

    UpdateSign = makeButton(m_content, "UpdateSign", QStringLiteral("Save Changes"), QRect(10, 260, 140, 20));
    DuplicateSign = makeButton(m_content, "DuplicateSign", QStringLiteral("Duplicate"), QRect(170, 260, 110, 20));
    DeleteSign = makeButton(m_content, "DeleteSign", QStringLiteral("Delete"), QRect(300, 260, 110, 20));
    InsertSign = makeButton(m_content, "InsertSign", QStringLiteral("New Sign"), QRect(430, 260, 110, 20));

    // Tab visits Duplicate last, although it stands second in the bottom row.
    setTabOrder(gloss, signList);
    setTabOrder(signList, SearchSign);
    setTabOrder(SearchSign, UpdateSign);
    setTabOrder(UpdateSign, DeleteSign);
    setTabOrder(DeleteSign, InsertSign);
    setTabOrder(InsertSign, DuplicateSign);

    connect(SearchSign, &QPushButton::clicked, this, [this] { guarded([this] { SearchSign_Action(); }); });
    connect(UpdateSign, &QPushButton::clicked, this, [this] { guarded([this] { UpdateSign_Action(); }); });
    connect(DeleteSign, &QPushButton::clicked, this, [this] { guarded([this] { DeleteSign_Action(); }); });
    connect(InsertSign, &QPushButton::clicked, this, [this] { guarded([this] { InsertSign_Action(); }); });
    connect(KelvoSiGML, &QToolButton::clicked, this, [this] { guarded([this] { KelvoSiGML_Action(); }); });
    connect(DuplicateSign, &QPushButton::clicked, this, [this] { guarded([this] { DuplicateSign_Action(); }); });
    connect(signList, &QueryListbox::CellClick, this, [this](int row, int column) { signList_CellClick(row, column); });
    connect(signList, &QAbstractItemView::doubleClicked, this, [this] { guarded([this] { signList_DoubleClick(); }); });
    // Every fill shows the notation as HamNoSys characters.
    connect(signList, &QueryListbox::rowsFilled, this, [this] { showHamNoSysCharacters(); });
    signList->setSortColumnHandler([this](int column) { return signList_SortColumn(column); });
    // The window's unsaved mark shows whether any row holds unwritten edits.
    connect(signList->listModel(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
            // Changes reported for other roles only, such as a cell's text, are passed over,
            // because the window's mark follows the rows' changed state and nothing else.
            if (roles.contains(QueryListModel::ChangedRole))
                updateModifiedMark();
        });
    // A model reset replaces the rows without a dataChanged for each of them, so the mark has to
    // be worked out anew here.
    connect(signList->listModel(), &QAbstractItemModel::modelReset, this, [this] { updateModifiedMark(); });

    AddMenuHandlers();

    const int menuHeight = menuBar() ? menuBar()->sizeHint().height() : 0;
    setMinimumSize(64, 64);
    // The menu bar's height is added on top, so that the content area itself comes out at the size
    // the controls were placed for.
    resize(ContentWidth, ContentHeight + menuHeight);
    m_anchoring = new Anchoring(m_content, QSize(ContentWidth, ContentHeight));
    for (QWidget *control : { static_cast<QWidget *>(StaticText1), static_cast<QWidget *>(gloss),
             static_cast<QWidget *>(SearchSign), static_cast<QWidget *>(KelvoSiGML) })
        m_anchoring->add(control, Anchoring::TopLeft());
    m_anchoring->add(signList, Anchoring::AllSides());
    // The buttons of the bottom row keep 40 pixels above the bottom edge.
    for (QPushButton *button : { UpdateSign, DuplicateSign, DeleteSign, InsertSign })
        m_anchoring->add(button, Anchoring::LockBottom);
    m_anchoring->fitTexts();
    // This system's fonts make the flag headings wider than a tenth of the
    // list: the window widens until every heading shows whole.
    const int missing = signList->widthShowingHeadings() - signList->width();
    // The list is anchored on all sides and grows with the window: if the headings need 620 pixels
    // and the list has 587, the window becomes 33 wider and so does the list. It is not made
    // narrower when there is room to spare.
    if (missing > 0)
        resize(width() + missing, height());
}

UpdateDB::~UpdateDB() = default;

// Gives the window that is already open, or creates one. A closed window can still stand in the
// registry and is passed over, so that the caller does not get one that is on its way out.
UpdateDB *UpdateDB::instance()
{
    for (QWidget *window : WindowRegistry::instance().windows()) {
        auto *open = qobject_cast<UpdateDB *>(window);
        if (open && !open->isClosed())
            return open;
    }
    return WindowMenuWindow::create<UpdateDB>();
}

// The order of the fields is the order of the list's columns, which the column constants rely on;
// a field put in between shifts all that follow. The condition's value is bound by the callers,
// who pass LikePattern::anywhere() of the search text.
QString UpdateDB::SearchStatement()
{
    return QStringLiteral("SELECT gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC,signID FROM sign WHERE ")
        + LikePattern::condition(QStringLiteral("gloss"));
}

bool UpdateDB::hasChanges(int row) const
{
    return signList->listModel()->isChanged(row);
}

void UpdateDB::AddMenuHandlers()
{
    bindWindowMenuHandlers();
}

// --- The search and the list.

bool UpdateDB::eventFilter(QObject *watched, QEvent *event)
{
    // The key is not consumed here: after the search the event goes on to the base class, whose
    // answer decides whether the field still gets it. The result of gloss_KeyDown plays no part.
    if (watched == gloss && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return)
            guarded([this] { gloss_KeyDown(QStringLiteral("\r")); });
    }
    return WindowMenuWindow::eventFilter(watched, event);
}

bool UpdateDB::gloss_KeyDown(const QString &key)
{
    // Return searches; Enter does not.
    if (key == QLatin1String("\r"))
        SearchSign_Action();
    return false;
}

// Writes the upper-case text back into the field, so that the user sees what is actually searched
// for. Both a new search and a refill take their text from here.
QString UpdateDB::upperCaseSearchText()
{
    const QString text = upperCase(gloss->text());
    gloss->setText(text);
    return text;
}

void UpdateDB::SearchSign_Action()
{
    if (gloss->text().isEmpty()) {
        Prompter::instance().beep();
        return;
    }
    const QString text = upperCaseSearchText();
    // The text is a bound value; "%" and "_" in it keep their wildcard meaning.
    signList->ChangeQuery(SearchStatement(), true, { LikePattern::anywhere(text) });
    signList->listModel()->clearChanged();
}

// Runs once after each fill, while the cells still hold the table's tokens. From then on the
// column holds characters, so whoever needs tokens, such as rowValues or KelvoSiGML_Action,
// converts them back with Ham2Tokens.
void UpdateDB::showHamNoSysCharacters()
{
    signList->listModel()->transformColumn(
        HamNoSysColumn, [](const QString &tokens) { return HamNoSysTokens::Tokens2Ham(tokens); });
}

// Edits are settled only if the sort would run the query again. When the user cancels or the
// saving fails, SortByColumn is not called, and the order and the edits stay as they are.
bool UpdateDB::signList_SortColumn(int column)
{
    // A heading click that fills the list again would drop unsaved edits.
    if (signList->sortWouldRefill(column) && !settleChanges())
        return true;
    return signList->SortByColumn(column);
}

// Remembers the column for signList_DoubleClick, which gets its row from the list's selection but
// has no other source for the column.
bool UpdateDB::signList_CellClick(int, int column)
{
    clickColumn = column;
    return false;
}

void UpdateDB::signList_DoubleClick()
{
    const int row = signList->ListIndex();
    // A negative index means that no row is selected, so there is no cell to edit.
    if (row < 0) {
        Prompter::instance().beep();
        return;
    }
    const LexiconWindows::CellEditors &editors = LexiconWindows::cellEditors();
    const QString cell = signList->Cell(row, clickColumn);
    switch (clickColumn) {
    case GlossColumn: {
        // A gloss typed or pasted with line breaks or tabs could not travel
        // as a field of the export; one left unedited stays as it is.
        const QString edited = LexiconWindows::edit(editors.ChooseGloss, cell);
        signList->setCell(row, clickColumn, edited == cell ? edited : RowField::singleLine(edited));
        break;
    }
    case POSColumn:
        signList->setCell(row, clickColumn, LexiconWindows::edit(editors.ChoosePOS, cell));
        break;
    case HamNoSysColumn: {
        // The editor is given the characters shown in the cell, not tokens, and its answer goes
        // back into the cell in the same form; the conversion waits until the row is written.
        const QString edited = LexiconWindows::edit(editors.ChooseHNS, cell);
        if (edited != cell)
            signList->setCell(row, clickColumn, edited);
        break;
    }
    case MouthingColumn:
        signList->setCell(row, clickColumn, LexiconWindows::edit(editors.ChooseMouth, cell));
        break;
    case SRCColumn:
    case GOLColumn:
    case LOCColumn:
        signList->setCell(row, clickColumn, toggledFlag(cell));
        break;
    // Returning here, not breaking, skips the mark below: a column without an editor leaves the
    // row unedited.
    default:
        return;
    }
    // Cancelled or not, the row counts as edited.
    signList->listModel()->setChanged(row, true);
}

// The title is touched only when the state turns over, so marking a second or third row costs no
// further change to the window.
void UpdateDB::updateModifiedMark()
{
    const bool changed = signList->listModel()->anyChanged();
    if (changed != isWindowModified())
        WindowGlobals::SetWindowModified(this, changed);
}

// --- The avatar and New Sign.

void UpdateDB::KelvoSiGML_Action()
{
    const QList<int> selected = signList->selectedRowNumbers();
    if (selected.isEmpty()) {
        Prompter::instance().message(SiGMLWindows::NoSignSelectedMessage());
        return;
    }
    // As many rows as are selected, from the first selected one on.
    const int first = selected.first();
    // With rows 2, 5 and 9 selected, first is 2 and end is 5, so rows 2, 3 and 4 are sent. The
    // limit keeps the loop inside the list.
    const int end = std::min(first + int(selected.size()), signList->ListCount());
    QString signs;
    for (int row = first; row < end; ++row) {
        signs += SiGML::ExtractSiGML(signList->Cell(row, GlossColumn),
            HamNoSysTokens::Ham2Tokens(signList->Cell(row, HamNoSysColumn)), signList->Cell(row, MouthingColumn));
    }
    // The signs are joined first and wrapped once, so the avatar gets them in list order as a
    // single piece of SiGML.
    SiGMLWindows::AvatarSend(SiGML::WrapSiGML(signs), mySocket);
}

// The entry window is reached through an opener set elsewhere, which keeps this class independent
// of it. While none is set, the button just beeps.
void UpdateDB::InsertSign_Action()
{
    if (const LexiconWindows::Opener &open = LexiconWindows::signEntryOpener())
        open();
    else
        Prompter::instance().beep();
}

// --- Writing rows.

QString UpdateDB::failureText(const QString &reason, const QString &operation, int row) const
{
    // Gives a line such as: The signID "x" is not a whole number (update HOUSE). The gloss is read
    // from the list at this moment, so the line has to be built before the list is filled again.
    return reason + QStringLiteral(" (") + operation + QLatin1Char(' ')
        + OutsideText::bounded(signList->Cell(row, GlossColumn)) + QLatin1Char(')');
}

// Collects a row from the list in the form the table stores. The first unusable field ends it with
// no values and the cause in failure, so a row is written whole or not at all. A duplicate asks
// for no signID, because the copy gets a new one.
std::optional<UpdateDB::RowValues> UpdateDB::rowValues(int row, bool needSignID, QString &failure) const
{
    RowValues values;
    if (needSignID) {
        const std::optional<qlonglong> signID = SignID::parse(signList->Cell(row, SignIDColumn));
        if (!signID) {
            failure = QStringLiteral("The signID \"%1\" is not a whole number").arg(signList->Cell(row, SignIDColumn));
            return std::nullopt;
        }
        values.signID = *signID;
    }
    static const QString names[]
        = { QStringLiteral("allowSRC"), QStringLiteral("allowGOL"), QStringLiteral("allowLOC") };
    QString *flags[] = { &values.allowSRC, &values.allowGOL, &values.allowLOC };
    // One index walks the names, the targets and the list's columns together, which holds only
    // while the three flag columns stand side by side in the order SRC, GOL, LOC.
    for (int i = 0; i < 3; ++i) {
        const QString text = signList->Cell(row, SRCColumn + i);
        const std::optional<QString> literal = flagLiteral(text);
        if (!literal) {
            failure = QStringLiteral("%1 is neither true nor false: \"%2\"").arg(names[i], text);
            return std::nullopt;
        }
        *flags[i] = *literal;
    }
    values.gloss = signList->Cell(row, GlossColumn);
    values.pos = signList->Cell(row, POSColumn);
    // Undoes the conversion made by showHamNoSysCharacters; without it the table would receive
    // font characters in place of tokens.
    values.hamnosys = HamNoSysTokens::Ham2Tokens(signList->Cell(row, HamNoSysColumn));
    values.mouthing = signList->Cell(row, MouthingColumn);
    return values;
}

// A single row takes the same way as many: its own transaction, its own report to the user, and
// its mark cleared on success.
bool UpdateDB::UpdateRec(int row)
{
    return writeRows({ row });
}

namespace {
// The shared progress window while many rows are written, shown once the
// writing has taken a moment. Input waits; the window is drawn on request.
class SaveProgress
{
public:
    explicit SaveProgress(qsizetype rows)
        : m_rows(int(rows))
    {
        m_clock.start();
    }
    // The progress window is shared, so it gets its former title back and is hidden again. If it
    // was never shown, it is left untouched.
    ~SaveProgress()
    {
        if (m_shown) {
            ProgressWindow *window = ProgressWindow::instance();
            window->hide();
            window->setWindowTitle(m_title);
        }
    }
    SaveProgress(const SaveProgress &) = delete;
    SaveProgress &operator=(const SaveProgress &) = delete;

    void advance(int done)
    {
        // The clock is looked at only every 256 rows: for 1000 rows at 0, 256, 512 and 768. A save
        // of up to 256 rows therefore checks just once, at its very start.
        if (done % 256 != 0)
            return;
        if (!m_shown && m_clock.elapsed() >= 300)
            show();
        if (m_shown) {
            QProgressBar *bar = ProgressWindow::instance()->ProgressBar1;
            bar->setValue(done);
            // The event loop does not run between the rows, so an ordinary update request would
            // wait until the end; repaint() draws at once.
            bar->repaint();
        }
    }

private:
    void show()
    {
        ProgressWindow *window = ProgressWindow::instance();
        m_title = window->windowTitle();
        window->setWindowTitle(QStringLiteral("Saving changes..."));
        window->ProgressBar1->setRange(0, m_rows);
        window->show();
        m_shown = true;
        // Lets the new window appear, while clicks and keys stay queued. Were they handled here,
        // another action could start in the middle of the open transaction.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    int m_rows;
    QElapsedTimer m_clock;
    bool m_shown = false;
    QString m_title;
};

// What one action over many rows tells the user, once, at its end: each
// row's own line in the order of the rows (beyond the first ones only
// counted), and how many rows were not tried once the store stopped serving.
class RowReport
{
public:
    // Starts with one empty line per row; a line that stays empty means there is nothing to tell
    // about that row.
    RowReport(qsizetype rows, const QString &undone)
        : m_lines(rows)
        , m_undone(undone)
    { }

    // The row at the index was not done, for the line's reason.
    void fail(qsizetype index, const QString &line)
    {
        // A row that fails a second time is counted once, and its later reason replaces the
        // earlier one.
        if (m_lines[index].isEmpty())
            ++m_failed;
        m_lines[index] = line;
    }
    // A line about a row that was done.
    void note(qsizetype index, const QString &line) { m_lines[index] = line; }
    // The rows from the index on were not tried, for the reason (when it is
    // not already a row's).
    void stop(qsizetype index, const QString &reason = QString())
    {
        // With 10 rows and index 4, six rows count as not tried. An index equal to the number of
        // rows, after a stop at the last row, gives zero.
        m_notTried = m_lines.size() - index;
        m_stopReason = reason;
    }
    bool allDone() const { return m_failed == 0 && m_notTried == 0; }

    QString text() const
    {
        QStringList shown;
        if (!m_stopReason.isEmpty())
            shown.append(m_stopReason);
        // Rows not tried have no line of their own and start the count. If 30 rows fail, 20 are
        // listed and the text ends with "10 more rows were not saved."; if the transaction never
        // began for 5 rows, the reason is followed by "5 rows were not saved.", without "more",
        // because none was listed.
        qsizetype unlisted = m_notTried;
        for (const QString &line : m_lines) {
            if (line.isEmpty())
                continue;
            if (shown.size() < Listed)
                shown.append(line);
            else
                ++unlisted;
        }
        QString text = shown.join(QLatin1Char('\n'));
        if (unlisted > 0) {
            const QString more = unlisted < m_failed + m_notTried ? QStringLiteral("more ") : QString();
            text += unlisted == 1 ? QStringLiteral("\n1 %1row was not %2.").arg(more, m_undone)
                                  : QStringLiteral("\n%1 %2rows were not %3.").arg(unlisted).arg(more, m_undone);
        }
        return text;
    }

    void show() const
    {
        const QString shown = text();
        if (!shown.isEmpty())
            Prompter::instance().message(shown);
    }

private:
    // Lines beyond these are counted, not listed.
    static constexpr int Listed = 20;
    QStringList m_lines;
    QString m_undone;
    qsizetype m_failed = 0;
    qsizetype m_notTried = 0;
    QString m_stopReason;
};
} // namespace

// Takes list row numbers, but the report and the list of written rows work with positions in that
// argument. A row with a bad value or a failed update is reported and the others are still
// committed; losing the transaction turns all of them into failures. The result is true only when
// no row failed and none was left untried, which callers take as leave to replace the list's rows.
bool UpdateDB::writeRows(const QList<int> &rows)
{
    const QString operation = QStringLiteral("update");
    LexiconGateway &db = LexiconGateway::required();
    RowReport report(rows.size(), QStringLiteral("saved"));
    // Indexes of the rows written in the transaction.
    QList<qsizetype> written;
    written.reserve(rows.size());
    // Turns rows that seemed written into failures with one common reason. Emptying the list
    // matters as much as the report: the marks cleared further down are those of the rows still in
    // it.
    const auto undo = [&](const QString &reason) {
        for (qsizetype index : std::as_const(written))
            report.fail(index, failureText(reason, operation, rows.at(index)));
        written.clear();
    };
    {
        // Lives only in this block, so the progress window is gone before the report's message
        // appears.
        SaveProgress progress(rows.size());
        // One transaction and one statement for all rows: without them every
        // row is a commit of its own. Nothing is written outside it.
        if (!db.beginTransaction()) {
            report.stop(0, db.DatabaseErrorMessage());
        } else {
            const std::unique_ptr<LexiconGateway::PreparedStatement> update = db.prepareStatement(
                QStringLiteral("update sign SET gloss=?,hamnosys=?,pos=?,mouthing=?,allowSRC=?,allowGOL=?,"
                               "allowLOC=? WHERE signID=?"));
            for (qsizetype i = 0; i < rows.size(); ++i) {
                progress.advance(int(i));
                const int row = rows.at(i);
                QString failure;
                const std::optional<RowValues> values = rowValues(row, true, failure);
                // The row never reaches the store, so the transaction stays usable and the
                // remaining rows go on.
                if (!values) {
                    report.fail(i, failureText(failure, operation, row));
                    continue;
                }
                const auto flag = [](const QString &literal) { return QVariant(literal == QLatin1String("true")); };
                // The values follow the statement's order, in which hamnosys comes before pos,
                // unlike in the list. A statement that could not be prepared is null, and the row
                // then fails with the store's message.
                if (update
                    && update->exec({ values->gloss, values->hamnosys, values->pos, values->mouthing,
                        flag(values->allowSRC), flag(values->allowGOL), flag(values->allowLOC), values->signID }))
                    written.append(i);
                else
                    report.fail(i, failureText(db.DatabaseErrorMessage(), operation, row));
                // Each later row would wait and fail alike, or be written
                // outside the transaction the store ended.
                if (db.storeUnavailable() || db.transactionEnded()) {
                    report.stop(i + 1);
                    break;
                }
            }
            if (db.transactionEnded()) {
                // What the rows wrote went with the transaction.
                const QString reason = db.transactionEndMessage();
                db.rollbackTransaction();
                undo(reason);
            } else if (!db.commitTransaction()) {
                // When the answer to the commit is lost, the rows may or may not be stored. They
                // count as failed and keep their marks; saving them again sets the same values
                // under the same signIDs, so a repeat does not add anything.
                undo(db.outcomeUnknown() ? LostAnswers::unknown(db.DatabaseErrorMessage()) : db.DatabaseErrorMessage());
            }
        }
    }
    // A row that could not be written keeps its mark.
    QList<int> saved;
    saved.reserve(written.size());
    for (qsizetype index : std::as_const(written))
        saved.append(rows.at(index));
    signList->listModel()->setChanged(saved, false);
    report.show();
    return report.allDone();
}

// Inserts a copy of the row as the list shows it. The new key is computed inside the insert
// itself: with 120 as the highest signID the copy becomes 121.
UpdateDB::RowOutcome UpdateDB::DuplicateRec(int row)
{
    const QString operation = QStringLiteral("duplicate");
    QString failure;
    const std::optional<RowValues> values = rowValues(row, false, failure);
    if (!values)
        return { false, failureText(failure, operation, row) };
    LexiconGateway &db = LexiconGateway::required();
    // The highest key before the copy, to find it by should the answer be lost.
    const std::optional<qlonglong> highest = LostAnswers::highestSignID(db);
    // Without this key a lost answer could not be cleared up later, so nothing is inserted when it
    // cannot be read.
    if (!highest)
        return { false, failureText(db.DatabaseErrorMessage(), operation, row) };
    // The texts are bound values; the flags are joined into the statement, which works because
    // rowValues lets only "true" and "false" through.
    db.SQLExecute(QStringLiteral("insert into sign(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) "
                                 "select max(signID) +1,?,?,?,?,")
            + values->allowSRC + QLatin1Char(',') + values->allowGOL + QLatin1Char(',') + values->allowLOC
            + QStringLiteral(" from sign"),
        { values->gloss, values->hamnosys, values->pos, values->mouthing });
    // The empty line keeps an ordinary success out of the report.
    if (!db.DatabaseError())
        return { true, QString() };
    const QString reason = db.DatabaseErrorMessage();
    if (!db.outcomeUnknown())
        return { false, failureText(reason, operation, row) };
    const auto isTrue = [](const QString &literal) { return literal == QLatin1String("true"); };
    const std::optional<bool> stored = LostAnswers::signInserted(db, *highest,
        { values->gloss, values->hamnosys, values->pos, values->mouthing, isTrue(values->allowSRC),
            isTrue(values->allowGOL), isTrue(values->allowLOC) });
    return lostAnswerOutcome(stored, reason, operation, row);
}

// Deletes by signID, so other signs with the same gloss stay. The ID is parsed first, and a text
// that is not a whole number ends the matter before any statement is sent.
UpdateDB::RowOutcome UpdateDB::DeleteRec(int row)
{
    const QString operation = QStringLiteral("delete");
    const QString idText = signList->Cell(row, SignIDColumn);
    Prompter::instance().message(OutsideText::bounded(idText));
    const std::optional<qlonglong> signID = SignID::parse(idText);
    if (!signID)
        return { false,
            failureText(QStringLiteral("The signID \"%1\" is not a whole number").arg(idText), operation, row) };
    LexiconGateway &db = LexiconGateway::required();
    db.SQLExecute(QStringLiteral("delete from sign WHERE signID = ?"), { *signID });
    if (!db.DatabaseError())
        return { true, QString() };
    const QString reason = db.DatabaseErrorMessage();
    if (!db.outcomeUnknown())
        return { false, failureText(reason, operation, row) };
    return lostAnswerOutcome(LostAnswers::signDeleted(db, *signID), reason, operation, row);
}

// Settles a write whose answer was lost, from what a later look at the store found. No finding
// counts as not done, with a line saying the outcome is unknown; a confirmed write counts as done
// but still carries a line, so the user learns of the interruption; a write found missing is a
// plain failure.
UpdateDB::RowOutcome UpdateDB::lostAnswerOutcome(
    std::optional<bool> stored, const QString &reason, const QString &operation, int row) const
{
    if (!stored)
        return { false, failureText(LostAnswers::unknown(reason), operation, row) };
    if (*stored)
        return { true, failureText(LostAnswers::stored(reason), operation, row) };
    return { false, failureText(LostAnswers::notStored(reason), operation, row) };
}

void UpdateDB::UpdateSign_Action()
{
    // The selected rows are written whether they are marked or not. Marked rows outside the
    // selection are not written here; the refill asks about them.
    if (signList->ListIndex() < 0) {
        Prompter::instance().message(SiGMLWindows::NoSignSelectedMessage());
        return;
    }
    if (LexiconGateway::required().refuseIfReadOnly())
        return;
    // Rows that could not all be written stay as they are, marks and edits
    // with them, until the user saves again.
    if (writeRows(signList->selectedRowNumbers()))
        refill(true);
}

void UpdateDB::DuplicateSign_Action()
{
    // Passing false lets the list be filled again even with an empty search field, where saving
    // and deleting beep and leave the list alone.
    writeSelectedRows(&UpdateDB::DuplicateRec, false, QStringLiteral("duplicate"), QStringLiteral("duplicated"));
}

void UpdateDB::DeleteSign_Action()
{
    writeSelectedRows(&UpdateDB::DeleteRec, true, QStringLiteral("delete"), QStringLiteral("deleted"));
}

// Runs one of the two row methods over the selection. No transaction is opened around the loop, so
// rows done before a failure stay done, and each row's outcome is told separately.
void UpdateDB::writeSelectedRows(
    RowOutcome (UpdateDB::*write)(int), bool emptyFieldTest, const QString &operation, const QString &undone)
{
    if (signList->ListIndex() < 0) {
        Prompter::instance().message(SiGMLWindows::NoSignSelectedMessage());
        return;
    }
    // The refill afterwards would drop unsaved edits: they are settled first.
    LexiconGateway &db = LexiconGateway::required();
    if (db.refuseIfReadOnly() || !settleChanges())
        return;
    // Read after the edits are settled. The numbers stay valid through the loop because the list
    // is filled again only after it; a deleted row keeps its place until then.
    const QList<int> rows = signList->selectedRowNumbers();
    RowReport report(rows.size(), undone);
    bool stopped = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RowOutcome outcome = (this->*write)(rows.at(i));
        if (outcome.done)
            report.note(i, outcome.line);
        else
            report.fail(i, outcome.line);
        // A row's own failure goes on to the next row; a store that cannot
        // serve would let every later row wait and fail alike. They are
        // named all the same: no mark tells which were not done.
        if (!outcome.done && db.storeUnavailable()) {
            // If the third of five rows finds the store gone, the fourth and fifth are reported as
            // failures with this reason, each with its gloss, in place of a bare count.
            const QString reason = QStringLiteral("Not tried: ") + db.DatabaseErrorMessage();
            for (qsizetype later = i + 1; later < rows.size(); ++later)
                report.fail(later, failureText(reason, operation, rows.at(later)));
            stopped = true;
            break;
        }
    }
    report.show();
    // The list's query would fail alike and say so once more: the list
    // stays as it is until the next search.
    if (!stopped)
        refill(emptyFieldTest);
}

// Repeats the search with the text now in the field, which need not be the text that filled the
// list before.
void UpdateDB::refill(bool emptyFieldTest)
{
    if (emptyFieldTest && gloss->text().isEmpty()) {
        Prompter::instance().beep();
        return;
    }
    // Has to come before the query, which replaces the rows. After a true answer no row is marked
    // any more, so the marks need no clearing here.
    if (!settleChanges())
        return;
    const QString text = upperCaseSearchText();
    signList->ChangeQuery(SearchStatement(), true, { LikePattern::anywhere(text) });
}

// A closed window and one that has not searched yet have nothing to renew. The list's own Update()
// is called, not refill(), so what has since been typed into the search field has no effect.
void UpdateDB::lexiconReplaced()
{
    if (isClosed() || signList->statement().isEmpty() || !settleChanges())
        return;
    signList->Update();
}

// The marked rows are collected before the writing starts, because writeRows clears marks as part
// of its work.
bool UpdateDB::writeFlaggedRows()
{
    QList<int> flagged;
    const QueryListModel *rows = signList->listModel();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->isChanged(row))
            flagged.append(row);
    }
    return writeRows(flagged);
}

// True means the caller may replace the rows: nothing was marked, everything was saved, or the
// user gave the edits up. Cancelling, a read-only lexicon or a single row that fails to save gives
// false, and the edits stay in the list.
bool UpdateDB::settleChanges()
{
    QueryListModel *rows = signList->listModel();
    if (!rows->anyChanged())
        return true;
    const QString answer = SaveChanges::Ask(this, SaveQuestionRest);
    if (answer == SaveChanges::DoSave)
        return !LexiconGateway::required().refuseIfReadOnly() && writeFlaggedRows();
    if (answer != SaveChanges::DontSave)
        return false;
    // The edits are given up: the list shows the table's rows again.
    rows->clearChanged();
    return true;
}

// --- Closing.

bool UpdateDB::StopClosing()
{
    if (!signList->listModel()->anyChanged())
        return false;
    const QString answer = SaveChanges::Ask(this, SaveQuestionRest);
    // The result is the reverse of settleChanges: true keeps the window open. That covers a
    // refused or failed save here and a cancelled question below.
    if (answer == SaveChanges::DoSave) {
        // A row that could not be written keeps the window open.
        return LexiconGateway::required().refuseIfReadOnly() || !writeFlaggedRows();
    }
    return answer != SaveChanges::DontSave;
}

// The argument, which tells whether the program is quitting, is not used: the same question is
// asked either way.
bool UpdateDB::Event_CancelClose(bool)
{
    return StopClosing();
}

void UpdateDB::closeEvent(QCloseEvent *event)
{
    // Starts as true, so that if the question breaks off before giving an answer, the window stays
    // open and the edits are not lost.
    bool keepOpen = true;
    guarded([&] { keepOpen = Event_CancelClose(Quit::isQuitting()); });
    if (keepOpen)
        event->ignore();
    else
        event->accept();
}
