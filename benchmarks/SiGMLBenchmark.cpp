// SiGML of a whole signed text built in memory (what the SiGML export and a
// play of every utterance make), against the parse of the same document. The
// SiGML should grow linearly with the number of signs.

#include "sigml/SiGML.h"
#include "xml/MyXMLContainer.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <map>
#include <memory>

namespace {

// Utterances of ten signs as the editor writes them, every sign with its tiers:
// locked and unlocked hands and locations to put into the notation, limbs,
// faces, mouth pictures and gestures, held and stopped signs, number signs.
QString signedText(int utterances)
{
    static const char16_t *const glosses[]
        = { u"HOUSE", u"TREE", u"GO-TO", u"$PROD:car", u"$NUM:12:years", u"$NUM:23:", u"A&amp;B" };
    static const char16_t *const mouths[] = { u"haUs", u"tri:", u"[L13]", u"'g@U", u"twenty three", u"m\u00E4dchen" };
    static const char16_t *const notations[] = {
        u"hamflathand,hamextfingeru,hampalml,hamshoulders,hammoveo",
        u"hamfist,hamthumbacrossmod,hamextfingerol,hampalmd,hamchest,hamcirclex",
        u"hamfinger2,hamcomma,hamflathand",
    };
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                                  "<!DOCTYPE signedtext SYSTEM \"https://orvik-editor.org/Orvik/SignedText.dtd\">\r"
                                  "<signedtext database=\"SignData.rsd\" language=\"sgn-gb\" spokenlanguage=\"en\">");
    int n = 0;
    for (int u = 0; u < utterances; ++u) {
        text += QStringLiteral("\r\t<utterance spoken=\"Utterance %1 &amp; more\">").arg(u);
        for (int s = 0; s < 10; ++s, ++n) {
            text += QStringLiteral("\r\t\t<sign gloss=\"%1\" signid=\"%2\" holdover=\"%3\" stop=\"%4\">")
                        .arg(QStringView(glosses[n % 7]))
                        .arg(n)
                        .arg(n % 5 == 0 ? u"true" : u"false")
                        .arg(n % 9 == 0 ? u"true" : u"false");
            text += QStringLiteral("\r\t\t\t<mouth>%1</mouth>").arg(QStringView(mouths[n % 6]));
            text += QStringLiteral("\r\t\t\t<src editable=\"false\"/>\r\t\t\t<gol editable=\"true\">23:hamchest</gol>");
            text += QStringLiteral("\r\t\t\t<loc editable=\"%1\">hamshoulders,hamlrat</loc>")
                        .arg(n % 4 == 0 ? u"false" : u"true");
            text += QStringLiteral("\r\t\t\t<hand editable=\"%1\">hamflathand</hand>")
                        .arg(n % 3 == 0 ? u"false" : u"true");
            text += QStringLiteral("\r\t\t\t<limbs><body>T1</body><shoulders>S2</shoulders><head>H&lt;3&gt;</head>"
                                   "\r\t\t\t</limbs>\r\t\t\t<facialexpression>EB RB  WR</facialexpression>");
            text += QStringLiteral("\r\t\t\t<hamnosys manual=\"true\">%1</hamnosys>\r\t\t</sign>")
                        .arg(QStringView(notations[n % 3]));
        }
        text += QStringLiteral("\r\t</utterance>");
    }
    return text + QStringLiteral("\r</signedtext>\r");
}

// Parsed documents shared by the runs, one per size.
const MyXMLElement &root(int utterances)
{
    static std::map<int, std::unique_ptr<MyXMLContainer>> documents;
    auto &document = documents[utterances];
    if (!document)
        document = std::make_unique<MyXMLContainer>(signedText(utterances), false);
    for (int i = 1; i <= document->ElementCount(); ++i) {
        if (document->GetElement(i)->GetName() == QLatin1String("signedtext"))
            return *document->GetElement(i);
    }
    return *document;
}

// The document's parse, from its text, as opening it does.
void Parse(benchmark::State &state)
{
    const QString text = signedText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MyXMLContainer container(text, false);
        benchmark::DoNotOptimize(container.ContentCount());
    }
    state.counters["signs"] = static_cast<double>(state.range(0) * 10);
}

// The SiGML export's text of the whole document: every sign of every utterance.
void DocumentSiGML(benchmark::State &state)
{
    const int utterances = static_cast<int>(state.range(0));
    const MyXMLElement &signedtext = root(utterances);
    qsizetype size = 0;
    for (auto _ : state) {
        const QString sigml = SiGML::DocumentSiGML(signedtext);
        size = sigml.size();
        benchmark::DoNotOptimize(sigml.constData());
    }
    state.counters["signs"] = static_cast<double>(utterances * 10);
    state.counters["MB"] = static_cast<double>(size) * 2 / (1024 * 1024);
    state.SetComplexityN(utterances * 10);
}

} // namespace

BENCHMARK(Parse)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(DocumentSiGML)
    ->RangeMultiplier(2)
    ->Range(625, 5000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
