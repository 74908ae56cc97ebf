#include "BenchmarkDocument.h"

#include <cstdlib>

// A document as the editor writes it: utterances of signs, every sign with
// its eight tiers, carriage returns and tabs between the elements.
QByteArray BenchmarkDocument::signedText(qsizetype targetBytes)
{
    static const char *const glosses[] = { "HOUSE", "TREE", "GO-TO", "$PROD:car", "$NUM:12:years", "$ALPHA:ANNA" };
    static const char *const mouths[] = { "haus", "tri:", "g@U", "M12", "B03 L22",
        "m\xC3\xA4"
        "dchen" };
    static const char *const notations[] = {
        "hamflathand,hamextfingeru,hampalml,hamshoulders,hammoveo",
        "hamfist,hamthumbacrossmod,hamextfingerol,hampalmd,hamchest,hamcirclex",
        "hamfinger2,hamextfingeruo,hampalmdl,hamhead,hammoveu,hamrepeatfromstart",
    };
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                      "<!DOCTYPE signedtext SYSTEM \"http://orvik.example/Orvik/SignedText.dtd\">\r"
                      "<signedtext database=\"SignData.rsd\" language=\"sgn-gb\" spokenlanguage=\"en\" "
                      "title=\"Benchmark\">";
    text.reserve(targetBytes + 4096);
    int n = 0;
    for (int u = 0; text.size() < targetBytes; ++u) {
        text += "\r\t<utterance spoken=\"Utterance " + QByteArray::number(u)
            + " &amp; the &quot;fox&quot; \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F\">";
        for (int s = 0; s < 10; ++s, ++n) {
            text += "\r\t\t<sign gloss=\"" + QByteArray(glosses[n % 6]) + "\" signid=\"" + QByteArray::number(n)
                + "\" holdover=\"false\">";
            text += "\r\t\t\t<mouth>" + QByteArray(mouths[n % 6]) + "</mouth>";
            text += "\r\t\t\t<src editable=\"false\"/>";
            text += "\r\t\t\t<gol editable=\"true\">23:hamchest</gol>";
            text += "\r\t\t\t<loc editable=\"true\">hamshoulders,hamlrat</loc>";
            text += "\r\t\t\t<hand editable=\"false\">hamflathand</hand>";
            text += "\r\t\t\t<limbs><body>T1</body><shoulders>S2</shoulders><head>H&lt;3&gt;</head>\r\t\t\t</limbs>";
            text += "\r\t\t\t<facialexpression>EB:RB EC:WI</facialexpression>";
            text += "\r\t\t\t<hamnosys manual=\"true\">" + QByteArray(notations[n % 3]) + "</hamnosys>";
            text += "\r\t\t</sign>";
        }
        text += "\r\t</utterance>";
    }
    text += "\r</signedtext>\r";
    return text;
}

const QByteArray &BenchmarkDocument::bytes()
{
    static const QByteArray bytes = [] {
        const char *megabytes = std::getenv("ORVIK_BENCHMARK_MB");
        const double size = megabytes ? std::atof(megabytes) : 20.0;
        return signedText(static_cast<qsizetype>(size * 1024 * 1024));
    }();
    return bytes;
}
