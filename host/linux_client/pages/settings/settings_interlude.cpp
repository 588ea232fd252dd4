/*
 * Watches key presses for a typed word and then covers the Settings content with a picture while
 * an external player plays a sound. The application-wide event filter feeds the matcher, which
 * calls Begin; that loads the resource on first use, switches the stack to the canvas and starts
 * the sound. One single-shot timer ends the run, and both the time limit and the sound's end go
 * through it. Disarming ends a run early, and Finish returns to the content at index 0.
 */
#include "host/linux_client/pages/settings/settings_interlude.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/watched_child.h"
#include "host/linux_client/pages/settings/interlude_resource.h"

namespace kavo::host::linux_client {
namespace {

// The gap is measured between neighbouring letters, not over the whole word; exactly 2000 ms still
// counts.
constexpr std::int64_t kInterludeLetterGapMs = 2000;
constexpr int kInterludeLimitMs = 15000;
constexpr int kInterludeAfterSoundMs = 1000;

// Shows the interlude picture on black, scaled to fit inside a 12-pixel margin.
class InterludeCanvas : public QWidget {
  public:
    InterludeCanvas(QImage picture, QWidget* parent)
        : QWidget(parent), picture_(std::move(picture)) {
        setAccessibleName(QWidget::tr("Easter egg"));
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (picture_.isNull()) return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Twelve pixels go on each side, and the size is held at zero when the widget is smaller
        // than that. A square picture in an 800 by 600 widget becomes 576 by 576, drawn at x = 399
        // - 288 = 111 and y = 299 - 288 = 11.
        const QSize bounds(std::max(0, width() - 24), std::max(0, height() - 24));
        const QSize scaled = picture_.size().scaled(bounds, Qt::KeepAspectRatio);
        const int x = (width() - 1) / 2 - scaled.width() / 2;
        const int y = (height() - 1) / 2 - scaled.height() / 2;
        painter.drawImage(QRect(QPoint(x, y), scaled), picture_, picture_.rect());
    }

  private:
    QImage picture_;
};

// Milliseconds since the first call. The result is at least 1 because a last-letter time of 0
// means that no letter has been typed.
std::int64_t InterludeProcessClockMs() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return std::max<std::int64_t>(1, clock.elapsed());
}

// Letters typed into an editor or spin box are input for that control and must not count towards
// the word.
bool InterludeFocusTakesText() {
    QWidget* focus = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
           qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus);
}

struct InterludePlayer {
    const char* program;
    QStringList arguments;
};

}  // namespace

SettingsInterlude::SettingsInterlude(QWidget* settingsContent, QWidget* parent)
    : QStackedWidget(parent),
      content_(settingsContent),
      elevated_([] { return IsRunningAsRoot(); }),
      resourcePath_(QStringLiteral(":/kavo/VFDLookup.bin")) {
    // The content must be added first: Finish returns to it by index 0.
    addWidget(content_);
    finishTimer_ = new QTimer(this);
    finishTimer_->setSingleShot(true);
    connect(finishTimer_, &QTimer::timeout, this, [this] { Finish(); });
    // Installed on the application, so the filter also sees keys meant for other objects;
    // eventFilter narrows them down to this widget's window.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

SettingsInterlude::~SettingsInterlude() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    // The player goes with its parent; its end must not reach a half-destroyed interlude.
    if (player_) player_->SetFinishedHandler({});
}

QString SettingsInterlude::SoundFilePath() const {
    return soundFile_ ? soundFile_->fileName() : QString();
}

std::int64_t SettingsInterlude::Now() const {
    return clock_ ? std::max<std::int64_t>(1, clock_()) : InterludeProcessClockMs();
}

void SettingsInterlude::ResetMatch() {
    matchedLetters_ = 0;
    lastLetterTime_ = 0;
}

void SettingsInterlude::SetArmed(bool armed) {
    armed_ = armed;
    ResetMatch();
    if (!armed) Finish();
}

// Stops the timer and the player and restores the content. The running check makes it harmless to
// call when idle, as SetArmed(false) does.
void SettingsInterlude::Finish() {
    if (!running_) return;
    finishTimer_->stop();
    if (player_) player_->Kill();
    running_ = false;
    setCurrentIndex(0);
}

// Considers presses delivered to the top-level window itself, so one press travelling up through
// child widgets is counted once. While the picture shows, presses are swallowed; the letters of
// the word are passed on as usual. Auto-repeat, a shortcut modifier, a text field in focus or a
// character outside a to z restarts the match. Shift is allowed, since the text is lowered.
bool SettingsInterlude::eventFilter(QObject* watched, QEvent* event) {
    if (!armed_ || event->type() != QEvent::KeyPress || watched != window()) return false;
    if (running_) return true;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        InterludeFocusTakesText()) {
        ResetMatch();
        return false;
    }
    const QString text = key->text().toLower();
    if (text.size() != 1 || text[0] < u'a' || text[0] > u'z') {
        ResetMatch();
        return false;
    }
    const char letter = char(text[0].unicode());
    const std::int64_t now = Now();
    if (lastLetterTime_ == 0 || now - lastLetterTime_ > kInterludeLetterGapMs) matchedLetters_ = 0;
    lastLetterTime_ = now;
    if (letter == kInterludeWord[std::size_t(matchedLetters_)]) {
        if (++matchedLetters_ == std::int64_t(kInterludeWord.size())) {
            ResetMatch();
            Begin();
        }
    } else {
        // The first letter occurs nowhere else in the word, so after a mismatch a new match can
        // start only at the current letter. Typing "nnixies" therefore works: the second n sets
        // the count back to 1.
        matchedLetters_ = letter == kInterludeWord.front() ? 1 : 0;
    }
    return false;
}

// Returns false, with no canvas made, if the file cannot be opened or its header does not fit.
// Picture data that cannot be decoded still gives a canvas, which then paints plain black.
bool SettingsInterlude::LoadResource() {
    QFile file(resourcePath_);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const auto parts =
        DecodeInterludeResource(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!parts) return false;
    const QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(parts->first.data()),
                                            int(parts->first.size()));
    canvas_ = new InterludeCanvas(picture, this);
    addWidget(canvas_);
    soundData_ = parts->second;
    return true;
}

void SettingsInterlude::Begin() {
    if (running_) return;
    // Loading is tried once, whatever the outcome: a second success would add another canvas to
    // the stack, and a failure is not repeated at the next match.
    if (!resourceTried_) {
        resourceTried_ = true;
        LoadResource();
    }
    if (!canvas_ || soundData_.empty()) return;
    running_ = true;
    setCurrentWidget(canvas_);
    PlaySound();
    // This limit holds even if the sound never starts or never ends.
    finishTimer_->start(kInterludeLimitMs);
}

void SettingsInterlude::PlaySound() {
    // Elevated, a player found on the user's search path would run with root's rights: the
    // picture shows alone, as when no player is installed.
    if (soundData_.empty() || !soundEnabled_ || elevated_()) return;
    if (player_) {
        // The handler is removed before the kill so that the old player's end cannot shorten the
        // timer of the new run.
        player_->SetFinishedHandler({});
        player_->Kill();
        player_->deleteLater();
        player_ = nullptr;
    }
    if (!soundFile_) {
        auto* file = new QTemporaryFile(
            QDir::tempPath() + QStringLiteral("/kavo-interlude-XXXXXX.m4a"), this);
        const qint64 size = qint64(soundData_.size());
        if (!file->open() || file->write(soundData_.data(), size) != size) {
            delete file;
            return;
        }
        // Closing flushes the data and keeps the file on disk for the player. The object is kept
        // for later runs, and the file is removed when its parent deletes it.
        file->close();
        soundFile_ = file;
    }
    const InterludePlayer players[] = {
        {"ffplay",
         {QStringLiteral("-nodisp"), QStringLiteral("-autoexit"), QStringLiteral("-loglevel"),
          QStringLiteral("quiet")}},
        {"mpv", {QStringLiteral("--no-video"), QStringLiteral("--really-quiet")}},
        {"gst-play-1.0", {QStringLiteral("--no-interactive")}},
    };
    // The first program found is used, and the loop ends there even if it then fails to start.
    for (const InterludePlayer& candidate : players) {
        const QString program =
            QStandardPaths::findExecutable(QString::fromLatin1(candidate.program));
        if (program.isEmpty()) continue;
        player_ = new WatchedChild(this);
        player_->SetFinishedHandler([this](int code, bool crashed) {
            // A clean end restarts the same timer at one second, replacing what is left of the
            // limit. A crash or an error code leaves the limit in force.
            if (code == 0 && !crashed && running_) finishTimer_->start(kInterludeAfterSoundMs);
        });
        ChildLaunch launch;
        launch.program = QFile::encodeName(program).toStdString();
        // The list begins with the program itself, as argv[0]; the options and then the sound file
        // follow.
        launch.arguments.push_back(launch.program);
        for (const QString& argument : candidate.arguments)
            launch.arguments.push_back(QFile::encodeName(argument).toStdString());
        launch.arguments.push_back(QFile::encodeName(soundFile_->fileName()).toStdString());
        launch.environment = CurrentEnvironment();
        // One that does not start leaves the picture on its own until the limit.
        player_->Start(launch);
        return;
    }
}

}  // namespace kavo::host::linux_client
