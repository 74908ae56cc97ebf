#include "lexicon/windows/UpdateDB.h"

#include "lexicon/LexiconGateway.h"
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
#include "windowkit/SaveChanges.h"
#include "windowkit/WindowGlobals.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int ContentWidth = 587;
constexpr int ContentHeight = 300;
const QString SaveQuestionRest = QStringLiteral(" in database?");

// A flag as the list holds it, as the statement's literal; none for a text
// that is neither true nor false.
std::optional<QString> flagLiteral(const QString &text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return QStringLiteral("true");
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return QStringLiteral("false");
    return std::nullopt;
}

// A double-click on a flag cell turns it over; other texts stay.
QString toggledFlag(const QString &text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("false");
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("true");
    if (text == QLatin1String("1"))
        return QStringLiteral("0");
    if (text == QLatin1String("0"))
        return QStringLiteral("1");
    return text;
}

QString upperCase(const QString &text)
{
    // Letter by letter, so that "ß" stays one letter.
    QString result = text;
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
    setWindowTitle(QStringLiteral("Signs Database"));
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
    gloss->installEventFilter(this);
    SearchSign = makeButton(m_content, "SearchSign", QStringLiteral("Search"), QRect(218, 20, 69, 20));
    KelvoSiGML = new QToolButton(m_content);
    KelvoSiGML->setObjectName(QStringLiteral("KelvoSiGML"));
    KelvoSiGML->setGeometry(485, 23, 38, 38);
    KelvoSiGML->setIcon(ProgramResources::PellamSiGMLIcon38x38());
    KelvoSiGML->setIconSize(QSize(32, 32));
    KelvoSiGML->setFocusPolicy(Qt::NoFocus);
    KelvoSiGML->setToolTip(QStringLiteral("Lets the avatar sign the selected signs"));

    signList = new QueryListbox(m_content);
    signList->setObjectName(QStringLiteral("signList"));
    signList->setGeometry(0, 85, ContentWidth, 152);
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
            if (roles.contains(QueryListModel::ChangedRole))
                updateModifiedMark();
        });
    connect(signList->listModel(), &QAbstractItemModel::modelReset, this, [this] { updateModifiedMark(); });

    AddMenuHandlers();

    const int menuHeight = menuBar() ? menuBar()->sizeHint().height() : 0;
    setMinimumSize(64, 64);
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
    if (missing > 0)
        resize(width() + missing, height());
}

UpdateDB::~UpdateDB() = default;

UpdateDB *UpdateDB::instance()
{
    for (QWidget *window : WindowRegistry::instance().windows()) {
        auto *open = qobject_cast<UpdateDB *>(window);
        if (open && !open->isClosed())
            return open;
    }
    return WindowMenuWindow::create<UpdateDB>();
}

QString UpdateDB::SearchStatement()
{
    return QStringLiteral(
        "SELECT gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC,signID FROM sign WHERE gloss like ?");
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
    signList->ChangeQuery(SearchStatement(), true, { QLatin1Char('%') + text + QLatin1Char('%') });
    signList->listModel()->clearChanged();
}

void UpdateDB::showHamNoSysCharacters()
{
    signList->listModel()->transformColumn(
        HamNoSysColumn, [](const QString &tokens) { return HamNoSysTokens::Tokens2Ham(tokens); });
}

bool UpdateDB::signList_SortColumn(int column)
{
    // A heading click that fills the list again would drop unsaved edits.
    if (signList->sortWouldRefill(column) && !settleChanges())
        return true;
    return signList->SortByColumn(column);
}

bool UpdateDB::signList_CellClick(int, int column)
{
    clickColumn = column;
    return false;
}

void UpdateDB::signList_DoubleClick()
{
    const int row = signList->ListIndex();
    if (row < 0) {
        Prompter::instance().beep();
        return;
    }
    const LexiconWindows::CellEditors &editors = LexiconWindows::cellEditors();
    const QString cell = signList->Cell(row, clickColumn);
    switch (clickColumn) {
    case GlossColumn:
        signList->setCell(row, clickColumn, LexiconWindows::edit(editors.ChooseGloss, cell));
        break;
    case POSColumn:
        signList->setCell(row, clickColumn, LexiconWindows::edit(editors.ChoosePOS, cell));
        break;
    case HamNoSysColumn: {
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
    default:
        return;
    }
    // Cancelled or not, the row counts as edited.
    signList->listModel()->setChanged(row, true);
}

void UpdateDB::updateModifiedMark()
{
    WindowGlobals::SetWindowModified(this, signList->listModel()->anyChanged());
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
    const int end = std::min(first + int(selected.size()), signList->ListCount());
    QString signs;
    for (int row = first; row < end; ++row) {
        signs += SiGML::ExtractSiGML(signList->Cell(row, GlossColumn),
            HamNoSysTokens::Ham2Tokens(signList->Cell(row, HamNoSysColumn)), signList->Cell(row, MouthingColumn));
    }
    SiGMLWindows::AvatarSend(SiGML::WrapSiGML(signs), mySocket);
}

void UpdateDB::InsertSign_Action()
{
    if (const LexiconWindows::Opener &open = LexiconWindows::signEntryOpener())
        open();
    else
        Prompter::instance().beep();
}

// --- Writing rows.

void UpdateDB::showFailure(const QString &reason, const QString &operation, int row) const
{
    Prompter::instance().message(reason + QStringLiteral(" (") + operation + QLatin1Char(' ')
        + OutsideText::bounded(signList->Cell(row, GlossColumn)) + QLatin1Char(')'));
}

std::optional<UpdateDB::RowValues> UpdateDB::rowValues(int row, const QString &operation, bool needSignID) const
{
    RowValues values;
    if (needSignID) {
        const std::optional<qlonglong> signID = SignID::parse(signList->Cell(row, SignIDColumn));
        if (!signID) {
            showFailure(
                QStringLiteral("The signID \"%1\" is not a whole number").arg(signList->Cell(row, SignIDColumn)),
                operation, row);
            return std::nullopt;
        }
        values.signID = *signID;
    }
    const QStringList names { QStringLiteral("allowSRC"), QStringLiteral("allowGOL"), QStringLiteral("allowLOC") };
    QString *flags[] = { &values.allowSRC, &values.allowGOL, &values.allowLOC };
    for (int i = 0; i < 3; ++i) {
        const QString text = signList->Cell(row, SRCColumn + i);
        const std::optional<QString> literal = flagLiteral(text);
        if (!literal) {
            showFailure(QStringLiteral("%1 is neither true nor false: \"%2\"").arg(names.at(i), text), operation, row);
            return std::nullopt;
        }
        *flags[i] = *literal;
    }
    values.gloss = signList->Cell(row, GlossColumn);
    values.pos = signList->Cell(row, POSColumn);
    values.hamnosys = HamNoSysTokens::Ham2Tokens(signList->Cell(row, HamNoSysColumn));
    values.mouthing = signList->Cell(row, MouthingColumn);
    return values;
}

bool UpdateDB::UpdateRec(int row)
{
    const QString operation = QStringLiteral("update");
    const std::optional<RowValues> values = rowValues(row, operation, true);
    if (!values)
        return false;
    LexiconGateway &db = LexiconGateway::required();
    db.SQLExecute(QStringLiteral("update sign SET gloss=?,hamnosys=?,pos=?,mouthing=?,allowSRC=") + values->allowSRC
            + QStringLiteral(",allowGOL=") + values->allowGOL + QStringLiteral(",allowLOC=") + values->allowLOC
            + QStringLiteral(" WHERE signID=?"),
        { values->gloss, values->hamnosys, values->pos, values->mouthing, values->signID });
    if (db.DatabaseError()) {
        showFailure(db.DatabaseErrorMessage(), operation, row);
        return false;
    }
    return true;
}

bool UpdateDB::DuplicateRec(int row)
{
    const QString operation = QStringLiteral("duplicate");
    const std::optional<RowValues> values = rowValues(row, operation, false);
    if (!values)
        return false;
    LexiconGateway &db = LexiconGateway::required();
    db.SQLExecute(QStringLiteral("insert into sign(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) "
                                 "select max(signID) +1,?,?,?,?,")
            + values->allowSRC + QLatin1Char(',') + values->allowGOL + QLatin1Char(',') + values->allowLOC
            + QStringLiteral(" from sign"),
        { values->gloss, values->hamnosys, values->pos, values->mouthing });
    if (db.DatabaseError()) {
        showFailure(db.DatabaseErrorMessage(), operation, row);
        return false;
    }
    return true;
}

bool UpdateDB::DeleteRec(int row)
{
    const QString operation = QStringLiteral("delete");
    const QString idText = signList->Cell(row, SignIDColumn);
    Prompter::instance().message(OutsideText::bounded(idText));
    const std::optional<qlonglong> signID = SignID::parse(idText);
    if (!signID) {
        showFailure(QStringLiteral("The signID \"%1\" is not a whole number").arg(idText), operation, row);
        return false;
    }
    LexiconGateway &db = LexiconGateway::required();
    db.SQLExecute(QStringLiteral("delete from sign WHERE signID = ?"), { *signID });
    if (db.DatabaseError()) {
        showFailure(db.DatabaseErrorMessage(), operation, row);
        return false;
    }
    return true;
}

void UpdateDB::UpdateSign_Action()
{
    if (signList->ListIndex() < 0) {
        Prompter::instance().message(SiGMLWindows::NoSignSelectedMessage());
        return;
    }
    if (LexiconGateway::required().refuseIfReadOnly())
        return;
    for (int row = 0; row < signList->ListCount(); ++row) {
        // A row that could not be written keeps its mark.
        if (signList->Selected(row) && UpdateRec(row))
            signList->listModel()->setChanged(row, false);
    }
    refill(true);
}

void UpdateDB::DuplicateSign_Action()
{
    writeSelectedRows(&UpdateDB::DuplicateRec, false);
}

void UpdateDB::DeleteSign_Action()
{
    writeSelectedRows(&UpdateDB::DeleteRec, true);
}

void UpdateDB::writeSelectedRows(bool (UpdateDB::*write)(int), bool emptyFieldTest)
{
    if (signList->ListIndex() < 0) {
        Prompter::instance().message(SiGMLWindows::NoSignSelectedMessage());
        return;
    }
    // The refill afterwards would drop unsaved edits: they are settled first.
    if (LexiconGateway::required().refuseIfReadOnly() || !settleChanges())
        return;
    for (int row : signList->selectedRowNumbers())
        (this->*write)(row);
    refill(emptyFieldTest);
}

void UpdateDB::refill(bool emptyFieldTest)
{
    if (emptyFieldTest && gloss->text().isEmpty()) {
        Prompter::instance().beep();
        return;
    }
    if (!settleChanges())
        return;
    const QString text = upperCaseSearchText();
    signList->ChangeQuery(SearchStatement(), true, { QLatin1Char('%') + text + QLatin1Char('%') });
}

bool UpdateDB::writeFlaggedRows()
{
    bool allWritten = true;
    QueryListModel *rows = signList->listModel();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (!rows->isChanged(row))
            continue;
        if (UpdateRec(row))
            rows->setChanged(row, false);
        else
            allWritten = false;
    }
    return allWritten;
}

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
    if (answer == SaveChanges::DoSave) {
        // A row that could not be written keeps the window open.
        return LexiconGateway::required().refuseIfReadOnly() || !writeFlaggedRows();
    }
    return answer != SaveChanges::DontSave;
}

bool UpdateDB::Event_CancelClose(bool)
{
    return StopClosing();
}

void UpdateDB::closeEvent(QCloseEvent *event)
{
    bool keepOpen = true;
    guarded([&] { keepOpen = Event_CancelClose(Quit::isQuitting()); });
    if (keepOpen)
        event->ignore();
    else
        event->accept();
}
