/*
 * Builds the fixed-size form for a new lexicon sign and carries its contents to the lexicon or the
 * avatar. The constructor places the controls and connects each button to its handler. Both insert
 * buttons go through InsertNewSign, which gathers the fields into an entry, has SignInsertion
 * store it and shows any message; its result decides whether the window goes or is emptied, or
 * stays as it is. The avatar button reads the same fields but stores nothing. The window has no
 * parent and deletes itself after closing, cancelling or a finished insert.
 */
#include "signentry/windows/InsertSignW.h"

#include "choosers/windows/Editors.h"
#include "choosers/windows/InputManager.h"
#include "lexicon/LexiconGateway.h"
#include "lexicon/RowField.h"
#include "notation/HamNoSysTokens.h"
#include "platform/Guarded.h"
#include "platform/Prompter.h"
#include "sigml/SiGML.h"
#include "sigml/windows/SiGMLWindows.h"
#include "signentry/LetterCase.h"
#include "signentry/SignInsertion.h"
#include "signentry/windows/DesignFonts.h"
#include "windowkit/HamNosysField.h"
#include "windowkit/Menu.h"
#include "windowkit/ProgramResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// The rectangles in the constructor are laid out within this size.
const QSize kDesignSize(444, 358);
} // namespace

InsertSignW::InsertSignW()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
    , m_anchoring(new Anchoring(this, kDesignSize))
{
    setObjectName(QStringLiteral("InsertSignW"));
    setWindowTitle(QStringLiteral("New Sign"));
    // This covers closing through the window frame. Hiding does not count as closing, which is why
    // hideForGood() arranges the deletion itself.
    setAttribute(Qt::WA_DeleteOnClose);
    Menu::instance().addCloseShortcut(this);
    resize(kDesignSize);

    // Created in the tab order.
    GlossField = addTextField(QRect(100, 20, 200, 22));
    POSField = addTextField(QRect(101, 54, 105, 21));
    hamnosys = new HamNosysField(this);
    hamnosys->setMultiLine(true);
    m_anchoring->add(hamnosys, Anchoring::TopLeft(), QRect(100, 100, 240, 58));
    hamnosys->setFont(DesignFonts::hamNoSys(24, QStringLiteral("HamnoSysUnicode")));
    HNSInputManager = addPaletteButton(QRect(385, 100, 18, 18));
    MouthField = addTextField(QRect(100, 175, 200, 22));
    MouthInputManager = addPaletteButton(QRect(385, 175, 18, 18));
    SRC = new QCheckBox(this);
    m_anchoring->add(SRC, Anchoring::TopLeft(), QRect(100, 215, 33, 20));
    GOL = new QCheckBox(this);
    m_anchoring->add(GOL, Anchoring::TopLeft(), QRect(100, 238, 33, 20));
    LOC = new QCheckBox(this);
    m_anchoring->add(LOC, Anchoring::TopLeft(), QRect(100, 262, 33, 20));
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_anchoring->add(Cancel, Anchoring::TopLeft(), QRect(14, 318, 131, 20));
    InsertSign = new QPushButton(QStringLiteral("Insert"), this);
    // Default buttons answer Enter by themselves only in a QDialog. This is a plain QWidget, so
    // keyPressEvent does the pressing.
    InsertSign->setDefault(true);
    m_anchoring->add(InsertSign, Anchoring::TopLeft(), QRect(154, 318, 131, 20));
    // "&&" shows one ampersand and makes no shortcut.
    InsertAndNew = new QPushButton(QStringLiteral("Insert && New"), this);
    m_anchoring->add(InsertAndNew, Anchoring::TopLeft(), QRect(295, 318, 131, 20));
    for (QPushButton *button : { Cancel, InsertSign, InsertAndNew }) {
        button->setFont(DesignFonts::system(12));
        button->setAutoDefault(false);
    }
    KelvoSiGML = new QToolButton(this);
    m_anchoring->add(KelvoSiGML, Anchoring::TopLeft(), QRect(385, 215, 38, 38));
    KelvoSiGML->setIcon(QIcon(ProgramResources::PellamSiGMLIcon38x38()));
    KelvoSiGML->setIconSize(QSize(38, 38));
    // Without a focus policy the button leaves the focus, and so the cursor, in the field being
    // edited.
    KelvoSiGML->setFocusPolicy(Qt::NoFocus);

    GlossLabel = addLabel(QStringLiteral("Gloss:"), QRect(20, 21, 44, 21));
    POSLabel = addLabel(QStringLiteral("POS:"), QRect(20, 55, 35, 20));
    HamNoSysLabel = addLabel(QStringLiteral("HamNoSys:"), QRect(20, 100, 68, 20));
    MouthLabel = addLabel(QStringLiteral("Mouth:"), QRect(20, 176, 56, 20));
    SRCLabel = addLabel(QStringLiteral("Allow SRC:"), QRect(20, 215, 68, 20));
    GOLLabel = addLabel(QStringLiteral("Allow GOL:"), QRect(20, 240, 68, 20));
    LOCLabel = addLabel(QStringLiteral("Allow LOC:"), QRect(20, 264, 68, 20));

    const std::initializer_list<std::pair<QWidget *, const char *>> names { { GlossField, "GlossField" },
        { POSField, "POSField" }, { hamnosys, "hamnosys" }, { HNSInputManager, "HNSInputManager" },
        { MouthField, "MouthField" }, { MouthInputManager, "MouthInputManager" }, { SRC, "SRC" }, { GOL, "GOL" },
        { LOC, "LOC" }, { Cancel, "Cancel" }, { InsertSign, "InsertSign" }, { InsertAndNew, "InsertAndNew" },
        { KelvoSiGML, "KelvoSiGML" } };
    for (const auto &[control, name] : names)
        control->setObjectName(QString::fromLatin1(name));

    // Every control has to be added before this point. The size is fixed last, so that the window
    // keeps the size it has after the texts are fitted.
    m_anchoring->fitTexts();
    setFixedSize(size());

    // Runs each handler inside guarded(), so new buttons should be connected through this helper
    // as well. Having the window as context object ends the connections when it is destroyed.
    const auto onClick = [this](QAbstractButton *button, void (InsertSignW::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    onClick(HNSInputManager, &InsertSignW::HNSInputManager_Action);
    onClick(MouthInputManager, &InsertSignW::MouthInputManager_Action);
    onClick(Cancel, &InsertSignW::Cancel_Action);
    onClick(InsertSign, &InsertSignW::InsertSign_Action);
    onClick(InsertAndNew, &InsertSignW::InsertAndNew_Action);
    onClick(KelvoSiGML, &InsertSignW::KelvoSiGML_Action);
}

InsertSignW::~InsertSignW() = default;

InsertSignW *InsertSignW::open()
{
    // The window owns itself. A caller that keeps the pointer must expect it to dangle once the
    // window has closed, and must not delete it.
    auto *window = new InsertSignW;
    window->show();
    return window;
}

QPlainTextEdit *InsertSignW::addTextField(const QRect &rect)
{
    auto *field = new QPlainTextEdit(this);
    m_anchoring->add(field, Anchoring::TopLeft(), rect);
    field->setFont(DesignFonts::system(12));
    // Tab goes to the next field, as in the other windows; a tab that
    // arrives in a field all the same becomes a blank on insert.
    field->setTabChangesFocus(true);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return field;
}

QLabel *InsertSignW::addLabel(const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, this);
    m_anchoring->add(label, Anchoring::TopLeft(), rect);
    label->setFont(DesignFonts::system(12));
    return label;
}

// Makes the small "..." button that opens a chooser for the field beside it; the caller connects
// it.
QToolButton *InsertSignW::addPaletteButton(const QRect &rect)
{
    auto *button = new QToolButton(this);
    m_anchoring->add(button, Anchoring::TopLeft(), rect);
    button->setText(QStringLiteral("..."));
    button->setFont(DesignFonts::system(9));
    // The field that had the focus stays the palette's target.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Collects the form into an entry and tries to store it. The text fields can hold several lines,
// so each is reduced to one line first, and the gloss is upper-cased after that. The notation is
// converted from characters to the token string the lexicon keeps. The result tells whether the
// sign is in the lexicon, not whether a message appeared.
bool InsertSignW::InsertNewSign()
{
    SignInsertion::Entry entry;
    entry.gloss = LetterCase::upper(RowField::singleLine(GlossField->toPlainText()));
    entry.pos = RowField::singleLine(POSField->toPlainText());
    entry.tokens = HamNoSysTokens::Ham2Tokens(hamnosys->text());
    entry.mouth = RowField::singleLine(MouthField->toPlainText());
    entry.allowSRC = SRC->isChecked();
    entry.allowGOL = GOL->isChecked();
    entry.allowLOC = LOC->isChecked();
    // The current gateway is passed on unchecked, because insert() answers a null or unconnected
    // one with a message of its own.
    const SignInsertion::Outcome outcome = SignInsertion::insert(LexiconGateway::current(), entry);
    // A message does not always mean failure: when the answer to an insert was lost but the sign
    // was then found in the lexicon, there is a message and stored is true.
    if (!outcome.message.isEmpty())
        Prompter::instance().message(outcome.message);
    return outcome.stored;
}

void InsertSignW::InsertSign_Action()
{
    // The window goes only if the sign was stored; otherwise the entries remain for another try.
    if (InsertNewSign())
        hideForGood();
}

void InsertSignW::InsertAndNew_Action()
{
    // Returning before the fields are cleared keeps the user's entries when nothing was stored.
    if (!InsertNewSign())
        return;
    GlossField->clear();
    POSField->clear();
    hamnosys->clear();
    MouthField->clear();
    // The boxes are cleared too, so that the permissions of one sign do not carry over to the
    // next.
    SRC->setChecked(false);
    GOL->setChecked(false);
    LOC->setChecked(false);
}

void InsertSignW::Cancel_Action()
{
    hideForGood();
}

// Called from the click handlers of buttons inside this window, so deleting at once would destroy
// the sender during its own signal. deleteLater() waits until control is back in the event loop.
void InsertSignW::hideForGood()
{
    hide();
    deleteLater();
}

void InsertSignW::MouthInputManager_Action()
{
    // The chooser opens empty, whatever the field holds.
    MouthField->setPlainText(Editors::ChooseMouth(QString()));
}

void InsertSignW::HNSInputManager_Action()
{
    // The button is given as the place to open beside, and the notation field is the one field in
    // the list.
    InputManager::OpenBeside(HNSInputManager, { hamnosys }, hamnosys);
}

void InsertSignW::KelvoSiGML_Action()
{
    // The sign as entered, nothing checked: the gloss as typed, not upper-cased.
    const QString sign = SiGML::ExtractSiGML(
        GlossField->toPlainText(), HamNoSysTokens::Ham2Tokens(hamnosys->text()), MouthField->toPlainText());
    // mySocket is a QPointer and turns null when the socket object is deleted, so socket() can
    // return null even after a send.
    SiGMLWindows::AvatarSend(SiGML::WrapSiGML(sign), mySocket);
}

// QPlainTextEdit takes Return and Enter as a line break, so from the text fields they do not
// arrive here; with the focus on a check box, for example, they do. Using click() sends the key
// through the same guarded handler as the mouse. Other keys go on to QWidget.
void InsertSignW::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        InsertSign->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
