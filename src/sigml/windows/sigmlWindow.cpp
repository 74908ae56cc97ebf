#include "sigml/windows/sigmlWindow.h"

#include "platform/Guarded.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/Keys.h"
#include "platform/windows/WindowRegistry.h"
#include "sigml/KelvoManagement.h"
#include "windowkit/Menu.h"
#include "windowkit/ProgramResources.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
const int ContentWidth = 431;
const int ContentHeight = 447;

// One sign to start from; the opener replaces it.
const QString &templateText()
{
    static const QString text = QStringLiteral("<sigml>\r"
                                               "\t<hns_sign gloss=\"SAMPLE\">\r"
                                               "\t\t<hamnosys_manual>\r"
                                               "\t\t\t\r"
                                               "\t\t</hamnosys_manual>\r"
                                               "  </hns_sign>\r"
                                               "</sigml>");
    return text;
}
} // namespace

sigmlWindow::sigmlWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("sigmlWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("SiGML"));
    Menu::instance().installMenuBar(this);
    WindowRegistry::instance().add(this);

    m_content = new QWidget(this);
    setCentralWidget(m_content);
    m_anchoring = new Anchoring(m_content, QSize(ContentWidth, ContentHeight));

    sigml = new QPlainTextEdit(m_content);
    sigml->setObjectName(QStringLiteral("sigml"));
    sigml->setFont(QFont(QStringLiteral("Geneva"), 9));
    sigml->setTabChangesFocus(false);
    // SiGML is indented with tabs, one per level: keep the levels close.
    sigml->setTabStopDistance(4 * sigml->fontMetrics().horizontalAdvance(u' '));
    sigml->setLineWrapMode(QPlainTextEdit::NoWrap);
    sigml->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sigml->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sigml->setPlainText(templateText());

    BevelButton2 = new QToolButton(m_content);
    BevelButton2->setObjectName(QStringLiteral("BevelButton2"));
    BevelButton2->setIcon(ProgramResources::PellamSiGMLIcon38x38());
    BevelButton2->setIconSize(QSize(38, 38));
    BevelButton2->setFocusPolicy(Qt::NoFocus);
    connect(BevelButton2, &QToolButton::clicked, this, [this] { guarded([this] { BevelButton2_Action(); }); });

    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(ContentWidth, ContentHeight + menuHeight);
    // The field reaches one pixel beyond the left edge and further beyond the
    // right and bottom edges, and follows the window; the button stays put.
    m_anchoring->add(sigml, Anchoring::AllSides(), QRect(-1, 46, 434, 418));
    m_anchoring->add(BevelButton2, Anchoring::Locks(), QRect(351, 4, 38, 38));
}

sigmlWindow *sigmlWindow::open(const QString &text)
{
    auto *window = new sigmlWindow;
    window->sigml->setPlainText(text);
    window->show();
    return window;
}

QString sigmlWindow::text() const
{
    QString text = sigml->toPlainText();
    text.replace(u'\n', u'\r');
    return text;
}

void sigmlWindow::BevelButton2_Action()
{
    // Option still reaches the address: it sends to the loopback from now on.
    mySocket = KelvoManagement::Send(text(), Keys::optionKey());
}
