// The signs of a document as SiGML: the tier pieces of one sign and the
// `hns_sign` elements of utterances and documents.
#include "sigml/SiGML.h"
#include "sigml/SiGMLText.h"

#include "notation/HamNoSysTokens.h"
#include "utterance/SignElement.h"
#include "xml/MyXMLElement.h"

#include <QStringList>

#include <algorithm>

using namespace SiGMLText;

namespace {

constexpr QStringView TierIndent = u"\t\t\t";
constexpr QStringView LineEnd = u"\r";

// TAB TAB TAB, start (such as `<hnm_body tag="`), the escaped value, `"/>`, CR.
void appendValueLine(QString &out, QStringView start, QStringView value)
{
    out += TierIndent;
    out += start;
    appendEscaped(out, value);
    out += u"\"/>\r";
}

void appendMouth(QString &out, const MyXMLElement &sign)
{
    const QString mouth = SignElement::tierValue(sign, SignTier::Mouth).trimmed();
    if (mouth.isEmpty())
        return;
    if (mouth.startsWith(u'[')) {
        // The code is the three characters after the bracket, whatever they are.
        appendValueLine(out, u"<hnm_mouthgesture tag=\"", QStringView(mouth).mid(1, 3));
        return;
    }
    appendValueLine(out, u"<hnm_mouthpicture picture=\"", QString(mouth).remove(u'\''));
}

void appendLimbs(QString &out, const MyXMLElement &sign)
{
    using SignElement::LimbsPart;
    const auto limbs = SignElement::tier(sign, SignTier::Limbs);
    if (!limbs)
        return;
    // Written body, head, shoulders: not the order in which the sign holds them.
    static constexpr struct
    {
        LimbsPart part;
        QStringView start;
    } lines[] = {
        { LimbsPart::Body, u"<hnm_body tag=\"" },
        { LimbsPart::Head, u"<hnm_head tag=\"" },
        { LimbsPart::Shoulders, u"<hnm_shoulder tag=\"" },
    };
    for (const auto &line : lines) {
        const QString code = SignElement::text(limbs->GetElement(SignElement::limbsPartName(line.part)));
        if (!code.isEmpty())
            appendValueLine(out, line.start, code);
    }
}

void appendFacialExpression(QString &out, const MyXMLElement &sign)
{
    const QString value = SignElement::tierValue(sign, SignTier::FacialExpression);
    if (value.isEmpty())
        return;
    // The codes are positional: an empty field keeps its place.
    static constexpr QStringView starts[] = {
        u"<hnm_eyegaze tag=\"",
        u"<hnm_eyebrows tag=\"",
        u"<hnm_eyelids tag=\"",
        u"<hnm_nose tag=\"",
    };
    int field = 0;
    for (const QStringView code : QStringView(value).tokenize(u' ')) {
        if (field == 4)
            break;
        if (!code.isEmpty())
            appendValueLine(out, starts[field], code);
        ++field;
    }
}

// The escaped text of the hand or location tier when it is to be applied:
// present, not locked, neither empty nor "--".
QString appliedTier(const MyXMLElement &sign, SignTier tier)
{
    if (SignElement::isLocked(sign, tier))
        return QString();
    const QString value = escaped(SignElement::tierValue(sign, tier));
    return value == QLatin1String("--") ? QString() : value;
}

void appendNotation(QString &out, const MyXMLElement &sign)
{
    QString tokens = escaped(SignElement::tierValue(sign, SignTier::HamNoSys)).trimmed();
    // The hand first, then the location into the result.
    const QString hand = appliedTier(sign, SignTier::Hand);
    if (!hand.isEmpty())
        tokens = HamNoSysTokens::SubstituteCL(tokens, hand);
    const QString location = appliedTier(sign, SignTier::Loc);
    if (!location.isEmpty())
        tokens = HamNoSysTokens::SubstituteLocation(tokens, location);
    appendTokenLines(out, tokens, TierIndent, LineEnd);
}

// A number without measure ($NUM:23: or $NUM:23) is written part by part.
bool isNumberSign(QStringView gloss)
{
    return hasNumberCode(gloss) && glossField(gloss, 2).isEmpty();
}

void appendSignStart(QString &out, const QString &gloss)
{
    out += u"\t<hns_sign gloss=\"";
    appendEscaped(out, gloss);
    out += u"\">\r\t\t<hamnosys_nonmanual>\r";
}

void appendSignEnd(QString &out, bool stop)
{
    if (stop) {
        for (int i = 0; i < 3; ++i)
            out += u"\t\t\t<hamparbegin/><hammoveu/><hamslow/><hammoved/><hamslow/><hamparend/>\r";
    }
    out += u"\t\t</hamnosys_manual>\r\t</hns_sign>\r\r";
}

void appendManualStart(QString &out, bool holdover)
{
    out += u"\t\t</hamnosys_nonmanual>\r\t\t<hamnosys_manual>\r";
    if (holdover)
        out += u"\t\t\t<hamnomotion/>\r";
}

void appendOrdinarySign(QString &out, const MyXMLElement &sign, const QString &gloss)
{
    appendSignStart(out, gloss);
    appendMouth(out, sign);
    appendLimbs(out, sign);
    appendFacialExpression(out, sign);
    appendManualStart(out, SignElement::isHoldover(sign));
    appendNotation(out, sign);
    appendSignEnd(out, SignElement::isStop(sign));
}

// One `hns_sign` per part of the notation, each with its own mouth word; the
// tokens are taken as stored, with no hand or location put into them.
void appendNumberSign(QString &out, const MyXMLElement &sign, const QString &gloss)
{
    const QStringList parts = numberParts(escaped(SignElement::tierValue(sign, SignTier::HamNoSys)));
    QString mouth = escaped(SignElement::tierValue(sign, SignTier::Mouth));
    const auto firstText = std::find_if(mouth.cbegin(), mouth.cend(), [](QChar c) { return !c.isSpace(); });
    mouth.remove(0, firstText - mouth.cbegin());
    const QStringList words = mouth.split(u' ');

    QString limbsAndFace;
    appendLimbs(limbsAndFace, sign);
    appendFacialExpression(limbsAndFace, sign);
    const bool holdover = SignElement::isHoldover(sign);
    const bool stop = SignElement::isStop(sign);

    for (qsizetype k = 0; k < parts.size(); ++k) {
        appendSignStart(out, gloss);
        out += TierIndent;
        out += u"<hnm_mouthpicture picture=\"";
        if (k < words.size())
            out += words.at(k);
        out += u"\"/>\r";
        out += limbsAndFace;
        appendManualStart(out, holdover);
        appendTokenLines(out, parts.at(k), TierIndent, LineEnd);
        appendSignEnd(out, stop);
    }
}

void appendSign(QString &out, const MyXMLElement &sign)
{
    const QString gloss = SignElement::gloss(sign);
    if (isNumberSign(gloss))
        appendNumberSign(out, sign, gloss);
    else
        appendOrdinarySign(out, sign, gloss);
}

void appendUtterance(QString &out, const MyXMLElement &utterance, int first, int last)
{
    first = std::max(first, 1);
    last = std::min(last, utterance.ElementCount());
    for (int i = first; i <= last; ++i)
        appendSign(out, *utterance.GetElement(i));
}

// The wrapped signs of the utterances from to to of root, joined by one CR
// (and one before the first when leadingBreak). A whole document's text runs
// to tens of megabytes: it is written into one string sized beforehand from
// the signs of the first utterance, so that it is not copied over and over
// as it grows.
QString joinedUtterances(const MyXMLElement &root, int from, int to, bool leadingBreak)
{
    qint64 signs = 0;
    for (int k = from; k <= to; ++k)
        signs += root.GetElement(k)->ElementCount();
    QString out = QStringLiteral("<sigml>\r");
    bool sized = false;
    for (int k = from; k <= to; ++k) {
        if (leadingBreak || k > from)
            out += u'\r';
        const auto utterance = root.GetElement(k);
        const int count = utterance->ElementCount();
        appendUtterance(out, *utterance, 1, count);
        if (!sized && count > 0) {
            // An estimate only: a larger text still grows on its own.
            sized = true;
            constexpr qint64 Largest = qint64(1) << 27;
            out.reserve(std::min(out.size() / count * signs * 5 / 4 + to - from + 64, Largest));
        }
    }
    out += u"</sigml>";
    return out;
}

template<typename Append>
QString signPiece(const MyXMLElement &utterance, int index, Append append)
{
    QString out;
    if (const auto sign = utterance.GetElement(index))
        append(out, *sign);
    return out;
}

} // namespace

QString SiGML::ExtractSiGMLforMouth(const MyXMLElement &utterance, int index)
{
    return signPiece(utterance, index, appendMouth);
}

QString SiGML::ExtractSiGMLforLimbs(const MyXMLElement &utterance, int index)
{
    return signPiece(utterance, index, appendLimbs);
}

QString SiGML::ExtractSiGMLforFE(const MyXMLElement &utterance, int index)
{
    return signPiece(utterance, index, appendFacialExpression);
}

QString SiGML::ExtractSiGMLforHNS(const MyXMLElement &utterance, int index)
{
    return signPiece(utterance, index, appendNotation);
}

QString SiGML::ExtractSiGMLfromUtterance(const MyXMLElement &utterance, int first, int last)
{
    QString out;
    appendUtterance(out, utterance, first, last);
    return out;
}

QString SiGML::ExtractSiGMLfromUtterance(const MyXMLElement &utterance)
{
    return ExtractSiGMLfromUtterance(utterance, 1, utterance.ElementCount());
}

QString SiGML::WrapSiGML(const QString &signs)
{
    return QStringLiteral("<sigml>\r") + signs + QStringLiteral("</sigml>");
}

QString SiGML::UtterancesSiGML(const MyXMLElement &root, int first, int count)
{
    // Only utterances inside the document are played.
    const int from = std::max(first, 1);
    const int to = int(std::min<qint64>(qint64(first) + count - 1, root.ElementCount()));
    return joinedUtterances(root, from, to, false);
}

QString SiGML::DocumentSiGML(const MyXMLElement &root)
{
    return joinedUtterances(root, 1, root.ElementCount(), true);
}
