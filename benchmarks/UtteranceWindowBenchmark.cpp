// An utterance window on 500 signs, every one with a `signid` in a local
// lexicon of 100 000 signs: reading the table (one lexicon look-up per sign)
// and the first paint, against the same reading with the look-ups replaced
// by the notation stored in the document; the look-ups should cost at most
// 3 times the bare reading. What each figure includes is described in
// README.md beside this file.
//
//   utterance_window_benchmark [--runs N]
//   utterance_window_benchmark --make-lexicon PATH              (writes the lexicon)
//   utterance_window_benchmark --child stored|lexicon LEXICON   (one run)
//
// The lexicon is made once; every run starts two processes, one per variant,
// in alternating order, each measuring the first window of the process and
// then one after warm-up. Pin it to one core: taskset -c 3 ...
#include "BenchmarkLexicon.h"
#include "BenchmarkProcess.h"
#include "OffscreenProgram.h"
#include "document/SignedText.h"
#include "lexicon/LexiconGateway.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/HamNoSysFont.h"
#include "platform/windows/RecordingPrompter.h"
#include "utterance/windows/UtteranceWindow.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using BenchmarkProcess::Figures;
using BenchmarkProcess::nowMs;

const int LexiconSigns = 100000;
const int UtteranceSigns = 500;
const char *const variants[] = { "stored", "lexicon" };

QVariantList signRow(int signID)
{
    return { signID, QStringLiteral("GLOSS%1").arg(signID), QStringLiteral(""),
        signID % 2
            ? QStringLiteral("hamfinger2,hamthumboutmod,hamextfingeru,hampalml,hamshoulders,hammoveo")
            : QStringLiteral("hamflathand,hamextfingerol,hampalmd,hamchest,hamclose,hammoveu,hamrepeatfromstart"),
        QStringLiteral("maUs"), QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("true") };
}

// One utterance of 500 signs spread over the lexicon, with a location of their own.
QString utterance(bool withKeys)
{
    QString text = QStringLiteral("<signedtext><utterance spoken=\"A long utterance\">");
    for (int s = 0; s < UtteranceSigns; ++s) {
        const QString key = withKeys ? QString::number(1 + (s * 197) % LexiconSigns) : QString();
        text += QStringLiteral("<sign gloss=\"GLOSS%1\" signid=\"%2\"><mouth>maUs</mouth><src editable=\"false\"></src>"
                               "<gol></gol><loc>hamshoulders,hamlrat</loc><hand></hand>"
                               "<limbs><body></body><shoulders></shoulders><head>nod</head></limbs>"
                               "<facialexpression>RB</facialexpression>"
                               "<hamnosys>hamfist,hamthumbacrossmod,hamextfingeru,hampalml,hamchest</hamnosys></sign>")
                    .arg(s)
                    .arg(key);
    }
    return text + QStringLiteral("</utterance></signedtext>");
}

// Reads the table of a new window on the utterance and paints it once.
double openAndPaint(const MyXMLElementRef &element)
{
    const double start = nowMs();
    auto *window = new UtteranceWindow;
    window->SetContent(element);
    window->ReadTableFromXML();
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    window->render(&image);
    const double elapsed = nowMs() - start;
    if (window->signsModel()->rowCount() != UtteranceSigns)
        std::fprintf(stderr, "unexpected row count %d\n", window->signsModel()->rowCount());
    delete window;
    return elapsed;
}

// One run of one variant in a process of its own: the program's start-up as
// far as the window needs it, then the first window of the process and the
// third one. Prints first=… steady=… (ms).
int child(int argc, char **argv, bool withKeys, const QString &lexicon)
{
    OffscreenProgram program(argc, argv);
    if (!program.start(true))
        return 1;
    LexiconGateway gateway;
    if (!BenchmarkLexicon::open(gateway, lexicon))
        return 1;
    MyXMLContainer document(utterance(withKeys), false);
    const MyXMLElementRef element = SignedText::RequireRoot(document)->GetElement(1);

    const double first = openAndPaint(element);
    for (int i = 0; i < 2; ++i)
        openAndPaint(element);
    const double steady = openAndPaint(element);
    program.reportMessages();
    LexiconGateway::setCurrent(nullptr);
    std::printf("first=%.3f steady=%.3f\n", first, steady);
    return 0;
}

int runner(int argc, char **argv)
{
    const int runs = BenchmarkProcess::runsArgument(argc, argv);
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lexicon.rsd"));
    const double building = nowMs();
    if (!BenchmarkLexicon::make(path, LexiconSigns, signRow)) {
        std::printf("the lexicon could not be made\n");
        return 1;
    }
    std::printf("lexicon: %d signs, made in %.0f ms\n", LexiconSigns, nowMs() - building);
    const std::string self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();

    Figures first[2], steady[2];
    for (int r = 0; r < runs; ++r) {
        // Each run starts with the other variant.
        for (int k = 0; k < 2; ++k) {
            const int variant = (r + k) % 2;
            BenchmarkProcess::Outcome outcome
                = BenchmarkProcess::run({ self, "--child", variants[variant], path.toStdString() });
            if (!outcome.values.count("first")) {
                std::printf("the %s run did not measure\n", variants[variant]);
                return 1;
            }
            first[variant].values.push_back(outcome.values["first"]);
            steady[variant].values.push_back(outcome.values["steady"]);
        }
    }
    std::printf("\nutterance window on %d signs: new window, SetContent, ReadTableFromXML, one render\n"
                "%d runs, one process per variant and run, variants alternating; ms\n",
        UtteranceSigns, runs);
    std::printf("%-24s %17s   %17s   %15s\n", "", "stored notation", "lexicon look-ups", "lexicon / stored");
    std::printf("%-24s %8s %8s   %8s %8s   %7s %7s\n", "", "min", "median", "min", "median", "min", "median");
    const auto row = [](const char *label, const Figures *figures) {
        std::printf("%-24s %8.2f %8.2f   %8.2f %8.2f   %7.2f %7.2f\n", label, figures[0].min(), figures[0].median(),
            figures[1].min(), figures[1].median(), figures[1].min() / figures[0].min(),
            figures[1].median() / figures[0].median());
    };
    row("first open", first);
    row("steady state", steady);
    std::printf("goal: lexicon / stored at most 3.00\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, std::strcmp(argv[2], "lexicon") == 0, QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "--make-lexicon") == 0) {
        QCoreApplication application(argc, argv);
        return BenchmarkLexicon::make(QString::fromLocal8Bit(argv[2]), LexiconSigns, signRow) ? 0 : 2;
    }
    return runner(argc, argv);
}
