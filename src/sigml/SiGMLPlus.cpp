// SiGML+ documents: a whole signed text with its spoken sentences, the URL
// and slide actions of its signs and the gestural SiGML of each utterance.
#include "sigml/SiGML.h"
#include "sigml/SiGMLProgress.h"
#include "sigml/SiGMLText.h"

#include "utterance/SignElement.h"
#include "xml/MyXMLElement.h"
#include "xml/XMLToolkitGlobals.h"

using SignElement::Action;
using SignElement::ActionField;

namespace {

const QString &systemIdentifier()
{
    static const QString id = QStringLiteral("https://orvik-editor.org/Orvik/SiGMLPlus.dtd");
    return id;
}

// Appends one line for the action, or nothing at all when the sign has no element for it. The sign
// number comes from the caller, because the sign element alone does not tell its place in the
// utterance.
void appendActionLine(QString &out, const MyXMLElement &sign, int signNumber, Action action)
{
    const auto element = SignElement::action(sign, action);
    if (!element)
        return;
    out += action == Action::Url ? u"<urlaction signno=\"" : u"<slideaction signno=\"";
    out += QString::number(signNumber);
    out += u'"';
    if (SignElement::isHidden(*element))
        out += u" hide=\"true\"";
    // A slide has no label, even when its element holds one.
    const int fieldCount = action == Action::Url ? 3 : 2;
    // The loop index is cast to ActionField, so the enumeration's order fixes both the order of
    // the attributes and which field a slide leaves out: the label has to be value 2. Empty fields
    // are skipped rather than written as empty attributes.
    for (int f = 0; f < fieldCount; ++f) {
        const auto field = static_cast<ActionField>(f);
        const QString value = SignElement::actionField(*element, field);
        if (value.isEmpty())
            continue;
        out += u' ';
        out += SignElement::actionFieldName(field);
        out += u"=\"";
        SiGMLText::appendEscaped(out, value);
        out += u'"';
    }
    out += u" />\r";
}

// Written when the root has it, also with an empty value.
void appendRootAttribute(QString &out, const MyXMLElement &root, const QString &name)
{
    if (const auto attribute = root.GetAttribute(name)) {
        out += u' ';
        out += name;
        out += u"=\"";
        out += attribute->GetXMLValue();
        out += u'"';
    }
}

} // namespace

// The URL line comes before the slide line; a sign with neither gives an empty string, so the
// caller can append the result untested.
QString SiGML::ExtractActions(const MyXMLElement &sign, int signNumber)
{
    QString out;
    appendActionLine(out, sign, signNumber, Action::Url);
    appendActionLine(out, sign, signNumber, Action::Slide);
    return out;
}

// Returns the complete document or an empty string, never a part of one. A successful build always
// holds at least the XML header, so callers can take an empty result as the sign that the build
// ended early.
QString SiGML::GetSIGMLplus(const MyXMLElement &root, SiGMLProgress *progress)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                                  "<!DOCTYPE sigmlplus SYSTEM \"")
        + systemIdentifier() + QStringLiteral("\">\r<sigmlplus");
    appendRootAttribute(text, root, QStringLiteral("title"));
    appendRootAttribute(text, root, QStringLiteral("texturl"));
    appendRootAttribute(text, root, QStringLiteral("template"));
    text += u">\r\r";

    const int count = root.ElementCount();
    if (progress)
        progress->start(count);
    for (int i = 1; i <= count; ++i) {
        const auto utterance = root.GetElement(i);
        text += u"<paragraph>\r";
        // The spoken text keeps its markup: only "&" is encoded.
        const auto spoken = utterance->GetAttribute(QStringLiteral("spoken"));
        if (spoken && !spoken->GetValue().isEmpty())
            text += QStringLiteral("<spoken>") + spoken->GetURLValue() + QStringLiteral("</spoken>\r");

        // Each utterance is wrapped and converted as a SiGML text of its own. The progress object
        // goes along so that its cancel signal can reach the running converter.
        const QString gestural
            = ConvertHNSSiGML2GesturalSiGML(WrapSiGML(ExtractSiGMLfromUtterance(*utterance)), progress);
        // One empty conversion gives up the whole document, including the paragraphs already
        // finished.
        if (gestural.isEmpty()) {
            if (progress)
                progress->finish();
            return QString();
        }
        // Advancing only after the conversion makes the value a count of finished utterances: with
        // 4 utterances it goes from 0 to 1 after the first and reaches 4 after the last.
        if (progress)
            progress->advance(i);

        // The action lines go between the spoken text and the gestural SiGML. Their signno is the
        // sign's place within this utterance, so it starts again from 1 in every paragraph.
        const int signs = utterance->ElementCount();
        for (int k = 1; k <= signs; ++k)
            text += ExtractActions(*utterance->GetElement(k), k);
        text += gestural;
        text += u"\r</paragraph>\r\r";
    }
    if (progress)
        progress->finish();
    return text + QStringLiteral("\r</sigmlplus>");
}

// A given name wins over the title, and "Untitled" stands in only when the title attribute is
// absent, not when it is empty. "Story.XML" and "Story" both become "Story.SIGMLplus".
QString SiGML::SiGMLplusFileName(const MyXMLElement &root, const QString &name)
{
    QString fileName = name;
    if (fileName.isEmpty()) {
        const auto title = root.GetAttribute(QStringLiteral("title"));
        fileName = title ? title->GetValue() : QStringLiteral("Untitled");
    }
    const QString extension = QStringLiteral(".SIGMLplus");
    if (fileName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return XMLToolkitGlobals::replaceIgnoringCase(fileName, u".xml", extension);
    return fileName + extension;
}
