// A lexicon sign as SiGML: built from the row's gloss, notation and mouth
// alone, in its own layout (no tiers, no flags, one line end per sign).
#include "sigml/SiGML.h"
#include "sigml/SiGMLText.h"

using namespace SiGMLText;

QString SiGML::ExtractSiGML(const QString &gloss, const QString &tokens, const QString &mouth)
{
    const QString escapedGloss = escaped(gloss);
    QString out = QStringLiteral("\t<hns_sign gloss=\"") + escapedGloss + QStringLiteral("\">\r");
    if (!mouth.isEmpty()) {
        out += u"\t\t<hamnosys_nonmanual>\r\t\t\t";
        if (mouth.startsWith(u'[')) {
            out += u"<hnm_mouthgesture tag=\"";
            appendEscaped(out, QStringView(mouth).mid(1, 3));
        } else {
            out += u"<hnm_mouthpicture picture=\"";
            appendEscaped(out, mouth);
        }
        out += u"\"/>\r\t\t</hamnosys_nonmanual>\r";
    }
    out += u"\t\t<hamnosys_manual>\r";

    if (!hasNumberCode(gloss)) {
        appendTokenLines(out, tokens, u"\t\t\t", u"\r");
        out += u"\t\t</hamnosys_manual>\r\t</hns_sign>\r";
        return out;
    }

    // A number sign: its first part unindented, each further part on one line
    // of its own without the mouth.
    const QStringList parts = numberParts(tokens);
    appendTokenLines(out, parts.first(), u"", u"\r");
    out += u"\t\t</hamnosys_manual>\r\t</hns_sign>\r";
    for (qsizetype k = 1; k < parts.size(); ++k) {
        out += u"\t<hns_sign gloss=\"";
        out += escapedGloss;
        out += u"\">\t\t<hamnosys_manual>";
        appendTokenLines(out, parts.at(k), u"\t\t\t", u"");
        out += u"\t\t</hamnosys_manual>\r\t</hns_sign>\r";
    }
    return out;
}
