#pragma once

#include "xml/MyXMLElement.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class MyXMLContainer;

// The intonation marks: named, ready-made sequences of signs, kept in a
// signed-text document ("IntonationMarks.xml" beside the program, read by
// the application at start-up). Each child element of its `signedtext` root
// is a mark, named by its `spoken` attribute; the mark's child elements are
// its signs. The document is only read.
namespace IntonationMarks {

// Where the document comes from: the application registers its own (null
// when the file was missing at start-up). Returns the source it replaces.
using Source = std::function<std::shared_ptr<MyXMLContainer>()>;
Source setSource(Source source);
// The document, or null (also while no source is registered).
std::shared_ptr<MyXMLContainer> document();

struct Entry
{
    QString name;
    int number; // the mark's number among the root's child elements, from 1
};
// The marks of a root, sorted by name (letter case ignored; marks of one
// name keep their document order). A mark without a name is listed with
// the empty name.
QList<Entry> entries(const MyXMLElement &root);

// What a document without a `signedtext` root is told.
QString missingRootMessage();

} // namespace IntonationMarks
