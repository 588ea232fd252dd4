// What the program costs while the user only watches it: the real kavo-task-manager, started
// in a scratch home, is shown on one page after another. After a warm-up the whole process's CPU
// time (every thread, from /proc/<pid>/stat) is measured over a fixed span and given in % of one
// core, with the resident memory at the end and the sampling thread's own share (from
// /proc/<pid>/task/<tid>/stat). KAVO_BENCH_REST_MINUTES=N adds a run of N minutes on Summary
// that samples the resident memory once a minute. The last line is the summary that tooling
// reads; the bench exits non-zero, naming the cases, when any case could not be measured.
//
// Every case runs at two settings: "1s" (a settings file asking for the 1 s cadence and no
// update check) and "defaults" (no settings file, as on a first start: 0.5 s, the default
// visuals, an update check). Figures of the defaults carry "_defaults" after the page's name.
//
// The floor: after each case the bench runs kavo-bench-floor (built beside it) for the same
// span at the same setting. It does only the repaints that case's rates require (see
// floor_bench.cpp); its CPU plus the program's sampling thread is the case's floor, and
// `<page>_x_floor` is the program's CPU as a multiple of it. For the recording the floor is the
// encoder alone: only the floor program's encoder threads count, not the one painting its frames.
//
// The page id "unmapped" starts the program on Summary and, once its window is on screen,
// minimises it, so the figure is what the program costs while nobody can see it. Under a window
// manager the bench asks the manager to minimise it (WM_CHANGE_STATE), as a desktop does; with
// none, it does what a manager would (the window is marked iconic and unmapped). Windows are
// found through the manager's frames, by their WM_STATE and _NET_WM_PID.
//
// Three more cases: "popout" starts the program with its popout on top and minimises the main
// window, so only the popout is on screen; "tray" starts it with the live tray icons and
// minimises the window (it needs a tray host on the X display); "recording" starts a screen
// recording of Summary (--record=summary) and measures while it records; the recording is then
// stopped with SIGTERM and its file deleted. "unmapped", "popout" and "tray" need an X display
// and skip with a line saying so without one. After the pages, a tour (--cycle-pages) shows
// every page once, and the largest resident memory read while it runs is its figure. The
// recording and the tour are automation runs, which refresh every page on every sample.
//
// A desktop to run it on (none of it is needed by `make test`):
//   apt-get install xvfb openbox trayer
//   Xvfb :99 -screen 0 1920x1080x24 & DISPLAY=:99 openbox & DISPLAY=:99 trayer &
//   DISPLAY=:99 QT_QPA_PLATFORM=xcb build/bench/kavo-bench-rest [--churn] [--busy]
//
// Peer column: when htop is installed (/usr/bin/htop), it runs as `htop -d 10` in a
// pseudo-terminal for the same span before and after each case, and each case's line (and the
// last line) gives kavo's CPU as a multiple of the mean of htop's figures around it.
//
// --churn (or KAVO_BENCH_REST_CHURN=1) starts and ends five short-lived processes a second for
// the whole run (/bin/true and /bin/sleep 0.3, started by the bench and reaped by it), as on a
// desktop where compilers and tests come and go.
//
// --busy (or KAVO_BENCH_REST_BUSY=1) measures every case twice in the same run: quiet, then
// beside a CPU hog (one spinning process at nice 19 on every processor but one), the floor
// alike. The busy figures carry "_busy" after the case's name, and `<case>_busy_x_quiet` is the
// busy ratio over the quiet one. With a long run, a second long run follows beside the hog;
// KAVO_BENCH_REST_LONG_LOADS ("quiet", "busy" or "quiet,busy") picks the long runs made.
//
// Memory figures (`rss_mib`, `tour_rss_mib`, the long run's) are in MiB, 1,048,576 bytes.
//
// Environment: KAVO_BENCH_REST_PROGRAM (default: kavo-task-manager beside this bench or one folder
// up), KAVO_BENCH_REST_SECONDS (measured span per page, default 30), KAVO_BENCH_REST_WARMUP_SECONDS
// (default 10), KAVO_BENCH_REST_PAGES (comma-separated page ids, default the list below),
// KAVO_BENCH_REST_SETTINGS ("1s" or "defaults"; default both), KAVO_BENCH_REST_MINUTES (default
// 0: no long run), QT_QPA_PLATFORM (the program's display platform, default offscreen; xcb draws
// on the X display named by DISPLAY).
#include <fcntl.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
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
#include <string_view>
#include <thread>
#include <tuple>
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
    {"unmapped", "unmapped"},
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

// One thread's name, CPU ticks and read system calls.
struct ThreadReading {
    std::string name;
    unsigned long long ticks = 0;
    unsigned long long reads = 0;
};

// Every thread of `pid` by thread id.
std::map<pid_t, ThreadReading> ThreadReadings(pid_t pid) {
    std::map<pid_t, ThreadReading> threads;
    std::error_code error;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (auto entry = fs::directory_iterator(tasks, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string tid = entry->path().filename().string();
        std::ifstream stat(entry->path() / "stat");
        std::string text;
        if (!std::getline(stat, text)) continue;
        const std::size_t open = text.find('('), close = text.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        ThreadReading reading;
        reading.name = text.substr(open + 1, close - open - 1);
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        for (int index = 3; index <= 15 && fields >> field; ++index)
            if (index == 14 || index == 15) reading.ticks += std::stoull(field);
        std::ifstream io(entry->path() / "io");
        std::string line;
        while (std::getline(io, line))
            if (line.rfind("syscr:", 0) == 0)
                reading.reads = std::strtoull(line.c_str() + 6, nullptr, 10);
        threads[pid_t(std::stol(tid))] = reading;
    }
    return threads;
}

// The sampling thread's CPU ticks between two readings. The program does not name it, so it
// carries the program's own name like the main thread; among such threads it is the one that
// made the most reads (it reads every process's /proc files on each sample), which keeps the
// encoder's and the census's unnamed threads apart from it. 0 when none was found.
unsigned long long SamplerTicks(pid_t pid, const std::map<pid_t, ThreadReading>& before,
                                const std::map<pid_t, ThreadReading>& after) {
    const auto main = after.find(pid);
    if (main == after.end()) return 0;
    unsigned long long mostReads = 0, ticks = 0;
    for (const auto& [tid, end] : after) {
        const auto start = before.find(tid);
        if (tid == pid || start == before.end() || end.name != main->second.name) continue;
        const unsigned long long reads = end.reads - start->second.reads;
        if (reads > mostReads) {
            mostReads = reads;
            ticks = end.ticks - start->second.ticks;
        }
    }
    return ticks;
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

// The two settings every case runs at: the 1 s cadence, and what a user gets on a first start
// without a settings file (0.5 s, the default visuals and an update check).
struct RestSetting {
    const char* name;
    const char* figureSuffix;  // after the page's figure name on the last line
    bool settingsFile;         // the bench writes one asking for 1 s and no update check
    int sampleMs;
};

const std::vector<RestSetting> kSettings = {
    {"1s", "", true, 1000},
    {"defaults", "_defaults", false, 500},
};

// A home of its own. With `setting.settingsFile`, its settings ask for the 1 s cadence and no
// update check; `extraSettings` (JSON members, each followed by a comma and a newline) are
// written either way, so without a settings file they are all the file holds.
fs::path MakeScratchHome(const RestSetting& setting, const std::string& extraSettings = {}) {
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
    if (setting.settingsFile) {
        std::ofstream(config / "settings.json")
            << "{\n  \"schemaVersion\": 12,\n  \"updateSpeed\": \"normal\",\n"
            << extraSettings << "  \"checkForUpdatesOnStart\": false\n}\n";
    } else if (!extraSettings.empty()) {
        std::ofstream(config / "settings.json") << "{\n"
                                                << extraSettings << "  \"schemaVersion\": 12\n}\n";
    }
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
    return reply.reply ? reply.reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<std::uint32_t> CardinalProperty(xcb_connection_t* connection, xcb_window_t window,
                                              xcb_atom_t property, xcb_atom_t type) {
    XReply reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1), nullptr));
    if (!reply.reply || xcb_get_property_value_length(reply.reply) != 4) return std::nullopt;
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.reply), sizeof value);
    return value;
}

bool HasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    XReply reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 0),
        nullptr));
    return reply.reply && reply.reply->type != XCB_ATOM_NONE;
}

std::vector<xcb_window_t> ChildWindows(xcb_connection_t* connection, xcb_window_t window) {
    XReply tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree.reply) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.reply);
    return {children, children + xcb_query_tree_children_length(tree.reply)};
}

// The client window inside a top-level: the first window at or below it that a window manager
// marked with WM_STATE (a reparenting manager puts the program's window one or two levels down,
// inside its frame), else the top-level itself, as without a manager. Windows embedded elsewhere,
// such as tray icons inside a tray host, are never reached.
xcb_window_t ClientWindow(xcb_connection_t* connection, xcb_window_t topLevel,
                          xcb_atom_t stateAtom) {
    std::vector<xcb_window_t> level{topLevel};
    for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
        std::vector<xcb_window_t> next;
        for (const xcb_window_t window : level) {
            if (HasProperty(connection, window, stateAtom)) return window;
            const std::vector<xcb_window_t> children = ChildWindows(connection, window);
            next.insert(next.end(), children.begin(), children.end());
        }
        level = std::move(next);
    }
    return topLevel;
}

struct XAtoms {
    xcb_atom_t pid = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t changeState = XCB_ATOM_NONE;
    xcb_atom_t supportingWm = XCB_ATOM_NONE;
};

XAtoms InternAtoms(xcb_connection_t* connection) {
    return {InternAtom(connection, "_NET_WM_PID"), InternAtom(connection, "WM_STATE"),
            InternAtom(connection, "WM_CHANGE_STATE"),
            InternAtom(connection, "_NET_SUPPORTING_WM_CHECK")};
}

// The program's viewable top-level windows: each top-level's client window (see ClientWindow)
// whose _NET_WM_PID is `pid` and that is on screen.
std::vector<xcb_window_t> ProgramWindows(xcb_connection_t* connection, xcb_window_t root,
                                         const XAtoms& atoms, pid_t pid) {
    std::vector<xcb_window_t> found;
    for (const xcb_window_t topLevel : ChildWindows(connection, root)) {
        const xcb_window_t client = ClientWindow(connection, topLevel, atoms.wmState);
        XReply attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, client), nullptr));
        if (!attributes.reply || attributes.reply->map_state != XCB_MAP_STATE_VIEWABLE) continue;
        const auto owner = CardinalProperty(connection, client, atoms.pid, XCB_ATOM_CARDINAL);
        if (owner && pid_t(*owner) == pid) found.push_back(client);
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

// Asks for `window` to be minimised. Under a window manager the request goes to it, as a
// desktop's minimise button sends it (ICCCM's WM_CHANGE_STATE to IconicState), and the manager
// unmaps the window and its frame; without one, the bench does what a manager would: WM_STATE
// becomes Iconic and the window is unmapped.
void RequestIconic(xcb_connection_t* connection, xcb_window_t root, const XAtoms& atoms,
                   bool managed, xcb_window_t window) {
    constexpr std::uint32_t kIconicState = 3;
    if (managed) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atoms.changeState;
        message.data.data32[0] = kIconicState;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        return;
    }
    const std::uint32_t iconic[2] = {kIconicState, XCB_WINDOW_NONE};  // no icon window
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.wmState, atoms.wmState, 32,
                        2, iconic);
    xcb_unmap_window(connection, window);
}

// Minimises the program's window as a user would, once it has been on screen for a moment, and
// again whenever the program maps it anew, until `until`. With `mainOnly`, only the largest
// window is minimised, so a popout stays. Returns how many times a window was minimised; 0 when
// none appeared.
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
    const XAtoms atoms = InternAtoms(connection);
    const bool managed = HasProperty(connection, root, atoms.supportingWm);
    int minimised = 0;
    std::optional<std::chrono::steady_clock::time_point> shown;
    while (std::chrono::steady_clock::now() < until && Alive(pid)) {
        std::vector<xcb_window_t> windows = ProgramWindows(connection, root, atoms, pid);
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
                RequestIconic(connection, root, atoms, managed, window);
                ++minimised;
            }
            xcb_flush(connection);
        }
        // A manager takes a moment to act on the request: the window is asked again only
        // once it is still on screen after that.
        std::this_thread::sleep_for(std::chrono::milliseconds(managed ? 500 : 100));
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
    double samplerPercent = 0;  // the sampling thread's part of cpuPercent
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
        if (!x.display) {
            std::printf(
                "page=%s skipped: minimising the window needs an X display "
                "(QT_QPA_PLATFORM=xcb and DISPLAY)\n",
                id.c_str());
            return std::nullopt;
        }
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

// Percent of one core that `ticks` clock ticks are over `seconds`.
double CorePercent(unsigned long long ticks, double seconds) {
    return 100.0 * double(ticks) / double(::sysconf(_SC_CLK_TCK)) / seconds;
}

// What `read` gives at the start and at the end of a span of `seconds` that begins `warmup`
// seconds from now, and the span's true length in seconds.
template <typename Read>
auto ReadAcrossSpan(double warmup, double seconds, Read read) {
    std::this_thread::sleep_for(std::chrono::duration<double>(warmup));
    auto before = read();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    auto after = read();
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return std::tuple(std::move(before), std::move(after), spent);
}

// The CPU of process `pid` in % of one core over `seconds`, after `warmup` seconds from now;
// nothing when it ended before the span was over.
std::optional<double> MeasuredCorePercent(pid_t pid, double warmup, double seconds) {
    const auto [before, after, spent] =
        ReadAcrossSpan(warmup, seconds, [pid] { return ProcessTicks(pid); });
    if (!before || !after || !Alive(pid)) return std::nullopt;
    return CorePercent(*after - *before, spent);
}

// The CPU of the threads of `pid` named `name` (as the kernel keeps it, cut to 15 bytes) in %
// of one core over `seconds`, after `warmup` seconds from now; nothing when the process ended.
// The recording's floor counts only its encoder: the thread that paints its frames renames
// itself, and the encoder thread and libvpx's workers keep the program's name.
std::optional<double> MeasuredThreadsPercent(pid_t pid, std::string name, double warmup,
                                             double seconds) {
    name.resize(std::min<std::size_t>(name.size(), 15));
    const auto [before, after, spent] =
        ReadAcrossSpan(warmup, seconds, [pid] { return ThreadReadings(pid); });
    if (!Alive(pid) || after.empty()) return std::nullopt;
    unsigned long long ticks = 0;
    for (const auto& [tid, end] : after) {
        if (end.name != name) continue;
        const auto begun = before.find(tid);
        ticks += end.ticks - (begun == before.end() ? 0 : begun->second.ticks);
    }
    return CorePercent(ticks, spent);
}

// CPU in % of one core over `seconds` after `warmup` seconds in case `id` at `setting`, with
// the sampling thread's share of it.
PageFigures MeasurePage(const std::string& program, const std::string& id,
                        const RestSetting& setting, double warmup, double seconds,
                        const XDisplayState& x) {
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
    const fs::path home = MakeScratchHome(setting, setup->extraSettings);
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
                         "kavo-bench-rest: no window of the program to minimise in case %s (it "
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
    const auto threadsBefore = ThreadReadings(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto after = ProcessTicks(pid);
    const auto threadsAfter = ThreadReadings(pid);
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (before && after && Alive(pid)) {
        figures.cpuPercent = CorePercent(*after - *before, spent);
        figures.samplerPercent = CorePercent(SamplerTicks(pid, threadsBefore, threadsAfter), spent);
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

// The floor program's CPU in % of one core over `seconds` after `warmup` seconds, doing only
// the repaints case `id` requires at `setting`; -1 when it could not be measured.
double MeasureFloor(const std::string& floorProgram, const std::string& id,
                    const RestSetting& setting, double warmup, double seconds) {
    const fs::path home = MakeScratchHome(setting);
    const pid_t pid = StartProgram(
        floorProgram, home, {"--page=" + id, "--sample-ms=" + std::to_string(setting.sampleMs)});
    const std::optional<double> percent =
        id == kRecordingId ? MeasuredThreadsPercent(pid, fs::path(floorProgram).filename().string(),
                                                    warmup, seconds)
                           : MeasuredCorePercent(pid, warmup, seconds);
    StopProgram(pid);
    if (!percent) {
        std::fprintf(stderr, "kavo-bench-rest: the floor program ended in case %s; see %s\n",
                     id.c_str(), (home / "program.log").c_str());
        return -1;
    }
    std::error_code error;
    fs::remove_all(home, error);
    return *percent;
}

// Resident memory after every page has been shown once: --cycle-pages shows them one after
// another and then ends the run. The largest reading is the figure: the last one may already
// fall in the program's teardown, which lets go of its windows and fonts first, and would
// then read a few megabytes below what the user had. 0 when the run gave none.
double TourResidentMiB(const std::string& program) {
    const fs::path home = MakeScratchHome(kSettings.front());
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

// Whether `flag` is on the command line or `variable` is "1".
bool Requested(int argc, char** argv, const char* flag, const char* variable) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return true;
    const char* given = std::getenv(variable);
    return given && std::strcmp(given, "1") == 0;
}

// Keeps every processor this bench may run on but one busy while it lives: one child per
// processor spins at nice 19, as a build or a render would load a desktop. The children are
// processes of their own, so no figure the bench reads counts them.
class CpuHog {
  public:
    CpuHog() {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        const int processors = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0
                                   ? CPU_COUNT(&allowed)
                                   : int(::sysconf(_SC_NPROCESSORS_ONLN));
        for (int i = 0; i < processors - 1; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::setpriority(PRIO_PROCESS, 0, 19);
                volatile unsigned long spin = 0;
                for (;;) spin = spin + 1;
            }
            if (pid > 0) children_.push_back(pid);
        }
    }
    ~CpuHog() {
        for (const pid_t pid : children_) ::kill(pid, SIGKILL);
        for (const pid_t pid : children_) ::waitpid(pid, nullptr, 0);
    }
    CpuHog(const CpuHog&) = delete;
    CpuHog& operator=(const CpuHog&) = delete;
    int Count() const { return int(children_.size()); }

  private:
    std::vector<pid_t> children_;
};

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
    const std::optional<double> percent = MeasuredCorePercent(pid, warmup, seconds);
    StopProgram(pid);
    drain.join();
    ::close(terminal);
    std::error_code error;
    fs::remove_all(home, error);
    return percent;
}

// Growth in MiB a minute from minute `from` (1-based) to the last reading; 0 with none after it.
double GrowthAfterMinute(const std::vector<double>& resident, std::size_t from) {
    if (resident.size() <= from) return 0.0;
    return (resident.back() - resident[from - 1]) / double(resident.size() - from);
}

// Resident memory once a minute for `minutes` minutes on Summary; `load` names the run on its
// lines ("quiet", or "busy" beside the CPU hog).
void LongRun(const std::string& program, double minutes, const char* load) {
    const fs::path home = MakeScratchHome(kSettings.front());
    const pid_t pid = StartProgram(program, home, StartPageArguments("summary"));
    const auto start = std::chrono::steady_clock::now();
    const auto startTicks = ProcessTicks(pid);
    std::vector<double> resident;
    for (int minute = 1; minute <= int(minutes); ++minute) {
        std::this_thread::sleep_until(start + std::chrono::minutes(minute));
        if (!Alive(pid)) break;
        resident.push_back(ResidentMiB(pid));
        std::printf("long_run load=%s minute=%d rss_mib=%.1f\n", load, minute, resident.back());
        std::fflush(stdout);
    }
    const auto endTicks = ProcessTicks(pid);
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    StopProgram(pid);
    std::error_code error;
    fs::remove_all(home, error);
    if (resident.empty()) return;
    // Memory is judged flat once the first ten minutes are past: by then the process history's
    // rolling ten-minute record is full, and what the graph histories still add is small. From
    // minute 20 on the graphs' histories are full too, and nothing should grow at all.
    constexpr std::size_t kSettledMinute = 10;
    constexpr std::size_t kFullMinute = 20;
    const std::size_t settled = std::min(resident.size(), kSettledMinute) - 1;
    double low = resident[settled], high = resident[settled];
    for (std::size_t i = settled; i < resident.size(); ++i) {
        low = std::min(low, resident[i]);
        high = std::max(high, resident[i]);
    }
    const double cpu = startTicks && endTicks ? CorePercent(*endTicks - *startTicks, spent) : -1;
    std::printf(
        "long_run load=%s minutes=%zu first_mib=%.1f last_mib=%.1f growth_per_minute_mib=%.3f "
        "growth_per_minute_after_minute_%zu_mib=%.3f growth_per_minute_after_minute_%zu_mib=%.3f "
        "spread_from_minute_%zu_mib=%.1f summary_pct=%.2f\n",
        load, resident.size(), resident.front(), resident.back(), GrowthAfterMinute(resident, 1),
        settled + 1, GrowthAfterMinute(resident, settled + 1), kFullMinute,
        GrowthAfterMinute(resident, kFullMinute), settled + 1, high - low, cpu);
}

std::vector<RestPage> PagesToMeasure() {
    const char* given = std::getenv("KAVO_BENCH_REST_PAGES");
    if (!given || !*given) return kDefaultPages;
    std::vector<RestPage> pages;
    std::stringstream list(given);
    std::string id;
    while (std::getline(list, id, ',')) {
        if (id.empty()) continue;
        // An id the bench does not know would start the program on its fallback page and be
        // measured as that page under the wrong name.
        const bool known = std::any_of(kDefaultPages.begin(), kDefaultPages.end(),
                                       [&id](const RestPage& page) { return page.id == id; });
        if (!known) {
            std::string ids;
            for (const RestPage& page : kDefaultPages) ids += (ids.empty() ? "" : ",") + page.id;
            std::fprintf(
                stderr,
                "kavo-bench-rest: no case \"%s\" in KAVO_BENCH_REST_PAGES; the cases are %s\n",
                id.c_str(), ids.c_str());
            std::exit(2);
        }
        std::string figure = id;
        for (char& c : figure)
            if (c == '-') c = '_';
        pages.push_back({id, figure});
    }
    return pages;
}

// The floor program, built beside this bench.
std::string FloorProgramPath(const char* argv0) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return ((error ? fs::path(argv0).parent_path() : self.parent_path()) / "kavo-bench-floor")
        .string();
}

// KAVO_BENCH_REST_SETTINGS: "1s", "defaults" or unset for both.
std::vector<RestSetting> SettingsToMeasure() {
    const char* given = std::getenv("KAVO_BENCH_REST_SETTINGS");
    if (!given || !*given) return kSettings;
    std::vector<RestSetting> chosen;
    for (const RestSetting& setting : kSettings)
        if (setting.name == std::string_view(given)) chosen.push_back(setting);
    return chosen.empty() ? kSettings : chosen;
}

// htop's figures around the cases, for the peer column.
class HtopPeer {
  public:
    HtopPeer(double warmup, double seconds) : warmup_(warmup), seconds_(seconds) {
        if (!enabled_)
            std::printf("htop is not installed (%s): the peer column is left out\n", kHtop);
        if (enabled_) Record(last_ = MeasureHtop(warmup_, seconds_));
    }

    // The mean of htop's figures before and after a case just measured; empty without them.
    std::optional<double> AfterCase() {
        if (!enabled_) return std::nullopt;
        const std::optional<double> before = last_;
        last_ = MeasureHtop(warmup_, seconds_);
        Record(last_);
        double sum = 0;
        int count = 0;
        for (const auto& figure : {before, last_}) {
            if (figure) {
                sum += *figure;
                ++count;
            }
        }
        if (count == 0 || sum <= 0) return std::nullopt;
        return sum / count;
    }

    std::optional<double> Mean() const {
        return count_ > 0 ? std::optional<double>(sum_ / count_) : std::nullopt;
    }

  private:
    void Record(const std::optional<double>& figure) {
        if (!figure) return;
        sum_ += *figure;
        ++count_;
    }

    const bool enabled_ = ::access(kHtop, X_OK) == 0;
    double warmup_;
    double seconds_;
    std::optional<double> last_;
    double sum_ = 0;
    int count_ = 0;
};

void AppendField(std::string& line, const char* format, const std::string& name, double value) {
    char text[160];
    std::snprintf(text, sizeof text, format, name.c_str(), value);
    line += text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = ProgramPath(argv[0]);
    if (::access(program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "kavo-bench-rest: no program at %s\n", program.c_str());
        return 1;
    }
    const std::string floorProgram = FloorProgramPath(argv[0]);
    const bool floor = ::access(floorProgram.c_str(), X_OK) == 0;
    if (!floor)
        std::printf("no floor program at %s: the x_floor figures are left out\n",
                    floorProgram.c_str());
    const double seconds = EnvNumber("KAVO_BENCH_REST_SECONDS", 30);
    const double warmup = EnvNumber("KAVO_BENCH_REST_WARMUP_SECONDS", 10);
    const double minutes = EnvNumber("KAVO_BENCH_REST_MINUTES", 0);
    const bool churning = Requested(argc, argv, "--churn", "KAVO_BENCH_REST_CHURN");
    const bool busy = Requested(argc, argv, "--busy", "KAVO_BENCH_REST_BUSY");
    std::optional<ProcessChurn> churn;
    if (churning) churn.emplace();
    const XDisplayState x = ProbeXDisplay();
    // htop draws once a second after a heavier first pass; a few seconds settle it.
    HtopPeer htop(std::min(warmup, 3.0), seconds);
    std::string summary;
    std::string ratios;
    std::vector<std::string> failed;
    double resident = 0;
    for (const RestSetting& setting : SettingsToMeasure()) {
        for (const RestPage& page : PagesToMeasure()) {
            const std::string figure = page.figure + setting.figureSuffix;
            std::optional<double> quietRatio;
            // Quiet first; with --busy the same case again beside the hog, program and floor
            // alike, so that both ratios come from one sitting.
            for (const bool loaded : {false, true}) {
                if (loaded && !busy) break;
                std::optional<CpuHog> hog;
                if (loaded) hog.emplace();
                const std::string name = loaded ? figure + "_busy" : figure;
                const std::string label = page.id + "@" + setting.name + (loaded ? "+busy" : "");
                const PageFigures figures =
                    MeasurePage(program, page.id, setting, warmup, seconds, x);
                if (figures.skipped) break;
                if (figures.cpuPercent < 0) {
                    failed.push_back(label);
                    continue;
                }
                std::string extra;
                if (loaded) {
                    AppendField(extra, " %shog_processes=%.0f", "", hog->Count());
                } else if (const std::optional<double> peer = htop.AfterCase()) {
                    AppendField(extra, " %shtop_pct=%.2f", "", *peer);
                    AppendField(extra, " %sx_htop=%.2f", "", figures.cpuPercent / *peer);
                    AppendField(ratios, " %s_x_htop=%.2f", figure, figures.cpuPercent / *peer);
                }
                if (floor) {
                    const double floorAlone =
                        MeasureFloor(floorProgram, page.id, setting, warmup, seconds);
                    if (floorAlone < 0) {
                        failed.push_back(label + "(floor)");
                    } else {
                        // The floor does the repaints alone; the sampling it needs is the
                        // program's own sampling thread, measured in the case itself.
                        const double total = floorAlone + figures.samplerPercent;
                        const double ratio = total > 0 ? figures.cpuPercent / total : 0.0;
                        AppendField(extra, " %sfloor_pct=%.2f", "", total);
                        AppendField(extra, " %sx_floor=%.2f", "", ratio);
                        AppendField(ratios, " %s_x_floor=%.2f", name, ratio);
                        if (!loaded) quietRatio = ratio;
                        if (loaded && quietRatio && *quietRatio > 0) {
                            AppendField(extra, " %sbusy_x_quiet=%.2f", "", ratio / *quietRatio);
                            AppendField(ratios, " %s_x_quiet=%.2f", name, ratio / *quietRatio);
                        }
                    }
                }
                std::printf(
                    "page=%s setting=%s load=%s cpu_pct=%.2f sampler_pct=%.2f "
                    "rss_mib=%.1f%s\n",
                    page.id.c_str(), setting.name, loaded ? "busy" : "quiet", figures.cpuPercent,
                    figures.samplerPercent, figures.residentMiB, extra.c_str());
                std::fflush(stdout);
                AppendField(summary, "%s_pct=%.2f ", name, figures.cpuPercent);
                // A recording holds its encoder's frames: its memory is on its own line only.
                if (page.id != kRecordingId) resident = std::max(resident, figures.residentMiB);
            }
        }
    }
    const double tour = TourResidentMiB(program);
    std::printf("tour rss_mib=%.1f\n", tour);
    if (tour <= 0) failed.push_back("tour");
    std::fflush(stdout);
    if (minutes > 0) {
        // KAVO_BENCH_REST_LONG_LOADS picks the long runs ("quiet", "busy" or both), so that two
        // benches can run them side by side on a machine with no time for both in turn.
        const char* loads = std::getenv("KAVO_BENCH_REST_LONG_LOADS");
        const std::string picked = loads && *loads ? loads : (busy ? "quiet,busy" : "quiet");
        if (picked.find("quiet") != std::string::npos) LongRun(program, minutes, "quiet");
        if (picked.find("busy") != std::string::npos) {
            const CpuHog hog;
            LongRun(program, minutes, "busy");
        }
    }
    churn.reset();
    std::string failedList;
    for (const std::string& name : failed) failedList += (failedList.empty() ? "" : ",") + name;
    if (!failed.empty())
        std::fprintf(stderr, "kavo-bench-rest: %zu case(s) failed: %s\n", failed.size(),
                     failedList.c_str());
    // Memory figures are in MiB (1,048,576 bytes), as their names say.
    std::printf("%srss_mib=%.1f tour_rss_mib=%.1f churn=%d busy=%d", summary.c_str(), resident,
                tour, churning ? 1 : 0, busy ? 1 : 0);
    if (const std::optional<double> peer = htop.Mean()) std::printf(" htop_pct=%.2f", *peer);
    std::printf("%s", ratios.c_str());
    if (!failed.empty()) std::printf(" failed=%s", failedList.c_str());
    std::printf("\n");
    return failed.empty() ? 0 : 1;
}
