#pragma once

#include "support/QtPrinters.h"
#include "xml/MyXMLElement.h"

#include <QString>

#include <initializer_list>

// Small helpers of the SiGML tests.
namespace SiGMLTestSupport {

// The first element of a parsed XML text.
MyXMLElementRef parsedElement(const QString &text);
// Each line followed by a carriage return, as SiGML is written.
QString crLines(std::initializer_list<const char *> lines);

} // namespace SiGMLTestSupport
