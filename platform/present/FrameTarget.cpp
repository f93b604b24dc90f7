/*
 * Forwards drawing and pixel reads to the renderer, while show() compares the trimmed list with
 * the last one it showed and ends in either skip() or draw() and present().
 */
#include "platform/present/FrameTarget.h"

#include "platform/present/FrameCulling.h"
#include "platform/present/Renderer.h"

namespace present {

FrameTarget::FrameTarget(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {}

// Defined here because destroying the unique_ptr needs the complete Renderer, which the header
// only declares.
FrameTarget::~FrameTarget() = default;

// Leaves renderer_ null, so nothing that draws or reads pixels may be called afterwards.
void FrameTarget::releaseRenderer() { renderer_.reset(); }

void FrameTarget::draw(const DrawList& list) { renderer_->draw(list); }

bool FrameTarget::show(DrawList list, bool redraw) {
    dropOutside(list);
    if (!redraw && shown_ && list == *shown_) {
        skip();
        return false;
    }
    draw(list);
    present();
    shown_ = std::move(list);
    return true;
}

bool FrameTarget::screenshot(const std::string& path, std::string& error) { return renderer_->screenshot(path, error); }

bool FrameTarget::readPixels(std::vector<uint32_t>& pixels, int& width, int& height, std::string& error) {
    return renderer_->readPixels(pixels, width, height, error);
}

bool FrameTarget::loadImage(const std::string& name, std::string& error) { return renderer_->loadImage(name, error); }

} // namespace present
