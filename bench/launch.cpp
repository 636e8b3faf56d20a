// SPDX-License-Identifier: MIT
// bench_launch: starts a program on the current X display and reports how
// long it took until its first window showed painted pixels, and its peak
// resident memory once a given window is up.
//
//   bench_launch [--main-title TITLE] [--skip-first] [--settle MS]
//                [--timeout MS] [--log FILE] [--snapshot FILE.ppm]
//                -- PROGRAM [ARGS...]
//
// How "painted" is detected, without touching the program: the launcher
// watches the root window for top-level windows being mapped, puts a DAMAGE
// monitor on each one and, whenever the server reports drawing into it,
// reads the window's pixels back. A window counts as painted once its
// pixels are no longer one colour. The X server must run with a plain root
// (Xvfb -br) and no window manager: a freshly mapped window then shows
// nothing but black until the program draws into it. Reading the pixels
// back also orders us after the drawing on the server, so the time taken is
// when the picture really was on the screen. (Xvfb also wants -noreset, or
// it resets, refusing connections, whenever its last client leaves.)
//
// The clock starts just before posix_spawn. With --main-title the launcher
// goes on until a window with that title is painted (with --skip-first, one
// other than the first window), waits --settle milliseconds, reads VmHWM and
// the number of shared objects from /proc, then ends the program.
// --snapshot saves the pixels that counted as the first paint, to check by
// eye what was on the screen at that moment.
//
// Prints one line: first_paint_ms= first_paint_cpu_ms= main_paint_ms=
// vmhwm_kb= libs=

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Options {
    std::string mainTitle;
    bool skipFirst = false;
    int settleMs = 300;
    int timeoutMs = 30000;
    std::string log = "/dev/null";
    std::string snapshot;
    std::vector<char *> argv;
};

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench_launch: %s\n", why.c_str());
    std::exit(2);
}

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

Options parse(int argc, char **argv)
{
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() -> std::string {
            if (++i >= argc)
                fail("missing value after " + a);
            return argv[i];
        };
        if (a == "--main-title")
            o.mainTitle = value();
        else if (a == "--skip-first")
            o.skipFirst = true;
        else if (a == "--settle")
            o.settleMs = std::stoi(value());
        else if (a == "--timeout")
            o.timeoutMs = std::stoi(value());
        else if (a == "--log")
            o.log = value();
        else if (a == "--snapshot")
            o.snapshot = value();
        else if (a == "--") {
            ++i;
            break;
        } else
            fail("unknown option " + a);
    }
    for (; i < argc; ++i)
        o.argv.push_back(argv[i]);
    if (o.argv.empty())
        fail("no program given");
    o.argv.push_back(nullptr);
    return o;
}

template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template<typename T>
Reply<T> own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

class Display
{
public:
    Display()
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c))
            fail("cannot connect to the X display (is DISPLAY set?)");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int n = 0; n < screenNumber; ++n)
            xcb_screen_next(&it);
        root = it.data->root;

        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        auto version = own(xcb_damage_query_version_reply(
            c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
        if (!version)
            fail("DAMAGE version query failed");

        netWmPid = atom("_NET_WM_PID");
        netWmName = atom("_NET_WM_NAME");
        utf8 = atom("UTF8_STRING");

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        // A round trip, so the selection is in force before the program starts.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    ~Display() { xcb_disconnect(c); }

    xcb_atom_t atom(const char *name)
    {
        auto r = own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::string property(xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
    {
        auto r = own(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr));
        if (!r || r->type == XCB_ATOM_NONE)
            return {};
        return std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                           size_t(xcb_get_property_value_length(r.get())));
    }

    std::string title(xcb_window_t w)
    {
        std::string t = property(w, netWmName, utf8);
        return t.empty() ? property(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : t;
    }

    // The pid the window claims, or -1 if it claims none.
    long pidOf(xcb_window_t w)
    {
        const std::string p = property(w, netWmPid, XCB_ATOM_CARDINAL);
        if (p.size() < 4)
            return -1;
        uint32_t v = 0;
        std::memcpy(&v, p.data(), 4);
        return long(v);
    }

    // True once the window's pixels are not all the same colour; the pixels
    // are then kept in lastImage.
    bool painted(xcb_window_t w)
    {
        auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
        if (!geometry || geometry->width == 0 || geometry->height == 0)
            return false;
        auto image = own(xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, geometry->width, geometry->height, ~0u), nullptr));
        if (!image)
            return false; // unmapped or gone meanwhile
        const uint8_t *data = xcb_get_image_data(image.get());
        const int length = xcb_get_image_data_length(image.get());
        if (image->depth < 24 || length < 4)
            fail("expected a 24- or 32-bit visual");
        uint32_t first = 0;
        std::memcpy(&first, data, 4);
        first &= 0xffffff;
        for (int i = 4; i + 4 <= length; i += 4) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, data + i, 4);
            if ((pixel & 0xffffff) != first) {
                lastImage = std::move(image);
                lastWidth = geometry->width;
                lastHeight = geometry->height;
                return true;
            }
        }
        return false;
    }

    // Writes lastImage as a PPM picture.
    void saveLastImage(const std::string &path) const
    {
        const uint8_t *bgrx = xcb_get_image_data(lastImage.get());
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << lastWidth << ' ' << lastHeight << "\n255\n";
        for (int i = 0; i < lastWidth * lastHeight; ++i) {
            const uint8_t *p = bgrx + 4 * i;
            out.put(char(p[2])).put(char(p[1])).put(char(p[0]));
        }
    }

    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    uint8_t damageEvent = 0;
    xcb_atom_t netWmPid = 0, netWmName = 0, utf8 = 0;
    Reply<xcb_get_image_reply_t> lastImage{nullptr, &std::free};
    int lastWidth = 0, lastHeight = 0;
};

long statusField(pid_t pid, const std::string &field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

int sharedObjects(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> paths;
    std::string line;
    while (std::getline(in, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos)
            paths.insert(path);
    }
    return int(paths.size());
}

// CPU time the program's threads have had so far, in milliseconds; unlike
// the wall-clock time it hardly depends on what else the machine is doing.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
    long long ns = 0;
    if (DIR *dir = opendir(tasks.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream in(tasks + entry->d_name + "/schedstat");
            long long onCpu = 0;
            if (in >> onCpu)
                ns += onCpu;
        }
        closedir(dir);
    }
    return double(ns) / 1e6;
}

void endChild(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    Display x;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);

    pid_t pid = 0;
    const double start = nowMs();
    if (posix_spawn(&pid, options.argv[0], &actions, nullptr, options.argv.data(), environ) != 0)
        fail(std::string("cannot start ") + options.argv[0]);
    posix_spawn_file_actions_destroy(&actions);

    std::map<xcb_damage_damage_t, xcb_window_t> monitors;
    std::set<xcb_window_t> watched; // mapped, not yet painted
    xcb_window_t firstWindow = XCB_WINDOW_NONE;
    double firstPaint = -1, mainPaint = -1, firstPaintCpu = -1;
    const bool wantMain = !options.mainTitle.empty();

    // Called whenever a watched window may have been drawn into.
    const auto look = [&](xcb_window_t w) {
        if (!watched.count(w) || !x.painted(w))
            return;
        const double at = nowMs() - start;
        watched.erase(w);
        if (firstPaint < 0) {
            firstPaint = at;
            firstPaintCpu = cpuMs(pid);
            firstWindow = w;
            if (!options.snapshot.empty())
                x.saveLastImage(options.snapshot);
        }
        if (wantMain && mainPaint < 0 && !(options.skipFirst && w == firstWindow) && x.title(w) == options.mainTitle)
            mainPaint = at;
    };
    const auto done = [&] { return firstPaint >= 0 && (!wantMain || mainPaint >= 0); };

    const int fd = xcb_get_file_descriptor(x.c);
    while (!done()) {
        if (nowMs() - start > options.timeoutMs) {
            endChild(pid);
            fail("timed out waiting for "
                 + (firstPaint < 0 ? std::string("a painted window") : "a painted window titled " + options.mainTitle));
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail("the program ended before its window was painted");

        // Drain everything pending, then look at each touched window once.
        std::set<xcb_window_t> touched;
        while (xcb_generic_event_t *raw = xcb_poll_for_event(x.c)) {
            const auto event = own(raw);
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
                if (map->event != x.root)
                    continue;
                const long owner = x.pidOf(map->window);
                if (owner != -1 && owner != pid)
                    continue;
                const xcb_damage_damage_t damage = xcb_generate_id(x.c);
                xcb_damage_create(x.c, damage, map->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                monitors[damage] = map->window;
                watched.insert(map->window);
                touched.insert(map->window); // it may have been drawn already
            } else if (type == XCB_UNMAP_NOTIFY) {
                watched.erase(reinterpret_cast<const xcb_unmap_notify_event_t *>(event.get())->window);
            } else if (type == XCB_DESTROY_NOTIFY) {
                watched.erase(reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window);
            } else if (type == x.damageEvent) {
                const auto *d = reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
                const auto it = monitors.find(d->damage);
                if (it != monitors.end())
                    touched.insert(it->second);
            }
        }
        if (xcb_connection_has_error(x.c))
            fail("lost the X connection");
        for (xcb_window_t w : touched)
            look(w);
        if (done())
            break;

        // Wait for the next event; every 20 ms look again anyway, in case a
        // report was missed.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) == 0) {
            const std::set<xcb_window_t> all = watched;
            for (xcb_window_t w : all)
                look(w);
        }
    }

    long hwm = -1;
    int libs = -1;
    if (wantMain) {
        usleep(useconds_t(options.settleMs) * 1000);
        hwm = statusField(pid, "VmHWM");
        libs = sharedObjects(pid);
    }
    endChild(pid);

    std::printf("first_paint_ms=%.3f first_paint_cpu_ms=%.3f main_paint_ms=%.3f vmhwm_kb=%ld libs=%d\n", firstPaint,
                firstPaintCpu, mainPaint, hwm, libs);
    return 0;
}
