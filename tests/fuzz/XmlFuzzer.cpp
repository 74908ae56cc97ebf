// Feeds arbitrary bytes to the strict and the relaxed parser, whole and in
// two pieces, and writes back and copies whatever parsed.

#include "platform/MacRoman.h"
#include "platform/Prompter.h"
#include "platform/RuntimeException.h"
#include "xml/MyXMLContainer.h"

#include <cstddef>
#include <cstdint>

namespace {
// Message boxes are expected (one per open level on every failure); they
// are counted, not shown.
class SilentPrompter : public Prompter
{
public:
    void message(const QString &text) override { m_characters += text.size(); }
    qsizetype m_characters = 0;
};

void writeAndCopy(const MyXMLContainer &container)
{
    const QString written = container.GetXMLString();
    for (int i = 1; i <= container.ElementCount(); ++i) {
        const MyXMLElement copy(*container.GetElement(i));
        // A copy writes like its source, carriage returns in attribute
        // values apart, which become spaces either way.
        if (copy.GetXMLString() != container.GetElement(i)->GetXMLString())
            __builtin_trap();
    }
    (void)written;
}

void parseWhole(const QString &text, bool relaxed)
{
    try {
        const MyXMLContainer container(text, relaxed);
        writeAndCopy(container);
        // What the writer made reads back, in the mode that read it.
        if (!relaxed) {
            const MyXMLContainer again(container.GetXMLString(), false);
            (void)again;
        }
    } catch (const RuntimeException &) { }
}

void parseInPieces(const QString &text, qsizetype cut, bool relaxed)
{
    MyXMLContainer container;
    try {
        container.ParseIncrementally(text.left(cut), relaxed);
        container.ParseIncrementally(text.mid(cut), relaxed);
    } catch (const RuntimeException &) { }
    try {
        writeAndCopy(container);
    } catch (const RuntimeException &) { }
    (void)container.IsConsistent();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static SilentPrompter prompter;
    Prompter::install(&prompter);
    const QString text = MacRoman::decodeUnknown(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    parseWhole(text, false);
    parseWhole(text, true);
    const qsizetype cut = size > 0 ? data[0] % (text.size() + 1) : 0;
    parseInPieces(text, cut, false);
    parseInPieces(text, cut, true);
    return 0;
}
