/*
 * Runs InstalledAppUninstaller against scripted tools and checks what it asks, which commands it
 * starts and what it reports. A test sets the fixture's fields, writes its tools and calls Run,
 * which builds a remover on the fixture's seams and spins the event loop until it is idle. The
 * dialogs are replaced by lambdas that append to confirmations_ and messages_, while the tools log
 * their own calls for tools_->Calls to read. Tools and desktop entries must therefore exist before
 * Run, and anything that has to change between planning and removal goes through
 * duringConfirmation_.
 */
#include "host/linux_client/pages/installed_apps/installed_app_uninstaller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/host/linux_client/pages/installed_apps/fake_tools.h"

// The remover end to end on fake tools: what each plan comes to before confirmation, the exact
// argument vectors the tools receive, and the reports after a run.
namespace kavo::host::linux_client {
namespace {

using core::InstalledAppSource;
using core::InstallScope;

// The machine scope is the default, so a request needs administrator rights unless the test sets
// root_ or passes the user scope.
UninstallRequest Request(InstalledAppSource source, std::string key, QString name,
                         InstallScope scope = InstallScope::machine) {
    return {source, scope, std::move(key), std::move(name)};
}

struct Tool {
    // A name alone describes a tool that exits with 0 and prints nothing.
    Tool(std::string name, int exitCode = 0, std::string output = {})
        : name(std::move(name)), exitCode(exitCode), output(std::move(output)) {}
    std::string name;
    int exitCode;
    std::string output;
};

class UninstallerTest : public ::testing::Test {
  protected:
    struct Confirmation {
        QString question, details, accept;
    };
    struct Message {
        UninstallMessageIcon icon;
        QString text, informative;
    };

    void SetUp() override {
        // Removals inherit the environment: LC_ALL must be unset for the log to show that.
        qunsetenv("LC_ALL");
        appsDir_ = scratch_.path().toStdString() + "/share/applications";
        std::filesystem::create_directories(appsDir_);
    }

    void WriteTools(const std::vector<Tool>& tools) {
        for (const Tool& tool : tools) tools_->Write(tool.name, tool.exitCode, tool.output);
    }

    // The file name doubles as the entry's Name. A desktop-entry request is matched to a file by
    // its key, so a key with no file here has no known owner.
    void WriteDesktopEntry(const std::string& fileName, const std::string& exec) {
        std::ofstream(appsDir_ + "/" + fileName)
            << "[Desktop Entry]\nType=Application\nName=" << fileName << "\nExec=" << exec << "\n";
    }

    // The lambdas read the fixture's members when they are called, so root_ or accept_ may change
    // after this returns. The tool folder is taken from the current tools_, so replacing tools_
    // calls for new seams, which Run fetches each time.
    UninstallerSeams Seams() {
        UninstallerSeams seams = tools_->Seams();
        seams.runningAsRoot = [this] { return root_; };
        seams.applicationDirectories = [this] {
            return std::vector<providers::ApplicationsDirectory>{{appsDir_, appsAreUsers_}};
        };
        seams.askConfirmation = [this](QWidget*, const QString& question, const QString& details,
                                       const QString& accept) {
            confirmations_.push_back({question, details, accept});
            // The hook runs after the question is recorded and before the answer is given, when
            // planning is over and no removal has started.
            if (duringConfirmation_) duringConfirmation_();
            return accept_;
        };
        seams.showMessage = [this](QWidget*, UninstallMessageIcon icon, const QString& text,
                                   const QString& informative) {
            messages_.push_back({icon, text, informative});
        };
        return seams;
    }

    // Assigning the new remover destroys the one from an earlier call. A failed ASSERT leaves this
    // helper alone and not the test that called it, so the caller's later checks still run. A
    // request the remover does not take leaves it idle, and the wait ends at once.
    void Run(std::vector<UninstallRequest> requests) {
        uninstaller_ = std::make_unique<InstalledAppUninstaller>(
            nullptr, [this] { ++busyChanges_; }, [this] { ++finished_; }, Seams());
        uninstaller_->Uninstall(std::move(requests));
        ASSERT_TRUE(test::SpinUntil([this] { return !uninstaller_->IsBusy(); }));
    }

    QTemporaryDir scratch_;
    std::unique_ptr<test::FakeTools> tools_ = std::make_unique<test::FakeTools>();
    std::string appsDir_;
    // Passed on as the second field of the applications directory: true marks appsDir_ as the
    // user's own folder, which keeps rpm from being asked about it.
    bool appsAreUsers_ = false;
    bool root_ = false;
    bool accept_ = true;
    std::function<void()> duringConfirmation_;
    std::vector<Confirmation> confirmations_;
    std::vector<Message> messages_;
    int busyChanges_ = 0;
    int finished_ = 0;
    // Declared last so that it is destroyed first, while the counters, lists and tools its
    // callbacks refer to still exist.
    std::unique_ptr<InstalledAppUninstaller> uninstaller_;
};

// These texts have the name Foo built in, so a case that expects them must request an application
// named Foo.
const QString kUnknownOwner =
    "KAVO cannot tell which package installed Foo, so it has no way to uninstall it.";
const QString kNoPkexec =
    "Uninstalling Foo needs administrator rights, which KAVO asks for through polkit's pkexec. "
    "This system does not have pkexec.";
const QString kPackageManager =
    "The package manager will remove it for every user of this computer. Your system may ask "
    "for an administrator's password first. KAVO cannot undo this.";

// What each application comes to before anything is removed: the reason it is blocked, or
// the confirmation with its details. The confirmation is declined, so nothing runs.
TEST_F(UninstallerTest, PlansSettleEveryRouteBeforeConfirmation) {
    // A case with both texts empty is the macBundle one, which the loop handles apart because it
    // leads to no dialog.
    struct Case {
        const char* name;
        UninstallRequest request;
        bool root;
        std::vector<Tool> tools;
        QString blocked = {};  // else removable
        QString details = {};  // the whole details text of a removable plan
    };
    // This simulation names foo itself, which makes the plan removable. In the cases below "Remv
    // foo:amd64" also counts as foo, while "Remv libbar" is listed as an additional package. An
    // essential-package warning blocks the plan even though a Remv line follows it. With no Remv
    // line, or with exit code 100, the reason shown is the last non-blank line of output, trimmed:
    // "Nothing to remove  " loses its two spaces.
    const std::vector<Tool> aptRoot = {{"env"}, {"apt-get", 0, "Remv foo [1]\n"}};
    // The order of checks shows in the results: a malformed key is blocked as an unknown owner
    // although the tools are present, and a missing tool is named before anything is asked. For
    // desktop entries rpm must exit with 0 and name exactly one package. The output "foo-tools"
    // twice is one owner, whereas "foo" and "bar" are two and block the plan.
    const Case cases[] = {
        {"upper-case package name", Request(InstalledAppSource::linuxDpkg, "Libfoo", "Foo"), true,
         aptRoot, kUnknownOwner},
        {"empty architecture", Request(InstalledAppSource::linuxDpkg, "foo:", "Foo"), true, aptRoot,
         kUnknownOwner},
        {"name that reads as an option", Request(InstalledAppSource::linuxDpkg, "-y", "Foo"), true,
         aptRoot, kUnknownOwner},
        {"no apt-get",
         Request(InstalledAppSource::linuxDpkg, "foo", "Foo"),
         true,
         {{"env"}},
         "KAVO could not find apt-get on this system."},
        {"no env",
         Request(InstalledAppSource::linuxDpkg, "foo", "Foo"),
         true,
         {{"apt-get", 0, "Remv foo\n"}},
         "KAVO could not find env on this system."},
        {"essential wins",
         Request(InstalledAppSource::linuxDpkg, "foo", "Foo"),
         true,
         {{"env"},
          {"apt-get", 0,
           "WARNING: The following essential packages will be removed.\nRemv foo [1]\n"}},
         "Foo is an essential package, and removing it could leave the system unable to start. "
         "KAVO will not remove it."},
        {"own package with architecture",
         Request(InstalledAppSource::linuxDpkg, "foo", "Foo"),
         true,
         {{"env"}, {"apt-get", 0, "Remv foo:amd64 [1]\n"}},
         {},
         kPackageManager},
        {"a dependent package",
         Request(InstalledAppSource::linuxDpkg, "foo", "Foo"),
         true,
         {{"env"}, {"apt-get", 0, "Remv foo:amd64 [1]\nRemv libbar [1.0]\n"}},
         {},
         kPackageManager + "\n\nThese packages will be removed as well:\n\u2022 libbar"},
        {"no Remv line",
         Request(InstalledAppSource::linuxDpkg, "foo", "Foo"),
         true,
         {{"env"}, {"apt-get", 0, "Reading package lists...\nNothing to remove  \n\n"}},
         "Foo could not be uninstalled. \u2014 Nothing to remove"},
        {"empty simulation",
         Request(InstalledAppSource::linuxDpkg, "foo", "Foo"),
         true,
         {{"env"}, {"apt-get", 0, ""}},
         "Foo could not be uninstalled. \u2014 "},
        {"simulation failed",
         Request(InstalledAppSource::linuxDpkg, "foo", "Foo"),
         true,
         {{"env"}, {"apt-get", 100, "Remv foo\nE: Unable to locate package foo\n"}},
         "Foo could not be uninstalled. \u2014 E: Unable to locate package foo"},
        {"administrator needed, no pkexec", Request(InstalledAppSource::linuxDpkg, "foo", "Foo"),
         false, aptRoot, kNoPkexec},
        {"root needs no pkexec",
         Request(InstalledAppSource::linuxSnap, "my-app", "Foo"),
         true,
         {{"snap"}},
         {},
         kPackageManager},
        {"invalid snap name",
         Request(InstalledAppSource::linuxSnap, "my--app", "Foo"),
         true,
         {{"snap"}},
         kUnknownOwner},
        {"user flatpak needs no administrator",
         Request(InstalledAppSource::linuxFlatpak, "org.example.App", "Foo", InstallScope::user),
         false,
         {{"flatpak"}},
         {},
         "Flatpak will remove it for your account. Its data in your home folder is kept. KAVO "
         "cannot undo this."},
        {"system flatpak without pkexec",
         Request(InstalledAppSource::linuxFlatpak, "org.example.App", "Foo"),
         false,
         {{"flatpak"}},
         kNoPkexec},
        {"no flatpak",
         Request(InstalledAppSource::linuxFlatpak, "org.example.App", "Foo"),
         true,
         {},
         "KAVO could not find flatpak on this system."},
        {"desktop entry without rpm",
         Request(InstalledAppSource::linuxDesktopEntry, "foo.desktop", "Foo"),
         true,
         {{"dnf"}},
         kUnknownOwner},
        {"desktop entry not found",
         Request(InstalledAppSource::linuxDesktopEntry, "gone.desktop", "Foo"),
         true,
         {{"rpm", 0, "foo\n"}, {"dnf"}},
         kUnknownOwner},
        {"two owners",
         Request(InstalledAppSource::linuxDesktopEntry, "foo.desktop", "Foo"),
         true,
         {{"rpm", 0, "foo\nbar\n"}, {"dnf"}},
         kUnknownOwner},
        {"rpm query failed",
         Request(InstalledAppSource::linuxDesktopEntry, "foo.desktop", "Foo"),
         true,
         {{"rpm", 1, "foo\n"}, {"dnf"}},
         kUnknownOwner},
        {"rpm package without dnf",
         Request(InstalledAppSource::linuxDesktopEntry, "foo.desktop", "Foo"),
         true,
         {{"rpm", 0, "foo-tools\nfoo-tools\n"}},
         "Foo belongs to the rpm package foo-tools, which KAVO removes only through dnf, and "
         "this system does not have dnf."},
        {"rpm package removed through dnf",
         Request(InstalledAppSource::linuxDesktopEntry, "foo.desktop", "Foo"),
         true,
         {{"rpm", 0, "foo-tools\n"}, {"dnf"}},
         {},
         kPackageManager + "\n\ndnf also removes any installed package that depends on it, and the "
                           "dependencies nothing else needs.\n\n\u2022 foo-tools"},
        {"other platform's source",
         Request(InstalledAppSource::macBundle, "foo", "Foo"),
         true,
         {},
         {}},
    };
    // One file serves the whole table, because appsDir_ is not replaced between cases. The
    // gone.desktop case relies on its file being absent.
    WriteDesktopEntry("foo.desktop", "foo");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tools_ = std::make_unique<test::FakeTools>();  // a fresh tool folder per case
        WriteTools(c.tools);
        root_ = c.root;
        accept_ = false;
        // The cases share one fixture, so what is checked per case is reset here. finished_ is
        // left alone because it has to stay 0 through the whole table.
        confirmations_.clear();
        messages_.clear();
        busyChanges_ = 0;
        Run({c.request});
        if (c.request.source == InstalledAppSource::macBundle) {
            // Nothing the remover can take: no busy state, no dialog.
            EXPECT_EQ(busyChanges_, 0);
            EXPECT_TRUE(confirmations_.empty() && messages_.empty());
            continue;
        }
        // One change enters the busy state and one leaves it. A blocked plan goes through both as
        // well, but neither a blocked nor a declined plan counts as finished.
        EXPECT_EQ(busyChanges_, 2);
        EXPECT_EQ(finished_, 0);
        if (!c.blocked.isEmpty()) {
            EXPECT_TRUE(confirmations_.empty());
            ASSERT_EQ(messages_.size(), 1u);
            EXPECT_EQ(messages_[0].text, c.blocked);
            // With a single blocked application the reason is the main text itself, and the
            // secondary text stays empty. Batches put their reasons in the secondary text instead.
            EXPECT_TRUE(messages_[0].informative.isEmpty());
        } else {
            EXPECT_TRUE(messages_.empty());
            ASSERT_EQ(confirmations_.size(), 1u);
            EXPECT_EQ(confirmations_[0].question, "Uninstall Foo?");
            EXPECT_EQ(confirmations_[0].details, c.details);
            EXPECT_EQ(confirmations_[0].accept, "Uninstall");
        }
        // Probes only ask; nothing was removed.
        for (const char* tool : {"snap", "flatpak", "dnf", "env", "pkexec"})
            EXPECT_TRUE(tools_->Calls(tool).empty()) << tool;
    }
}

TEST_F(UninstallerTest, ToolsComeOnlyFromTheToolFoldersAndOnlyWhenNobodyElseCanWriteThem) {
    // A tool on PATH is never used.
    test::FakeTools onPath;
    onPath.Write("flatpak");
    // PATH belongs to the whole process, so it is saved and put back. The check in between is an
    // EXPECT, which does not return early and skip the restore.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(onPath.Bin()));
    const UninstallerSeams seams = Seams();
    EXPECT_FALSE(FindTool("flatpak", seams).has_value());
    qputenv("PATH", path);

    // Mode 0775 lets the group write the file, which is enough to refuse it although the owner is
    // right and it can be executed.
    tools_->Write("apt-get", 0, "Remv foo\n", 0775);
    tools_->Write("env");
    EXPECT_FALSE(FindTool("apt-get", seams).has_value());
    root_ = true;
    Run({Request(InstalledAppSource::linuxDpkg, "foo", "Foo")});
    ASSERT_EQ(messages_.size(), 1u);
    // A refused tool is reported in the same words as a missing one, and its empty call log shows
    // that not even the simulation was started.
    EXPECT_EQ(messages_[0].text, "KAVO could not find apt-get on this system.");
    EXPECT_TRUE(tools_->Calls("apt-get").empty());

    // Here the group bit is clear and the write bit for others is set, the second way a tool can
    // be refused for its mode.
    tools_->Write("apt-get", 0, "Remv foo\n", 0757);
    EXPECT_FALSE(FindTool("apt-get", seams).has_value());
    UninstallerSeams otherOwner = seams;
    // The test's own user owns the files it writes, so a user id one higher cannot match. Mode
    // 0755 is accepted in the next lookup, which leaves the owner as the sole reason for this
    // refusal.
    otherOwner.toolOwner = ::geteuid() + 1;
    tools_->Write("apt-get", 0, "Remv foo\n", 0755);
    EXPECT_FALSE(FindTool("apt-get", otherOwner).has_value());
    EXPECT_EQ(FindTool("apt-get", seams), tools_->PathOf("apt-get"));
    // A name containing a path is refused although the plain name was accepted just before, so a
    // lookup cannot step out of the tool folders.
    EXPECT_FALSE(FindTool("../bin/apt-get", seams).has_value());
    // Mode 0644 has no write bit for others but no execute bit either.
    tools_->Write("noexec", 0, "", 0644);
    EXPECT_FALSE(FindTool("noexec", seams).has_value());
}

// root_ stays false, so the removal goes through the fake pkexec, which logs its call and then
// starts the command it was given. That command is the fake env, whose log shows what would run
// with administrator rights.
TEST_F(UninstallerTest, AptProbeRunsInTheCLocaleAndTheRemovalIsEightElementsBehindPkexec) {
    WriteTools({{"pkexec"}, {"env"}, {"apt-get", 0, "Remv foo [1]\n"}});
    Run({Request(InstalledAppSource::linuxDpkg, "foo", "Foo")});

    const auto probes = tools_->Calls("apt-get");
    ASSERT_EQ(probes.size(), 1u);  // env stands in for the removal and runs nothing further
    // With -s apt-get just simulates the removal, so the probe needs no administrator rights and
    // is started directly.
    EXPECT_EQ(probes[0].argv,
              (std::vector<std::string>{tools_->PathOf("apt-get"), "-s", "remove", "foo"}));
    // The plan is read from apt-get's messages, including the English essential-packages warning,
    // so the probe must not be translated. The removal below keeps the user's locale, because its
    // output is shown to the user.
    EXPECT_EQ(probes[0].lcAll, "C");

    const auto pkexec = tools_->Calls("pkexec");
    ASSERT_EQ(pkexec.size(), 1u);
    EXPECT_EQ(pkexec[0].lcAll, "");
    // The variable travels as an argument to env because pkexec starts programs with a minimal
    // environment, where one set by the caller would be lost. The lock option makes apt-get wait
    // up to 60 seconds for another package operation to end, and -y answers its question, since
    // nobody can type a reply.
    const std::vector<std::string> removal = {tools_->PathOf("env"),
                                              "DEBIAN_FRONTEND=noninteractive",
                                              tools_->PathOf("apt-get"),
                                              "-o",
                                              "DPkg::Lock::Timeout=60",
                                              "remove",
                                              "-y",
                                              "foo"};
    EXPECT_EQ(pkexec[0].argv.size(), 9u);
    // Element 0 is pkexec's own path, so nine elements leave the eight of the removal.
    EXPECT_EQ(std::vector<std::string>(pkexec[0].argv.begin() + 1, pkexec[0].argv.end()), removal);
    const auto env = tools_->Calls("env");
    ASSERT_EQ(env.size(), 1u);
    EXPECT_EQ(env[0].argv, removal);
    EXPECT_EQ(env[0].lcAll, "");

    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, UninstallMessageIcon::information);
    EXPECT_EQ(messages_[0].text, "Foo was uninstalled.");
    EXPECT_EQ(finished_, 1);
}

// Exit code 126 means a dismissed prompt when it comes from pkexec. As root the tool runs without
// pkexec, so the same code from flatpak has to be reported as a failure along with its output.
TEST_F(UninstallerTest, AsRootTheRemovalRunsDirectlyAndPkexecCodesAreOrdinaryFailures) {
    root_ = true;
    WriteTools({{"pkexec"}, {"flatpak", 126, "warning: a\nerror: b\n"}});
    Run({Request(InstalledAppSource::linuxFlatpak, "org.example.App", "Foo")});
    EXPECT_TRUE(tools_->Calls("pkexec").empty());
    const auto flatpak = tools_->Calls("flatpak");
    ASSERT_EQ(flatpak.size(), 1u);
    // The machine scope of the request becomes --system, where the user scope gives --user.
    EXPECT_EQ(flatpak[0].argv, (std::vector<std::string>{tools_->PathOf("flatpak"), "uninstall",
                                                         "--system", "-y", "org.example.App"}));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, UninstallMessageIcon::warning);
    EXPECT_EQ(messages_[0].text, "Foo could not be uninstalled.");
    // Both output lines are kept and the final line break is dropped.
    EXPECT_EQ(messages_[0].informative, "warning: a\nerror: b");
}

// pkexec is present, so its empty log shows that the scope decided the route. A --user removal
// started by pkexec would act on the administrator's own Flatpak installation instead of this
// user's.
TEST_F(UninstallerTest, ARemovalForTheUserAloneNeedsNoPkexec) {
    WriteTools({{"pkexec"}, {"flatpak"}});
    Run({Request(InstalledAppSource::linuxFlatpak, "org.example.App", "Foo", InstallScope::user)});
    EXPECT_TRUE(tools_->Calls("pkexec").empty());
    const auto flatpak = tools_->Calls("flatpak");
    ASSERT_EQ(flatpak.size(), 1u);
    EXPECT_EQ(flatpak[0].argv, (std::vector<std::string>{tools_->PathOf("flatpak"), "uninstall",
                                                         "--user", "-y", "org.example.App"}));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "Foo was uninstalled.");
}

TEST_F(UninstallerTest, DesktopFilePathReachesRpmAsOneArgumentAndNothingInItRuns) {
    const std::filesystem::path previous = std::filesystem::current_path();
    // If a shell ever interpreted the file name, touch would create x or y in the working
    // directory. Moving that to the tools' folder puts such files where the checks below look for
    // them.
    std::filesystem::current_path(tools_->Root());
    const std::string fileName = "My App $(touch x); touch y.desktop";
    WriteDesktopEntry(fileName, "myapp");
    WriteTools({{"rpm", 0, "myapp\n"}, {"dnf"}});
    root_ = true;
    accept_ = false;
    Run({Request(InstalledAppSource::linuxDesktopEntry, fileName, "Foo")});
    // The working directory is shared by the whole process, so it is restored before the ASSERT
    // lines, which may leave the test early.
    std::filesystem::current_path(previous);

    const auto rpm = tools_->Calls("rpm");
    ASSERT_EQ(rpm.size(), 1u);
    // The query format makes rpm print bare package names, one to a line. The doubled backslash
    // hands rpm the two characters \n, which rpm itself expands to a line break.
    EXPECT_EQ(rpm[0].argv, (std::vector<std::string>{tools_->PathOf("rpm"), "-qf", "--queryformat",
                                                     "%{NAME}\\n", appsDir_ + "/" + fileName}));
    EXPECT_EQ(rpm[0].lcAll, "C");
    for (const char* planted : {"x", "y"}) {
        EXPECT_FALSE(std::filesystem::exists(tools_->Root() + "/" + planted)) << planted;
        EXPECT_FALSE(std::filesystem::exists(appsDir_ + "/" + planted)) << planted;
    }
    // The plan still reached confirmation, so rpm's answer was accepted for this file name.
    ASSERT_EQ(confirmations_.size(), 1u);
}

// rpm owns no file in the user's own applications folder, and run as root it would look at one
// through whatever link the user placed there: it is not asked.
TEST_F(UninstallerTest, AnEntryInTheUsersFolderIsNotAskedOfRpm) {
    appsAreUsers_ = true;
    WriteDesktopEntry("foo.desktop", "foo");
    // rpm would name exactly one owner and dnf is present, so the plan would be removable if rpm
    // were asked. The unknown-owner message therefore comes from the folder being the user's.
    WriteTools({{"rpm", 0, "foo\n"}, {"dnf"}});
    root_ = true;
    Run({Request(InstalledAppSource::linuxDesktopEntry, "foo.desktop", "Foo")});
    EXPECT_TRUE(tools_->Calls("rpm").empty());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, kUnknownOwner);
}

TEST_F(UninstallerTest, ManyApplicationsGetOneConfirmationAndOneSummary) {
    root_ = true;
    WriteTools({{"flatpak"}, {"snap", 1, "error: snap \"bee\" is busy\n"}});
    // Traced through: A is removed and B's tool fails. C is blocked because "Bad" has a capital
    // letter, and D is dropped because the remover does not take linuxRpm requests. The question
    // therefore counts 2 applications, while the summary counts 3, including the blocked C but not
    // D.
    Run({Request(InstalledAppSource::linuxFlatpak, "org.example.A", "A", InstallScope::user),
         Request(InstalledAppSource::linuxSnap, "bee", "B"),
         Request(InstalledAppSource::linuxSnap, "Bad", "C"),
         Request(InstalledAppSource::linuxRpm, "dropped", "D")});

    ASSERT_EQ(confirmations_.size(), 1u);
    EXPECT_EQ(confirmations_[0].question, "Uninstall 2 applications?");
    EXPECT_EQ(confirmations_[0].accept, "Uninstall");
    const QString skipped =
        "These cannot be uninstalled and will be skipped:\nC \u2014 KAVO cannot tell which "
        "package installed C, so it has no way to uninstall it.";
    // The start and the end of the details are compared here. The explanation between them may be
    // reworded without breaking this test.
    EXPECT_TRUE(confirmations_[0].details.startsWith("\u2022 A\n\u2022 B\n\nThey are removed"));
    EXPECT_TRUE(confirmations_[0].details.endsWith(skipped))
        << confirmations_[0].details.toStdString();

    // The whole batch is one busy period with one finish, however many tools it starts.
    EXPECT_EQ(busyChanges_, 2);
    EXPECT_EQ(finished_, 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].icon, UninstallMessageIcon::warning);
    EXPECT_EQ(messages_[0].text, "1 of 3 applications were uninstalled.");
    // Failed and blocked applications share one list in request order. B carries its tool's
    // output, and C the reason found while planning.
    EXPECT_EQ(messages_[0].informative,
              "These could not be removed:\nB \u2014 error: snap \"bee\" is busy\nC \u2014 KAVO "
              "cannot tell which package installed C, so it has no way to uninstall it.");
}

// With exit code 126 the fake pkexec does not go on to flatpak, just as a dismissed prompt would
// not. The run still counts as finished although nothing was removed, unlike a declined
// confirmation, which leaves finished_ at 0.
TEST_F(UninstallerTest, ADismissedPromptForOneApplicationEndsSilently) {
    WriteTools({{"pkexec", 126}, {"flatpak"}});
    Run({Request(InstalledAppSource::linuxFlatpak, "org.example.App", "Foo")});
    EXPECT_EQ(tools_->Calls("pkexec").size(), 1u);
    EXPECT_TRUE(tools_->Calls("flatpak").empty());
    EXPECT_EQ(confirmations_.size(), 1u);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(busyChanges_, 2);
    EXPECT_EQ(finished_, 1);
}

TEST_F(UninstallerTest, PkexecExitCodesMeanTheirOwnThings) {
    struct Case {
        int exitCode;
        QString informative;
    };
    const Case cases[] = {
        {127,
         "The administrator password was not accepted, or no authentication agent was running "
         "to ask for it."},
        {1, "line 2\nline 3\nline 4\nline 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitCode);
        // A fresh folder drops the previous pkexec script along with its log, and clearing
        // messages_ lets the check below expect exactly one.
        tools_ = std::make_unique<test::FakeTools>();
        messages_.clear();
        WriteTools({{"pkexec", c.exitCode, "line 1\nline 2\nline 3\nline 4\nline 5\n"}, {"snap"}});
        Run({Request(InstalledAppSource::linuxSnap, "bee", "Foo")});
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].icon, UninstallMessageIcon::warning);
        EXPECT_EQ(messages_[0].text, "Foo could not be uninstalled.");
        EXPECT_EQ(messages_[0].informative, c.informative);
    }
}

TEST_F(UninstallerTest, ASummaryListsEightFailuresAndCountsTheRest) {
    root_ = true;
    WriteTools({{"flatpak", 1, "error: no\n"}});
    std::vector<UninstallRequest> requests;
    // The names are the digits 0 to 9, so application i belongs on line i + 1 of the summary,
    // below its heading.
    for (int i = 0; i < 10; ++i)
        requests.push_back(Request(InstalledAppSource::linuxFlatpak,
                                   "org.example.App" + std::to_string(i), QString::number(i)));
    Run(requests);
    // A failure does not stop the batch: the remaining removals are still attempted.
    EXPECT_EQ(tools_->Calls("flatpak").size(), 10u);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "Nothing Was Removed");
    const QStringList lines = messages_[0].informative.split('\n');
    // Ten lines are the heading, eight failures and the closing count, where 10 - 8 gives "2
    // more".
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "These could not be removed:");
    EXPECT_EQ(lines[1], "0 \u2014 error: no");
    EXPECT_EQ(lines[8], "7 \u2014 error: no");
    EXPECT_EQ(lines[9], "\u2026 and 2 more.");
}

TEST_F(UninstallerTest, WhenNothingCanBeRemovedNothingRunsAndNothingFinishes) {
    WriteTools({{"pkexec"}, {"snap"}});
    // Both keys are refused as snap names, one for its capital letter and one for the leading dash
    // that snap would read as an option.
    Run({Request(InstalledAppSource::linuxSnap, "Bad", "A"),
         Request(InstalledAppSource::linuxSnap, "-rf", "B")});
    EXPECT_TRUE(confirmations_.empty());
    EXPECT_TRUE(tools_->Calls("snap").empty());
    // No removal was started, so the finish callback stays silent and its owner has no reason to
    // rescan. The two busy changes come from planning alone.
    EXPECT_EQ(finished_, 0);
    EXPECT_EQ(busyChanges_, 2);
    ASSERT_EQ(messages_.size(), 1u);
    // The heading is the same as when every removal fails, but here nothing was attempted and the
    // icon is information.
    EXPECT_EQ(messages_[0].icon, UninstallMessageIcon::information);
    EXPECT_EQ(messages_[0].text, "Nothing Was Removed");
    EXPECT_EQ(messages_[0].informative,
              "These could not be removed:\nA \u2014 KAVO cannot tell which package installed A, "
              "so it has no way to uninstall it.\nB \u2014 KAVO cannot tell which package "
              "installed B, so it has no way to uninstall it.");
}

TEST_F(UninstallerTest, PkexecGoneAfterConfirmationRunsTheToolItselfAndShowsItsFailure) {
    WriteTools({{"pkexec"}, {"flatpak", 1, "error: Flatpak system operation needs root\n"}});
    // The plan has already passed with pkexec present when this deletes it, so the lookup made
    // before the removal finds nothing.
    duringConfirmation_ = [this] { tools_->Remove("pkexec"); };
    Run({Request(InstalledAppSource::linuxFlatpak, "org.example.App", "Foo")});
    EXPECT_TRUE(tools_->Calls("pkexec").empty());
    const auto flatpak = tools_->Calls("flatpak");
    ASSERT_EQ(flatpak.size(), 1u);
    // The first element is flatpak itself, so the command ran with the user's own rights. Its
    // error reaches the message unchanged except for the final line break.
    EXPECT_EQ(flatpak[0].argv.front(), tools_->PathOf("flatpak"));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "Foo could not be uninstalled.");
    EXPECT_EQ(messages_[0].informative, "error: Flatpak system operation needs root");
}

TEST_F(UninstallerTest, BusyRunIgnoresASecondRequestAndDestructionLeavesTheToolRunning) {
    root_ = true;
    tools_->Write("flatpak");
    // A tool that is still running when the remover goes away.
    std::ofstream(tools_->PathOf("snap"))
        << "#!/bin/sh\nsleep 0.3\ntouch '" << tools_->Root() << "/snap-done'\n";
    ::chmod(tools_->PathOf("snap").c_str(), 0755);
    // Built here and not through Run, which would wait for the removal to end, while this test
    // needs the remover destroyed in the middle of it.
    auto uninstaller = std::make_unique<InstalledAppUninstaller>(
        nullptr, [this] { ++busyChanges_; }, [this] { ++finished_; }, Seams());
    uninstaller->Uninstall({Request(InstalledAppSource::linuxSnap, "bee", "B")});
    // The busy state is set before Uninstall returns. Nothing in the test spins the event loop
    // before the reset below, so snap has to be started within that call for its file to appear.
    EXPECT_TRUE(uninstaller->IsBusy());
    // A request made while busy is dropped and not queued, which the empty flatpak log confirms at
    // the end.
    uninstaller->Uninstall({Request(InstalledAppSource::linuxFlatpak, "org.example.A", "A")});
    uninstaller.reset();
    // The script creates this file after its sleep, so its presence proves that the tool outlived
    // the remover.
    ASSERT_TRUE(
        test::SpinUntil([this] { return std::filesystem::exists(tools_->Root() + "/snap-done"); }));
    // Handles events still pending from the finished tool, so a late callback would show up in the
    // checks below. busyChanges_ stays at 1: the change into busy was reported, and destruction
    // reports no change back.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tools_->Calls("flatpak").empty());
    EXPECT_EQ(finished_, 0);
    EXPECT_EQ(busyChanges_, 1);
    EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace kavo::host::linux_client
