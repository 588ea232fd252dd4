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
// Environment: KAVO_BENCH_REST_PROGRAM (default: kavo-task-manager beside this bench or one folder
// up), KAVO_BENCH_REST_SECONDS (measured span per page, default 30), KAVO_BENCH_REST_WARMUP_SECONDS
// (default 10), KAVO_BENCH_REST_PAGES (comma-separated page ids, default the list below),
// KAVO_BENCH_REST_MINUTES (default 0: no long run), QT_QPA_PLATFORM (the program's display
// platform, default offscreen; xcb draws on the X display named by DISPLAY).
#include <fcntl.h>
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

// A home of its own, with settings that ask for the 1 s cadence and no update check.
fs::path MakeScratchHome() {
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
           "  \"checkForUpdatesOnStart\": false\n}\n";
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

// Minimises the program's window the way a window manager does (WM_STATE becomes Iconic and
// the window is unmapped) once it has been on screen for a moment, as a user would, and again
// whenever the program maps it anew, until `until`. Returns how many times a window was
// minimised; 0 when none appeared.
int MinimiseProgramWindow(pid_t pid, std::chrono::steady_clock::time_point until) {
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
        const std::vector<xcb_window_t> windows = ProgramWindows(connection, root, pidAtom, pid);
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

pid_t StartProgram(const std::string& program, const fs::path& home, const std::string& page) {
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

    // --start-page opens the page as a user would; --page would make it an automation run,
    // which refreshes every page on every sample.
    std::string pageArgument = "--start-page=" + page;
    std::string programCopy = program;
    char* argv[] = {programCopy.data(), pageArgument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (home / "program.log").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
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

struct PageFigures {
    double cpuPercent = -1;
    double residentMiB = 0;
};

// CPU in % of one core over `seconds` after `warmup` seconds on `page`.
PageFigures MeasurePage(const std::string& program, const std::string& page, double warmup,
                        double seconds) {
    const fs::path home = MakeScratchHome();
    const bool unmapped = page == kUnmappedId;
    const pid_t pid = StartProgram(program, home, unmapped ? kUnmappedStartPage : page);
    PageFigures figures;
    const auto started = std::chrono::steady_clock::now();
    if (unmapped) {
        // Until the measured span starts; the window needs a few seconds to appear.
        const int minimised = MinimiseProgramWindow(
            pid, started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(std::max(warmup, 5.0))));
        if (minimised == 0) {
            std::fprintf(stderr,
                         "kavo-bench-rest: no window of the program to minimise (the unmapped "
                         "case needs an X display and QT_QPA_PLATFORM=xcb)\n");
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
        std::fprintf(stderr, "kavo-bench-rest: the program ended on page %s; see %s\n",
                     page.c_str(), (home / "program.log").c_str());
    }
    StopProgram(pid);
    std::error_code error;
    if (figures.cpuPercent >= 0) fs::remove_all(home, error);
    return figures;
}

// Resident memory once a minute for `minutes` minutes on Summary.
void LongRun(const std::string& program, double minutes) {
    const fs::path home = MakeScratchHome();
    const pid_t pid = StartProgram(program, home, "summary");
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

int main(int, char** argv) {
    const std::string program = ProgramPath(argv[0]);
    if (::access(program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "kavo-bench-rest: no program at %s\n", program.c_str());
        return 1;
    }
    const double seconds = EnvNumber("KAVO_BENCH_REST_SECONDS", 30);
    const double warmup = EnvNumber("KAVO_BENCH_REST_WARMUP_SECONDS", 10);
    const double minutes = EnvNumber("KAVO_BENCH_REST_MINUTES", 0);
    std::string summary;
    double resident = 0;
    for (const RestPage& page : PagesToMeasure()) {
        const PageFigures figures = MeasurePage(program, page.id, warmup, seconds);
        std::printf("page=%s cpu_pct=%.2f rss_mb=%.1f\n", page.id.c_str(), figures.cpuPercent,
                    figures.residentMiB);
        std::fflush(stdout);
        char part[96];
        std::snprintf(part, sizeof part, "%s_pct=%.2f ", page.figure.c_str(), figures.cpuPercent);
        summary += part;
        resident = std::max(resident, figures.residentMiB);
    }
    if (minutes > 0) LongRun(program, minutes);
    std::printf("%srss_mb=%.1f\n", summary.c_str(), resident);
    return 0;
}
