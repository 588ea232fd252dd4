/*
 * Checks the interlude that starts when a certain word is typed over the settings content, and the
 * byte format that packs its picture and sound. The fixture puts a small content widget into the
 * interlude and replaces the clock and the elevation check, so a test decides how much time passes
 * and which rights apply. Keys are sent straight to the window, whose counter shows the ones that
 * got through. The player tests put a script on the search path in place of a real player.
 */
#include "host/linux_client/pages/settings/settings_interlude.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QVBoxLayout>
#include <fstream>

#include "host/linux_client/pages/settings/interlude_resource.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

// A top-level window that counts the key presses reaching it.
class KeyCountingWindow : public QWidget {
  public:
    int presses = 0;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // A swallowed press does not arrive here, so an unchanged count proves that the key was
        // taken on the way.
        ++presses;
        QWidget::keyPressEvent(event);
    }
};

// The interlude becomes a child of window_ when it is added to the layout and is destroyed with
// it, so the raw pointers are not deleted here.
class SettingsInterludeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        field_ = new QLineEdit(content);
        spin_ = new QSpinBox(content);
        layout->addWidget(field_);
        layout->addWidget(spin_);
        interlude_ = new SettingsInterlude(content, &window_);
        (new QVBoxLayout(&window_))->addWidget(interlude_);
        // Both lambdas read the fixture's members at the time of the call, so a test can change
        // now_ or elevated_ after SetUp.
        interlude_->SetClock([this] { return now_; });
        interlude_->SetElevatedCheck([this] { return elevated_; });
        interlude_->SetSoundEnabled(false);
        interlude_->SetArmed(true);
        // Saved for every test, so TearDown can restore the path whether or not a stub was
        // installed; the environment belongs to the whole process.
        savedPath_ = qgetenv("PATH");
    }
    void TearDown() override { qputenv("PATH", savedPath_); }

    // Sends one key to the window, as a press no widget on the way accepted; true when swallowed.
    bool Press(QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Qt numbers Key_A to Key_Z in sequence, so 'x' gives Key_A + 23, which is Key_X. Only the
        // letters a to z, in either case, map correctly.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_A + (letter.toLower().unicode() - 'a'), modifiers,
                        QString(letter));
        return QCoreApplication::sendEvent(&window_, &event);
    }
    void Type(const QString& text, std::int64_t gapMs = 100) {
        for (QChar letter : text) {
            // The clock moves before the press, so the first letter too comes gapMs after whatever
            // was typed before.
            now_ += gapMs;
            Press(letter);
        }
    }
    // A stand-in player on the search path that records its arguments and ends cleanly.
    QString InstallStubPlayer(const char* name) {
        const std::filesystem::path bin = scratch_.path() / "bin";
        std::filesystem::create_directories(bin);
        const std::filesystem::path script = bin / name;
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete before it is made executable and run.
        std::ofstream(script) << "#!/bin/sh\necho \"$@\" > '" << (scratch_.path() / "args").string()
                              << "'\nexit 0\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The path is replaced, not extended, so a player installed on the machine cannot be
        // picked instead of the stub. The script still runs, as it names its shell by full path
        // and echo is built into it.
        qputenv("PATH", QByteArray::fromStdString(bin.string()));
        return QString::fromStdString((scratch_.path() / "args").string());
    }

    test_support::ScratchDir scratch_;
    KeyCountingWindow window_;
    SettingsInterlude* interlude_ = nullptr;
    QLineEdit* field_ = nullptr;
    QSpinBox* spin_ = nullptr;
    std::int64_t now_ = 1;
    bool elevated_ = false;
    QByteArray savedPath_;
};

// The size is passed along, so the conversion does not depend on a terminating zero.
const QString kWord = QString::fromLatin1(kInterludeWord.data(), qsizetype(kInterludeWord.size()));

TEST_F(SettingsInterludeTest, WordTriggersOnlyWithGapsOfAtMostTwoSeconds) {
    // A gap of exactly 2000 ms is the longest that still counts; the loop below uses 2001, the
    // first that does not.
    Type(kWord, 2000);
    EXPECT_TRUE(interlude_->IsRunning());
    EXPECT_EQ(interlude_->currentIndex(), 1);
    EXPECT_EQ(interlude_->Player(), nullptr);  // sound off: the picture shows alone
    interlude_->Finish();

    // Puts the one long gap before each letter in turn. It starts at 1 because the pause before
    // the first letter lies outside the word.
    for (int late = 1; late < kWord.size(); ++late) {
        for (int i = 0; i < kWord.size(); ++i) {
            now_ += i == late ? 2001 : 10;
            Press(kWord[i]);
        }
        EXPECT_FALSE(interlude_->IsRunning()) << "gap before letter " << late;
    }
}

TEST_F(SettingsInterludeTest, AWrongLetterRestartsAndMayCountAsTheFirst) {
    const QString first = kWord.left(1);
    Type(kWord.left(3) + QStringLiteral("q") + kWord.mid(3));
    EXPECT_FALSE(interlude_->IsRunning());
    // The first letter arrives where the fourth is due, followed by letters two onwards. The word
    // is complete only if that mismatch is also taken as a new start.
    Type(kWord.left(3) + first + kWord.mid(1));
    EXPECT_TRUE(interlude_->IsRunning());
}

TEST_F(SettingsInterludeTest, TextFieldsSpinBoxesAndControlNeverTrigger) {
    window_.show();
    // Qt gives keyboard focus only within the active window, and the change can need events to
    // run, hence the wait below.
    QApplication::setActiveWindow(&window_);
    for (QWidget* focus : std::initializer_list<QWidget*>{field_, spin_}) {
        focus->setFocus();
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::focusWidget() == focus; }));
        Type(kWord);
        EXPECT_FALSE(interlude_->IsRunning()) << focus->metaObject()->className();
    }
    field_->clearFocus();
    spin_->clearFocus();
    window_.setFocus();
    for (QChar letter : kWord) {
        now_ += 10;
        Press(letter, Qt::ControlModifier);
    }
    EXPECT_FALSE(interlude_->IsRunning());
    // With focus off the fields and no modifier the same word works, which shows that the refusals
    // above came from the focus and from Control.
    Type(kWord);
    EXPECT_TRUE(interlude_->IsRunning());
}

TEST_F(SettingsInterludeTest, KeysAreSwallowedWhileRunningAndAPageSwitchEndsIt) {
    Type(kWord);
    ASSERT_TRUE(interlude_->IsRunning());
    // Counted after the word, since its own letters may have reached the window.
    const int before = window_.presses;
    EXPECT_TRUE(Press(u'x'));
    EXPECT_EQ(window_.presses, before);

    interlude_->SetArmed(false);
    EXPECT_FALSE(interlude_->IsRunning());
    EXPECT_EQ(interlude_->currentIndex(), 0);
    Press(u'x');
    EXPECT_EQ(window_.presses, before + 1);
    // Disarmed, the word is only typing.
    Type(kWord);
    EXPECT_FALSE(interlude_->IsRunning());
}

TEST_F(SettingsInterludeTest, ElevatedStartsNoPlayerAndThePictureShowsAlone) {
    // A usable player is on the path, so a null Player() can only come from the elevation check.
    InstallStubPlayer("ffplay");
    interlude_->SetSoundEnabled(true);
    elevated_ = true;
    Type(kWord);
    EXPECT_TRUE(interlude_->IsRunning());
    EXPECT_EQ(interlude_->currentIndex(), 1);
    EXPECT_EQ(interlude_->Player(), nullptr);
}

TEST_F(SettingsInterludeTest, ThePlayerGetsTheSoundFileWhichASecondRunReuses) {
    const QString argsFile = InstallStubPlayer("mpv");
    interlude_->SetSoundEnabled(true);
    Type(kWord);
    ASSERT_TRUE(interlude_->IsRunning());
    ASSERT_NE(interlude_->Player(), nullptr);
    const QString sound = interlude_->SoundFilePath();
    EXPECT_TRUE(sound.endsWith(QStringLiteral(".m4a")));
    EXPECT_TRUE(QFile::exists(sound));
    // A clean end of the sound ends the interlude a second later.
    ASSERT_TRUE(
        testing::WaitFor([&] { return !interlude_->IsRunning(); }, std::chrono::seconds(5)));
    // Read after the interlude has ended, when the script has written its arguments. trimmed()
    // removes the newline that echo adds.
    QFile args(argsFile);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()).trimmed(),
              QStringLiteral("--no-video --really-quiet ") + sound);

    Type(kWord);
    ASSERT_TRUE(interlude_->IsRunning());
    // The same path as in the first run means that no second file was made for the sound.
    EXPECT_EQ(interlude_->SoundFilePath(), sound);
}

TEST(InterludeResourceTest, DecodesWhatWasEncodedAndRejectsInconsistentHeaders) {
    const std::string resource = EncodeInterludeResource("picture", "sound!");
    const auto parts = DecodeInterludeResource(resource);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->first, "picture");
    EXPECT_EQ(parts->second, "sound!");
    // The decoder wants the length to match exactly, so one byte too few or too many is refused.
    // The encoder accepts an empty picture or sound; refusing them is left to the decoder.
    const std::string broken[] = {
        resource.substr(0, 7),
        resource.substr(0, resource.size() - 1),
        resource + "x",
        EncodeInterludeResource("", "sound"),
        EncodeInterludeResource("picture", ""),
    };
    for (const std::string& bytes : broken) EXPECT_FALSE(DecodeInterludeResource(bytes));
}

}  // namespace
}  // namespace kavo::host::linux_client
