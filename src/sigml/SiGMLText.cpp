/*
 * Escapes values, writes token elements and takes glosses and notation apart for the SiGML
 * writers. Number signs are recognised through the gloss fields, and each part of their notation
 * can go straight to the token writer.
 */
#include "sigml/SiGMLText.h"

#include "xml/XMLToolkitGlobals.h"
#include "xml/XmlSink.h"

#include <QStringList>

void SiGMLText::appendEscaped(QString &out, QStringView text)
{
    XmlSink sink(out);
    XMLToolkitGlobals::appendEncodedXMLText(sink, text, QChar(u'\r'), QChar());
}

QString SiGMLText::escaped(QStringView text)
{
    QString out;
    appendEscaped(out, text);
    return out;
}

void SiGMLText::appendTokenLines(QString &out, QStringView tokens, QStringView indent, QStringView lineEnd)
{
    for (const QStringView token : tokens.tokenize(u',', Qt::SkipEmptyParts)) {
        out += indent;
        out += u'<';
        out += token;
        out += u"/>";
        out += lineEnd;
    }
}

QStringView SiGMLText::glossField(QStringView gloss, int number)
{
    int field = 0;
    // Empty fields count too: in "$NUM::cm" field 1 is empty and field 2 is "cm".
    for (const QStringView part : gloss.tokenize(u':')) {
        if (field++ == number)
            return part;
    }
    return QStringView();
}

bool SiGMLText::hasNumberCode(QStringView gloss)
{
    return glossField(gloss, 0).compare(u"$NUM", Qt::CaseInsensitive) == 0;
}

QStringList SiGMLText::numberParts(const QString &tokens)
{
    // Even an empty notation yields one part, so callers may take the first without testing.
    return tokens.split(QStringLiteral(",hamcomma,"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
}
