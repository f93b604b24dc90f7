/*
 * Fits a fixed-aspect view to the output size and hands the aspect to the object's camera, if it
 * has one. The last fitted size is stored, so a repeated call at the same size returns early.
 */
#include "ui/camera/CameraResolution.h"

#include "core/input/ScreenView.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<CameraResolution>("CameraResolution");

void CameraResolution::configure(const engine::Fields& fields) {
    aspectX = fields.get<float>("aspectX", aspectX);
    aspectY = fields.get<float>("aspectY", aspectY);
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(aspectX > 0)) fields.fail("aspectX", "must be above 0");
    if (!(aspectY > 0)) fields.fail("aspectY", "must be above 0");
}

void CameraResolution::setup() { RescaleCamera(); }

void CameraResolution::RescaleCamera() {
    const int width = ScreenView::OutputWidth();
    const int height = ScreenView::OutputHeight();
    if (width == ScreenSizeX && height == ScreenSizeY) return;
    // At 9:16 on a 1080 x 2400 output the view is 1920 high, 0.8 of the height.
    viewRect = engine::fitViewport(aspectX, aspectY, width, height);
    if (object().camera) {
        object().camera->aspectX = aspectX;
        object().camera->aspectY = aspectY;
    }
    ScreenSizeX = width;
    ScreenSizeY = height;
}
