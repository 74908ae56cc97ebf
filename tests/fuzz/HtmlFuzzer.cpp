// Feeds arbitrary text to the HTML field's renderer: it must end, and every
// range it records must start inside the text it shows and not end before
// it starts. (An end may lie past the text: an image text inside an element
// is not counted, and a "<" that meets its ">" only after the element's end
// tag takes text with it. The field styles only what lies inside.)

#include "controls/HTMLRenderer.h"
#include "controls/StyleRange.h"
#include "platform/Numbers.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

void checkRanges(const QStringList &records, qsizetype length)
{
    for (const QString &record : records) {
        const int start = Numbers::toInteger(StyleRange::number(record, 1));
        const int end = Numbers::toInteger(StyleRange::number(record, 2));
        if (start < 0 || start > length || end < start)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const HTMLRenderer::Result r = HTMLRenderer::Render(html, 12);
    const qsizetype length = r.text.size();
    for (const QStringList *records : { &r.bolds, &r.italics, &r.headers, &r.fonts, &r.colors, &r.sizes, &r.links })
        checkRanges(*records, length);
    for (const QString &anchor : r.anchors) {
        const int pos = Numbers::toInteger(StyleRange::number(anchor, 1));
        if (pos < 0 || pos > length)
            __builtin_trap();
    }
    return 0;
}
