// Opening a big signed text: the parse alone against the whole document
// window (parse, list fill, first paint offscreen). Prints the median of
// several runs of each; the window should cost at most 1.5 times the parse.
#include "app/EditorApplication.h"
#include "document/SignedText.h"
#include "document/UtteranceListModel.h"
#include "document/windows/TextWindow.h"
#include "platform/windows/RecordingPrompter.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Utterances follow each other without white space, and the glosses repeat in each of them, while
// the signid runs through the document: with ten signs per utterance, u = 2 and s = 3 give GLOSS3
// and 23.
QString generatedDocument(int utterances, int signsPerUtterance)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                                  "<!DOCTYPE signedtext SYSTEM \"%1\">\r"
                                  "<signedtext database=\"SignData.rsd\" language=\"sgn-gb\" spokenlanguage=\"en\">")
                       .arg(SignedText::doctypeSystemId());
    for (int u = 0; u < utterances; ++u) {
        text += QStringLiteral("<utterance spoken=\"Sentence number %1 with a few words &amp; more\">").arg(u + 1);
        for (int s = 0; s < signsPerUtterance; ++s) {
            text += QStringLiteral("<sign gloss=\"GLOSS%1\" signid=\"%2\" holdover=\"false\" stop=\"false\">"
                                   "<mouth>maUs</mouth><src editable=\"true\"></src><gol editable=\"true\"></gol>"
                                   "<loc editable=\"true\">23:hamchest</loc><hand editable=\"false\"></hand>"
                                   "<limbs><body></body><shoulders></shoulders><head>nod</head></limbs>"
                                   "<facialexpression>RB</facialexpression>"
                                   "<hamnosys>hamflathand,hamextfingeru,hampalml,hamshoulders,hammoveo</hamnosys>"
                                   "</sign>")
                        .arg(s)
                        .arg(u * signsPerUtterance + s);
        }
        text += QStringLiteral("</utterance>");
    }
    text += QStringLiteral("</signedtext>\r");
    return text;
}

// Sorts its own copy and leaves the caller's order alone. The list must not be empty; of seven
// values it returns the fourth.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, since Qt chooses its platform plugin when that is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EditorApplication application(argc, argv);
    RecordingPrompter prompter;
    const int runs = 7;
    // Generated once and outside both timings, so parse and window work on the same text.
    const QString text = generatedDocument(5000, 10);
    std::printf("document: 5000 utterances of 10 signs, %lld characters\n", static_cast<long long>(text.size()));

    std::vector<double> parseTimes;
    std::vector<double> windowTimes;
    // Each run measures both, one after the other, so that a slow spell of the machine weighs on
    // the two alike.
    for (int run = 0; run < runs; ++run) {
        {
            QElapsedTimer timer;
            timer.start();
            MyXMLContainer container(text, false);
            // Read while the container still exists, so its destruction is not counted.
            parseTimes.push_back(timer.nsecsElapsed() / 1e6);
        }
        {
            QElapsedTimer timer;
            timer.start();
            // The window's time includes a parse of its own, so the ratio compares parse plus
            // window work with the parse alone.
            auto container = std::make_shared<MyXMLContainer>(text, false);
            auto *window = WindowMenuWindow::create<TextWindow>();
            window->container = container;
            window->SetTitle(QStringLiteral("big.orvik"));
            window->ReadTableFromXML();
            window->SetNeedsSave(false);
            QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
            // Paints directly into the image without showing the window, so the painting is
            // finished when the timer is read.
            window->render(&image);
            windowTimes.push_back(timer.nsecsElapsed() / 1e6);
            // The check comes after the timer is read. A wrong count is only reported, and the
            // time still enters the median.
            if (window->utterancesModel()->rowCount() != 5000)
                std::printf("unexpected row count %d\n", window->utterancesModel()->rowCount());
            delete window;
        }
    }
    const double parse = median(parseTimes);
    const double window = median(windowTimes);
    std::printf("parse alone:  %8.1f ms (median of %d)\n", parse, runs);
    std::printf("window:       %8.1f ms (median of %d)\n", window, runs);
    // A parse of 200 ms and a window of 300 ms give 1.50. The goal is printed for the reader and
    // does not affect the exit code.
    std::printf("ratio:        %8.2f (goal: at most 1.50)\n", window / parse);
    return 0;
}
