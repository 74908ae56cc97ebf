// Feeds arbitrary bytes to the strict and the relaxed parser, whole, as the
// bytes of a file and in two pieces, and writes back and copies whatever
// parsed.

#include "platform/MacRoman.h"
#include "platform/Prompter.h"
#include "platform/RuntimeException.h"
#include "xml/MyXMLContainer.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
// Message boxes are expected (one per open level on every failure); they
// are kept, not shown.
class SilentPrompter : public Prompter
{
public:
    void message(const QString &text) override { m_messages += text; }
    QString m_messages;
};

SilentPrompter &prompter()
{
    static SilentPrompter silent;
    return silent;
}

// A document parsed from the bytes of a file.
class FileBytesContainer : public MyXMLContainer
{
public:
    FileBytesContainer(const QByteArray &bytes, bool relaxed) { parseFile(bytes, relaxed); }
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

// What a parse shows: its message boxes, then the written document or
// that it failed.
template<typename Make>
QString outcome(Make make)
{
    prompter().m_messages.clear();
    QString result;
    try {
        const auto container = make();
        result = QStringLiteral("written:") + container->GetXMLString();
    } catch (const RuntimeException &) {
        result = QStringLiteral("failed");
    }
    return prompter().m_messages + QStringLiteral("|") + result;
}

// The bytes of a file, read as they are, give what their decoded text gives.
void compareFileBytes(const QByteArray &bytes, const QString &text, bool relaxed)
{
    const QString fromText = outcome([&] { return std::make_unique<MyXMLContainer>(text, relaxed); });
    const QString fromBytes = outcome([&] { return std::make_unique<FileBytesContainer>(bytes, relaxed); });
    if (fromText != fromBytes)
        __builtin_trap();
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
    Prompter::install(&prompter());
    prompter().m_messages.clear();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = MacRoman::decodeUnknown(bytes);
    parseWhole(text, false);
    parseWhole(text, true);
    compareFileBytes(bytes, text, false);
    compareFileBytes(bytes, text, true);
    const qsizetype cut = size > 0 ? data[0] % (text.size() + 1) : 0;
    parseInPieces(text, cut, false);
    parseInPieces(text, cut, true);
    return 0;
}
