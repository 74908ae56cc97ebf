/*
 * Shows a film with its own controls and builds the media player lazily. setFilm loads a file, the
 * buttons and sliders act on the player, and the player's signals come back to move the position
 * slider and refresh the controls through showState. Until player() has run, m_player and m_audio
 * are null, so the code that uses them tests for that first or relies on a caller that did.
 */
#include "choosers/windows/FilmPlayer.h"

#include "platform/Guarded.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <algorithm>

namespace {
QToolButton *controllerButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &name, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // Clicking a control leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(22, 20);
    return button;
}
} // namespace

FilmPlayer::FilmPlayer(QWidget *parent)
    : QFrame(parent)
    , m_video(new QVideoWidget(this))
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);

    notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->hide();

    playButton = controllerButton(this, QStyle::SP_MediaPlay, QStringLiteral("play"), tr("Play"));
    backButton = controllerButton(this, QStyle::SP_MediaSeekBackward, QStringLiteral("back"), tr("One frame back"));
    forwardButton
        = controllerButton(this, QStyle::SP_MediaSeekForward, QStringLiteral("forward"), tr("One frame forward"));
    position = new QSlider(Qt::Horizontal, this);
    position->setObjectName(QStringLiteral("position"));
    position->setFocusPolicy(Qt::NoFocus);
    volume = new QSlider(Qt::Horizontal, this);
    volume->setObjectName(QStringLiteral("volume"));
    volume->setFocusPolicy(Qt::NoFocus);
    volume->setRange(0, 100);
    volume->setValue(100);
    volume->setFixedWidth(50);
    volume->setToolTip(tr("Volume"));

    auto *controller = new QHBoxLayout;
    controller->setContentsMargins(2, 0, 2, 0);
    controller->setSpacing(2);
    controller->addWidget(playButton);
    controller->addWidget(backButton);
    controller->addWidget(forwardButton);
    controller->addWidget(position, 1);
    controller->addWidget(volume);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(m_video, 1);
    column->addWidget(notice, 1);
    column->addLayout(controller);

    connect(playButton, &QToolButton::clicked, this, [this] { guarded([this] { playPause(); }); });
    connect(backButton, &QToolButton::clicked, this, [this] { guarded([this] { step(-1); }); });
    connect(forwardButton, &QToolButton::clicked, this, [this] { guarded([this] { step(1); }); });
    connect(volume, &QSlider::valueChanged, this, [this](int percent) { setVolume(percent); });
    // sliderMoved comes from the user's dragging alone, unlike valueChanged, so the updates made
    // during playback do not seek the film again.
    connect(position, &QSlider::sliderMoved, this, [this](int at) {
        if (m_player)
            m_player->setPosition(at);
    });
    // With no player yet, this starts the controls off disabled, apart from the volume.
    showState();
}

QMediaPlayer *FilmPlayer::player()
{
    // Made with the first film: a window that never shows one never starts
    // the media back-end.
    if (m_player)
        return m_player;
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    // The slider may have been moved before the player existed, so its value is taken over now: 40
    // becomes 0.4.
    m_audio->setVolume(float(volume->value()) / 100.0f);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoOutput(m_video);
    m_player->setLoops(1);
    // Durations are 64-bit milliseconds but a slider holds int, so larger values are capped at
    // INT_MAX.
    connect(m_player, &QMediaPlayer::durationChanged, this,
        [this](qint64 duration) { position->setRange(0, int(std::min<qint64>(duration, INT_MAX))); });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 at) {
        // While the user drags the handle, playback must not pull it away.
        if (!position->isSliderDown())
            position->setValue(int(std::min<qint64>(at, INT_MAX)));
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] { showState(); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this] { showState(); });
    return m_player;
}

QString FilmPlayer::noBackEndText()
{
    return tr("Films cannot be played: no media back-end is installed.");
}

bool FilmPlayer::hasBackEnd()
{
    // Asking creates the player if there is none yet, and so starts the media back-end.
    return player()->isAvailable();
}

void FilmPlayer::setFilm(const QString &path)
{
    // The path is remembered even if it cannot be played; film() returns it all the same.
    m_film = path;
    const bool playable = !path.isEmpty() && QFileInfo(path).isFile();
    if (!m_player && !playable)
        return;
    // Going through player() creates it if needed, which is what makes the direct use of m_player
    // below valid.
    player()->stop();
    m_player->setSource(playable ? QUrl::fromLocalFile(path) : QUrl());
    position->setValue(0);
    showState();
}

void FilmPlayer::playPause()
{
    // m_player is tested first because hasBackEnd() would otherwise create a player just to find
    // that it has no film.
    if (!m_player || !hasBackEnd() || m_player->source().isEmpty())
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    else
        m_player->play();
}

void FilmPlayer::step(int frames)
{
    if (!m_player || !hasBackEnd() || m_player->source().isEmpty())
        return;
    m_player->pause();
    const qint64 duration = m_player->duration();
    qint64 at = m_player->position() + qint64(frames) * frameMilliseconds();
    // At 25 frames a second, one step back from 20 ms gives -20 and is held at 0. The upper limit
    // applies only once the duration is known, as an unknown one reads 0 and would send each step
    // to the start.
    at = std::max<qint64>(0, duration > 0 ? std::min(at, duration) : at);
    m_player->setPosition(at);
}

void FilmPlayer::setVolume(int percent)
{
    if (m_audio)
        m_audio->setVolume(float(std::clamp(percent, 0, 100)) / 100.0f);
    // Moving the slider emits valueChanged, which calls this method again. The slider limits
    // itself to 0 to 100, so 150 with the slider at 50 sets it to 100, and the nested call finds
    // both equal and stops.
    if (volume->value() != percent)
        volume->setValue(percent);
}

int FilmPlayer::frameMilliseconds() const
{
    // Needs an existing player; step() has checked that. A missing frame rate converts to 0 and
    // gives 40 ms; 29.97 gives 33 after rounding. The minimum of 1 keeps a step from being no move
    // at all.
    const double rate = m_player->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    return rate > 0 ? std::max(1, int(1000.0 / rate + 0.5)) : 40;
}

void FilmPlayer::showState()
{
    // Having no player counts as having a back-end, so the notice does not appear before a player
    // has been made.
    const bool backEnd = !m_player || m_player->isAvailable();
    // Video and notice share one place in the layout: exactly one of them is shown at a time.
    notice->setVisible(!backEnd);
    m_video->setVisible(backEnd);
    if (!backEnd)
        notice->setText(noBackEndText());
    const bool loaded = m_player && backEnd && !m_player->source().isEmpty();
    // The volume slider is left out on purpose of use: it works without a film, and player() picks
    // its value up later.
    for (QWidget *control : std::initializer_list<QWidget *> { playButton, backButton, forwardButton, position })
        control->setEnabled(loaded);
    const bool playing = m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
    playButton->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playButton->setToolTip(playing ? tr("Pause") : tr("Play"));
}
