#include "platform/present/FrameTarget.h"

#include "platform/files/Log.h"
#include "platform/present/AssetPaths.h"
#include "platform/present/EventMapper.h"
#include "platform/present/FontSet.h"
#include "platform/present/FramePacer.h"
#include "platform/present/Renderer.h"
#include "platform/present/Threads.h"

#include <SDL.h>
#include <SDL_image.h>

#include <future>

namespace present {

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kBrowserPaced = true;
#else
constexpr bool kBrowserPaced = false;
#endif

class WindowTarget final : public FrameTarget {
public:
    WindowTarget(std::unique_ptr<Renderer> renderer, SDL_Window* window, bool vsync)
        : FrameTarget(std::move(renderer)), window_(window), vsync_(vsync) {}
    ~WindowTarget() override {
        releaseRenderer();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    OutputSize outputSize() const override {
        OutputSize size;
        SDL_GetRendererOutputSize(renderer().sdl(), &size.width, &size.height);
        return size;
    }

    FrameEvents pollEvents() override {
        OutputSize pixels = outputSize();
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        events_.setSizes(pixels.width, pixels.height, w, h);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            events_.handle(event);
            pacer_.input(SDL_GetTicks());
        }
        return events_.frame();
    }

    void present() override {
        SDL_RenderPresent(renderer().sdl());
        // Without vsync (a software fallback), or while minimised where vsync does not wait,
        // hold the frame rate at 60 by hand. The browser calls each frame at the display's
        // refresh itself and must never be kept waiting.
        if (kBrowserPaced) return;
        pacer_.frame(true);
        if (!vsync_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED))
            waitForFrame();
        else
            lastFrame_ = SDL_GetTicks();
    }

    void skip() override {
        if (kBrowserPaced) return;
        pacer_.frame(false);
        waitForFrame();
    }

private:
    // Sleeps until the next frame is due, or until input arrives (left in the queue for the next
    // frame's poll), whichever comes first.
    void waitForFrame() {
        const uint32_t spent = SDL_GetTicks() - lastFrame_;
        const uint32_t interval = pacer_.intervalMs(SDL_GetTicks());
        if (spent < interval) SDL_WaitEventTimeout(nullptr, int(interval - spent));
        lastFrame_ = SDL_GetTicks();
    }

    SDL_Window* window_;
    bool vsync_;
    uint32_t lastFrame_ = 0;
    EventMapper events_;
    FramePacer pacer_;
};

void setIcon(SDL_Window* window, const std::string& artDir) {
    std::string file = artDir + "/icon.png";
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        files::LogWarning("window icon " + file + " not loaded: " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace

std::unique_ptr<FrameTarget> openWindow(const TargetOptions& options, std::string& error) {
    const std::string noDisplay = ". Without a display, run the game with --headless";
    // With no way to any display SDL still tries each driver, and Wayland's library then prints
    // an error line of its own before ours. A browser always has its canvas, and none of these.
#ifndef __EMSCRIPTEN__
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("XDG_RUNTIME_DIR")) {
        error = "cannot open the window: no display found" + noDisplay;
        return nullptr;
    }
#endif
    // fontconfig's start (its configuration and caches) needs nothing of the display: the fonts
    // are looked up while SDL connects to it.
    auto fontSearch = std::async(kThreadsAvailable ? std::launch::async : std::launch::deferred, [families = options.fontFamilies] {
        std::string error;
        std::unique_ptr<FontSet> fonts = FontSet::find(families.empty() ? kDefaultFontFamilies : families, error);
        return std::make_pair(std::move(fonts), error);
    });
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open the window: ") + SDL_GetError() + noDisplay;
        return nullptr;
    }
    // Without a display SDL falls back to its offscreen driver, whose window nobody sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && SDL_strcmp(asked, driver) == 0)) {
        error = "cannot open the window: no display found (SDL chose its \"" + std::string(driver) +
                "\" video driver)" + noDisplay;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // In the browser SDL's software framebuffer has the canvas's size in CSS pixels, which a
    // high-DPI canvas would show in its top left corner: there the page scales it instead.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (kBrowserPaced ? 0 : SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Window* window = SDL_CreateWindow("Turf Tycoon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, flags);
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError() + noDisplay;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    // Frames are drawn for SDL's software renderer (pictures baked at their size on screen and
    // copied) and shown through the window system's own framebuffer. By default SDL on Linux first
    // makes an OpenGL context to see whether the driver is accelerated, which costs a cold start
    // 100 to 400 ms (the driver's libraries, threads and shaders) and, on a software OpenGL, buys
    // nothing. SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still win.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    // The software renderer reports the vsync it was asked for, yet on the display's own
    // framebuffer its present never waits: the frame rate is then held by hand.
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;

    std::string artDir = options.artDir.empty() ? assetDir() + "/art" : options.artDir;
    auto [fonts, fontError] = fontSearch.get();
    if (!fonts) {
        error = fontError;
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The software renderer draws into the window's surface, where the renderer may write pixels itself.
    SDL_Window* canvasWindow = (info.flags & SDL_RENDERER_SOFTWARE) ? window : nullptr;
    auto renderer = Renderer::create(sdl, {artDir, options.fontFamilies, nullptr, canvasWindow}, std::move(fonts));
    setIcon(window, artDir);
    return std::make_unique<WindowTarget>(std::move(renderer), window, vsync);
}

} // namespace present
