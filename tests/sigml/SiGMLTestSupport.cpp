/*
 * Builds test input by parsing XML text to its first element, and expected output by ending each
 * line with a carriage return.
 */
#include "SiGMLTestSupport.h"

#include "xml/MyXMLContainer.h"

namespace SiGMLTestSupport {

MyXMLElementRef parsedElement(const QString &text)
{
    MyXMLContainer container(text, false);
    return container.GetElement(1);
}

QString crLines(std::initializer_list<const char *> lines)
{
    QString text;
    for (const char *line : lines)
        text += QString::fromUtf8(line) + u'\r';
    return text;
}

} // namespace SiGMLTestSupport
