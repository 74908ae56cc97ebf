/*
 * Edits a mouth value along two routes that meet in the mouthing field, which is itself the
 * result. On one page, text goes from ortho through a SAMPA conversion into mouth, and from there
 * to ipa and mouthing. On the other, a group letter fills a list of gesture codes, and the
 * selected code is previewed as film or explanation and can be put into mouthing. The constructor
 * builds and connects the controls; the first show event then picks the initial group and reads
 * the media folder, which the list and the previews need.
 */
#include "choosers/windows/MouthChooser.h"

#include "choosers/GestureListModel.h"
#include "choosers/MouthGestures.h"
#include "choosers/MouthValue.h"
#include "choosers/windows/FilmPlayer.h"
#include "choosers/windows/GesturePictureDelegate.h"
#include "choosers/windows/SampaChooser.h"
#include "controls/windows/HTMLField.h"
#include "lexicon/SAMPALookup.h"
#include "notation/SAMPA.h"
#include "platform/MacRoman.h"
#include "platform/Prompter.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {
// Tab indexes, which must follow the order of the addTab calls: Film and Description belong to
// TabPanel1, GestureTab to MouthPictureVsGesture.
const int Film = 0;
const int Description = 1;
const int GestureTab = 1;
// Below the tabs of the main tab panel, within its frame.
const QRect PageArea(0, 26, 547, 334);
} // namespace

MouthChooser::MouthChooser()
    : ChooserDialog(QStringLiteral("Mouth"), QSize(581, 450), MinimiseBox)
    , m_gestures(new GestureListModel(this))
{
    setFont(smallFont());

    // The tab panels draw their tabs and frames. The controls of a tab lie
    // on a page of the window's own, shown while its tab is, at the window
    // places of the design.
    MouthPictureVsGesture = new QTabWidget(this);
    MouthPictureVsGesture->setObjectName(QStringLiteral("MouthPictureVsGesture"));
    MouthPictureVsGesture->addTab(new QWidget, QStringLiteral("Mouth Picture"));
    MouthPictureVsGesture->addTab(new QWidget, QStringLiteral("Mouth Gesture"));
    place(MouthPictureVsGesture, QRect(-1, 0, 548, 360));
    // Both pages cover the same area, so only one may be visible at a time; showTabControls sees
    // to that.
    const Panel pictureTab = addPanel(QStringLiteral("pictureTab"), PageArea);
    const Panel gestureTab = addPanel(QStringLiteral("gestureTab"), PageArea);
    m_pictureTab = pictureTab.widget;
    m_gestureTab = gestureTab.widget;

    addLabel(QStringLiteral("Standard Orthography:"), QRect(12, 79, 115, 23), &pictureTab);
    ortho = addField(QStringLiteral("ortho"), QRect(129, 75, 350, 27), &pictureTab);
    Convert2Sampa = addArrowButton(QStringLiteral("Convert2Sampa"), QRect(129, 109, 22, 22), &pictureTab);
    // A small push button: the style's minimum width of push buttons would
    // take it for a text that does not fit.
    ChooseWritten = new QToolButton(m_pictureTab);
    ChooseWritten->setObjectName(QStringLiteral("ChooseWritten"));
    ChooseWritten->setText(QStringLiteral("?"));
    place(ChooseWritten, QRect(157, 110, 30, 20), &pictureTab);
    addLabel(QStringLiteral("SAMPA/Mervane:"), QRect(12, 144, 100, 20), &pictureTab);
    mouth = addField(QStringLiteral("mouth"), QRect(129, 145, 350, 27), &pictureTab);
    Convert2IPA = addArrowButton(QStringLiteral("Convert2IPA"), QRect(129, 181, 22, 22), &pictureTab);
    addLabel(QStringLiteral("IPA:"), QRect(12, 210, 100, 20), &pictureTab);
    ipa = addField(QStringLiteral("ipa"), QRect(129, 211, 350, 27), &pictureTab);
    ipa->setReadOnly(true);
    SelectSampa = addArrowButton(QStringLiteral("SelectSampa"), QRect(129, 282, 22, 22), &pictureTab);

    PopupMenu1 = new QComboBox(m_gestureTab);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addItems(MouthGestures::groupItems());
    place(PopupMenu1, QRect(12, 28, 165, 20), &gestureTab);

    codeList = new QTableView(m_gestureTab);
    codeList->setObjectName(QStringLiteral("codeList"));
    codeList->setModel(m_gestures);
    codeList->setItemDelegate(new GesturePictureDelegate(codeList));
    codeList->horizontalHeader()->hide();
    codeList->verticalHeader()->hide();
    codeList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    codeList->verticalHeader()->setDefaultSectionSize(50);
    codeList->setColumnWidth(0, 30);
    codeList->setColumnWidth(1, 67);
    codeList->setColumnWidth(2, 300);
    codeList->setShowGrid(false);
    setUpPickList(codeList);
    codeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    codeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(codeList, QRect(12, 60, 158, 249), &gestureTab);

    TabPanel1 = new QTabWidget(m_gestureTab);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->addTab(new QWidget, QStringLiteral("Film"));
    TabPanel1->addTab(new QWidget, QStringLiteral("Description"));
    place(TabPanel1, QRect(189, 30, 341, 290), &gestureTab);

    // The player and the HTML field lie over the same part of TabPanel1 as siblings, not as its
    // pages. They are created after it so that they stack above it.
    clip = new FilmPlayer(m_gestureTab);
    clip->setObjectName(QStringLiteral("clip"));
    place(clip, QRect(196, 57, 320, 256), &gestureTab);

    EditHTML = new HTMLField(m_gestureTab);
    EditHTML->setObjectName(QStringLiteral("EditHTML"));
    EditHTML->setReadOnly(true);
    EditHTML->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditHTML->setFont(systemFont());
    place(EditHTML, QRect(192, 58, 335, 258), &gestureTab);

    SelectGest = addArrowButton(QStringLiteral("SelectGest"), QRect(148, 330, 22, 22), &gestureTab);

    addLabel(QStringLiteral("Mouthing:"), QRect(12, 376, 100, 20));
    mouthing = addField(QStringLiteral("mouthing"), QRect(129, 370, 350, 27));
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(284, 410, 97, 20));
    SelectMouth = addButton(QStringLiteral("SelectMouth"), QStringLiteral("Select"), QRect(403, 410, 90, 20));
    SelectMouth->setDefault(true);

    // Connected only now that the controls exist: the first addTab and addItems calls above
    // already change the current index, and the handlers would then use members not yet set.
    connect(MouthPictureVsGesture, &QTabWidget::currentChanged, this,
        [this] { guarded([this] { MouthPictureVsGesture_Change(); }); });
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] { guarded([this] { TabPanel1_Change(); }); });
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { PopupMenu1_Change(); }); });
    connect(codeList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { guarded([this] { codeList_Change(); }); });
    connect(mouth, &QLineEdit::textChanged, this, [this] { guarded([this] { mouth_TextChange(); }); });
    onClicked(Convert2Sampa, [this] { Convert2Sampa_Action(); });
    onClicked(ChooseWritten, [this] { ChooseWritten_Action(); });
    onClicked(Convert2IPA, [this] { Convert2IPA_Action(); });
    onClicked(SelectSampa, [this] { SelectSampa_Action(); });
    onClicked(SelectGest, [this] { SelectGest_Action(); });
    onClicked(SelectMouth, [this] { SelectMouth_Action(); });
    onClicked(Cancel, [this] { Cancel_Action(); });

    // No tab change has reached a handler yet, so the first visibility is set by hand.
    showTabControls();
    fitTexts();
    EditHTML->open();
}

void MouthChooser::showEvent(QShowEvent *event)
{
    ChooserDialog::showEvent(event);
    // A window gets a show event at each showing. The flag limits the set-up to the first, so a
    // later showing keeps the chosen group and tab.
    if (m_opened)
        return;
    m_opened = true;
    // The controls open before the window.
    guarded([this] {
        // This order fills the list once: while mediaFolder is empty, choosing the group only sets
        // Letter, and Event_Open then finds the folder and fills the list for that letter. The
        // early return also keeps the focus from jumping to the list.
        PopupMenu1_Open();
        Event_Open();
    });
}

void MouthChooser::showTabControls()
{
    const bool gestures = MouthPictureVsGesture->currentIndex() == GestureTab;
    m_pictureTab->setVisible(!gestures);
    m_gestureTab->setVisible(gestures);
    clip->setVisible(TabPanel1->currentIndex() == Film);
    EditHTML->setVisible(TabPanel1->currentIndex() == Description);
}

void MouthChooser::MouthPictureVsGesture_Change()
{
    showTabControls();
}

void MouthChooser::PopupMenu1_Open()
{
    // The jaw group first.
    if (PopupMenu1->currentIndex() == MouthGestures::InitialGroup)
        PopupMenu1_Change();
    else
        PopupMenu1->setCurrentIndex(MouthGestures::InitialGroup);
}

void MouthChooser::PopupMenu1_Change()
{
    // The group is known by the first character of its menu text, so the menu items must keep
    // starting with it.
    Letter = PopupMenu1->currentText().left(1);
    if (mediaFolder.isEmpty())
        return;
    FillList();
    codeList->setFocus();
}

void MouthChooser::Event_Open()
{
    mediaFolder = MouthGestures::folderPath();
    FillList();
    // A gesture already in mouth opens the window on the gesture page; the tab change then swaps
    // the pages.
    if (MouthValue::isGesture(mouth->text()))
        MouthPictureVsGesture->setCurrentIndex(GestureTab);
}

void MouthChooser::FillList()
{
    m_gestures->setCodes(mediaFolder, MouthGestures::codes(mediaFolder, Letter));
}

void MouthChooser::codeList_Change()
{
    LoadExplanation();
}

void MouthChooser::TabPanel1_Change()
{
    showTabControls();
    LoadExplanation();
}

void MouthChooser::LoadExplanation()
{
    const QModelIndexList selected = codeList->selectionModel()->selectedRows();
    // Without a selected row the film or text shown last stays.
    if (selected.isEmpty())
        return;
    const QString code = m_gestures->code(selected.first().row());
    if (TabPanel1->currentIndex() == Film) {
        clip->setFilm(MouthGestures::file(mediaFolder, code, MouthGestures::FilmSuffix));
        return;
    }
    const QString explanation = MouthGestures::file(mediaFolder, code, MouthGestures::ExplanationSuffix);
    if (explanation.isEmpty()) {
        // The previous explanation stays on screen.
        Prompter::instance().message(QStringLiteral("Definition could not be loaded."));
        return;
    }
    // Cleared only once a file is found. If that file then fails to open, the field stays empty,
    // unlike in the case above.
    EditHTML->ClearAll();
    QFile file(explanation);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompter::instance().message(QStringLiteral("Definition could not be loaded."));
        return;
    }
    // The files declare no encoding.
    EditHTML->Render(MacRoman::decodeUnknown(file.readAll()));
}

void MouthChooser::mouth_TextChange()
{
    // Runs for text set by the program as well as typed text, so a change of mouth replaces
    // whatever mouthing held, a gesture included.
    mouthing->setText(mouth->text());
}

void MouthChooser::Convert2Sampa_Action()
{
    const QString spoken = SAMPA::sampa(ortho->text());
    // An empty conversion leaves mouth, mouthing and ipa as they were.
    if (spoken.isEmpty()) {
        Prompter::instance().beep();
        return;
    }
    mouth->setText(spoken);
    // Needed when mouth already held this text: setText then emits no change, and mouthing would
    // keep an edit made by hand. With "ha" in mouth and "hm" in mouthing, a conversion to "ha"
    // reaches mouthing only through this line.
    mouthing->setText(spoken);
    ipa->setText(SAMPA::SampaToIPA(mouth->text()));
}

void MouthChooser::ChooseWritten_Action()
{
    // Owned here so that the window outlives its modal run and its results can still be read.
    auto words = std::make_unique<SampaChooser>();
    words->FillList(ortho->text());
    Prompter::instance().runModal(words.get());
    // An empty result leaves the fields alone. Otherwise the change of mouth also carries the
    // SAMPA text into mouthing, while ipa waits for Convert2IPA.
    if (!words->result.isEmpty()) {
        ortho->setText(words->result);
        mouth->setText(words->result2);
    }
    words->close();
}

void MouthChooser::Convert2IPA_Action()
{
    if (mouth->text().isEmpty()) {
        Prompter::instance().beep();
        return;
    }
    ipa->setText(SAMPA::SampaToIPA(mouth->text()));
}

void MouthChooser::SelectSampa_Action()
{
    // Brings the text of mouth back after mouthing was edited by hand or given a gesture.
    mouthing->setText(mouth->text());
}

void MouthChooser::SelectGest_Action()
{
    const QModelIndexList selected = codeList->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        Prompter::instance().beep();
        return;
    }
    // Writes to mouthing alone. The text in mouth stays, and its next change overwrites the
    // gesture.
    mouthing->setText(MouthValue::fromGestureCode(m_gestures->code(selected.first().row())));
}

void MouthChooser::SelectMouth_Action()
{
    // Nothing to copy, as the edits went straight into mouthing.
    hideWindow();
}

void MouthChooser::Cancel_Action()
{
    // Cancel restores nothing: what `mouthing` holds is the result either way.
    hideWindow();
}
