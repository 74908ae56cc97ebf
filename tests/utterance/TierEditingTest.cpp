// A double-click on a cell of the sign table: the lock test and the Control
// unlock, each column's editor, what it writes and shows, and Cancel.

#include "SignEditingFixture.h"

#include "notation/Locations.h"
#include "utterance/SignWriter.h"
#include "xml/MyXMLAttribute.h"

#include <QTest>

namespace {

// Its location token is hamchest. The location editor falls back on it when the loc tier is empty,
// so the presets expected below depend on this string.
const QString Notation = QStringLiteral("hamfinger2,hamextfingeru,hampalml,hamchest,hammoveo");

// Every tier filled; src, gol, loc and hand locked.
QString lockedSign(const QString &gloss = QStringLiteral("TREE"))
{
    // One lock is spelled "FALSE" so that the lock test is also tried with capitals. Both
    // arguments go in with a single arg call, so a percent sign in the gloss could not be taken
    // for a place marker.
    return QStringLiteral("<sign gloss=\"%1\" signid=\"\"><mouth>tri:</mouth><src editable=\"false\">12</src>"
                          "<gol editable=\"FALSE\">34</gol><loc editable=\"false\">hamshoulders</loc>"
                          "<hand editable=\"false\">hamfist</hand><limbs><body>RL</body><shoulders>UB</shoulders>"
                          "<head>NO</head></limbs><facialexpression>AD RB</facialexpression><hamnosys>%2</hamnosys>"
                          "</sign>")
        .arg(gloss, Notation);
}

// Every tier empty and editable.
QString openSign(const QString &gloss, const QString &more = QString())
{
    // Extra elements go behind hamnosys, which keeps the eight tiers at positions 1 to 8. The lock
    // test goes by position, so an element put in front would shift it.
    return QStringLiteral("<sign gloss=\"%1\" signid=\"\"><mouth/><src/><gol/><loc/><hand/><limbs/>"
                          "<facialexpression/><hamnosys>%2</hamnosys>%3</sign>")
        .arg(gloss, Notation, more);
}

QString utterance(const QString &signs)
{
    return QStringLiteral("<utterance spoken=\"s\">") + signs + QStringLiteral("</utterance>");
}

// Joins the double-click, the scripted editors and the stored XML for the tests below. Table rows
// and columns count from 0 but sign positions from 1, so row 0 is sign 1. A tier is read from the
// XML, where notation is held as token names, while a cell holds the characters shown for them.
class TierEditingTest : public SignEditingFixture
{
protected:
    // The double-click of the table on a cell of a row, the row selected first.
    static void doubleClick(UtteranceWindow *window, int row, int column)
    {
        // The order counts: the selection decides which sign is edited and the cell click which
        // column, and the double-click itself carries neither. The slots are called directly, so
        // mouse handling is left to the two tests with real events.
        select(window, { row });
        window->signs_CellClick(row, column);
        window->signs_DoubleClick();
    }

    static QString tierText(UtteranceWindow *window, int position, SignTier tier)
    {
        return SignElement::tierValue(*sign(window, position), tier);
    }
    static QString editable(UtteranceWindow *window, int position, SignTier tier)
    {
        // Gives the attribute as spelled in the document, so "FALSE" comes back in capitals.
        return SignElement::attribute(SignElement::tier(*sign(window, position), tier).get(), "editable");
    }
    QString opened(int i = 0) const
    {
        // An index beyond the openings yields an empty name, so a missing editor fails the
        // comparison and does not read past the list.
        return i < choosers.opened().size() ? choosers.opened().at(i).className : QString();
    }
    QString preset(const QString &name, int i = 0) const
    {
        if (i >= choosers.opened().size() || !choosers.opened().at(i).presets.contains(name))
            return QStringLiteral("<none>");
        return choosers.opened().at(i).presets.value(name);
    }
    // Needed after each case of a loop: opened() and preset() look at opening 0 by default, which
    // would otherwise still be that of the first case, and beeps would add up.
    void reset()
    {
        closeAllWindows();
        choosers.clear();
        prompter.clear();
    }
};

} // namespace

TEST_F(TierEditingTest, ALockedCellBeepsAndAControlDoubleClickUnlocksItForGood)
{
    const struct
    {
        int column;
        SignTier tier;
        const char *chooser;
        const char *presetName;
        // For loc this is hamchest, although the tier holds hamshoulders: the unlocked cell hands
        // over an empty value, and the editor then takes the location from the notation.
        const char *presetAfterUnlock;
    } cases[] = {
        { TierColumn::SRC, SignTier::Src, "SigningSpaceSRCGOL", "location", "" },
        { TierColumn::GOL, SignTier::Gol, "SigningSpaceSRCGOL", "location", "" },
        // The location editor then starts from the location of the notation.
        { TierColumn::LOC, SignTier::Loc, "SigningSpaceLOC", "signHeight", "hamchest" },
        { TierColumn::Hand, SignTier::Hand, "ClassifierChooser", "classifier", "" },
    };
    for (const auto &c : cases) {
        // The column number tells the source case from the goal case, which share one chooser.
        SCOPED_TRACE(c.chooser + std::to_string(c.column));
        UtteranceWindow *window = openOn(utterance(lockedSign()));
        const QString before = tierText(window, 1, c.tier);
        doubleClick(window, 0, c.column);
        EXPECT_EQ(prompter.beeps(), 1);
        EXPECT_TRUE(choosers.opened().isEmpty());
        // Lowered because the goal's lock is spelled "FALSE"; a refused double-click must leave
        // the attribute in place.
        EXPECT_EQ(editable(window, 1, c.tier).toLower(), QStringLiteral("false"));
        // A refusal is no change, so the document stays unmarked.
        EXPECT_FALSE(father->GetNeedsSave());

        // Control held: unlocked and marked modified, then the editor opens on an empty value; Cancel.
        KeysScope control(Qt::ControlModifier);
        doubleClick(window, 0, c.column);
        // Still the one beep of the refusal above: the unlocking double-click adds none.
        EXPECT_EQ(prompter.beeps(), 1);
        EXPECT_EQ(editable(window, 1, c.tier), QStringLiteral("true"));
        // The changed attribute alone marks the document, whatever the editor returns.
        EXPECT_TRUE(father->GetNeedsSave());
        EXPECT_EQ(opened(), QString::fromLatin1(c.chooser));
        EXPECT_EQ(preset(QString::fromLatin1(c.presetName)), QString::fromLatin1(c.presetAfterUnlock));
        // The table's own lock mark must follow the XML without the table being read again.
        EXPECT_FALSE(window->signsModel()->isLocked(0, c.column));
        // Cancel on the source and goal editors writes the empty value they were given.
        if (c.column == TierColumn::SRC || c.column == TierColumn::GOL)
            EXPECT_EQ(tierText(window, 1, c.tier), QString());
        else
            EXPECT_EQ(tierText(window, 1, c.tier), before);
        reset();
    }
}

// Control is the unlock key of the double-click, not a selection key: the
// sign double-clicked is the one unlocked, whether it was selected before or
// another one was.
TEST_F(TierEditingTest, AControlDoubleClickUnlocksTheSignDoubleClickedThroughRealEvents)
{
    // Row 1 holds the locked sign. As a selection key, Control would drop row 1 from the selection
    // in the first case and add it to row 0 in the second. Both times row 1 alone is expected to
    // be selected.
    for (const int selectedBefore : { 1, 0 }) {
        SCOPED_TRACE(selectedBefore);
        UtteranceWindow *window = openOn(utterance(openSign("A") + lockedSign()));
        // Without an active window the mouse events below would not stand for real use, so the
        // test stops here.
        ASSERT_TRUE(activate(window));
        select(window, { selectedBefore });
        // The rectangle is in viewport coordinates, so the events must go to the viewport and not
        // to the table widget.
        const QPoint src = window->signs->visualRect(window->signsModel()->index(1, TierColumn::SRC)).center();
        // Control is set for the scope and also passed with each mouse event, so both ways of
        // asking for the modifier agree.
        KeysScope control(Qt::ControlModifier);
        QTest::mouseClick(window->signs->viewport(), Qt::LeftButton, Qt::ControlModifier, src);
        QTest::mouseDClick(window->signs->viewport(), Qt::LeftButton, Qt::ControlModifier, src);
        // The application keeps the modifiers of the last mouse event: let Control go.
        QTest::mouseMove(window->signs->viewport(), src);
        // The lock is lifted by the first double-click, so no refusal comes before it.
        EXPECT_EQ(prompter.beeps(), 0);
        EXPECT_EQ(editable(window, 2, SignTier::Src), QStringLiteral("true"));
        EXPECT_EQ(opened(), QStringLiteral("SigningSpaceSRCGOL"));
        EXPECT_EQ(window->firstSelectedRow(), 1);
        EXPECT_EQ(window->selectedRowCount(), 1);
        reset();
    }
}

// The lock is looked up by the column's place among the children, not by element name. With gol in
// second place the SRC column meets gol's lock, although src itself has none. Whoever reorders the
// tiers of a sign changes which cell is refused.
TEST_F(TierEditingTest, TheLockTestGoesByPosition)
{
    // The second child element is `gol`, locked: the SRC column is refused.
    UtteranceWindow *window = openOn(
        utterance(QStringLiteral("<sign gloss=\"X\"><mouth/><gol editable=\"false\"/><src/><loc/><hand/><limbs/>"
                                 "<facialexpression/><hamnosys/></sign>")));
    doubleClick(window, 0, TierColumn::SRC);
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_TRUE(choosers.opened().isEmpty());
    // The GOL column finds the unlocked `src` at its place.
    doubleClick(window, 0, TierColumn::GOL);
    EXPECT_EQ(opened(), QStringLiteral("SigningSpaceSRCGOL"));
}

TEST_F(TierEditingTest, NoRowNoGlossOrOnlyTheFirstSelectedRow)
{
    // The middle sign has a mouth text but no gloss, so it is the missing gloss that stops the
    // edit and not an empty row.
    UtteranceWindow *window = openOn(utterance(
        openSign("A") + QStringLiteral("<sign signid=\"3\"><mouth>m</mouth><hamnosys/></sign>") + openSign("C")));
    // No selection: nothing.
    window->signs->selectionModel()->clearSelection();
    window->signs_CellClick(0, TierColumn::Mouth);
    window->signs_DoubleClick();
    // A sign without a gloss: nothing.
    doubleClick(window, 1, TierColumn::Mouth);
    // The gloss column is refused too, so a missing gloss cannot be supplied by double-clicking
    // its cell.
    doubleClick(window, 1, TierColumn::Gloss);
    EXPECT_TRUE(choosers.opened().isEmpty());
    // Not even a beep is recorded: these cases are passed over silently, unlike a locked cell.
    EXPECT_TRUE(prompter.events().isEmpty());
    EXPECT_FALSE(father->GetNeedsSave());

    // Rows 2 and 0 selected: the sign of row 0 is edited.
    select(window, { 2, 0 });
    choosers.queue({ { "mouthing", "ah" } });
    // The click names row 2, yet row 0 is edited: of the clicked cell only the column counts, and
    // the row is the topmost selected one.
    window->signs_CellClick(2, TierColumn::Mouth);
    window->signs_DoubleClick();
    EXPECT_EQ(tierText(window, 1, SignTier::Mouth), QStringLiteral("ah"));
    EXPECT_EQ(tierText(window, 3, SignTier::Mouth), QString());
    // The new text shows in row 0 alone, and the "m" of the sign without a gloss is untouched.
    EXPECT_EQ(column(window, TierColumn::Mouth), QStringList({ "ah", "m", "" }));
}

// Name and description are divided as one text at its first ";". A typed name "x;y" with the
// description "d" acts like "x;y;d" and gives the gloss "$PROD:x" and the description "y;d". This
// is why a ";" is taken out of the preset name: "$PROD:a;b" offers "ab".
TEST_F(TierEditingTest, TheGlossColumnStoresTheDescriptionAndNamesProductiveSigns)
{
    const struct
    {
        const char *gloss;
        const char *description;
        // An answer list may leave a name out: "$prod:car" with only ProdName still changes the
        // gloss.
        ScriptedChoosers::Answers answers; // none: Cancel
        const char *expectedGloss;
        // An empty string means that the description was written and is empty, which is not the
        // same as nothing written.
        const char *expectedDescription; // "<none>": no element written
        const char *presetName; // "<none>": not preset
    } cases[] = {
        // An unnamed productive sign gets its name; the document row shows it.
        { "$PROD", "", { { "ProdName", "CAR" }, { "Description", "" } }, "$PROD:CAR", "", "<none>" },
        { "$PROD:car", "fast", { { "ProdName", "bus" }, { "Description", "slow" } }, "$PROD:bus", "slow", "car" },
        // Letter case of "$prod" does not matter.
        { "$prod:car", "", { { "ProdName", "van" } }, "$PROD:van", "", "car" },
        // Any other gloss keeps its gloss; a typed name is dropped.
        { "HOUSE", "old", { { "ProdName", "X" }, { "Description", "new" } }, "HOUSE", "new", "<none>" },
        // Only the first ";" of the result divides.
        { "HOUSE", "", { { "Description", "a;b" } }, "HOUSE", "a;b", "<none>" },
        { "$PROD", "", { { "ProdName", "x;y" }, { "Description", "d" } }, "$PROD:x", "y;d", "<none>" },
        // Cancel writes nothing, also on an unnamed productive sign.
        { "$PROD", "d", {}, "$PROD", "<none>", "<none>" },
        { "HOUSE", "d1;d2", {}, "HOUSE", "<none>", "<none>" },
        // A gloss with ";" keeps its description on Cancel, and its name preset has no ";".
        { "$PROD:a;b", "keep", {}, "$PROD:a;b", "<none>", "ab" },
        // Entity references of the gloss do not divide the pair.
        { "$PROD:R&amp;D", "", { { "ProdName", "R&D2" } }, "$PROD:R&D2", "", "R&D" },
        { "$PROD:R&amp;D", "x;y", {}, "$PROD:R&D", "<none>", "R&D" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gloss);
        const QString description = QString::fromUtf8(c.description);
        // Without a description the element is left out, so those cases start from a sign that has
        // no signdescription at all.
        const QString more = description.isEmpty()
            ? QString()
            : QStringLiteral("<signdescription>") + description + QStringLiteral("</signdescription>");
        UtteranceWindow *window = openOn(utterance(openSign(QString::fromUtf8(c.gloss), more)));
        // With nothing queued the editor acts as cancelled.
        if (!c.answers.isEmpty())
            choosers.queue(c.answers);
        doubleClick(window, 0, TierColumn::Gloss);
        // Asserted, because the preset checks below read from this opening.
        ASSERT_EQ(opened(), QStringLiteral("InputDescription"));
        EXPECT_EQ(preset("ProdName"), QString::fromUtf8(c.presetName));
        EXPECT_EQ(preset("Description"), description);
        const QString gloss = SignElement::gloss(*sign(window, 1));
        // Compared after decoding, so "$PROD:R&amp;D" in the document is expected as "$PROD:R&D".
        EXPECT_EQ(gloss, QString::fromUtf8(c.expectedGloss));
        const auto element = sign(window, 1)->GetElement(QStringLiteral("signdescription"));
        // QByteArray compares the characters; a plain == on two char pointers would compare
        // addresses.
        if (QByteArray(c.expectedDescription) == "<none>") {
            // After Cancel the description from the document must still be there, including one
            // such as "d1;d2" that holds the dividing character.
            EXPECT_EQ(SignElement::text(element), description);
            EXPECT_FALSE(father->GetNeedsSave());
            // A cancelled "$PROD" must not turn into a productive gloss with an empty name in the
            // table.
            EXPECT_NE(cell(window, 0, TierColumn::Gloss), QStringLiteral("$PROD:"));
        } else {
            EXPECT_EQ(SignElement::text(element), QString::fromUtf8(c.expectedDescription));
            EXPECT_TRUE(father->GetNeedsSave());
        }
        // Compared with the markup and not the decoded gloss, so the cancelled "$PROD:R&amp;D"
        // comes in here too and its cell must show "$PROD:R&D".
        if (gloss.startsWith(QStringLiteral("$PROD:")) && gloss != QString::fromUtf8(c.gloss)) {
            EXPECT_EQ(cell(window, 0, TierColumn::Gloss), gloss);
            // The new name has to reach the row of the document window as well as the sign table.
            EXPECT_TRUE(documentRow().contains(gloss)) << documentRow().toStdString();
        }
        reset();
    }
}

TEST_F(TierEditingTest, MouthSourceAndGoalAreWrittenEvenWhenUnchanged)
{
    UtteranceWindow *window = openOn(utterance(openSign("A")));
    // The blanks and the tab at the ends are gone from the stored tier. SignWriter itself keeps
    // such blanks, so the trimming has to happen before the value reaches it.
    choosers.queue({ { "mouthing", "  hal@U \t" } });
    doubleClick(window, 0, TierColumn::Mouth);
    EXPECT_EQ(preset("mouth"), QString());
    EXPECT_EQ(tierText(window, 1, SignTier::Mouth), QStringLiteral("hal@U"));
    EXPECT_EQ(cell(window, 0, TierColumn::Mouth), QStringLiteral("hal@U"));

    // This source value is stored as typed and serves as the value that the Cancel loop must write
    // back.
    choosers.queue({ { "location", "3c" } });
    doubleClick(window, 0, TierColumn::SRC);
    EXPECT_EQ(tierText(window, 1, SignTier::Src), QStringLiteral("3c"));
    EXPECT_EQ(cell(window, 0, TierColumn::SRC), QStringLiteral("3c"));

    // Cancel: the value given is written again and the document marked.
    for (int c : { int(TierColumn::Mouth), int(TierColumn::SRC), int(TierColumn::GOL) }) {
        // Cleared for each column, since the edits above and the previous round have marked the
        // document already.
        father->SetNeedsSave(false);
        doubleClick(window, 0, c);
        EXPECT_TRUE(father->GetNeedsSave()) << c;
    }
    // Writing again on Cancel changes the mark but not the text.
    EXPECT_EQ(tierText(window, 1, SignTier::Src), QStringLiteral("3c"));
    EXPECT_EQ(tierText(window, 1, SignTier::Mouth), QStringLiteral("hal@U"));
    EXPECT_EQ(prompter.beeps(), 0);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(TierEditingTest, TheLocationColumn)
{
    // Cancel: nothing written, whatever the location's form.
    for (const char *loc : { "hamshoulders", "hamlrat,hamchest", "hamchest,hamclose", "hamchest,hamtouch", "" }) {
        UtteranceWindow *window
            = openOn(utterance(openSign("A").replace("<loc/>", QStringLiteral("<loc>%1</loc>").arg(loc))));
        // Taken before the editor opens, because the location can change how the notation is
        // shown; Cancel must leave that cell as it was.
        const QString hamCell = cell(window, 0, TierColumn::HamNoSys);
        doubleClick(window, 0, TierColumn::LOC);
        EXPECT_EQ(opened(), QStringLiteral("SigningSpaceLOC")) << loc;
        EXPECT_EQ(tierText(window, 1, SignTier::Loc), QString::fromUtf8(loc));
        EXPECT_EQ(cell(window, 0, TierColumn::HamNoSys), hamCell);
        EXPECT_FALSE(father->GetNeedsSave()) << loc;
        reset();
    }

    UtteranceWindow *window = openOn(utterance(openSign("A")));
    // An empty cell starts from the notation's location.
    choosers.queue({ { "location", "23" }, { "signHeight", "hamshoulders" } });
    doubleClick(window, 0, TierColumn::LOC);
    EXPECT_EQ(preset("location"), QStringLiteral("23"));
    EXPECT_EQ(preset("signHeight"), QStringLiteral("hamchest"));
    // The centre at middle distance is the place token alone.
    EXPECT_EQ(tierText(window, 1, SignTier::Loc), QStringLiteral("hamshoulders"));
    EXPECT_EQ(cell(window, 0, TierColumn::LOC), ham("hamshoulders"));
    // The notation cell shows the notation with the tier's location put in. The expected text
    // comes from the window's own AddLocationHNST, so this checks that the cell was refreshed, not
    // how the location is placed.
    EXPECT_EQ(cell(window, 0, TierColumn::HamNoSys), ham(window->AddLocationHNST(1, "hamshoulders")));
    // The stored notation keeps its own location.
    EXPECT_EQ(tierText(window, 1, SignTier::HamNoSys), Notation);
    EXPECT_TRUE(father->GetNeedsSave());

    // A side position and a distance.
    choosers.queue({ { "location", "12" }, { "signHeight", "hamchest" } });
    doubleClick(window, 0, TierColumn::LOC);
    EXPECT_EQ(preset("location", 1), QStringLiteral("23"));
    // Opening 1 is the second one. It starts from the loc tier just written, hamshoulders, and no
    // longer from the hamchest of the notation.
    EXPECT_EQ(preset("signHeight", 1), QStringLiteral("hamshoulders"));
    EXPECT_EQ(tierText(window, 1, SignTier::Loc), QStringLiteral("hamlrat,hamchest,hamclose"));

    // Delete: an empty tier, and the notation as it shows without a location.
    choosers.queue({ { "location", "" }, { "signHeight", "" } });
    doubleClick(window, 0, TierColumn::LOC);
    EXPECT_EQ(tierText(window, 1, SignTier::Loc), QString());
    EXPECT_EQ(cell(window, 0, TierColumn::LOC), QString());
    EXPECT_EQ(cell(window, 0, TierColumn::HamNoSys), ham(window->AddLocationHNST(1, QString())));
}

// Picking a classifier updates the row in place, while opening a document builds it from the XML.
// Both must give the same cells for an ordinary sign, a lexicon sign, one without notation and one
// typed by hand, or a saved document would look different when opened again.
TEST_F(TierEditingTest, AfterAClassifierTheRowShowsWhatReadingTheSignShows)
{
    // The entry's location is hamshoulders, so it can be told from the hamchest in the loc tier of
    // the HOUSE sign.
    useLexicon({ "12|HOUSE|hamflathand,hamextfingeru,hampalml,hamshoulders,hammoveo|haus|FALSE||0" });
    const QString signs = openSign("A")
        // A lexicon sign with a location of its own.
        + "<sign gloss=\"HOUSE\" signid=\"12\"><mouth/><src/><gol/><loc>hamchest</loc><hand/>"
          "<hamnosys>hamfist</hamnosys></sign>"
        // No notation at all.
        + "<sign gloss=\"B\" signid=\"\"><mouth/><src/><gol/><loc/><hand/></sign>"
        // Typed by hand.
        + "<sign gloss=\"C\" signid=\"12\"><mouth/><src/><gol/><loc/><hand/>"
          "<hamnosys manual=\"true\">hamfist,hamchest</hamnosys></sign>";
    UtteranceWindow *window = openOn(utterance(signs));
    // Differs from the lexicon notation in its second and third tokens, so a mix-up of the two
    // would show.
    const QString tokens = QStringLiteral("hamflathand,hamextfingero,hampalmd");
    const auto row = [window](int r) {
        QStringList cells;
        for (int c = 0; c < TierColumn::Count; ++c)
            cells.append(cell(window, r, c));
        return cells;
    };
    for (int r = 0; r < 4; ++r) {
        choosers.queue({ { "classifier", ham(tokens) } });
        doubleClick(window, r, TierColumn::Hand);
        // A copy of all cells taken before the table is read again; the comparison below needs the
        // state that the edit left.
        const QStringList edited = row(r);
        EXPECT_EQ(edited.at(TierColumn::Hand), ham(tokens)) << r;
        // The chooser returned characters, but the tier holds token names.
        EXPECT_EQ(tierText(window, r + 1, SignTier::Hand), tokens) << r;
        // As the table is read when the saved document is opened again.
        window->ReadTableFromXML();
        EXPECT_EQ(edited, row(r)) << r;
    }
    // The classifier goes into its own tier; the notation shown for the sign stays the same.
    EXPECT_EQ(cell(window, 0, TierColumn::HamNoSys), ham(Notation));
    // The row shows the lexicon's notation, not the stored hamfist, with hamshoulders replaced by
    // the hamchest of the sign's loc tier.
    EXPECT_EQ(cell(window, 1, TierColumn::HamNoSys), ham("hamflathand,hamextfingeru,hampalml,hamchest,hammoveo"));
    // Without a hamnosys element the cell stays empty; the classifier is not shown in its place.
    EXPECT_EQ(cell(window, 2, TierColumn::HamNoSys), QString());
    EXPECT_EQ(tierText(window, 1, SignTier::HamNoSys), Notation);
    EXPECT_TRUE(father->GetNeedsSave());
}

// These editors compare what they get back with what they gave and write only if the two differ
// beyond letter case. The mouth, source and goal editors, in contrast, write and mark the document
// in any case.
TEST_F(TierEditingTest, EditorsThatWriteOnlyAChange)
{
    const struct
    {
        int column;
        const char *chooser;
        // The same name is used for the value handed to the editor and for the answer read from
        // it.
        const char *readName;
        const char *value;
    } cases[] = {
        { TierColumn::Hand, "ClassifierChooser", "classifier", "" },
        { TierColumn::Limbs, "LimbsChooser", "Limbs", "RL UB NO" },
        { TierColumn::Face, "FacialExpressionChooser", "facialExpression", "AD RB" },
        { TierColumn::HamNoSys, "HNSChooser", "hamnosys", "" },
        { TierColumn::URL, "URLChooser", "URL", "http://a.org* *_blank* *Home* **true*" },
        { TierColumn::Slide, "SlideChooser", "slide", "s.png* *main* **false*" },
    };
    // The url value is given as address, target, label and hide flag, the slide value as address,
    // target and hide flag, so a slide string is one field shorter.
    const QString signs = openSign("A",
        QStringLiteral("<url hide=\"true\"><address>http://a.org</address><target>_blank</target><label>Home</label>"
                       "</url><slide hide=\"false\"><address>s.png</address><target>main</target></slide>"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chooser);
        UtteranceWindow *window
            = openOn(utterance(signs)
                         .replace("<limbs/>", "<limbs><body>RL</body><shoulders>UB</shoulders><head>NO</head></limbs>")
                         .replace("<facialexpression/>", "<facialexpression>AD RB</facialexpression>"));
        // The whole utterance is kept as text, so a write to any tier or attribute would be
        // noticed.
        const QString before = window->contents->GetElement(1)->GetXMLString();
        // The notation editor works on the characters shown, not on the stored tokens, so its
        // expected value is read from the cell and the table leaves it empty.
        const QString given = c.column == TierColumn::HamNoSys ? cell(window, 0, c.column) : QString::fromUtf8(c.value);
        // Cancel, then the same value in other letter case: nothing is written.
        doubleClick(window, 0, c.column);
        EXPECT_EQ(opened(), QString::fromUtf8(c.chooser));
        EXPECT_EQ(preset(QString::fromUtf8(c.readName)), given);
        choosers.queue({ { QString::fromUtf8(c.readName), given.toUpper() } });
        doubleClick(window, 0, c.column);
        EXPECT_EQ(window->contents->GetElement(1)->GetXMLString(), before);
        // Checked once for both double-clicks, the cancelled one and the one with the same value.
        EXPECT_FALSE(father->GetNeedsSave());
        reset();
    }
}

// The Hide box alone is a change: written and marked modified, also on a
// sign without the action, where the flag is all that is written.
TEST_F(TierEditingTest, TickingHideAloneIsAChange)
{
    const struct
    {
        bool signHasActions;
        int column;
        SignElement::Action action;
        const char *readName;
        const char *given;
        // Differs from the given string in the last field only; for a sign without the action all
        // the fields before the flag are empty.
        const char *chosen;
        const char *hide;
        // "..." stands for an action with an address, whatever its flag. "-" stands for a set hide
        // flag without an address.
        const char *cell;
    } cases[] = {
        { true, TierColumn::URL, SignElement::Action::Url, "URL", "http://a.org* *_blank* *Home* **false*",
            "http://a.org* *_blank* *Home* **true*", "true", "..." },
        { true, TierColumn::Slide, SignElement::Action::Slide, "slide", "s.png* *main* **true*",
            "s.png* *main* **false*", "false", "..." },
        { false, TierColumn::URL, SignElement::Action::Url, "URL", "", "* ** ** **true*", "true", "-" },
        { false, TierColumn::Slide, SignElement::Action::Slide, "slide", "", "* ** **true*", "true", "-" },
    };
    const QString actions
        = QStringLiteral("<url hide=\"false\"><address>http://a.org</address><target>_blank</target><label>Home</label>"
                         "</url><slide hide=\"true\"><address>s.png</address><target>main</target></slide>");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.readName) + (c.signHasActions ? " on a sign with actions" : " on a sign without"));
        UtteranceWindow *window = openOn(utterance(openSign("A", c.signHasActions ? actions : QString())));
        choosers.queue({ { QString::fromUtf8(c.readName), QString::fromUtf8(c.chosen) } });
        doubleClick(window, 0, c.column);
        // A sign without the action hands over an empty string, not a string of empty fields.
        EXPECT_EQ(preset(QString::fromUtf8(c.readName)), QString::fromUtf8(c.given));
        const auto action = SignElement::action(*sign(window, 1), c.action);
        // Asserted because the next line reads the element, which in the last two cases exists
        // only if the edit created it.
        ASSERT_TRUE(action);
        EXPECT_EQ(SignElement::attribute(action.get(), QStringLiteral("hide")), QString::fromUtf8(c.hide));
        EXPECT_EQ(cell(window, 0, c.column), QString::fromUtf8(c.cell));
        EXPECT_TRUE(father->GetNeedsSave());
        reset();
    }
}

TEST_F(TierEditingTest, LimbsFaceAndNotationChanges)
{
    // Sign 2 already carries manual="false" and sign 1 has no such attribute, so the loop below
    // covers both overwriting and adding it.
    UtteranceWindow *window
        = openOn(utterance(openSign("A") + openSign("B").replace("<hamnosys>", "<hamnosys manual=\"false\">")));
    // The two spaces keep the place of the empty shoulders code; with one space "NO" would be read
    // as shoulders.
    choosers.queue({ { "Limbs", "RL  NO" } });
    doubleClick(window, 0, TierColumn::Limbs);
    EXPECT_EQ(SignElement::limbsValue(*sign(window, 1)), QStringLiteral("RL  NO"));
    EXPECT_EQ(cell(window, 0, TierColumn::Limbs), QStringLiteral("RL  NO"));
    choosers.queue({ { "facialExpression", "AD" } });
    doubleClick(window, 0, TierColumn::Face);
    EXPECT_EQ(tierText(window, 1, SignTier::FacialExpression), QStringLiteral("AD"));

    // A new notation is stored as tokens and marked as typed, added or overwritten.
    for (int row : { 0, 1 }) {
        // Typed as characters and expected back as token names in the tier, but as characters in
        // the cell.
        choosers.queue({ { "hamnosys", ham("hamfist,hamchest") } });
        doubleClick(window, row, TierColumn::HamNoSys);
        EXPECT_EQ(tierText(window, row + 1, SignTier::HamNoSys), QStringLiteral("hamfist,hamchest"));
        EXPECT_TRUE(SignElement::isManual(*sign(window, row + 1)));
        EXPECT_EQ(cell(window, row, TierColumn::HamNoSys), ham("hamfist,hamchest"));
    }
    // Counts the attribute in the markup: setting it must replace the old one and not put a second
    // beside it.
    EXPECT_EQ(SignElement::tier(*sign(window, 2), SignTier::HamNoSys)->GetXMLString().count("manual"), 1);
}

// Only "true", in any letter case, toggles to "false". An absent attribute, "false" and a value
// such as "yes" all become "true". Switching off writes "false" and does not remove the attribute.
TEST_F(TierEditingTest, HoldAndStopToggle)
{
    const struct
    {
        const char *before; // "" : no attribute
        const char *after;
        const char *cell;
    } cases[] = {
        { nullptr, "true", "+" },
        { "true", "false", "" },
        { "TRUE", "false", "" },
        { "false", "true", "+" },
        { "yes", "true", "+" },
    };
    for (const char *name : { "holdover", "stop" }) {
        for (const auto &c : cases) {
            // std::string must not be given a null pointer, so the case without an attribute is
            // named here.
            SCOPED_TRACE(std::string(name) + (c.before ? c.before : "none"));
            QString signs = openSign("A");
            // A null value leaves the sign as it is, without the attribute. Otherwise it is added
            // behind signid in the markup before parsing.
            if (c.before)
                signs.replace("signid=\"\"", QStringLiteral("signid=\"\" %1=\"%2\"").arg(name, c.before));
            UtteranceWindow *window = openOn(utterance(signs));
            const int col = QByteArray(name) == "stop" ? TierColumn::Stop : TierColumn::Hold;
            doubleClick(window, 0, col);
            EXPECT_EQ(SignElement::attribute(sign(window, 1).get(), name), QString::fromUtf8(c.after));
            EXPECT_EQ(cell(window, 0, col), QString::fromUtf8(c.cell));
            EXPECT_TRUE(father->GetNeedsSave());
            // These two columns act at once and open no editor.
            EXPECT_TRUE(choosers.opened().isEmpty());
            reset();
        }
    }
}

TEST_F(TierEditingTest, URLAndSlideActions)
{
    UtteranceWindow *window = openOn(utterance(openSign("A") + openSign("B")));
    // No action yet: the editor starts empty; Cancel writes nothing.
    doubleClick(window, 0, TierColumn::URL);
    EXPECT_EQ(preset("URL"), QString());
    EXPECT_FALSE(sign(window, 1)->GetElement("url"));
    EXPECT_FALSE(father->GetNeedsSave());

    choosers.queue({ { "URL", "http://b.org* *_top* *B* **true*" } });
    doubleClick(window, 0, TierColumn::URL);
    EXPECT_EQ(cell(window, 0, TierColumn::URL), QStringLiteral("..."));
    // The string built from the stored children and flag equals the one chosen, so no field is
    // lost or swapped on the way.
    EXPECT_EQ(SignElement::actionString(*sign(window, 1), SignElement::Action::Url),
        QStringLiteral("http://b.org* *_top* *B* **true*"));
    EXPECT_TRUE(father->GetNeedsSave());

    // A target without an address does not count as an action to show: the set flag gives "-".
    // With the flag off, as in the next answer, the cell is empty although a target is stored.
    choosers.queue({ { "slide", "* *_top* **true*" } });
    doubleClick(window, 1, TierColumn::Slide);
    EXPECT_EQ(cell(window, 1, TierColumn::Slide), QStringLiteral("-"));
    choosers.queue({ { "slide", "* *x* **false*" } });
    doubleClick(window, 1, TierColumn::Slide);
    EXPECT_EQ(cell(window, 1, TierColumn::Slide), QString());

    // Delete: the cell empties and the action's fields are written empty.
    choosers.queue({ { "URL", "" } });
    doubleClick(window, 0, TierColumn::URL);
    // The openings are counted over the whole test: 0 the cancelled url, 1 the url, 2 and 3 the
    // slides of the second sign, and 4 this one.
    EXPECT_EQ(preset("URL", 4), QStringLiteral("http://b.org* *_top* *B* **true*"));
    EXPECT_EQ(cell(window, 0, TierColumn::URL), QString());
    // The element is still there after deleting, with its address emptied.
    EXPECT_EQ(SignElement::actionField(*sign(window, 1)->GetElement("url"), SignElement::ActionField::Address), "");
}

TEST_F(TierEditingTest, ADoubleClickThroughRealEventsEditsTheClickedCell)
{
    UtteranceWindow *window = openOn(utterance(openSign("A") + openSign("B")));
    ASSERT_TRUE(activate(window));
    choosers.queue({ { "facialExpression", "AD" } });
    // Row 1 is not selected beforehand, so the mouse events themselves must select the sign and
    // set the column.
    const QPoint centre = window->signs->visualRect(window->signsModel()->index(1, TierColumn::Face)).center();
    QTest::mouseClick(window->signs->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(window->signs->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(opened(), QStringLiteral("FacialExpressionChooser"));
    EXPECT_EQ(tierText(window, 2, SignTier::FacialExpression), QStringLiteral("AD"));
    // The first sign must stay empty, which it would not if the row from before the click were
    // edited.
    EXPECT_EQ(tierText(window, 1, SignTier::FacialExpression), QString());
    // One recorded event for the click and the double-click together, so the edit ran once.
    EXPECT_EQ(prompter.events().size(), 1);
}
