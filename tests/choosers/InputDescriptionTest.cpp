/*
 * Runs the sign description dialog through Editors::DescribeSign, once for each row of a table:
 * the row gives the text passed in, what the fields show, what a person does and the text
 * returned. The action is set up before the call, because the window exists only while the call
 * runs. A second test shows the window directly and checks that its controls ignore a resize.
 */
#include "ChooserTestSupport.h"

#include "choosers/windows/Editors.h"
#include "choosers/windows/InputDescription.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
struct Case
{
    // The name is what stands between "$PROD:", in either case, and the first ";". "$prod:Cab;"
    // shows Cab, while "$PROD;quick" and "HOUSE;a red one" show an empty name. The results carry
    // no prefix.
    const char *pair;
    const char *name; // expected in the field when shown
    const char *description;
    std::function<void(InputDescription &)> act;
    const char *result;
};
} // namespace

TEST(InputDescription, PresetsAndWhatComesBack)
{
    const auto ok = [](InputDescription &w) { click(w.SelectSD); };
    const auto cancel = [](InputDescription &w) { click(w.Cancel); };
    const QList<Case> cases = {
        { "$PROD:car;moves fast", "car", "moves fast", ok, "car;moves fast" },
        { "$PROD;quick", "", "quick",
            [](InputDescription &w) {
                // The blanks around the word must come back too, so the name is not trimmed.
                QTest::keyClicks(w.name, QStringLiteral(" bus "));
                click(w.SelectSD);
            },
            " bus ;quick" },
        { "HOUSE;a red one", "", "a red one", cancel, ";a red one" },
        { "$prod:Cab;", "Cab", "", cancel, "Cab;" },
        // The whole rest after the first ";" is the description.
        { "$PROD:car;fast; red;", "car", "fast; red;", ok, "car;fast; red;" },
        // Edits without OK are dropped: Escape and the close box act as Cancel.
        { "$PROD:car;fast", "car", "fast",
            [](InputDescription &w) {
                w.name->setText(QStringLiteral("lorry"));
                QTest::keyClick(&w, Qt::Key_Escape);
            },
            "car;fast" },
        { "$PROD:car;fast", "car", "fast",
            [](InputDescription &w) {
                w.textDescription->setPlainText(QStringLiteral("slow"));
                w.close();
            },
            "car;fast" },
        // Line ends travel unchanged, also through the field.
        { "$PROD:car;one\rtwo", "car", "one\ntwo", ok, "car;one\rtwo" },
        { "G;one\r\ntwo", "", "one\ntwo",
            [](InputDescription &w) {
                // The appended line must come back with "\r\n", the line end of the text passed
                // in, although the field holds "\n".
                w.textDescription->appendPlainText(QStringLiteral("three"));
                click(w.SelectSD);
            },
            ";one\r\ntwo\r\nthree" },
    };
    for (const Case &c : cases) {
        RecordingPrompter prompter;
        whenShown<InputDescription>(prompter, [&](InputDescription &window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Sign Description"));
            EXPECT_EQ(window.name->text(), QString::fromUtf8(c.name)) << c.pair;
            EXPECT_EQ(window.textDescription->toPlainText(), QString::fromUtf8(c.description)) << c.pair;
            c.act(window);
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(Editors::DescribeSign(QString::fromUtf8(c.pair)), QString::fromUtf8(c.result)) << c.pair;
        EXPECT_EQ(windowsLeft<InputDescription>(), 0);
        EXPECT_TRUE(prompter.messages().isEmpty());
    }
}

TEST(InputDescription, ControlsKeepTheirPlacesWhenResized)
{
    InputDescription window;
    window.show();
    const QRect before = window.textDescription->geometry();
    window.resize(600, 500);
    // A layout would move the controls only when its events are handled; without this the
    // comparison could pass too early.
    QApplication::processEvents();
    EXPECT_EQ(window.textDescription->geometry(), before);
    EXPECT_EQ(window.SelectSD->geometry().topLeft(), QPoint(215, 252));
}
