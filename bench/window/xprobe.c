/* Measures one windowed program under an X server: when its window maps, when its first frame
 * and its settled first screen are drawn, how long a key press takes to change the window's
 * pixels, its idle CPU and its peak memory. Prints "name value" lines.
 *
 *   xprobe [--keys N] [--type KEYSYM]... [--idle SECONDS] [--settle MS] -- COMMAND [ARG]...
 *
 * The window is read with XShmGetImage (a copy in shared memory, well under a millisecond), so
 * that polling it does not hide the latency it measures. Keys are sent with XTest, as a real
 * keyboard's would arrive. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static void Sleep(double ms) {
    struct timespec t = {(time_t)(ms / 1000), (long)((ms - (time_t)(ms / 1000) * 1000) * 1e6)};
    nanosleep(&t, NULL);
}

typedef struct {
    Display* display;
    Window window;
    XImage* image;
    XShmSegmentInfo shm;
    size_t bytes;
    unsigned char* last;  /* the previous snapshot */
} Probe;

static int Snapshot(Probe* p) {
    return XShmGetImage(p->display, p->window, p->image, 0, 0, AllPlanes) != 0;
}

static int AnyLit(const Probe* p) {
    for (size_t i = 0; i < p->bytes; ++i) {
        if (p->image->data[i]) return 1;
    }
    return 0;
}

static size_t Differing(const Probe* p, const unsigned char* with) {
    size_t n = 0;
    const uint32_t* a = (const uint32_t*)p->image->data;
    const uint32_t* b = (const uint32_t*)with;
    for (size_t i = 0; i < p->bytes / 4; ++i) n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return n;
}

static long CpuTicks(pid_t pid) {
    char path[64], text[2048];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    size_t n = fread(text, 1, sizeof text - 1, f);
    fclose(f);
    text[n] = 0;
    char* p = strrchr(text, ')');
    if (!p) return -1;
    long utime = 0, stime = 0;
    /* After the name: state and 10 more fields, then utime and stime. */
    if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime) != 2)
        return -1;
    return utime + stime;
}

static long PeakKb(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    long kb = -1;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "VmHWM:", 6) == 0) kb = strtol(line + 6, NULL, 10);
    }
    fclose(f);
    return kb;
}

/* Waits until the window has not changed for settle ms (or the limit passes); the time of the
 * last change, or -1 at the limit. A change of fewer than a thousandth of the pixels (a
 * blinking cursor) does not count. */
static double WaitStill(Probe* p, double settle, double limit) {
    double changed = Now();
    memcpy(p->last, p->image->data, p->bytes);
    while (Now() - changed < settle) {
        if (Now() > limit) return -1;
        Sleep(2);
        if (!Snapshot(p)) return -1;
        if (Differing(p, p->last) > p->bytes / 4 / 1000) {
            changed = Now();
            memcpy(p->last, p->image->data, p->bytes);
        }
    }
    return changed;
}

/* Errors of windows that went away are expected (a program may map a window and replace it);
 * they are counted rather than ending the probe. */
static int xErrors = 0;
static int CountError(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    ++xErrors;
    return 0;
}

/* A shared-memory image of the window's size (the old one given back). */
static int AttachImage(Probe* p, const XWindowAttributes* attributes) {
    if (p->image) {
        XShmDetach(p->display, &p->shm);
        shmdt(p->shm.shmaddr);
        p->image->data = NULL;
        XDestroyImage(p->image);
        free(p->last);
    }
    p->image = XShmCreateImage(p->display, attributes->visual, attributes->depth, ZPixmap, NULL,
                               &p->shm, attributes->width, attributes->height);
    if (!p->image || p->image->bits_per_pixel != 32) return 0;
    p->bytes = (size_t)p->image->bytes_per_line * p->image->height;
    p->shm.shmid = shmget(IPC_PRIVATE, p->bytes, IPC_CREAT | 0600);
    p->shm.shmaddr = p->image->data = shmat(p->shm.shmid, NULL, 0);
    p->shm.readOnly = False;
    XShmAttach(p->display, &p->shm);
    XSync(p->display, False);
    shmctl(p->shm.shmid, IPC_RMID, NULL);
    p->last = malloc(p->bytes);
    return 1;
}

static int CompareDoubles(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

int main(int argc, char** argv) {
    int keys = 0, typed = 0;
    const char* type[32];
    double idleSeconds = 0, settle = 500;
    int i = 1;
    for (; i < argc; ++i) {
        if (!strcmp(argv[i], "--keys") && i + 1 < argc) {
            keys = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--type") && i + 1 < argc && typed < 32) {
            type[typed++] = argv[++i];
        } else if (!strcmp(argv[i], "--idle") && i + 1 < argc) {
            idleSeconds = atof(argv[++i]);
        } else if (!strcmp(argv[i], "--settle") && i + 1 < argc) {
            settle = atof(argv[++i]);
        } else if (!strcmp(argv[i], "--")) {
            ++i;
            break;
        } else {
            fprintf(stderr, "xprobe: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (i >= argc) {
        fprintf(stderr, "usage: xprobe [--keys N] [--type KEYSYM]... [--idle S] -- COMMAND...\n");
        return 2;
    }
    Probe p = {0};
    p.display = XOpenDisplay(NULL);
    if (!p.display || !XShmQueryExtension(p.display)) {
        fprintf(stderr, "xprobe: no X display with shared memory\n");
        return 1;
    }
    XSetErrorHandler(CountError);
    Window root = DefaultRootWindow(p.display);
    XSelectInput(p.display, root, SubstructureNotifyMask);
    XSync(p.display, False);

    const double start = Now();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[i], argv + i);
        _exit(127);
    }
    const double limit = start + 15000;
    double mapped = -1;
    XWindowAttributes attributes;
    /* The first top-level window that maps and is still there to be read. */
    while (mapped < 0 && Now() < limit) {
        while (XPending(p.display)) {
            XEvent e;
            XNextEvent(p.display, &e);
            if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect) {
                const double at = Now();
                const int errors = xErrors;
                if (XGetWindowAttributes(p.display, e.xmap.window, &attributes) &&
                    errors == xErrors && attributes.map_state == IsViewable) {
                    p.window = e.xmap.window;
                    mapped = at;
                    break;
                }
            }
        }
        if (mapped < 0) Sleep(0.2);
    }
    if (mapped < 0) {
        fprintf(stderr, "xprobe: no window within 15 s\n");
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
        return 1;
    }
    if (!AttachImage(&p, &attributes)) {
        fprintf(stderr, "xprobe: needs a 24-bit display\n");
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
        return 1;
    }

    /* The window can map before it is ready to be read; errors until then are ignored. A
     * program may also replace its first window (SDL does so to give it a GL visual): a later
     * top-level window that maps is followed instead. */
    double first = -1;
    while (first < 0 && Now() < limit) {
        while (XPending(p.display)) {
            XEvent e;
            XNextEvent(p.display, &e);
            XWindowAttributes again;
            const int errors = xErrors;
            if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect &&
                e.xmap.window != p.window && XGetWindowAttributes(p.display, e.xmap.window, &again) &&
                errors == xErrors && again.map_state == IsViewable) {
                p.window = e.xmap.window;
                if (again.width != attributes.width || again.height != attributes.height) {
                    attributes = again;
                    if (!AttachImage(&p, &attributes)) break;
                }
            }
        }
        if (Snapshot(&p) && AnyLit(&p)) first = Now();
        else Sleep(0.5);
    }
    double settled = first < 0 ? -1 : WaitStill(&p, settle, limit);
    printf("window_mapped_ms %.1f\n", mapped - start);
    printf("first_frame_ms %.1f\n", first < 0 ? -1 : first - start);
    printf("settled_ms %.1f\n", settled < 0 ? -1 : settled - start);
    printf("window_size %dx%d\n", attributes.width, attributes.height);

    XSetInputFocus(p.display, p.window, RevertToParent, CurrentTime);
    for (int t = 0; t < typed; ++t) {
        KeyCode code = XKeysymToKeycode(p.display, XStringToKeysym(type[t]));
        XTestFakeKeyEvent(p.display, code, True, 0);
        XTestFakeKeyEvent(p.display, code, False, 0);
        XFlush(p.display);
        Snapshot(&p);
        WaitStill(&p, settle, Now() + 10000);
    }

    /* A key, then the time until enough pixels differ from the screen before it (a blinking
     * cursor alone does not count). */
    if (keys > 0) {
        double* times = calloc((size_t)keys, sizeof(double));
        unsigned char* before = malloc(p.bytes);
        KeyCode code = XKeysymToKeycode(p.display, XK_a);
        int got = 0;
        for (int k = 0; k < keys; ++k) {
            Snapshot(&p);
            memcpy(before, p.image->data, p.bytes);
            const double sent = Now();
            XTestFakeKeyEvent(p.display, code, True, 0);
            XTestFakeKeyEvent(p.display, code, False, 0);
            XFlush(p.display);
            while (Now() - sent < 1000) {
                if (Snapshot(&p) && Differing(&p, before) > 24) {
                    times[got++] = Now() - sent;
                    break;
                }
            }
            Sleep(60);
        }
        qsort(times, (size_t)got, sizeof(double), CompareDoubles);
        printf("key_to_pixels_median_ms %.2f\n", got ? times[got / 2] : -1);
        printf("key_to_pixels_max_ms %.2f\n", got ? times[got - 1] : -1);
        printf("keys_seen %d/%d\n", got, keys);
        free(times);
        free(before);
    }
    if (idleSeconds > 0) {
        Sleep(300);
        const long before = CpuTicks(pid);
        const double from = Now();
        Sleep(idleSeconds * 1000);
        const long after = CpuTicks(pid);
        const double ms = Now() - from;
        printf("idle_cpu_percent %.2f\n",
               before < 0 || after < 0 ? -1 : (after - before) * (1000.0 / sysconf(_SC_CLK_TCK)) / ms * 100);
    }
    printf("peak_rss_mb %.1f\n", PeakKb(pid) / 1024.0);
    kill(pid, SIGTERM);
    for (int w = 0; w < 40 && waitpid(pid, NULL, WNOHANG) == 0; ++w) Sleep(50);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    XShmDetach(p.display, &p.shm);
    shmdt(p.shm.shmaddr);
    XCloseDisplay(p.display);
    return 0;
}
