/*
 * Shows the lexicon server's proposals for a sentence in a list whose rows can be dragged out.
 * OpenHelperWindow is the way in: it checks its conditions, fetches or makes the single window
 * through instance and gives the list a new query with the tidied sentence. A click on a row then
 * sets the key name that a drag of that row carries. The open window is held in one static pointer
 * shared by instance and openWindow.
 */
#include "utterance/windows/Proposals.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/windows/QueryListbox.h"
#include "platform/Guarded.h"
#include "platform/windows/Anchoring.h"
#include "windowkit/Menu.h"
#include "xml/MyXMLElement.h"

#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>

namespace {
constexpr int KindColumn = 2;

QPointer<Proposals> &openProposals()
{
    // Closing deletes the window, and the QPointer then turns null by itself, so the next instance
    // call makes a new one.
    static QPointer<Proposals> window;
    return window;
}
} // namespace

Proposals::Proposals(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Proposals"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Potential Phrases"));
    Menu::instance().addCloseShortcut(this);
    setMinimumSize(64, 64);
    resize(300, 300);

    typesAndTags = new QueryListbox(this);
    typesAndTags->setObjectName(QStringLiteral("typesAndTags"));
    // One pixel out at the left and top and wider than the 300 pixel window, so those edges and
    // the right one fall outside it. The anchoring below gets the same rectangle and window size.
    typesAndTags->setGeometry(-1, -1, 303, 300);
    typesAndTags->setColumnCount(3);
    typesAndTags->setHeading(0, QStringLiteral("Signs"));
    typesAndTags->setHeading(1, QStringLiteral("Meaning"));
    // The kind column gets no width of its own: the first two take it all.
    typesAndTags->setColumnWidths(QStringLiteral("50%,50%"));
    typesAndTags->setSelectionMode(QAbstractItemView::SingleSelection);
    typesAndTags->setRowsDraggable(true);
    typesAndTags->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    typesAndTags->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    typesAndTags->setShowGrid(false);
    QFont listFont = typesAndTags->font();
    listFont.setPointSize(9);
    typesAndTags->setFont(listFont);
    connect(typesAndTags, &QueryListbox::CellClick, this,
        [this](int row, int column) { typesAndTags_CellClick(row, column); });

    m_anchoring = new Anchoring(this, QSize(300, 300));
    m_anchoring->add(typesAndTags, Anchoring::AllSides(), QRect(-1, -1, 303, 300));
    m_anchoring->fitTexts();
}

Proposals::~Proposals() = default;

Proposals *Proposals::openWindow()
{
    return openProposals().data();
}

Proposals *Proposals::instance()
{
    QPointer<Proposals> &window = openProposals();
    if (!window) {
        window = new Proposals;
        window->show();
    }
    return window;
}

bool Proposals::typesAndTags_CellClick(int row, int)
{
    // The key name belongs to the row clicked, so a drag that starts with
    // this click carries "types.id=" or "tags.id=" and the row's id.
    typesAndTags->SetPrimaryKeyname(typesAndTags->Cell(row, KindColumn) + QStringLiteral(".id"));
    return false;
}

QString Proposals::ProposalText(const QString &sourceText)
{
    static const QRegularExpression punctuation(QStringLiteral("[\\?,\\.;!„“”¿]"));
    static const QRegularExpression blanks(QStringLiteral("^\\ *(.*[^\\ ])\\ *"));
    QString text = sourceText;
    // Punctuation goes first because its removal can lay bare a blank: "Hallo ?" becomes "Hallo "
    // and then "Hallo".
    text.remove(punctuation);
    text.replace(blanks, QStringLiteral("\\1"));
    return text;
}

QString Proposals::ProposalStatement()
{
    return QStringLiteral("select * from proposal(?) order by upperandunumlaut(meaning),1");
}

void Proposals::OpenHelperWindow(const QString &sourceText, const MyXMLElement *contents, bool force)
{
    // Each early return leaves an open window with its old proposals and opens none, since
    // instance is called only at the end.
    if (sourceText.isEmpty())
        return;
    const LexiconGateway *db = LexiconGateway::current();
    if (!db || !db->supportsHelper())
        return;
    if (!force && contents && contents->ElementCount() > 0)
        return;
    // The sentence is a bound value: quotes in it need no doubling.
    instance()->typesAndTags->ChangeQuery(ProposalStatement(), true, { ProposalText(sourceText) });
}
