/*
 * Fetches the intonation mark document through one replaceable source function and turns its root
 * element into a sorted list of names and numbers. document() returns null until setSource() has
 * registered a source.
 */
#include "signentry/IntonationMarks.h"

#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"

#include <algorithm>
#include <utility>

namespace {
IntonationMarks::Source &source()
{
    static IntonationMarks::Source s_source;
    return s_source;
}
} // namespace

IntonationMarks::Source IntonationMarks::setSource(Source source)
{
    return std::exchange(::source(), std::move(source));
}

std::shared_ptr<MyXMLContainer> IntonationMarks::document()
{
    return source() ? source()() : nullptr;
}

QList<IntonationMarks::Entry> IntonationMarks::entries(const MyXMLElement &root)
{
    QList<Entry> result;
    const int count = root.ElementCount();
    result.reserve(count);
    // Child elements are numbered from 1, so i serves both for GetElement and as the stored
    // number, which still finds the mark after sorting.
    for (int i = 1; i <= count; ++i) {
        const auto spoken = root.GetElement(i)->GetAttribute(QStringLiteral("spoken"));
        result.append({ spoken ? spoken->GetValue() : QString(), i });
    }
    std::stable_sort(result.begin(), result.end(),
        [](const Entry &a, const Entry &b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    return result;
}

QString IntonationMarks::missingRootMessage()
{
    return QStringLiteral("\"IntonationMarks.xml\" holds no signedtext element: no intonation mark can be added.");
}
