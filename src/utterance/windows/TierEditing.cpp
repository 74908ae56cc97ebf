#include "utterance/windows/TierEditing.h"

#include "choosers/ChooserText.h"
#include "choosers/DescriptionPair.h"
#include "choosers/windows/Editors.h"
#include "document/windows/TextWindow.h"
#include "notation/HamNoSysTokens.h"
#include "notation/Locations.h"
#include "platform/Prompter.h"
#include "platform/windows/Keys.h"
#include "utterance/SignCells.h"
#include "utterance/SignElement.h"
#include "utterance/SignWriter.h"
#include "utterance/TierColumn.h"
#include "utterance/TierEdits.h"
#include "utterance/windows/LexiconNotation.h"
#include "utterance/windows/SignTableModel.h"
#include "utterance/windows/UtteranceWindow.h"
#include "xml/MyXMLAttribute.h"

#include <functional>
#include <initializer_list>

namespace {

// One double-click: the sign at position row + 1 and its cells.
class CellEdit
{
public:
    CellEdit(UtteranceWindow &window, int row, int column, MyXMLElementRef sign)
        : w(window)
        , model(*window.signsModel())
        , row(row)
        , column(column)
        , position(row + 1)
        , sign(std::move(sign))
        , value(model.cellText(row, column))
    { }

    void run();

private:
    // False after a beep: the cell is locked and Control is not held.
    bool unlock();
    void gloss();
    void mouthOrLocation(const QString &tier);
    void loc();
    void hand();
    void plainTier(const QString &tier, QString (*editor)(const QString &));
    void hamNoSys();
    void flag(const QString &name);
    void action(SignElement::Action kind, QString (*editor)(const QString &));

    QString cell(int c) const { return model.cellText(row, c); }
    // Sets these cells of the row to what reading the sign from the utterance gives.
    void showAsRead(std::initializer_list<int> columns);
    void setCell(int c, const QString &text) { model.setCellText(row, c, text); }
    void markModified() const
    {
        if (TextWindow *father = w.GetFatherWindow())
            father->SetNeedsSave(true);
    }

    UtteranceWindow &w;
    SignTableModel &model;
    const int row;
    const int column;
    const int position;
    const MyXMLElementRef sign;
    QString value;
};

void CellEdit::run()
{
    if (!unlock())
        return;
    switch (column) {
    case TierColumn::Gloss:
        return gloss();
    case TierColumn::Mouth:
        return mouthOrLocation(QStringLiteral("mouth"));
    case TierColumn::SRC:
        return mouthOrLocation(QStringLiteral("src"));
    case TierColumn::GOL:
        return mouthOrLocation(QStringLiteral("gol"));
    case TierColumn::LOC:
        return loc();
    case TierColumn::Hand:
        return hand();
    case TierColumn::Limbs:
        return plainTier(QStringLiteral("limbs"), &Editors::ChooseLimbs);
    case TierColumn::Face:
        return plainTier(QStringLiteral("facialexpression"), &Editors::ChooseFacialExpression);
    case TierColumn::HamNoSys:
        return hamNoSys();
    case TierColumn::Hold:
        return flag(QStringLiteral("holdover"));
    case TierColumn::Stop:
        return flag(QStringLiteral("stop"));
    case TierColumn::URL:
        return action(SignElement::Action::Url, &Editors::ChooseURL);
    case TierColumn::Slide:
        return action(SignElement::Action::Slide, &Editors::ChooseSlide);
    default:
        return;
    }
}

bool CellEdit::unlock()
{
    if (!TierEdits::isLockedAt(*sign, column))
        return true;
    if (!Keys::controlKey()) {
        Prompter::instance().beep();
        return false;
    }
    // Unlocked for good, whatever the editor then returns.
    const auto element = TierEdits::lockElement(*sign, column);
    w.UpdateXML(position, element->GetName(), QStringLiteral("editable"), QStringLiteral("true"));
    value.clear();
    return true;
}

void CellEdit::gloss()
{
    const auto glossAttribute = sign->GetAttribute(QStringLiteral("gloss"));
    // Only the first ";" of the pair may divide it, so the gloss goes without
    // its own (and as its value: the written form would bring the ";" of
    // entity references).
    const QString glossText = glossAttribute->GetValue().remove(QLatin1Char(';'));
    const QString description = SignElement::text(sign->GetElement(QStringLiteral("signdescription")));
    const QString given = DescriptionPair::join(glossText, description);
    const QString result = Editors::DescribeSign(given);
    // What Cancel returns: nothing is written then.
    if (result == DescriptionPair::join(DescriptionPair::productiveName(glossText), description))
        return;
    w.UpdateXML(position, QStringLiteral("signdescription"), DescriptionPair::part2(result));
    if (glossText.left(5).compare(QLatin1String("$PROD"), Qt::CaseInsensitive) != 0)
        return;
    const QString newGloss = QStringLiteral("$PROD:") + DescriptionPair::part1(result);
    setCell(TierColumn::Gloss, newGloss);
    glossAttribute->SetData(newGloss);
    if (TextWindow *father = w.GetFatherWindow()) {
        father->UpdateRowFromXML(w.GetUtteranceID());
        father->SetNeedsSave(true);
    }
}

void CellEdit::mouthOrLocation(const QString &tier)
{
    // Written also when unchanged, as the editors of these tiers always were.
    const QString v
        = column == TierColumn::Mouth ? Editors::ChooseMouth(value).trimmed() : Editors::ChooseLocation(value);
    setCell(column, v);
    w.UpdateXML(position, tier, v);
}

void CellEdit::loc()
{
    // An empty cell starts from the location of the notation shown.
    const QString old = value.isEmpty()
        ? HamNoSysTokens::ExtractLocation(HamNoSysTokens::Ham2Tokens(cell(TierColumn::HamNoSys)))
        : HamNoSysTokens::Ham2Tokens(value);
    const QString preset = Locations::convertToken2LOC(old);
    const QString code = Editors::ChooseLOC(preset);
    // Cancel gives the preset back: not every location has a code that
    // converts back to it, so the code itself is compared first.
    const QString unchanged = ChooserText::Piece(preset, 1, QStringLiteral(":")) + QLatin1Char(':')
        + ChooserText::Piece(preset, 2, QStringLiteral(":"));
    if (!TierEdits::differs(code, unchanged))
        return;
    const QString v = TierEdits::locationTokens(code);
    if (!TierEdits::differs(v, old))
        return;
    setCell(TierColumn::LOC, HamNoSysTokens::Tokens2Ham(v));
    // The sign keeps its notation: the location is applied whenever it is shown or signed.
    setCell(TierColumn::HamNoSys, HamNoSysTokens::Tokens2Ham(w.AddLocationHNST(position, v)));
    w.UpdateXML(position, QStringLiteral("loc"), v);
}

void CellEdit::hand()
{
    const QString v = Editors::ChooseClassifier(value);
    if (!TierEdits::differs(v, value))
        return;
    w.UpdateXML(position, QStringLiteral("hand"), v);
    // Both cells as reading the sign shows them, so that they look the same
    // after the document is saved and opened again: the classifier is put
    // into the notation when it is signed, not into the notation shown.
    showAsRead({ TierColumn::Hand, TierColumn::HamNoSys });
}

void CellEdit::showAsRead(std::initializer_list<int> columns)
{
    const MyXMLElementRef edited = w.contents ? w.contents->GetElement(position) : nullptr;
    if (!edited)
        return;
    LexiconNotation lexicon;
    const SignCells::Row read = SignCells::read(*edited, std::ref(lexicon));
    for (const int c : columns)
        setCell(c, read.at(c));
}

void CellEdit::plainTier(const QString &tier, QString (*editor)(const QString &))
{
    const QString v = editor(value);
    if (!TierEdits::differs(v, value))
        return;
    setCell(column, v);
    w.UpdateXML(position, tier, v);
}

void CellEdit::hamNoSys()
{
    const QString v = Editors::ChooseHNS(value);
    if (!TierEdits::differs(v, value))
        return;
    setCell(TierColumn::HamNoSys, v);
    w.UpdateXML(position, QStringLiteral("hamnosys"), v);
    // Typed by hand: from now on the table shows the stored notation.
    w.UpdateXML(position, QStringLiteral("hamnosys"), QStringLiteral("manual"), QStringLiteral("true"));
}

void CellEdit::flag(const QString &name)
{
    const bool set = !SignElement::isTrue(SignElement::attribute(sign.get(), name));
    SignWriter::UpdateAttribute(*sign, name, set ? QStringLiteral("true") : QStringLiteral("false"));
    setCell(column, TierEdits::toggledFlagCell(set));
    markModified();
}

void CellEdit::action(SignElement::Action kind, QString (*editor)(const QString &))
{
    const QString given = SignElement::actionString(*sign, kind);
    const QString v = editor(given);
    if (!TierEdits::differs(v, given))
        return;
    setCell(column, TierEdits::actionCell(v));
    w.UpdateXML(position, SignElement::actionName(kind), v);
    markModified();
}

} // namespace

void TierEditing::DoubleClick(UtteranceWindow &window, int row, int column)
{
    // Below the last row, or on a sign without a gloss, nothing happens.
    if (!window.contents || row < 0 || row >= window.signsModel()->rowCount() || column < 0
        || column >= TierColumn::Count)
        return;
    MyXMLElementRef sign = window.contents->GetElement(row + 1);
    if (!sign || !sign->GetAttribute(QStringLiteral("gloss")))
        return;
    CellEdit(window, row, column, std::move(sign)).run();
}
