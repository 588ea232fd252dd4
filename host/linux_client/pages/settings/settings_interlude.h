#pragma once

#include <QStackedWidget>
#include <cstdint>
#include <functional>
#include <string>

class QTemporaryFile;
class QTimer;

namespace kavo::host::linux_client {

class WatchedChild;

// Wraps the Settings content. Typing the interlude word on it (outside any text field) shows
// a picture on black and plays a short sound through a command-line player, until the sound
// ends, 15 seconds pass or the content leaves the screen.
class SettingsInterlude : public QStackedWidget {
  public:
    SettingsInterlude(QWidget* settingsContent, QWidget* parent);
    ~SettingsInterlude() override;

    // Watched only while armed, that is while the Settings content is on screen.
    void SetArmed(bool armed);
    void Finish();

    bool IsArmed() const { return armed_; }
    bool IsRunning() const { return running_; }
    void SetSoundEnabled(bool enabled) { soundEnabled_ = enabled; }
    WatchedChild* Player() const { return player_; }
    QString SoundFilePath() const;

    // Milliseconds on a steady clock, at least 1; tests drive it.
    using Clock = std::function<std::int64_t()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // Whether the program runs with another user's rights; then no player is started.
    void SetElevatedCheck(std::function<bool()> elevated) { elevated_ = std::move(elevated); }
    // The embedded resource holding picture and sound; tests point it elsewhere.
    void SetResourcePath(QString path) { resourcePath_ = std::move(path); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ResetMatch();
    void Begin();
    bool LoadResource();
    void PlaySound();
    std::int64_t Now() const;

    QWidget* content_;
    QWidget* canvas_ = nullptr;
    WatchedChild* player_ = nullptr;
    QTemporaryFile* soundFile_ = nullptr;
    QTimer* finishTimer_ = nullptr;
    std::string soundData_;
    bool resourceTried_ = false;
    bool soundEnabled_ = true;
    bool armed_ = false;
    bool running_ = false;
    std::int64_t matchedLetters_ = 0;
    std::int64_t lastLetterTime_ = 0;
    Clock clock_;
    std::function<bool()> elevated_;
    QString resourcePath_;
};

}  // namespace kavo::host::linux_client
