#pragma once

#include "platform/present/DrawList.h"
#include "platform/present/FrameEvents.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace present {

class Renderer;

struct OutputSize {
    int width = 0, height = 0;
};

// Where frames go: the window or the headless offscreen surface. One frame is
//   events = target.pollEvents(); size = target.outputSize(); <lay out a DrawList for size>;
//   target.draw(list); [target.screenshot(file, error);] target.present();
// or target.show(list, events.redraw), which draws and presents only a list that differs from the
// one on screen.
class FrameTarget {
public:
    virtual ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // The size in pixels to lay the next draw list out for.
    virtual OutputSize outputSize() const = 0;
    // Input and window changes since the last call; the headless target has none.
    virtual FrameEvents pollEvents() = 0;
    // Shows the drawn frame; the window waits for the display's refresh (60 per second).
    virtual void present() = 0;
    // Nothing new to show: the shown frame stays, and the window sleeps until the next frame is due
    // (a 60th of a second after the last), instead of drawing and waiting for the display.
    virtual void skip() = 0;

    void draw(const DrawList& list);
    // Draws and presents `list` when it differs from the list last shown this way, or when `redraw`
    // (the window lost its pixels); else skips. Answers whether it drew.
    bool show(DrawList list, bool redraw);
    // The drawn frame as PNG; call between draw and present.
    bool screenshot(const std::string& path, std::string& error);
    // The drawn frame's pixels (0xAARRGGBB, opaque, rows from the top); call between draw and present.
    bool readPixels(std::vector<uint32_t>& pixels, int& width, int& height, std::string& error);
    // Loads an image now, to report a missing one at load time rather than at its first frame.
    bool loadImage(const std::string& name, std::string& error);

    Renderer& renderer() { return *renderer_; }
    const Renderer& renderer() const { return *renderer_; }

protected:
    explicit FrameTarget(std::unique_ptr<Renderer> renderer);
    // For targets whose renderer must go before what it draws into.
    void releaseRenderer();

private:
    std::unique_ptr<Renderer> renderer_;
    std::optional<DrawList> shown_;
};

struct TargetOptions {
    int width = 540, height = 960;         // the window's size, or the offscreen surface's
    std::string artDir;                    // empty: <assetDir()>/art
    std::vector<std::string> fontFamilies; // empty: DejaVu Sans, then Noto Sans
};

// The resizable portrait window "Turf Tycoon" with its icon (art/icon.png when baked). Without a
// display: nullptr and an error that says to run with --headless. Without a font: nullptr and
// the font error.
std::unique_ptr<FrameTarget> openWindow(const TargetOptions& options, std::string& error);

// An offscreen software renderer; needs no display or video driver.
std::unique_ptr<FrameTarget> openHeadless(const TargetOptions& options, std::string& error);

} // namespace present
