/*
 * Builds signed texts in memory as UTF-8 bytes, one kind from short tables taken in turn and the
 * other from a fixed pseudo-random sequence. Both builders start from begun(), append whole
 * utterances until the target size is reached and then close the root, so the result ends somewhat
 * beyond the target. bytes() keeps a single document for the life of the process, while a direct
 * call to either builder makes a new one.
 */
#include "BenchmarkDocument.h"

#include <cstdlib>

namespace {
// The declarations and the root's start tag, with room for the whole.
QByteArray begun(qsizetype targetBytes)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                      "<!DOCTYPE signedtext SYSTEM \"http://orvik.example/Orvik/SignedText.dtd\">\r"
                      "<signedtext database=\"SignData.rsd\" language=\"sgn-gb\" spokenlanguage=\"en\" "
                      "title=\"Benchmark\">";
    // This only spares the repeated regrowth of a text of many megabytes. The loops stop after the
    // target is passed, hence the extra room, and a text that needs still more simply makes the
    // array grow.
    text.reserve(targetBytes + 4096);
    return text;
}
} // namespace

// A document as the editor writes it: utterances of signs, every sign with
// its eight tiers, carriage returns and tabs between the elements.
QByteArray BenchmarkDocument::signedText(qsizetype targetBytes)
{
    static const char *const glosses[] = { "HOUSE", "TREE", "GO-TO", "$PROD:car", "$NUM:12:years", "$ALPHA:ANNA" };
    // "mädchen": the hex escape would swallow the "d" without the split.
    static const char *const mouths[] = { "haus", "tri:", "g@U", "M12", "B03 L22",
        ("m\xC3\xA4"
         "dchen") };
    static const char *const notations[] = {
        "hamflathand,hamextfingeru,hampalml,hamshoulders,hammoveo",
        "hamfist,hamthumbacrossmod,hamextfingerol,hampalmd,hamchest,hamcirclex",
        "hamfinger2,hamextfingeruo,hampalmdl,hamhead,hammoveu,hamrepeatfromstart",
    };
    QByteArray text = begun(targetBytes);
    int n = 0;
    // The size is tested only between utterances, so each one gets its ten signs and its end tag.
    // A target smaller than the prolog gives a root without utterances.
    for (int u = 0; text.size() < targetBytes; ++u) {
        text += "\r\t<utterance spoken=\"Utterance " + QByteArray::number(u)
            + " &amp; the &quot;fox&quot; \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F\">";
        // n runs on from one utterance to the next and so serves as a unique signid. Utterance 1
        // starts at n = 10, with gloss 10 % 6 = 4 ("$NUM:12:years") and notation 10 % 3 = 1. As 3
        // divides 6, a gloss meets the same mouthing and notation wherever it comes up.
        for (int s = 0; s < 10; ++s, ++n) {
            text += "\r\t\t<sign gloss=\"" + QByteArray(glosses[n % 6]) + "\" signid=\"" + QByteArray::number(n)
                + "\" holdover=\"false\">";
            text += "\r\t\t\t<mouth>" + QByteArray(mouths[n % 6]) + "</mouth>";
            text += "\r\t\t\t<src editable=\"false\"/>";
            text += "\r\t\t\t<gol editable=\"true\">23:hamchest</gol>";
            text += "\r\t\t\t<loc editable=\"true\">hamshoulders,hamlrat</loc>";
            text += "\r\t\t\t<hand editable=\"false\">hamflathand</hand>";
            // The escaped head value reads as "H<3>" once parsed, so element content needs entity
            // decoding too, not only the attributes.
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

namespace {
// A fixed sequence of pseudo-random numbers, so that every run makes the same document.
class Sequence
{
public:
    // The result lies in 0 to bound - 1, and bound must not be 0. Callers pass the length of their
    // table, so the two have to be changed together.
    unsigned next(unsigned bound)
    {
        // The unsigned 64-bit product wraps, which the sequence relies on. The shift drops the low
        // 33 bits, which repeat with short periods in a generator of this kind, and the 31 that
        // are left fit an unsigned.
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return unsigned(m_state >> 33) % bound;
    }

private:
    // Every Sequence starts from this state, so a document does not depend on what was generated
    // before it in the process.
    quint64 m_state = 0x2545F4914F6CDD1Dull;
};

// One of many distinct glosses: syllables, sometimes a prefix and a number.
QByteArray gloss(Sequence &random)
{
    static const char *const syllables[] = { "BA", "KO", "RI", "TEN", "MUS", "AL", "DOR", "FI", "GE", "HUN", "LAS",
        "NE", "PO", "SAR", "TU", "VEL", "WIN", "ZO" };
    // The three empty entries weight the draw: about three glosses in seven have no prefix.
    static const char *const prefixes[] = { "", "", "", "$PROD:", "$NUM:", "$ALPHA:", "$INDEX:" };
    QByteArray text = prefixes[random.next(7)];
    // Two to four syllables out of 18 allow up to 324 + 5832 + 104976 = 111132 combinations,
    // before prefixes and numbers are counted.
    const unsigned count = 2 + random.next(3);
    for (unsigned i = 0; i < count; ++i)
        text += syllables[random.next(18)];
    // About one gloss in three gets a number from 0 to 99. The second draw is made only then, so
    // any change to a draw or its bound shifts everything generated after it.
    if (random.next(3) == 0)
        text += "-" + QByteArray::number(random.next(100));
    return text;
}

// A notation of four to nine symbols out of forty.
QByteArray notation(Sequence &random)
{
    static const char *const symbols[] = { "hamfist", "hamflathand", "hamfinger2", "hamfinger23", "hamfinger23spread",
        "hamfinger2345", "hampinch12", "hampinchall", "hamcee12", "hamthumbacrossmod", "hamthumboutmod",
        "hamfingerbendmod", "hamextfingeru", "hamextfingeruo", "hamextfingero", "hamextfingerol", "hamextfingerdl",
        "hampalmu", "hampalmd", "hampalml", "hampalmdl", "hampalmr", "hamhead", "hamforehead", "hamnose", "hamchin",
        "hamshoulders", "hamchest", "hamstomach", "hamlrat", "hamclose", "hamtouch", "hammoveu", "hammoveo",
        "hammovedl", "hamcirclex", "hamcircleo", "hamrepeatfromstart", "hamsmallmod", "hamlargemod" };
    QByteArray text;
    const unsigned count = 4 + random.next(6);
    for (unsigned i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        // Symbols are drawn independently of each other, so a notation may repeat one and need not
        // describe a sign that can be made.
        text += symbols[random.next(40)];
    }
    return text;
}
} // namespace

// Follows the element structure of signedText(), but draws the contents and the number of signs
// from one Sequence that is passed on to gloss() and notation().
QByteArray BenchmarkDocument::variedSignedText(qsizetype targetBytes)
{
    static const char *const letters[] = { "a", "e", "i", "o", "u", "b", "d", "g", "k", "l", "m", "n", "s", "t",
        "\xC3\xA4", "\xC3\xB6", "\xC3\x9F", "@", ":" };
    static const char *const faces[] = { "EB:RB", "EB:FU", "EC:WI", "EC:SQ", "EG:UP", "NS:WR", "CH:PF", "HD:SH" };
    Sequence random;
    QByteArray text = begun(targetBytes);
    for (int u = 0; text.size() < targetBytes; ++u) {
        text += "\r\t<utterance spoken=\"Utterance " + QByteArray::number(u) + " &amp; " + gloss(random).toLower()
            + " \xC3\xA4\xC3\xB6\xC3\xBC\">";
        // Five to fifteen signs, so utterances differ in length as well as in content.
        const unsigned signs = 5 + random.next(11);
        for (unsigned s = 0; s < signs; ++s) {
            QByteArray mouth;
            // The length is drawn once, in the initialiser, and counts letters: two to seven of
            // them, some of which take two bytes.
            for (unsigned i = 0, length = 2 + random.next(6); i < length; ++i)
                mouth += letters[random.next(19)];
            // Here the signid is a random number below 100000 and may occur twice, unlike the
            // running number in signedText(). About one sign in eight is a holdover.
            text += "\r\t\t<sign gloss=\"" + gloss(random) + "\" signid=\"" + QByteArray::number(random.next(100000))
                + "\" holdover=\"" + (random.next(8) == 0 ? "true" : "false") + "\">";
            text += "\r\t\t\t<mouth>" + mouth + "</mouth>";
            text += "\r\t\t\t<src editable=\"false\"/>";
            text += "\r\t\t\t<gol editable=\"true\">" + QByteArray::number(random.next(40)) + ":" + notation(random)
                + "</gol>";
            text += "\r\t\t\t<loc editable=\"true\">" + notation(random) + "</loc>";
            text += "\r\t\t\t<hand editable=\"false\">" + notation(random) + "</hand>";
            text += "\r\t\t\t<limbs><body>T" + QByteArray::number(random.next(9)) + "</body><shoulders>S"
                + QByteArray::number(random.next(9)) + "</shoulders><head>H&lt;" + QByteArray::number(random.next(9))
                + "&gt;</head>\r\t\t\t</limbs>";
            text += "\r\t\t\t<facialexpression>" + QByteArray(faces[random.next(8)]) + " "
                + QByteArray(faces[random.next(8)]) + "</facialexpression>";
            text += "\r\t\t\t<hamnosys manual=\"true\">" + notation(random) + "</hamnosys>";
            text += "\r\t\t</sign>";
        }
        text += "\r\t</utterance>";
    }
    text += "\r</signedtext>\r";
    return text;
}

qsizetype BenchmarkDocument::targetBytes()
{
    // Fractions work: "0.5" gives 524288 bytes. Text that is no number counts as 0, which leaves a
    // document without utterances.
    const char *megabytes = std::getenv("ORVIK_BENCHMARK_MB");
    const double size = megabytes ? std::atof(megabytes) : 20.0;
    return static_cast<qsizetype>(size * 1024 * 1024);
}

const QByteArray &BenchmarkDocument::bytes()
{
    // Built on the first call, which therefore bears the whole cost; the environment variable has
    // no effect on it afterwards.
    static const QByteArray bytes = signedText(targetBytes());
    return bytes;
}
