#pragma once

#include <QFrame>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoWidget;

// A film with a small controller of our own under it: play/pause, one frame
// back and forward, the position and the volume. Films are not looped. Where
// the system has no media back-end, the player says so in its own area.
class FilmPlayer : public QFrame
{
    Q_OBJECT
public:
    explicit FilmPlayer(QWidget *parent = nullptr);

    // The film of the file; the empty path, or a file that cannot be
    // played, leaves the player without a film (no message).
    void setFilm(const QString &path);
    QString film() const { return m_film; }

    bool hasBackEnd();
    QMediaPlayer *player();

    void playPause();
    // Pauses and moves by whole frames (negative: back).
    void step(int frames);
    void setVolume(int percent);

    QToolButton *playButton = nullptr;
    QToolButton *backButton = nullptr;
    QToolButton *forwardButton = nullptr;
    QSlider *position = nullptr;
    QSlider *volume = nullptr;
    QLabel *notice = nullptr;

    // Text of the notice when films cannot be played at all.
    static QString noBackEndText();

private:
    void showState();
    int frameMilliseconds() const;

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QVideoWidget *m_video;
    QString m_film;
};
