/*
 * startup_probe: measures how long a program takes to put its first window on
 * the screen and to paint it, and how much memory it had used by then.
 *
 *   startup_probe [-t SECONDS] [-s root|window|both] -- COMMAND [ARG...]
 *
 * The probe connects to $DISPLAY, watches the root window for new top-level
 * windows, starts COMMAND and waits for the first top-level window created
 * after the start to be mapped and then painted. It prints one line on
 * standard output:
 *
 *   map_ms=123.456 paint_ms=134.567 vmhwm_kb=45678 seen_by=root geometry=263x214+249+137
 *
 * map_ms and paint_ms count from just before the fork. vmhwm_kb is the peak
 * resident memory of the program (VmHWM in /proc/PID/status), read right
 * after the first paint. seen_by tells which damage object reported the
 * paint first: "window" or "root" (see below). geometry is the window's
 * outer size and place on the screen when it was painted. Then the program
 * is ended: SIGTERM, and SIGKILL if it is still there after two seconds.
 *
 * The program's standard output is sent to the probe's standard error, so
 * that the result line is the only thing on the probe's standard output.
 *
 * Exit status: 0 measured; 1 usage, X or system error, or the probe was
 * stopped by a signal (the program is ended too); 2 no window mapped or
 * painted within the time limit; 3 the program ended (or could not be started)
 * before it painted.
 *
 * It assumes there is no window manager: top-level windows are direct
 * children of the root window and are not reparented.
 *
 * Catching the first paint without a race
 * ---------------------------------------
 * A damage object on the new window can only be created after its MapNotify
 * has reached us, and by then the program may already have drawn its first
 * frame: a damage object created afterwards starts empty and would never
 * report that frame. So, besides the damage object on the window, the probe
 * creates one on the root window *before* it starts the program, with
 * XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES so that every report carries the
 * damaged rectangle in screen coordinates. Without a compositing manager all
 * windows draw straight into the screen, and damage on the root window
 * covers drawing into its child windows as well. The first paint is the
 * first of:
 *   - a DamageNotify from the root's damage object, received after the
 *     window's MapNotify, whose rectangle overlaps the window, or
 *   - a real DamageNotify from the window's own damage object.
 * Drawing into an unmapped window damages nothing, and while the window is
 * mapped on top, nothing but drawing into that window can damage the screen
 * where it lies, so the root's reports cannot be mistaken for another
 * client's drawing; and since the server sends events in the order it
 * generates them, the report of the paint comes after the MapNotify.
 *
 * "Real" because the X server reports a window's whole area as damaged the
 * moment a damage object is created on it (to that new object only), whether
 * or not anything was drawn. The window's object has the report level
 * XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY, so it is re-armed by emptying it with a
 * DamageSubtract sent right after the create; its one report that carries
 * the sequence number of the create is that artificial one and is skipped.
 * Anything the program draws between the create and the subtract is wiped
 * from the window's object, but the root's object has reported it.
 *
 * One caveat: a window whose background is not None gets its background
 * filled by the server when it is mapped, and that fill would count as the
 * first paint; Qt creates its windows with background None, so for Qt
 * programs the first damage is the program's own first frame.
 *
 * "-s root" or "-s window" uses only one of the two sources, to check each
 * on its own; the default, "both", is what benchmarks use. "-s window" alone
 * shows the race: it misses a frame drawn before its damage object exists
 * and then waits until the time limit.
 */
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>

enum {
    EXIT_MEASURED = 0,
    EXIT_ERROR = 1,
    EXIT_TIMEOUT = 2,
    EXIT_CHILD_GONE = 3,
};

enum source {
    SOURCE_BOTH,
    SOURCE_ROOT,
    SOURCE_WINDOW,
};

/*
 * Written by the signal handler so that poll() wakes up when the program ends
 * (SIGCHLD) or the probe is told to stop (SIGINT, SIGTERM, SIGHUP).
 */
static int signal_pipe[2] = {-1, -1};
static volatile sig_atomic_t stop_signal = 0;

static void on_signal(int sig) {
    int saved = errno;
    if (sig != SIGCHLD)
        stop_signal = sig;
    const char byte = 's';
    ssize_t ignored = write(signal_pipe[1], &byte, 1);
    (void)ignored;
    errno = saved;
}

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1.0e6;
}

static void sleep_ms(long ms) {
    struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

static int set_cloexec_nonblock(int fd) {
    int fdflags = fcntl(fd, F_GETFD);
    int flflags = fcntl(fd, F_GETFL);
    if (fdflags < 0 || flflags < 0)
        return -1;
    if (fcntl(fd, F_SETFD, fdflags | FD_CLOEXEC) < 0)
        return -1;
    return fcntl(fd, F_SETFL, flflags | O_NONBLOCK);
}

/* Peak resident set size of a process in kB, or -1 if it cannot be read. */
static long read_vmhwm_kb(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%ld/status", (long)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "VmHWM:", 6) == 0) {
            kb = strtol(line + 6, NULL, 10);
            break;
        }
    }
    fclose(f);
    return kb;
}

/* A top-level window created since the probe started watching, and where it lies. */
struct created_window {
    xcb_window_t id;
    int x, y, width, height; /* outer edges, border included, in screen coordinates */
};

struct window_set {
    struct created_window* windows;
    size_t count;
    size_t capacity;
};

static struct created_window* window_set_find(const struct window_set* set, xcb_window_t id) {
    for (size_t i = 0; i < set->count; ++i)
        if (set->windows[i].id == id)
            return &set->windows[i];
    return NULL;
}

static void place_window(struct created_window* w, int x, int y, int width, int height, int border) {
    w->x = x;
    w->y = y;
    w->width = width + 2 * border;
    w->height = height + 2 * border;
}

static struct created_window* window_set_add(struct window_set* set, xcb_window_t id) {
    if (set->count == set->capacity) {
        size_t capacity = set->capacity ? set->capacity * 2 : 16;
        struct created_window* windows = realloc(set->windows, capacity * sizeof *windows);
        if (!windows)
            return NULL;
        set->windows = windows;
        set->capacity = capacity;
    }
    struct created_window* w = &set->windows[set->count++];
    memset(w, 0, sizeof *w);
    w->id = id;
    return w;
}

static void usage(const char* argv0) {
    fprintf(stderr,
            "usage: %s [-t SECONDS] [-s root|window|both] -- COMMAND [ARG...]\n"
            "  -t SECONDS   give up if no window is mapped and painted in time (default 20)\n"
            "  -s SOURCE    which damage reports count as the first paint (default both)\n",
            argv0);
}

/*
 * Ends the program: SIGTERM, then SIGKILL if it has not gone after
 * grace_ms, and reaps it.
 */
static void end_child(pid_t pid, long grace_ms) {
    int status;
    if (kill(pid, SIGTERM) != 0 && errno == ESRCH) {
        waitpid(pid, &status, 0);
        return;
    }
    for (long waited = 0; waited < grace_ms; waited += 10) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD))
            return;
        sleep_ms(10);
    }
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

static void describe_child_end(int status, int exec_errno) {
    if (exec_errno)
        fprintf(stderr, "startup_probe: cannot start the program: %s\n", strerror(exec_errno));
    else if (WIFEXITED(status))
        fprintf(stderr, "startup_probe: the program exited with status %d before it painted a window\n",
                WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        fprintf(stderr, "startup_probe: the program was killed by signal %d before it painted a window\n",
                WTERMSIG(status));
    else
        fprintf(stderr, "startup_probe: the program ended before it painted a window\n");
}

static int rects_overlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

int main(int argc, char** argv) {
    double timeout_s = 20.0;
    enum source source = SOURCE_BOTH;

    int argi = 1;
    for (; argi < argc; ++argi) {
        if (strcmp(argv[argi], "--") == 0) {
            ++argi;
            break;
        }
        if (strcmp(argv[argi], "-t") == 0 && argi + 1 < argc) {
            char* end = NULL;
            timeout_s = strtod(argv[++argi], &end);
            if (!end || *end || timeout_s <= 0) {
                usage(argv[0]);
                return EXIT_ERROR;
            }
        } else if (strcmp(argv[argi], "-s") == 0 && argi + 1 < argc) {
            const char* s = argv[++argi];
            if (strcmp(s, "both") == 0)
                source = SOURCE_BOTH;
            else if (strcmp(s, "root") == 0)
                source = SOURCE_ROOT;
            else if (strcmp(s, "window") == 0)
                source = SOURCE_WINDOW;
            else {
                usage(argv[0]);
                return EXIT_ERROR;
            }
        } else {
            usage(argv[0]);
            return EXIT_ERROR;
        }
    }
    if (argi >= argc) {
        usage(argv[0]);
        return EXIT_ERROR;
    }
    char** command = argv + argi;

    int screen_number = 0;
    xcb_connection_t* c = xcb_connect(NULL, &screen_number);
    if (xcb_connection_has_error(c)) {
        const char* display = getenv("DISPLAY");
        fprintf(stderr, "startup_probe: cannot connect to the X display '%s'\n", display ? display : "");
        return EXIT_ERROR;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen_number && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        fprintf(stderr, "startup_probe: the X display has no screen %d\n", screen_number);
        return EXIT_ERROR;
    }
    const xcb_window_t root = it.data->root;

    const xcb_query_extension_reply_t* damage_ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage_ext || !damage_ext->present) {
        fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return EXIT_ERROR;
    }
    const uint8_t damage_notify = (uint8_t)(damage_ext->first_event + XCB_DAMAGE_NOTIFY);
    /* The extension needs the version handshake before any other request. */
    xcb_damage_query_version_reply_t* version =
        xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL);
    if (!version) {
        fprintf(stderr, "startup_probe: DAMAGE version query failed\n");
        return EXIT_ERROR;
    }
    free(version);

    /* Hear about windows created and mapped on the root window. */
    const uint32_t root_events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t select = xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &root_events);
    xcb_generic_error_t* error = xcb_request_check(c, select);
    if (error) {
        fprintf(stderr, "startup_probe: cannot watch the root window (X error %d)\n", error->error_code);
        free(error);
        return EXIT_ERROR;
    }

    /* Damage on the root from the start: see "Catching the first paint" above. */
    xcb_damage_damage_t root_damage = XCB_NONE;
    if (source != SOURCE_WINDOW) {
        root_damage = xcb_generate_id(c);
        error = xcb_request_check(
            c, xcb_damage_create_checked(c, root_damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES));
        if (error) {
            fprintf(stderr, "startup_probe: cannot watch the screen for damage (X error %d)\n",
                    error->error_code);
            free(error);
            return EXIT_ERROR;
        }
    }
    /* The checked requests have been answered: the root is watched before the program starts. */

    /* Keep the X connection out of the program. */
    int xfd = xcb_get_file_descriptor(c);
    int xfd_flags = fcntl(xfd, F_GETFD);
    if (xfd_flags >= 0)
        fcntl(xfd, F_SETFD, xfd_flags | FD_CLOEXEC);

    if (pipe(signal_pipe) != 0 || set_cloexec_nonblock(signal_pipe[0]) != 0 ||
        set_cloexec_nonblock(signal_pipe[1]) != 0) {
        perror("startup_probe: pipe");
        return EXIT_ERROR;
    }
    /* The program reports a failed exec through this pipe; a successful exec closes it. */
    int exec_pipe[2];
    if (pipe(exec_pipe) != 0 || set_cloexec_nonblock(exec_pipe[0]) != 0 ||
        set_cloexec_nonblock(exec_pipe[1]) != 0) {
        perror("startup_probe: pipe");
        return EXIT_ERROR;
    }
    /* A probe that is stopped ends the program too, rather than leave it running. */
    const int handled[] = {SIGCHLD, SIGINT, SIGTERM, SIGHUP};
    for (size_t i = 0; i < sizeof handled / sizeof handled[0]; ++i) {
        struct sigaction sa;
        memset(&sa, 0, sizeof sa);
        sa.sa_handler = on_signal;
        sa.sa_flags = SA_RESTART | SA_NOCLDSTOP;
        sigemptyset(&sa.sa_mask);
        if (sigaction(handled[i], &sa, NULL) != 0) {
            perror("startup_probe: sigaction");
            return EXIT_ERROR;
        }
    }

    const double start = now_ms();
    pid_t pid = fork();
    if (pid < 0) {
        perror("startup_probe: fork");
        return EXIT_ERROR;
    }
    if (pid == 0) {
        /* exec resets the handlers to the default; the program's output goes to stderr. */
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(command[0], command);
        int err = errno;
        ssize_t ignored = write(exec_pipe[1], &err, sizeof err);
        (void)ignored;
        _exit(127);
    }
    close(exec_pipe[1]);

    const double deadline = start + timeout_s * 1000.0;
    struct window_set created = {NULL, 0, 0};
    xcb_window_t window = XCB_NONE;
    xcb_damage_damage_t window_damage = XCB_NONE;
    uint16_t create_sequence = 0;
    double map_ms = -1.0, paint_ms = -1.0;
    const char* seen_by = "";
    int result = EXIT_ERROR;

    for (;;) {
        xcb_generic_event_t* ev;
        while (paint_ms < 0 && (ev = xcb_poll_for_event(c)) != NULL) {
            const double t = now_ms();
            const uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                /* Its geometry is kept from here on, so no round trip is needed later. */
                const xcb_create_notify_event_t* e = (const xcb_create_notify_event_t*)ev;
                if (e->parent == root) {
                    struct created_window* w = window_set_add(&created, e->window);
                    if (!w) {
                        fprintf(stderr, "startup_probe: out of memory\n");
                        free(ev);
                        goto finish;
                    }
                    place_window(w, e->x, e->y, e->width, e->height, e->border_width);
                }
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const xcb_configure_notify_event_t* e = (const xcb_configure_notify_event_t*)ev;
                struct created_window* w = window_set_find(&created, e->window);
                if (w)
                    place_window(w, e->x, e->y, e->width, e->height, e->border_width);
            } else if (type == XCB_MAP_NOTIFY) {
                const xcb_map_notify_event_t* e = (const xcb_map_notify_event_t*)ev;
                if (window == XCB_NONE && e->event == root && window_set_find(&created, e->window)) {
                    window = e->window;
                    map_ms = t - start;
                    if (source != SOURCE_ROOT) {
                        window_damage = xcb_generate_id(c);
                        create_sequence = (uint16_t)xcb_damage_create(c, window_damage, window,
                                                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY)
                                              .sequence;
                        /* Empty it again so that its next report is a real paint. */
                        xcb_damage_subtract(c, window_damage, XCB_NONE, XCB_NONE);
                        xcb_flush(c);
                    }
                }
            } else if (type == damage_notify) {
                const xcb_damage_notify_event_t* e = (const xcb_damage_notify_event_t*)ev;
                if (window != XCB_NONE && window_damage != XCB_NONE && e->damage == window_damage &&
                    e->sequence != create_sequence) {
                    paint_ms = t - start;
                    seen_by = "window";
                } else if (window != XCB_NONE && root_damage != XCB_NONE && e->damage == root_damage) {
                    const struct created_window* w = window_set_find(&created, window);
                    if (rects_overlap(e->area.x, e->area.y, e->area.width, e->area.height, w->x, w->y,
                                      w->width, w->height)) {
                        paint_ms = t - start;
                        seen_by = "root";
                    }
                }
            } else if (type == 0) {
                /* An error: the window may have gone before its damage object was made. */
                const xcb_generic_error_t* e = (const xcb_generic_error_t*)ev;
                fprintf(stderr, "startup_probe: X error %d (major %d, minor %d)\n", e->error_code,
                        e->major_code, e->minor_code);
            }
            free(ev);
        }
        if (paint_ms >= 0) {
            long kb = read_vmhwm_kb(pid);
            if (kb < 0) {
                fprintf(stderr, "startup_probe: cannot read VmHWM of process %ld\n", (long)pid);
                result = EXIT_ERROR;
            } else {
                const struct created_window* w = window_set_find(&created, window);
                printf("map_ms=%.3f paint_ms=%.3f vmhwm_kb=%ld seen_by=%s geometry=%dx%d+%d+%d\n", map_ms,
                       paint_ms, kb, seen_by, w->width, w->height, w->x, w->y);
                fflush(stdout);
                result = EXIT_MEASURED;
            }
            break;
        }
        if (xcb_connection_has_error(c)) {
            fprintf(stderr, "startup_probe: lost the connection to the X server\n");
            result = EXIT_ERROR;
            break;
        }

        int status;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            int exec_errno = 0;
            if (read(exec_pipe[0], &exec_errno, sizeof exec_errno) != (ssize_t)sizeof exec_errno)
                exec_errno = 0;
            describe_child_end(status, exec_errno);
            pid = -1;
            result = EXIT_CHILD_GONE;
            break;
        }

        if (stop_signal) {
            fprintf(stderr, "startup_probe: stopped by signal %d\n", (int)stop_signal);
            result = EXIT_ERROR;
            break;
        }

        const double left = deadline - now_ms();
        if (left <= 0) {
            if (window == XCB_NONE)
                fprintf(stderr, "startup_probe: no window appeared within %.1f s\n", timeout_s);
            else
                fprintf(stderr,
                        "startup_probe: the window was mapped after %.1f ms but not painted within %.1f s\n",
                        map_ms, timeout_s);
            result = EXIT_TIMEOUT;
            break;
        }

        struct pollfd fds[2] = {{xfd, POLLIN, 0}, {signal_pipe[0], POLLIN, 0}};
        int n = poll(fds, 2, (int)left + 1);
        if (n < 0 && errno != EINTR) {
            perror("startup_probe: poll");
            result = EXIT_ERROR;
            break;
        }
        if (n > 0 && (fds[1].revents & POLLIN)) {
            char drain[16];
            while (read(signal_pipe[0], drain, sizeof drain) > 0) {
            }
        }
    }

finish:
    if (pid > 0)
        end_child(pid, 2000);
    free(created.windows);
    xcb_disconnect(c);
    return result;
}
