#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/font.h"
#include "platform/host/command_line.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/png.h"
#include "platform/screen.h"
#include "platform/sdl/cpu_scaler.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/speaker_synth.h"

namespace platform {

namespace {

constexpr int kSampleRate = 48000;
constexpr int kAudioBuffer = 512;  // about 11 ms
constexpr int kAudioLatency = 2 * kAudioBuffer;

// Set-1 scan codes of the physical keys.
uint8_t BiosScan(SDL_Scancode code, bool& keypad) {
    keypad = false;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return CharacterKey(static_cast<uint8_t>('a' + (code - SDL_SCANCODE_A))).scan;
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
        return static_cast<uint8_t>(2 + code - SDL_SCANCODE_1);
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
        return static_cast<uint8_t>(59 + code - SDL_SCANCODE_F1);
    }
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
            return 1;
        case SDL_SCANCODE_MINUS:
            return 12;
        case SDL_SCANCODE_EQUALS:
            return 13;
        case SDL_SCANCODE_BACKSPACE:
            return 14;
        case SDL_SCANCODE_TAB:
            return 15;
        case SDL_SCANCODE_LEFTBRACKET:
            return 26;
        case SDL_SCANCODE_RIGHTBRACKET:
            return 27;
        case SDL_SCANCODE_RETURN:
            return 28;
        case SDL_SCANCODE_SEMICOLON:
            return 39;
        case SDL_SCANCODE_APOSTROPHE:
            return 40;
        case SDL_SCANCODE_GRAVE:
            return 41;
        case SDL_SCANCODE_BACKSLASH:
            return 43;
        case SDL_SCANCODE_COMMA:
            return 51;
        case SDL_SCANCODE_PERIOD:
            return 52;
        case SDL_SCANCODE_SLASH:
            return 53;
        case SDL_SCANCODE_SPACE:
            return 57;
        case SDL_SCANCODE_NONUSBACKSLASH:
            return 86;
        case SDL_SCANCODE_F11:
            return 133;
        case SDL_SCANCODE_F12:
            return 134;
        case SDL_SCANCODE_HOME:
            return 71;
        case SDL_SCANCODE_UP:
            return 72;
        case SDL_SCANCODE_PAGEUP:
            return 73;
        case SDL_SCANCODE_LEFT:
            return 75;
        case SDL_SCANCODE_RIGHT:
            return 77;
        case SDL_SCANCODE_END:
            return 79;
        case SDL_SCANCODE_DOWN:
            return 80;
        case SDL_SCANCODE_PAGEDOWN:
            return 81;
        case SDL_SCANCODE_INSERT:
            return 82;
        case SDL_SCANCODE_DELETE:
            return 83;
        case SDL_SCANCODE_KP_ENTER:
            return 28;
        case SDL_SCANCODE_KP_MULTIPLY:
            return 55;
        case SDL_SCANCODE_KP_DIVIDE:
            return 53;
        case SDL_SCANCODE_KP_MINUS:
            return 74;
        case SDL_SCANCODE_KP_PLUS:
            return 78;
        default:
            break;
    }
    constexpr struct {
        SDL_Scancode code;
        uint8_t scan;
    } kKeypad[] = {
        {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_8, 72},      {SDL_SCANCODE_KP_9, 73},
        {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_5, 76},      {SDL_SCANCODE_KP_6, 77},
        {SDL_SCANCODE_KP_1, 79}, {SDL_SCANCODE_KP_2, 80},      {SDL_SCANCODE_KP_3, 81},
        {SDL_SCANCODE_KP_0, 82}, {SDL_SCANCODE_KP_PERIOD, 83},
    };
    for (const auto& k : kKeypad) {
        if (k.code == code) {
            keypad = true;
            return k.scan;
        }
    }
    return 0;
}

// Decodes UTF-8 text input into code points.
std::vector<char32_t> DecodeUtf8(const char* text) {
    std::vector<char32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        char32_t c = *p;
        int extra = 0;
        if (c >= 0xF0) {
            c &= 0x07, extra = 3;
        } else if (c >= 0xE0) {
            c &= 0x0F, extra = 2;
        } else if (c >= 0xC0) {
            c &= 0x1F, extra = 1;
        }
        ++p;
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) c = (c << 6) | (*p & 0x3F);
        out.push_back(c);
    }
    return out;
}

class SdlBackend : public Backend {
  public:
    SdlBackend(const Settings& settings) : settings_(settings), synth_(kSampleRate) {}
    ~SdlBackend() override;

    bool Open(std::string& error);

    int64_t NowMicros() override;
    std::string DateText() override;
    void Spend(int64_t micros) override;
    void WaitKey(Keyboard& keyboard, const Screen& screen, int64_t deadlineMicros) override;
    void Present(const Screen& screen) override;
    void Speaker(const SpeakerEvent& event) override;

  private:
    void Handle(const SDL_Event& event, Keyboard& keyboard);
    void Draw(const Screen& screen);
    void DrawOnSurface(const Screen& screen, bool full);
    void Screenshot();
    bool OpenAudio();
    bool OpenAudioDevice();
    static void AudioCallback(void* self, Uint8* stream, int length);

    Settings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // the screen at whole multiples of its size
    int frameW_ = 0, frameH_ = 0;
    sdl::CpuScaler scaler_;          // without a renderer: straight into the window surface
    SDL_Surface* shadow_ = nullptr;  // a 32-bit frame for a window surface of another depth
    const Screen* lastScreen_ = nullptr;
    uint64_t presentedGeneration_ = 0;
    bool needsFrame_ = true;  // a resize or exposure asks for a frame whatever changed

    uint8_t pressedScan_ = 0;    // the key whose text input is expected next
    bool suppressText_ = false;  // that press already became a key

    SDL_AudioDeviceID audio_ = 0;
    bool audioTried_ = false;
    sdl::SpeakerSynth synth_;
    bool anchored_ = false;
    int64_t anchorMicros_ = 0;
    double anchorSample_ = 0;
    int64_t spendRemainderMicros_ = 0;
};

SdlBackend::~SdlBackend() {
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (frame_) SDL_DestroyTexture(frame_);
    if (shadow_) SDL_FreeSurface(shadow_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlBackend::Open(std::string& error) {
    // Only the kind of display that is named is tried, so that a display that cannot be
    // opened ends in our one line rather than in another driver's complaints.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (!chosen || !*chosen) {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const bool hasX11 = x11 && *x11, hasWayland = wayland && *wayland;
        if (hasX11 != hasWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX11 ? "x11" : "wayland");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = kNoDisplay;
        return false;
    }
    // When no display can be opened SDL falls back to a driver without a screen; the game
    // would run unseen. Only a driver asked for by name (SDL_VIDEODRIVER) may be one of those.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (!chosen || !*chosen) &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0)) {
        error = kNoDisplay;
        return false;
    }
    // The window: 4:3 around the 640x350 screen at a whole factor that fits the desktop.
    SDL_Rect usable{0, 0, 1280, 1024};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) usable = {0, 0, desktop.w, desktop.h};
    }
    const int scale = sdl::FittingScale(settings_.windowScale, usable.w, usable.h);
    if (settings_.windowScale > scale) {
        std::fprintf(stderr, "hollowmere: window scale %d does not fit the desktop; using %d\n",
                     settings_.windowScale, scale);
    }
    const int height = 350 * scale, width = height * 4 / 3;
    window_ = SDL_CreateWindow("Hollowmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
        return false;
    }
    // The CPU path needs no GL: the frame goes to the window surface (X11 shared memory).
    // SDL would otherwise back the window surface with a texture of a GL renderer.
    if (settings_.gpuRenderer) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
    } else {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(window_)) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
    }
    SDL_StartTextInput();

    return true;
}

namespace {

// The sound libraries under SDL report a machine without a sound card on standard error, a
// line for every device they try; while the device is opened those lines go nowhere, and the
// machine says it once.
class QuietStandardError {
  public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace

// Sound is a bonus: opened at the first speaker event, and without an audio device the machine
// runs silent.
bool SdlBackend::OpenAudio() {
    if (audioTried_) return audio_ != 0;
    audioTried_ = true;
    bool opened = false;
    {
        QuietStandardError quiet;
        opened = OpenAudioDevice();
    }
    if (!opened)
        std::fprintf(stderr, "hollowmere: no sound device (%s); playing silent\n", SDL_GetError());
    return opened;
}

bool SdlBackend::OpenAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kAudioBuffer;
    want.callback = AudioCallback;
    want.userdata = this;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_) SDL_PauseAudioDevice(audio_, 0);
    return audio_ != 0;
}

void SdlBackend::AudioCallback(void* self, Uint8* stream, int length) {
    auto* backend = static_cast<SdlBackend*>(self);
    backend->synth_.Render(reinterpret_cast<float*>(stream),
                           length / static_cast<int>(sizeof(float)));
}

int64_t SdlBackend::NowMicros() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
    return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000000 + micros;
}

std::string SdlBackend::DateText() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    return text;
}

// Real time passes; the keys pressed meanwhile wait in SDL's queue.
void SdlBackend::Spend(int64_t micros) {
    spendRemainderMicros_ += micros;
    if (spendRemainderMicros_ >= 1000) {
        SDL_Delay(static_cast<Uint32>(spendRemainderMicros_ / 1000));
        spendRemainderMicros_ %= 1000;
    }
}

void SdlBackend::WaitKey(Keyboard& keyboard, const Screen& screen, int64_t deadlineMicros) {
    lastScreen_ = &screen;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, keyboard);
    for (;;) {
        Present(screen);
        if (keyboard.Pending()) return;
        int timeout = -1;
        if (deadlineMicros != kNoDeadline) {
            const int64_t left = deadlineMicros - NowMicros();
            if (left <= 0) return;
            timeout = static_cast<int>(std::min<int64_t>((left + 999) / 1000, 1 << 30));
        }
        const int got = timeout < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout);
        if (!got) continue;  // the deadline (checked above) or a spurious wake
        Handle(event, keyboard);
        while (SDL_PollEvent(&event)) Handle(event, keyboard);
    }
}

void SdlBackend::Handle(const SDL_Event& event, Keyboard& keyboard) {
    switch (event.type) {
        case SDL_QUIT:
            throw ProgramExit{0, {}, {}, {}};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                needsFrame_ = true;
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Keymod mod = static_cast<SDL_Keymod>(event.key.keysym.mod);
            const SDL_Scancode code = event.key.keysym.scancode;
            suppressText_ = false;
            if (code == SDL_SCANCODE_RETURN && (mod & KMOD_LALT)) {
                suppressText_ = true;
                if (event.key.repeat) break;
                const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                needsFrame_ = true;
                break;
            }
            if (code == SDL_SCANCODE_F12 && !(mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT))) {
                if (!event.key.repeat) Screenshot();
                break;
            }
            bool keypad = false;
            const uint8_t scan = BiosScan(code, keypad);
            pressedScan_ = scan;
            if (scan == 0) break;
            sdl::Modifiers m;
            m.shift = mod & KMOD_SHIFT;
            m.ctrl = mod & KMOD_CTRL;
            m.alt = mod & KMOD_LALT;  // AltGr (right Alt) types characters
            if (auto key = sdl::KeyForPress(scan, m, keypad && keyboard.numLock)) {
                keyboard.Push(*key);
                suppressText_ = true;
            } else if (keypad && keyboard.numLock && !m.ctrl && !m.alt) {
                // The keypad types digits by the machine's Num Lock, whatever the host's says.
                keyboard.Push(Key{sdl::KeypadCharacter(scan), scan});
                suppressText_ = true;
            }
            break;
        }
        case SDL_TEXTINPUT: {
            if (suppressText_) {
                suppressText_ = false;
                break;
            }
            const bool hostCaps = SDL_GetModState() & KMOD_CAPS;
            for (char32_t c : DecodeUtf8(event.text.text)) {
                auto code = UnicodeToCp437(c);
                if (!code || *code < 32) continue;
                keyboard.Push(sdl::KeyForText(*code, pressedScan_, hostCaps, keyboard.capsLock));
            }
            pressedScan_ = 0;
            break;
        }
        default:
            break;
    }
}

// Named by the time to the millisecond, so that quick presses do not overwrite each other.
void SdlBackend::Screenshot() {
    if (!lastScreen_) return;
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const int millis =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32], name[64];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::snprintf(name, sizeof name, "hollowmere-%s-%03d.png", stamp, millis);
    std::string error;
    if (!WritePng(*lastScreen_, settings_.home + "/" + name, error)) {
        std::fprintf(stderr, "hollowmere: %s\n", error.c_str());
    }
}

void SdlBackend::Present(const Screen& screen) {
    lastScreen_ = &screen;
    if (!needsFrame_ && screen.generation() == presentedGeneration_) return;
    presentedGeneration_ = screen.generation();
    const bool full = needsFrame_;
    needsFrame_ = false;
    if (renderer_) {
        Draw(screen);
    } else {
        DrawOnSurface(screen, full);
    }
}

// The CPU path: the changed lines scaled into the window surface, and only their rows sent.
void SdlBackend::DrawOnSurface(const Screen& screen, bool full) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    SDL_Surface* target = surface;
    if (surface->format->BytesPerPixel != 4) {
        if (!shadow_ || shadow_->w != surface->w || shadow_->h != surface->h) {
            if (shadow_) SDL_FreeSurface(shadow_);
            shadow_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                     SDL_PIXELFORMAT_XRGB8888);
            if (!shadow_) return;
            full = true;
        }
        target = shadow_;
    }
    uint32_t colours[16];
    for (int a = 0; a < 16; ++a) {
        const uint32_t rgb = screen.Rgb(a);
        colours[a] = SDL_MapRGB(target->format, static_cast<Uint8>(rgb >> 16),
                                static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
    }
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    const auto& bands = scaler_.Draw(screen, colours, static_cast<uint32_t*>(target->pixels),
                                     target->pitch / 4, target->w, target->h, full);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (bands.empty()) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(bands.size());
    for (const auto& band : bands)
        rects.push_back({0, band.top, target->w, band.bottom - band.top});
    if (target != surface) {
        for (SDL_Rect& r : rects) {
            SDL_Rect to = r;
            SDL_BlitSurface(target, &r, surface, &to);
        }
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

// The frame: attributes to RGB with a nearest prescale by whole factors to at least the
// viewport (on the CPU, straight into the texture), then a linear scale into the 4:3 viewport.
void SdlBackend::Draw(const Screen& screen) {
    const int w = screen.width(), h = screen.height();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // A whole vertical factor where it fills most of the height, else the full height.
    int viewH = outH;
    const int factor = outH / h;
    if (factor >= 1 && factor * h * 4 >= outH * 3) viewH = factor * h;
    int viewW = viewH * 4 / 3;
    if (viewW > outW) {
        viewW = outW;
        viewH = viewW * 3 / 4;
    }
    const SDL_Rect viewport = {(outW - viewW) / 2, (outH - viewH) / 2, viewW, viewH};

    const int kx = std::clamp((viewW + w - 1) / w, 1, 8),
              ky = std::clamp((viewH + h - 1) / h, 1, 8);
    if (!frame_ || frameW_ != w * kx || frameH_ != h * ky) {
        if (frame_) SDL_DestroyTexture(frame_);
        frameW_ = w * kx, frameH_ = h * ky;
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   frameW_, frameH_);
        if (!frame_) return;
        // The software renderer's linear scale costs milliseconds a frame; it gets nearest.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        SDL_SetTextureScaleMode(frame_, (info.flags & SDL_RENDERER_SOFTWARE) ? SDL_ScaleModeNearest
                                                                             : SDL_ScaleModeLinear);
    }
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frame_, nullptr, &texels, &pitch) == 0) {
        screen.RenderRgbScaled(static_cast<uint32_t*>(texels), pitch / 4, kx, ky);
        SDL_UnlockTexture(frame_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, &viewport);
    SDL_RenderPresent(renderer_);
}

// Port events come in emulated time; they are laid onto the sample clock from an anchor a
// little ahead of what plays now, and re-anchored when the two drift apart.
void SdlBackend::Speaker(const SpeakerEvent& event) {
    if (!OpenAudio()) return;
    SDL_LockAudioDevice(audio_);
    const double now = static_cast<double>(synth_.position()) + kAudioLatency;
    double at = anchorSample_ + (event.micros - anchorMicros_) * (kSampleRate / 1e6);
    if (!anchored_ || std::abs(at - now) > kSampleRate / 10.0) {
        anchored_ = true;
        anchorMicros_ = event.micros;
        anchorSample_ = now;
        at = now;
    }
    synth_.Schedule(at, event.port61, event.timerHz);
    SDL_UnlockAudioDevice(audio_);
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const Settings& settings, std::string& error) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((!display || !*display) && (!wayland || !*wayland) && (!driver || !*driver)) {
        error = kNoDisplay;
        return nullptr;
    }
    auto backend = std::make_unique<SdlBackend>(settings);
    if (!backend->Open(error)) return nullptr;
    return backend;
}

}  // namespace platform
