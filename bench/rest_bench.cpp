// What the program costs while the user only watches it: the real kavo-task-manager, started
// offscreen with fresh settings (1 s cadence, no update check) in a scratch home, is shown on
// one page after another. After a warm-up the whole process's CPU time (every thread, from
// /proc/<pid>/stat) is measured over a fixed span and given in % of one core, with the resident
// memory at the end. KAVO_BENCH_REST_MINUTES=N adds a run of N minutes on Summary that samples
// the resident memory once a minute. The last line is the summary that tooling reads.
//
// The page id "unmapped" starts the program on Summary and, once its window is on screen,
// minimises it as a window manager does (the window is marked iconic and unmapped), so the
// figure is what the program costs while nobody can see it. That needs an X display:
// run the bench under Xvfb with QT_QPA_PLATFORM=xcb.
//
// Three more cases: "popout" starts the program with its popout on top and minimises the main
// window, so only the popout is on screen; "tray" starts it with the live tray icons and
// minimises the window (it needs a tray host on the X display, such as trayer); "recording"
// starts a screen recording of Summary (--record=summary) and measures while it records; the
// recording is then stopped with SIGTERM and its file deleted. The first two need an X display
// and skip with a line saying so without one. After the pages, a tour (--cycle-pages) shows
// every page once, and the largest resident memory read while it runs is its figure. The
// recording and the tour are automation runs, which refresh every page on every sample.
//
// Peer column: when htop is installed (/usr/bin/htop), it runs as `htop -d 10` in a
// pseudo-terminal for the same span before and after each case, and each case's line (and the
// last line) gives kavo's CPU as a multiple of the mean of htop's figures around it.
//
// --churn (or KAVO_BENCH_REST_CHURN=1) starts and ends five short-lived processes a second for
// the whole run (/bin/true and /bin/sleep 0.3, started by the bench and reaped by it), as on a
// desktop where compilers and tests come and go.
//
// Environment: KAVO_BENCH_REST_PROGRAM (default: kavo-task-manager beside this bench or one folder
// up), KAVO_BENCH_REST_SECONDS (measured span per page, default 30), KAVO_BENCH_REST_WARMUP_SECONDS
// (default 10), KAVO_BENCH_REST_PAGES (comma-separated page ids, default the list below),
// KAVO_BENCH_REST_MINUTES (default 0: no long run), QT_QPA_PLATFORM (the program's display
// platform, default offscreen; xcb draws on the X display named by DISPLAY).
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Page id of the command line and the name of its figure on the last line.
struct RestPage {
    std::string id;
    std::string figure;
};

// The page a user minimises the window on in the "unmapped" case.
constexpr const char* kUnmappedId = "unmapped";
constexpr const char* kUnmappedStartPage = "summary";
constexpr const char* kPopoutId = "popout";
constexpr const char* kTrayId = "tray";
constexpr const char* kRecordingId = "recording";
constexpr const char* kHtop = "/usr/bin/htop";
constexpr auto kChurnPeriod = std::chrono::milliseconds(200);

const std::vector<RestPage> kDefaultPages = {
    {"summary", "summary"},
    {"performance", "performance"},
    {"processes", "processes"},
    {"services", "services"},
    {"users", "users"},
    {"startup", "startup"},
    {"system-info", "system_info"},
    {"power-and-freq", "power_and_freq"},
    {"installed-apps", "installed_apps"},
    {"drivers", "drivers"},
    {"connections", "connections"},
    {"flight-recorder", "flight_recorder"},
    {"disk-space", "disk_space"},
    {"benchmarks", "benchmarks"},
    {"popout", "popout"},
    {"tray", "tray"},
    {"recording", "recording"},
};

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end && *end == '\0' && value >= 0 ? value : fallback;
}

std::string ProgramPath(const char* argv0) {
    if (const char* given = std::getenv("KAVO_BENCH_REST_PROGRAM"); given && *given) return given;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const fs::path folder = error ? fs::path(argv0).parent_path() : self.parent_path();
    // The benches build into bench/ below the build folder that holds the program.
    for (const fs::path& candidate :
         {folder / "kavo-task-manager", folder.parent_path() / "kavo-task-manager"}) {
        if (fs::exists(candidate, error)) return candidate.string();
    }
    return (folder / "kavo-task-manager").string();
}

// utime + stime of the whole process, in clock ticks; empty once it is gone.
std::optional<unsigned long long> ProcessTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return std::nullopt;
    // The command name may hold spaces and parentheses; the fields follow the last ')'.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Field 3 (state) is the first after the name; utime and stime are fields 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) utime = std::stoull(field);
        if (index == 15) stime = std::stoull(field);
    }
    return utime + stime;
}

double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

bool Alive(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

// A home of its own, with settings that ask for the 1 s cadence and no update check, and
// `extraSettings` (JSON members, each followed by a comma and a newline).
fs::path MakeScratchHome(const std::string& extraSettings = {}) {
    char pattern[] = "/tmp/kavo-bench-rest-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) {
        std::perror("kavo-bench-rest: mkdtemp");
        std::exit(1);
    }
    const fs::path home(made);
    const fs::path config = home / ".config" / "KAVO" / "Task Manager KAVO";
    fs::create_directories(config);
    fs::create_directories(home / "runtime");
    fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(config / "settings.json")
        << "{\n  \"schemaVersion\": 12,\n  \"updateSpeed\": \"normal\",\n"
        << extraSettings << "  \"checkForUpdatesOnStart\": false\n}\n";
    return home;
}

// The platform the program draws on: the bench's own QT_QPA_PLATFORM, else offscreen.
std::string DisplayPlatform() {
    const char* given = std::getenv("QT_QPA_PLATFORM");
    return given && *given ? given : "offscreen";
}

// One reply of the X server, freed with the reply.
template <typename Reply>
struct XReply {
    Reply* reply = nullptr;
    explicit XReply(Reply* r) : reply(r) {}
    ~XReply() { std::free(reply); }
    XReply(const XReply&) = delete;
    XReply& operator=(const XReply&) = delete;
};

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    XReply reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr));
    return reply.reply ? reply.reply->atom : XCB_ATOM_NONE;
}

// The viewable top-level windows whose _NET_WM_PID is `pid`.
std::vector<xcb_window_t> ProgramWindows(xcb_connection_t* connection, xcb_window_t root,
                                         xcb_atom_t pidAtom, pid_t pid) {
    std::vector<xcb_window_t> found;
    XReply tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree.reply) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.reply);
    const int count = xcb_query_tree_children_length(tree.reply);
    for (int i = 0; i < count; ++i) {
        XReply attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        if (!attributes.reply || attributes.reply->map_state != XCB_MAP_STATE_VIEWABLE) continue;
        XReply property(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!property.reply || xcb_get_property_value_length(property.reply) != 4) continue;
        std::uint32_t owner = 0;
        std::memcpy(&owner, xcb_get_property_value(property.reply), sizeof owner);
        if (pid_t(owner) == pid) found.push_back(children[i]);
    }
    return found;
}

// The largest of `windows`: the main window, beside a popout.
xcb_window_t LargestWindow(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows) {
    xcb_window_t largest = XCB_WINDOW_NONE;
    std::uint64_t largestArea = 0;
    for (const xcb_window_t window : windows) {
        XReply geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        if (!geometry.reply) continue;
        const std::uint64_t area = std::uint64_t(geometry.reply->width) * geometry.reply->height;
        if (largest == XCB_WINDOW_NONE || area > largestArea) {
            largest = window;
            largestArea = area;
        }
    }
    return largest;
}

// Whether an X display answers, and whether a tray host owns its notification area.
struct XDisplayState {
    bool display = false;
    bool trayHost = false;
};

XDisplayState ProbeXDisplay() {
    XDisplayState state;
    if (DisplayPlatform() != "xcb") return state;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (!xcb_connection_has_error(connection)) {
        state.display = true;
        const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber);
        const xcb_atom_t tray = InternAtom(connection, selection.c_str());
        XReply owner(xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, tray), nullptr));
        state.trayHost = owner.reply && owner.reply->owner != XCB_WINDOW_NONE;
    }
    xcb_disconnect(connection);
    return state;
}

// Minimises the program's window the way a window manager does (WM_STATE becomes Iconic and
// the window is unmapped) once it has been on screen for a moment, as a user would, and again
// whenever the program maps it anew, until `until`. With `mainOnly`, only the largest window
// is minimised, so a popout stays. Returns how many times a window was minimised; 0 when none
// appeared.
int MinimiseProgramWindow(pid_t pid, std::chrono::steady_clock::time_point until,
                          bool mainOnly = false) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return 0;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t pidAtom = InternAtom(connection, "_NET_WM_PID");
    const xcb_atom_t stateAtom = InternAtom(connection, "WM_STATE");
    int minimised = 0;
    std::optional<std::chrono::steady_clock::time_point> shown;
    while (std::chrono::steady_clock::now() < until && Alive(pid)) {
        std::vector<xcb_window_t> windows = ProgramWindows(connection, root, pidAtom, pid);
        if (mainOnly) {
            // Once the main window is down, the popout alone is left on screen.
            if (windows.size() > 1)
                windows = {LargestWindow(connection, windows)};
            else if (minimised > 0)
                windows.clear();
        }
        const auto now = std::chrono::steady_clock::now();
        if (!windows.empty() && !shown) shown = now;
        if (shown && now - *shown >= std::chrono::seconds(2)) {
            for (const xcb_window_t window : windows) {
                const std::uint32_t iconic[2] = {3, XCB_WINDOW_NONE};  // IconicState, no icon
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, stateAtom, stateAtom,
                                    32, 2, iconic);
                xcb_unmap_window(connection, window);
                ++minimised;
            }
            xcb_flush(connection);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    xcb_disconnect(connection);
    return minimised;
}

pid_t StartProgram(const std::string& program, const fs::path& home,
                   const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    environment["HOME"] = home.string();
    environment["XDG_CONFIG_HOME"] = (home / ".config").string();
    environment["XDG_DATA_HOME"] = (home / ".local" / "share").string();
    environment["XDG_CACHE_HOME"] = (home / ".cache").string();
    environment["XDG_STATE_HOME"] = (home / ".local" / "state").string();
    environment["XDG_RUNTIME_DIR"] = (home / "runtime").string();
    environment["QT_QPA_PLATFORM"] = DisplayPlatform();
    std::vector<std::string> flat;
    for (const auto& [name, value] : environment) flat.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : flat) envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (home / "program.log").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int failed =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "kavo-bench-rest: cannot start %s: %s\n", program.c_str(),
                     std::strerror(failed));
        std::exit(1);
    }
    return pid;
}

void StopProgram(pid_t pid) {
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// --start-page opens the page as a user would; --page would make it an automation run,
// which refreshes every page on every sample.
std::vector<std::string> StartPageArguments(const std::string& page) {
    return {"--start-page=" + page};
}

struct PageFigures {
    double cpuPercent = -1;
    double residentMiB = 0;
    bool skipped = false;  // the case cannot run here; a line said why
};

// How one case starts the program and what it does to the window.
struct CaseSetup {
    std::vector<std::string> arguments;
    std::string extraSettings;
    enum class Minimise { none, all, mainOnly } minimise = Minimise::none;
    bool recording = false;
};

// The setup of case `id`; empty, after a line saying why, when this run cannot provide it.
std::optional<CaseSetup> SetUpCase(const std::string& id, const XDisplayState& x) {
    CaseSetup setup;
    if (id == kUnmappedId) {
        setup.arguments = StartPageArguments(kUnmappedStartPage);
        setup.minimise = CaseSetup::Minimise::all;
    } else if (id == kPopoutId) {
        if (!x.display) {
            std::printf(
                "page=%s skipped: the popout alone needs an X display "
                "(QT_QPA_PLATFORM=xcb and DISPLAY)\n",
                id.c_str());
            return std::nullopt;
        }
        setup.arguments = StartPageArguments(kUnmappedStartPage);
        setup.extraSettings = "  \"popoutMode\": \"topMost\",\n";
        setup.minimise = CaseSetup::Minimise::mainOnly;
    } else if (id == kTrayId) {
        if (!x.display || !x.trayHost) {
            std::printf("page=%s skipped: the tray icons need %s\n", id.c_str(),
                        x.display ? "a tray host on the X display (such as trayer)"
                                  : "an X display (QT_QPA_PLATFORM=xcb and DISPLAY) with a tray "
                                    "host");
            return std::nullopt;
        }
        setup.arguments = StartPageArguments(kUnmappedStartPage);
        setup.extraSettings = "  \"liveTrayIcon\": \"true\",\n";
        setup.minimise = CaseSetup::Minimise::all;
    } else if (id == kRecordingId) {
        setup.recording = true;
    } else {
        setup.arguments = StartPageArguments(id);
    }
    return setup;
}

// Deletes the recordings under `home`; how many there were.
int DeleteRecordings(const fs::path& home) {
    int deleted = 0;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(home, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path().extension() == ".webm" &&
            fs::remove(entry->path(), error))
            ++deleted;
    }
    return deleted;
}

// CPU in % of one core over `seconds` after `warmup` seconds in case `id`.
PageFigures MeasurePage(const std::string& program, const std::string& id, double warmup,
                        double seconds, const XDisplayState& x) {
    PageFigures figures;
    std::optional<CaseSetup> setup = SetUpCase(id, x);
    if (!setup) {
        figures.skipped = true;
        return figures;
    }
    if (setup->recording) {
        // Long enough to outlast the span: the bench ends it, as a user's stop would.
        setup->arguments = {"--record=summary",
                            "--record-seconds=" + std::to_string(int(warmup + seconds) + 60)};
    }
    const fs::path home = MakeScratchHome(setup->extraSettings);
    const pid_t pid = StartProgram(program, home, setup->arguments);
    const auto started = std::chrono::steady_clock::now();
    if (setup->minimise != CaseSetup::Minimise::none) {
        // Until the measured span starts; the window needs a few seconds to appear.
        const int minimised = MinimiseProgramWindow(
            pid,
            started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(std::max(warmup, 5.0))),
            setup->minimise == CaseSetup::Minimise::mainOnly);
        if (minimised == 0) {
            std::fprintf(stderr,
                         "kavo-bench-rest: no window of the program to minimise (the %s case "
                         "needs an X display and QT_QPA_PLATFORM=xcb)\n",
                         id.c_str());
            StopProgram(pid);
            return figures;
        }
        if (minimised > 1)
            std::fprintf(stderr, "kavo-bench-rest: the program mapped its window again %d times\n",
                         minimised - 1);
    }
    std::this_thread::sleep_until(started + std::chrono::duration<double>(warmup));
    const auto before = ProcessTicks(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto after = ProcessTicks(pid);
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (before && after && Alive(pid)) {
        const double ticks = double(*after - *before) / double(::sysconf(_SC_CLK_TCK));
        figures.cpuPercent = 100.0 * ticks / spent;
        figures.residentMiB = ResidentMiB(pid);
    } else {
        std::fprintf(stderr, "kavo-bench-rest: the program ended in case %s; see %s\n", id.c_str(),
                     (home / "program.log").c_str());
    }
    StopProgram(pid);
    if (setup->recording && DeleteRecordings(home) == 0)
        std::fprintf(stderr, "kavo-bench-rest: the recording left no file under %s\n",
                     home.c_str());
    std::error_code error;
    if (figures.cpuPercent >= 0) fs::remove_all(home, error);
    return figures;
}

// Resident memory after every page has been shown once: --cycle-pages shows them one after
// another and then ends the run. The largest reading is the figure: the last one may already
// fall in the program's teardown, which lets go of its windows and fonts first, and would
// then read a few megabytes below what the user had. 0 when the run gave none.
double TourResidentMiB(const std::string& program) {
    const fs::path home = MakeScratchHome();
    const pid_t pid = StartProgram(program, home, {"--cycle-pages"});
    double largest = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
        const double resident = ResidentMiB(pid);
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            std::error_code error;
            fs::remove_all(home, error);
            return largest;
        }
        largest = std::max(largest, resident);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "kavo-bench-rest: the tour did not end; see %s\n",
                 (home / "program.log").c_str());
    StopProgram(pid);
    return 0;
}

// Starts and ends five short-lived processes a second until destroyed: each is started by
// absolute path, with no environment, and reaped by this thread alone.
class ProcessChurn {
  public:
    ProcessChurn() : thread_([this](std::stop_token stop) { Run(stop); }) {}

  private:
    static pid_t Spawn(bool sleeper) {
        static char trueProgram[] = "/bin/true";
        static char sleepProgram[] = "/bin/sleep";
        static char sleepSpan[] = "0.3";
        char* trueArgv[] = {trueProgram, nullptr};
        char* sleepArgv[] = {sleepProgram, sleepSpan, nullptr};
        char* noEnvironment[] = {nullptr};
        pid_t pid = 0;
        const int failed = ::posix_spawn(&pid, sleeper ? sleepProgram : trueProgram, nullptr,
                                         nullptr, sleeper ? sleepArgv : trueArgv, noEnvironment);
        return failed ? -1 : pid;
    }

    void Run(const std::stop_token& stop) {
        std::vector<pid_t> running;
        auto next = std::chrono::steady_clock::now();
        bool sleeper = false;
        while (!stop.stop_requested()) {
            if (const pid_t pid = Spawn(sleeper); pid > 0) running.push_back(pid);
            sleeper = !sleeper;
            std::erase_if(running,
                          [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == pid; });
            next += kChurnPeriod;
            std::this_thread::sleep_until(next);
        }
        for (const pid_t pid : running) ::waitpid(pid, nullptr, 0);
    }

    std::jthread thread_;
};

bool ChurnRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--churn") == 0) return true;
    const char* given = std::getenv("KAVO_BENCH_REST_CHURN");
    return given && std::strcmp(given, "1") == 0;
}

// htop's CPU in % of one core over `seconds` after `warmup` seconds, run as `htop -d 10` in a
// pseudo-terminal of its own with a scratch home (it writes its settings there on exit); empty
// when it could not be measured.
std::optional<double> MeasureHtop(double warmup, double seconds) {
    char pattern[] = "/tmp/kavo-bench-rest-htop-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) return std::nullopt;
    const fs::path home(made);
    // Made before the fork: the child only replaces itself.
    std::string homeEntry = "HOME=" + home.string();
    std::string termEntry = "TERM=xterm-256color";
    std::string langEntry = "LANG=C.UTF-8";
    char* envp[] = {homeEntry.data(), termEntry.data(), langEntry.data(), nullptr};
    std::string name = "htop", delayFlag = "-d", delay = "10";
    char* argv[] = {name.data(), delayFlag.data(), delay.data(), nullptr};
    winsize size{};
    size.ws_row = 50;
    size.ws_col = 160;
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
    if (pid < 0) {
        std::error_code error;
        fs::remove_all(home, error);
        return std::nullopt;
    }
    if (pid == 0) {
        ::execve(kHtop, argv, envp);
        ::_exit(127);
    }
    // htop blocks once its terminal is full: the screen it draws is read and dropped.
    std::jthread drain([terminal] {
        char buffer[4096];
        while (::read(terminal, buffer, sizeof buffer) > 0) {
        }
    });
    std::this_thread::sleep_for(std::chrono::duration<double>(warmup));
    const auto before = ProcessTicks(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto after = ProcessTicks(pid);
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool alive = Alive(pid);
    StopProgram(pid);
    drain.join();
    ::close(terminal);
    std::error_code error;
    fs::remove_all(home, error);
    if (!before || !after || !alive) return std::nullopt;
    return 100.0 * double(*after - *before) / double(::sysconf(_SC_CLK_TCK)) / spent;
}

// Resident memory once a minute for `minutes` minutes on Summary.
void LongRun(const std::string& program, double minutes) {
    const fs::path home = MakeScratchHome();
    const pid_t pid = StartProgram(program, home, StartPageArguments("summary"));
    const auto start = std::chrono::steady_clock::now();
    const auto startTicks = ProcessTicks(pid);
    std::vector<double> resident;
    for (int minute = 1; minute <= int(minutes); ++minute) {
        std::this_thread::sleep_until(start + std::chrono::minutes(minute));
        if (!Alive(pid)) break;
        resident.push_back(ResidentMiB(pid));
        std::printf("long_run minute=%d rss_mb=%.1f\n", minute, resident.back());
        std::fflush(stdout);
    }
    const auto endTicks = ProcessTicks(pid);
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    StopProgram(pid);
    std::error_code error;
    fs::remove_all(home, error);
    if (resident.empty()) return;
    // The graphs keep 2435 samples, full after about 41 minutes at 1 s; growth is judged after.
    const std::size_t full = std::min<std::size_t>(resident.size() - 1, 41);
    double low = resident[full], high = resident[full];
    for (std::size_t i = full; i < resident.size(); ++i) {
        low = std::min(low, resident[i]);
        high = std::max(high, resident[i]);
    }
    const double cpu = startTicks && endTicks ? 100.0 * double(*endTicks - *startTicks) /
                                                    double(::sysconf(_SC_CLK_TCK)) / spent
                                              : -1;
    std::printf(
        "long_run minutes=%zu first_mb=%.1f last_mb=%.1f growth_per_minute_mb=%.3f "
        "spread_from_minute_%zu_mb=%.1f summary_pct=%.2f\n",
        resident.size(), resident.front(), resident.back(),
        resident.size() > 1 ? (resident.back() - resident.front()) / double(resident.size() - 1)
                            : 0.0,
        full + 1, high - low, cpu);
}

std::vector<RestPage> PagesToMeasure() {
    const char* given = std::getenv("KAVO_BENCH_REST_PAGES");
    if (!given || !*given) return kDefaultPages;
    std::vector<RestPage> pages;
    std::stringstream list(given);
    std::string id;
    while (std::getline(list, id, ',')) {
        if (id.empty()) continue;
        std::string figure = id;
        for (char& c : figure)
            if (c == '-') c = '_';
        pages.push_back({id, figure});
    }
    return pages;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = ProgramPath(argv[0]);
    if (::access(program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "kavo-bench-rest: no program at %s\n", program.c_str());
        return 1;
    }
    const double seconds = EnvNumber("KAVO_BENCH_REST_SECONDS", 30);
    const double warmup = EnvNumber("KAVO_BENCH_REST_WARMUP_SECONDS", 10);
    const double minutes = EnvNumber("KAVO_BENCH_REST_MINUTES", 0);
    const bool churning = ChurnRequested(argc, argv);
    std::optional<ProcessChurn> churn;
    if (churning) churn.emplace();
    const XDisplayState x = ProbeXDisplay();
    // htop draws once a second after a heavier first pass; a few seconds settle it.
    const double peerWarmup = std::min(warmup, 3.0);
    const bool peer = ::access(kHtop, X_OK) == 0;
    if (!peer) std::printf("htop is not installed (%s): the peer column is left out\n", kHtop);
    std::optional<double> htopBefore = peer ? MeasureHtop(peerWarmup, seconds) : std::nullopt;
    std::string summary;
    std::string ratios;
    double resident = 0;
    double htopSum = 0;
    int htopCount = htopBefore ? 1 : 0;
    if (htopBefore) htopSum += *htopBefore;
    for (const RestPage& page : PagesToMeasure()) {
        const PageFigures figures = MeasurePage(program, page.id, warmup, seconds, x);
        if (figures.skipped) continue;
        std::string peerText;
        if (peer) {
            const std::optional<double> htopAfter = MeasureHtop(peerWarmup, seconds);
            if (htopAfter) {
                htopSum += *htopAfter;
                ++htopCount;
            }
            double mean = 0;
            int count = 0;
            for (const auto& figure : {htopBefore, htopAfter}) {
                if (figure) {
                    mean += *figure;
                    ++count;
                }
            }
            if (count > 0 && mean > 0 && figures.cpuPercent >= 0) {
                mean /= count;
                char text[96];
                std::snprintf(text, sizeof text, " htop_pct=%.2f x_htop=%.2f", mean,
                              figures.cpuPercent / mean);
                peerText = text;
                std::snprintf(text, sizeof text, " %s_x_htop=%.2f", page.figure.c_str(),
                              figures.cpuPercent / mean);
                ratios += text;
            }
            htopBefore = htopAfter;
        }
        std::printf("page=%s cpu_pct=%.2f rss_mb=%.1f%s\n", page.id.c_str(), figures.cpuPercent,
                    figures.residentMiB, peerText.c_str());
        std::fflush(stdout);
        char part[96];
        std::snprintf(part, sizeof part, "%s_pct=%.2f ", page.figure.c_str(), figures.cpuPercent);
        summary += part;
        // A recording holds its encoder's frames: its memory is on its own line only.
        if (page.id != kRecordingId) resident = std::max(resident, figures.residentMiB);
    }
    const double tour = TourResidentMiB(program);
    std::printf("tour rss_mb=%.1f\n", tour);
    std::fflush(stdout);
    if (minutes > 0) LongRun(program, minutes);
    churn.reset();
    // The fields before rss_mb are those tooling has always read; the rest follow it.
    std::printf("%srss_mb=%.1f tour_rss_mb=%.1f churn=%d", summary.c_str(), resident, tour,
                churning ? 1 : 0);
    if (htopCount > 0) std::printf(" htop_pct=%.2f%s", htopSum / htopCount, ratios.c_str());
    std::printf("\n");
    return 0;
}
